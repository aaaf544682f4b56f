// The on-screen move list: each move in SAN as the game itself sees it, in numbered pairs.
#include <cstdio>
#include <cstring>

#include "notation/notation_internal.h"

// Other pieces of the mover's kind whose marking, by the game's own rules, reaches To too.
static int32_t OtherMarkedOrigins(const int32_t* before, const MoveRecord& move, SquareIndex others[64]) {
    const int32_t kind = move.Piece > 0 ? move.Piece : -move.Piece;
    if (kind == PIECE_PAWN || kind == PIECE_KING) return 0;  // pawns show their file, kings are alone
    const int32_t sign = move.Piece > 0 ? +1 : -1;
    int32_t count = 0;
    // Indices between 11 and 88 that lie off the board are skipped. Matching move.Piece with its
    // sign keeps enemy pieces of the same kind out.
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || s == move.From || before[s] != move.Piece) continue;
        // Each candidate is marked on a fresh copy, so one piece's marks cannot count for the
        // next.
        Board work;
        CopyBoard(work, before);
        MarkPieceMoves(work, before, s, move.Piece, nullptr, KING_MARK_PLAIN);
        if (work[move.To] * sign >= 10) others[count++] = s;
    }
    return count;
}

static void MoveTextBefore(const int32_t* before, const MoveRecord& move, char out[MOVE_TEXT_SIZE]) {
    const char* suffixes[2][2] = {{"", "?!"}, {"+", "+?!"}};
    SanParts parts = {};
    parts.Piece = move.Piece;
    parts.From = move.From;
    parts.To = move.To;
    parts.Castle = move.Kind == MOVE_CASTLE;
    // Taken from the record, because an en passant capture lands on an empty square yet has its
    // pawn in Captured.
    parts.Capture = move.Captured != EMPTY;
    parts.Promotion = move.Promotion;
    parts.Suffix = suffixes[move.GaveCheck == 1][move.ByMoveClock == 1];
    SquareIndex others[64];
    DisambiguateSan(&parts, others, OtherMarkedOrigins(before, move, others));
    FormatSan(parts, out);
}

void MoveListText(const MoveLog* log, int32_t index, char out[MOVE_TEXT_SIZE]) {
    out[0] = '\0';
    if (index < 0 || index >= log->Count) return;
    Board board;
    CopyBoard(board, log->Start);
    // The log holds moves, not positions, so the board before this move is rebuilt from Start on
    // each call.
    for (int32_t i = 0; i < index; ++i) ApplyMoveRecord(board, log->Moves[i]);
    MoveTextBefore(board, log->Moves[index], out);
}

// Half-move slots: White's moves take the even ones, so a game that Black opens starts at 1.
static int32_t FirstSlot(const MoveLog* log) {
    return log->Count > 0 && log->Moves[0].Piece < 0 ? 1 : 0;
}

// Appends to text that is already terminated; what does not fit in MOVE_LINE_SIZE is cut off.
static void AppendText(MoveListLine* line, const char* text) {
    const size_t used = std::strlen(line->Text);
    std::snprintf(line->Text + used, MOVE_LINE_SIZE - used, "%s", text);
}

int32_t MoveListLastLines(const MoveLog* log, MoveListLine* lines, int32_t maxLines) {
    if (maxLines <= 0) return 0;
    const int32_t offset = FirstSlot(log);
    // Rounds up, so a half-filled pair gets its line: 5 plies opened by White give (0 + 5 + 1) / 2
    // = 3.
    const int32_t moveLines = log->Count > 0 ? (offset + log->Count + 1) / 2 : 0;
    const int32_t totalLines = moveLines + (log->Dropped > 0 ? 1 : 0);
    const int32_t shown = totalLines < maxLines ? totalLines : maxLines;
    const int32_t firstLine = totalLines - shown;
    int32_t ply = firstLine * 2 - offset;
    if (ply < 0) ply = 0;
    Board board;
    CopyBoard(board, log->Start);
    // The bound on Count matters when just the "not kept" line is shown: a full log opened by
    // Black has 513 move lines, so ply is 1025, past the 1024 records.
    for (int32_t i = 0; i < ply && i < log->Count; ++i) ApplyMoveRecord(board, log->Moves[i]);
    for (int32_t l = 0; l < shown; ++l) {
        const int32_t number = firstLine + l;  // the line's move number less one
        MoveListLine* line = &lines[l];
        if (number >= moveLines) {
            std::snprintf(line->Text, MOVE_LINE_SIZE, "(%d more not kept)", static_cast<int>(log->Dropped));
            continue;
        }
        std::snprintf(line->Text, MOVE_LINE_SIZE, "%d.", static_cast<int>(number + 1));
        if (number * 2 + 1 - offset == 0) AppendText(line, " ...");  // Black opened the game
        // Slots 2n and 2n + 1 belong to line n. Both ply and board carry over from line to line,
        // so each move must be applied after its text is made.
        for (; ply < log->Count && (ply + offset) / 2 == number; ++ply) {
            char text[MOVE_TEXT_SIZE];
            MoveTextBefore(board, log->Moves[ply], text);
            AppendText(line, " ");
            AppendText(line, text);
            ApplyMoveRecord(board, log->Moves[ply]);
        }
    }
    return shown;
}

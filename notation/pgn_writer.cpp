// The whole game as PGN: the tags, the moves as standard chess reads them, and a comment for
// the part of the game that the game's own rules allow and standard chess does not.
#include <cstdio>
#include <cstdlib>

#include "notation/notation_internal.h"

namespace {

constexpr int32_t PGN_LINE_WIDTH = 79;

const char* SideName(int32_t sign) { return sign > 0 ? "White" : "Black"; }

// The movetext, wrapped at word boundaries as export format wants it.
struct Movetext {
    std::string Text;
    // Index in Text where the current line begins; the line's length is Text.size() - LineStart.
    size_t LineStart;
};

// A token is never split, so one that holds a space, such as "12. Nf3", keeps number and move on
// one line. With 75 characters on the line, a token of 3 still fits (75 + 1 + 3 = 79) and one of 4
// starts a new line.
void AddToken(Movetext* out, const std::string& token) {
    if (out->Text.size() > out->LineStart) {
        if (out->Text.size() - out->LineStart + 1 + token.size() > PGN_LINE_WIDTH) {
            out->Text += '\n';
            out->LineStart = out->Text.size();
        } else {
            out->Text += ' ';
        }
    }
    out->Text += token;
}

// A comment is wrapped like the moves: its words are tokens too.
void AddComment(Movetext* out, const std::string& comment) {
    std::string word;
    // The braces are joined to the first and last words, so neither can end up alone on a line.
    // The comment itself must hold no closing brace, since PGN ends a comment at the first one.
    const std::string text = "{" + comment + "}";
    for (char c : text) {
        if (c != ' ') {
            word += c;
            continue;
        }
        if (!word.empty()) AddToken(out, word);
        word.clear();
    }
    if (!word.empty()) AddToken(out, word);
}

std::string CoordinateMove(const MoveRecord& move) {
    // Indexed by piece kind without its sign, so both sides get lower-case letters, as in "e7e8q".
    // Kinds outside knight to queen add nothing.
    static constexpr char LETTERS[7] = {'\0', '\0', 'n', 'b', 'r', 'q', '\0'};
    char from[SQUARE_NAME_SIZE], to[SQUARE_NAME_SIZE];
    SquareName(move.From, from);
    SquareName(move.To, to);
    std::string text = std::string(from) + to;
    const int32_t promoted = std::abs(move.Promotion);
    if (promoted >= PIECE_KNIGHT && promoted <= PIECE_QUEEN) text += LETTERS[promoted];
    return text;
}

// The legal move that the record names, or -1.
int32_t FindLegalMove(const ChessPosition* position, const ChessMove* legal, int32_t count,
                      const MoveRecord& move) {
    // Checked before the search, so a record whose piece is not on From in this position matches
    // no move, even if another piece there could make the same step.
    if (!IsPlayableSquare(move.From) || position->Cells[move.From] != move.Piece) return -1;
    for (int32_t i = 0; i < count; ++i)
        if (legal[i].From == move.From && legal[i].To == move.To && legal[i].Promotion == move.Promotion) return i;
    return -1;
}

// Why standard chess does not allow the recorded move here.
std::string IllegalReason(const ChessPosition* position, int32_t legalCount, const MoveRecord& move) {
    // The order of the tests decides which reason is given when several hold. Having no legal move
    // comes first, because then every move fails for that one cause.
    const int32_t sign = position->Mover;
    const std::string side = SideName(sign);
    if (legalCount == 0)
        return side + (IsChessKingInCheck(position, sign) ? " is checkmated" : " is stalemated");
    const std::string name = CoordinateMove(move);
    if (!IsPlayableSquare(move.From) || position->Cells[move.From] != move.Piece)
        return name + " does not match the position";
    if (position->Cells[move.To] == -sign * PIECE_KING) return name + " captures the king";
    if (move.Kind == MOVE_CASTLE) return name + " castles where standard chess does not allow it";
    // The move is tried on a copy. A recorded en passant gets its target set as the en passant
    // square, even if no double step allowed it, so that the king test can come before the
    // complaint about the double step.
    ChessPosition after = *position;
    after.EnPassant = move.Kind == MOVE_EN_PASSANT ? move.To : after.EnPassant;
    PlayChessMove(&after, {move.From, move.To, move.Promotion});
    if (IsChessKingInCheck(&after, sign)) return name + " leaves " + side + "'s king in check";
    if (move.Kind == MOVE_EN_PASSANT) return name + " takes en passant without the double step just made";
    return name + " is not a legal move in standard chess";
}

// Rival origins come from the legal moves, not from the game's marking. If knights on b1 and f3
// both bear on d2 but the one on f3 is pinned, the text is "Nd2", not "Nbd2".
std::string StandardSan(const ChessPosition* before, const ChessMove* legal, int32_t count, int32_t chosen,
                        const ChessPosition* after) {
    const ChessMove& move = legal[chosen];
    SanParts parts = {};
    parts.Piece = before->Cells[move.From];
    parts.From = move.From;
    parts.To = move.To;
    parts.Castle = std::abs(parts.Piece) == PIECE_KING && std::abs(move.To - move.From) == 2;
    // En passant lands on an empty square, so the target is compared too. A pawn cannot get there
    // by a straight push, as the pawn that just made the double step stands in its way.
    parts.Capture = before->Cells[move.To] != EMPTY ||
                    (std::abs(parts.Piece) == PIECE_PAWN && move.To == before->EnPassant);
    parts.Promotion = move.Promotion;
    SquareIndex others[CHESS_MOVES_CAPACITY];
    int32_t otherCount = 0;
    if (std::abs(parts.Piece) != PIECE_PAWN)
        for (int32_t i = 0; i < count; ++i)
            if (legal[i].To == move.To && legal[i].From != move.From && before->Cells[legal[i].From] == parts.Piece)
                others[otherCount++] = legal[i].From;
    DisambiguateSan(&parts, others, otherCount);
    ChessMove replies[CHESS_MOVES_CAPACITY];
    // The turn has already passed in after, so its Mover is the side that may be in check. Check
    // without a reply is mate; stalemate gets no suffix.
    if (IsChessKingInCheck(after, after->Mover)) parts.Suffix = ListLegalMoves(after, replies) == 0 ? "#" : "+";
    char text[MOVE_TEXT_SIZE];
    FormatSan(parts, text);
    return text;
}

// The first record decides. With an empty log PlayerSide does: the player has White, so a player
// who moves second means that Black begins.
int32_t FirstMover(const MoveLog* log, const PgnGameInfo* info) {
    if (log->Count > 0) return log->Moves[0].Piece > 0 ? +1 : -1;
    return info->PlayerSide == SIDE_SECOND ? -1 : +1;
}

// The movetext's moves: SAN while standard chess allows them, then the rest in one comment.
void WriteMoves(const MoveLog* log, ChessPosition position, Movetext* out) {
    int32_t number = 1;
    // True while White's move with the current number directly precedes, so Black's reply needs no
    // number of its own.
    bool numberShown = false;
    for (int32_t i = 0; i < log->Count; ++i) {
        const MoveRecord& move = log->Moves[i];
        ChessMove legal[CHESS_MOVES_CAPACITY];
        const int32_t count = ListLegalMoves(&position, legal);
        const int32_t chosen = FindLegalMove(&position, legal, count, move);
        // From the first move that standard chess refuses, this position can no longer follow the
        // game, so that move and all later ones go into the comment as coordinates.
        if (chosen < 0) {
            std::string rest;
            for (int32_t j = i; j < log->Count; ++j) rest += " " + CoordinateMove(log->Moves[j]);
            AddComment(out, "Standard chess stops here: " + IllegalReason(&position, count, move) +
                                ". The rest of the game, by its own rules:" + rest);
            return;
        }
        ChessPosition after = position;
        // Played before the SAN is written, because the check or mate suffix is read from the
        // resulting position.
        PlayChessMove(&after, legal[chosen]);
        const std::string san = StandardSan(&position, legal, count, chosen, &after);
        if (position.Mover > 0) AddToken(out, std::to_string(number) + ". " + san);
        else AddToken(out, numberShown ? san : std::to_string(number) + "... " + san);
        // A comment after White's move makes Black's number necessary again: "3. Nf3 {random move:
        // move clock} 3... Nc6".
        numberShown = position.Mover > 0 && move.ByMoveClock != 1;
        if (move.ByMoveClock == 1) AddComment(out, "random move: move clock");
        if (position.Mover < 0) ++number;
        position = after;
    }
}

// The value is written without escaping, so it must hold no quote or backslash.
std::string Tag(const char* name, const std::string& value) {
    return std::string("[") + name + " \"" + value + "\"]\n";
}

std::string ResultToken(const PgnGameInfo* info) {
    // Winner and PlayerSide count sides by who moved first, not by colour. If the computer opened,
    // PlayerSide is 2, and Winner 2 gives "1-0".
    if (info->Winner != SIDE_FIRST && info->Winner != SIDE_SECOND) return "*";
    return info->Winner == info->PlayerSide ? "1-0" : "0-1";  // the player has White
}

}  // namespace

std::string WriteGamePgn(const MoveLog* log, const PgnGameInfo* info) {
    static const char* const TERMINATIONS[4] = {"unterminated", "king captured", "resigned", "time forfeit"};
    char date[16] = "????.??.??";  // PGN's unknown date
    if (info->Date.Year > 0)
        std::snprintf(date, sizeof date, "%04d.%02d.%02d", static_cast<int>(info->Date.Year) % 10000,
                      static_cast<int>(info->Date.Month) % 100, static_cast<int>(info->Date.Day) % 100);
    const std::string result = ResultToken(info);
    const bool gameClock = info->ClockEnabled[0] == 1 && info->ClockSeconds[0] > 0;
    const bool moveClock = info->ClockEnabled[1] == 1 && info->ClockSeconds[1] > 0;
    // An ending outside 0 to 3 is written as unterminated, which keeps the index into TERMINATIONS
    // in range.
    const int32_t ending = info->Ending >= 0 && info->Ending <= 3 ? info->Ending : GAME_END_NONE;
    const ChessPosition start = ChessPositionFromBoard(log->Start, FirstMover(log, info));
    std::string text = Tag("Event", "Marrowgate game") + Tag("Site", "?") + Tag("Date", date) +
                       Tag("Round", "-") + Tag("White", "Player") +
                       Tag("Black", "Computer (level " + std::to_string(info->ComputerLevel) + ")") +
                       Tag("Result", result) +
                       Tag("TimeControl", gameClock ? std::to_string(info->ClockSeconds[0]) : "-") +
                       Tag("Termination", TERMINATIONS[ending]);
    const ChessPosition standard = ChessPositionFromBoard(START_POSITION, +1);
    const std::string fen = ChessPositionFen(&start, 1);
    // Comparing FEN texts covers the pieces, the side to move and the castling rights at once. The
    // usual setup with Black to move differs in the side to move, so it gets both tags.
    if (fen != ChessPositionFen(&standard, 1)) text += Tag("SetUp", "1") + Tag("FEN", fen);
    Movetext moves = {"", 0};
    // The move clock has no form in TimeControl (it makes a move, it forfeits nothing).
    if (moveClock)
        AddComment(&moves, "The player's move clock: " + std::to_string(info->ClockSeconds[1]) +
                               " s for each move, then it moves at random.");
    WriteMoves(log, start, &moves);
    if (log->Dropped > 0) AddComment(&moves, std::to_string(log->Dropped) + " more plies were played but not kept.");
    // The same string as in the Result tag, so the two always agree; it stays outside any comment.
    AddToken(&moves, result);
    // Each tag ends its own line, so this newline makes the empty line between tags and moves.
    return text + "\n" + moves.Text + "\n";
}

// Standard algebraic notation of one move, from its parts.
#include <cstdio>
#include <cstdlib>

#include "notation/notation_internal.h"

// The letters of the piece kinds, index by kind; pawns have none.
static constexpr char PIECE_LETTERS[7] = {'\0', '\0', 'N', 'B', 'R', 'Q', 'K'};

// Each flag is gathered over all the others, so one piece on the file and a different one on the
// rank together ask for both. From 11, another on 14 shares only the row and leaves the file as
// the name; another on 51 shares only the column and leaves the rank.
void DisambiguateSan(SanParts* parts, const SquareIndex* others, int32_t count) {
    // Both name flags keep the values the caller gave them here.
    if (count == 0) return;
    bool fileShared = false, rankShared = false;
    for (int32_t i = 0; i < count; ++i) {
        fileShared = fileShared || SquareColumn(others[i]) == SquareColumn(parts->From);
        rankShared = rankShared || SquareRow(others[i]) == SquareRow(parts->From);
    }
    // The file when it tells the pieces apart, else the rank, else both.
    parts->NameFile = !fileShared || rankShared;
    parts->NameRank = fileShared;
}

void FormatSan(const SanParts& parts, char out[MOVE_TEXT_SIZE]) {
    const char* suffix = parts.Suffix ? parts.Suffix : "";
    if (parts.Castle) {
        std::snprintf(out, MOVE_TEXT_SIZE, "%s%s", SquareColumn(parts.To) < 5 ? "O-O-O" : "O-O", suffix);
        return;
    }
    const int32_t kind = std::abs(parts.Piece);
    const bool pawn = kind == PIECE_PAWN;
    char text[MOVE_TEXT_SIZE];
    int32_t n = 0;
    if (!pawn && kind <= PIECE_KING) text[n++] = PIECE_LETTERS[kind];
    // A pawn names its file on every capture, as in exd5; the joint test writes the letter once
    // even when NameFile is set too.
    if (parts.NameFile || (pawn && parts.Capture)) text[n++] = static_cast<char>('a' + SquareColumn(parts.From) - 1);
    if (parts.NameRank && !pawn) text[n++] = static_cast<char>('0' + SquareRow(parts.From));
    if (parts.Capture) text[n++] = 'x';
    char square[SQUARE_NAME_SIZE];
    SquareName(parts.To, square);
    text[n++] = square[0];
    text[n++] = square[1];
    const int32_t promoted = std::abs(parts.Promotion);
    // Codes outside knight to queen, zero included, add no promotion text.
    if (promoted >= PIECE_KNIGHT && promoted <= PIECE_QUEEN) {
        text[n++] = '=';
        text[n++] = PIECE_LETTERS[promoted];
    }
    text[n] = '\0';
    std::snprintf(out, MOVE_TEXT_SIZE, "%s%s", text, suffix);
}

// The board model: the copies every trial works on and the counts over a board.
#include "rules/rules.h"

#include <cstring>

#include "rules/board_tables.h"


void CopyBoard(int32_t* to, const int32_t* from) {
    std::memcpy(to, from, sizeof(Board));
}

// Rows 1..8 are contiguous runs of eight cells, so eight copies do it.
void CopyPlayableCells(int32_t* to, const int32_t* from) {
    for (int32_t row = 1; row <= 8; ++row)
        std::memcpy(to + row * 10 + 1, from + row * 10 + 1, 8 * sizeof(int32_t));
}

void SetStartPosition(BoardSet* set) {
    CopyBoard(set->Current, START_POSITION);
    CopyBoard(set->PositivePast, START_POSITION);
    CopyBoard(set->NegativePast, START_POSITION);
}

int32_t CountSidePieces(const int32_t* board, int32_t sign) {
    int32_t count = 0;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            if (IsSidePiece(board[row * 10 + column], sign)) ++count;
        }
    return count;
}

SquareIndex FindPiece(const int32_t* board, PieceCode piece) {
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column)
            if (board[row * 10 + column] == piece) return row * 10 + column;
    return -1;
}

// Move marking of pawns, knights, bishops, rooks and queens: each writes its piece's
// destinations as marks into the Board it is given and nothing else.
#include "rules/board_tables.h"
#include "rules/rules.h"

// Walks the four rays from the square, marking empty cells and the first enemy cell.
static inline uint8_t MarkRays(int32_t* board, SquareIndex square, const int32_t* rays,
                               int32_t sign, int32_t mark) {
    // Collects whether anything was marked: a single marked cell on one of the four rays is enough
    // for 1, and a piece hemmed in by its own side returns 0.
    uint8_t result = 0;
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t step = rays[i];
        // The loop has no bound of its own. It relies on the OFF_BOARD border to end a ray, so the
        // Board must keep its border cells intact.
        for (SquareIndex t = square + step;; t += step) {
            const int32_t value = board[t];
            if (value == OFF_BOARD) break;
            if (value == EMPTY) {
                board[t] = mark;
                result = 1;
                // Only an empty cell lets the ray go on; a marked capture or a piece of the own
                // side falls through to the break.
                continue;
            }
            if (IsEnemyValue(value, sign)) {
                board[t] = mark;
                result = 1;
            }
            break;
        }
    }
    return result;
}

// The eight jumps, bounded by row and column tests rather than by the border.
static inline uint8_t MarkKnight(int32_t* board, SquareIndex square, int32_t sign) {
    const int32_t row = SquareRow(square), column = SquareColumn(square);
    const int32_t mark = sign * MARK_KNIGHT;
    uint8_t result = 0;
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t r = row + KNIGHT_JUMPS[i][0], c = column + KNIGHT_JUMPS[i][1];
        // This test must come before the cell is read. From row 1 a jump two rows down gives r =
        // -1, an index below the array, and OFF_BOARD is 99, which the negative side's cell >= 0
        // would accept.
        if (r < 1 || r > 8 || c < 1 || c > 8) continue;
        int32_t& cell = board[r * 10 + c];
        // Zero or the opposite sign passes, so empty cells and enemy pieces take the mark while
        // own pieces stay.
        if (sign > 0 ? cell <= 0 : cell >= 0) {
            cell = mark;
            result = 1;
        }
    }
    return result;
}

// Rook rays, then bishop rays, then every rook or bishop mark of the side becomes a queen mark.
static inline uint8_t MarkQueen(int32_t* board, SquareIndex square, int32_t sign) {
    uint8_t result = MarkRays(board, square, ROOK_RAYS, sign, sign * MARK_ROOK);
    // Rook and bishop rays share no cell, so the marks of the first call cannot block the second.
    result |= MarkRays(board, square, BISHOP_RAYS, sign, sign * MARK_BISHOP);
    const int32_t bishop = sign * MARK_BISHOP, rook = sign * MARK_ROOK;
    // The sweep covers all 64 cells instead of the rays, so rook or bishop marks that another
    // piece of the side left in this Board would change too. Pieces stay as they are, since their
    // magnitudes end at 6 and marks begin at 10.
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex t = row * 10 + 1; t <= row * 10 + 8; ++t)
            if (board[t] == bishop || board[t] == rook) board[t] = sign * MARK_QUEEN;
    return result;
}

// En passant onto (passRow, column) beside the pawn, when the past shows the enemy pawn's double step.
static inline uint8_t MarkEnPassant(int32_t* board, const int32_t* past, int32_t pawnRow,
                                    int32_t column, int32_t sign) {
    const int32_t enemyPawn = -sign;
    // For sign +1, pawnRow 5 and column 4, the enemy pawn must stand on 54 now and on 74 in the
    // past; the mark goes on 64, the cell it passed over.
    const int32_t startRow = pawnRow + 2 * sign, passRow = pawnRow + sign;
    // A column of 0 or 9 reads a border cell, which never equals a pawn, so callers need no edge
    // test.
    if (board[pawnRow * 10 + column] != enemyPawn) return 0;
    if (past[startRow * 10 + column] != enemyPawn) return 0;
    int32_t& target = board[passRow * 10 + column];
    if (target != EMPTY) return 0;
    target = sign * MARK_EN_PASSANT;
    return 1;
}

uint8_t MarkPawnMovesPositive(int32_t* board, const int32_t* past, SquareIndex square) {
    const int32_t row = SquareRow(square), column = SquareColumn(square);
    uint8_t result = 0;
    // The double step comes before the single one, because marking square + 10 first would make
    // that cell no longer EMPTY and fail this test.
    if (row == 2 && board[square + 10] == EMPTY && board[square + 20] == EMPTY) {
        board[square + 20] = MARK_PAWN;
        result = 1;
    }
    if (board[square + 10] == EMPTY) {
        board[square + 10] = MARK_PAWN;
        result = 1;
    }
    // Border cells hold 99 and so fail the < 0 test, which keeps captures off the edge columns.
    if (board[square + 9] < 0) {
        board[square + 9] = MARK_PAWN;
        result = 1;
    }
    if (board[square + 11] < 0) {
        board[square + 11] = MARK_PAWN;
        result = 1;
    }
    // Runs after the steps and captures so that both kinds are converted: a pawn on 75 marks 85
    // with 10, which becomes 1110 here.
    if (row == 7)
        for (SquareIndex t = 81; t <= 88; ++t)
            if (board[t] == MARK_PAWN) board[t] = MARK_PROMOTION;
    // A negative pawn's double step from row 7 lands on row 5, so only a pawn there can have one
    // beside it.
    if (row == 5) {
        result |= MarkEnPassant(board, past, 5, column - 1, +1);
        result |= MarkEnPassant(board, past, 5, column + 1, +1);
    }
    return result;
}

// Mirror of the positive pawn: steps go down by 10, the double step starts on row 7, promotion is
// on row 1, and marks are negated.
uint8_t MarkPawnMovesNegative(int32_t* board, const int32_t* past, SquareIndex square) {
    const int32_t row = SquareRow(square), column = SquareColumn(square);
    uint8_t result = 0;
    if (row == 7 && board[square - 10] == EMPTY && board[square - 20] == EMPTY) {
        board[square - 20] = -MARK_PAWN;
        result = 1;
    }
    if (board[square - 10] == EMPTY) {
        board[square - 10] = -MARK_PAWN;
        result = 1;
    }
    // A plain > 0 test would not do here, because OFF_BOARD is positive as well.
    if (IsEnemyValue(board[square - 11], -1)) {
        board[square - 11] = -MARK_PAWN;
        result = 1;
    }
    if (IsEnemyValue(board[square - 9], -1)) {
        board[square - 9] = -MARK_PAWN;
        result = 1;
    }
    if (row == 2)
        for (SquareIndex t = 11; t <= 18; ++t)
            if (board[t] == -MARK_PAWN) board[t] = -MARK_PROMOTION;
    if (row == 4) {
        result |= MarkEnPassant(board, past, 4, column - 1, -1);
        result |= MarkEnPassant(board, past, 4, column + 1, -1);
    }
    return result;
}

uint8_t MarkKnightMovesPositive(int32_t* board, SquareIndex square) {
    return MarkKnight(board, square, +1);
}
uint8_t MarkKnightMovesNegative(int32_t* board, SquareIndex square) {
    return MarkKnight(board, square, -1);
}
uint8_t MarkBishopMovesPositive(int32_t* board, SquareIndex square) {
    return MarkRays(board, square, BISHOP_RAYS, +1, MARK_BISHOP);
}
uint8_t MarkBishopMovesNegative(int32_t* board, SquareIndex square) {
    return MarkRays(board, square, BISHOP_RAYS, -1, -MARK_BISHOP);
}
uint8_t MarkRookMovesPositive(int32_t* board, SquareIndex square) {
    return MarkRays(board, square, ROOK_RAYS, +1, MARK_ROOK);
}
uint8_t MarkRookMovesNegative(int32_t* board, SquareIndex square) {
    return MarkRays(board, square, ROOK_RAYS, -1, -MARK_ROOK);
}
uint8_t MarkQueenMovesPositive(int32_t* board, SquareIndex square) {
    return MarkQueen(board, square, +1);
}
uint8_t MarkQueenMovesNegative(int32_t* board, SquareIndex square) {
    return MarkQueen(board, square, -1);
}

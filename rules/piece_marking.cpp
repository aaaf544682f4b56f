// Move marking of pawns, knights, bishops, rooks and queens, and of any piece by its code:
// each writes its piece's destinations as marks into the Board it is given and nothing else.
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

// One pawn of the side: the double step from its start row, the step, the two captures, the
// promotion marks on the last row and en passant from its fifth row.
static inline uint8_t MarkPawn(int32_t* board, const int32_t* past, SquareIndex square,
                               int32_t sign) {
    const int32_t row = SquareRow(square), column = SquareColumn(square);
    const int32_t ahead = 10 * sign, mark = sign * MARK_PAWN;
    uint8_t result = 0;
    if (row == (sign > 0 ? 2 : 7) && board[square + ahead] == EMPTY &&
        board[square + 2 * ahead] == EMPTY) {
        board[square + 2 * ahead] = mark;
        result = 1;
    }
    if (board[square + ahead] == EMPTY) {
        board[square + ahead] = mark;
        result = 1;
    }
    for (SquareIndex t = square + ahead - 1; t <= square + ahead + 1; t += 2)
        if (IsEnemyValue(board[t], sign)) {
            board[t] = mark;
            result = 1;
        }
    if (row == (sign > 0 ? 7 : 2)) {
        const SquareIndex last = sign > 0 ? 80 : 10;
        for (SquareIndex t = last + 1; t <= last + 8; ++t)
            if (board[t] == mark) board[t] = sign * MARK_PROMOTION;
    }
    const int32_t passRow = sign > 0 ? 5 : 4;
    if (row == passRow) {
        result |= MarkEnPassant(board, past, passRow, column - 1, sign);
        result |= MarkEnPassant(board, past, passRow, column + 1, sign);
    }
    return result;
}

uint8_t MarkPawnMovesPositive(int32_t* board, const int32_t* past, SquareIndex square) {
    return MarkPawn(board, past, square, +1);
}
uint8_t MarkPawnMovesNegative(int32_t* board, const int32_t* past, SquareIndex square) {
    return MarkPawn(board, past, square, -1);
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

uint8_t MarkPiecePlainly(int32_t* board, const int32_t* past, SquareIndex square, PieceCode piece) {
    switch (piece) {
    case PIECE_PAWN: return MarkPawn(board, past, square, +1);
    case PIECE_KNIGHT: return MarkKnight(board, square, +1);
    case PIECE_BISHOP: return MarkRays(board, square, BISHOP_RAYS, +1, MARK_BISHOP);
    case PIECE_ROOK: return MarkRays(board, square, ROOK_RAYS, +1, MARK_ROOK);
    case PIECE_QUEEN: return MarkQueen(board, square, +1);
    case PIECE_KING: return MarkKingMovesPositive(board, past, square, nullptr, KING_MARK_PLAIN);
    case -PIECE_PAWN: return MarkPawn(board, past, square, -1);
    case -PIECE_KNIGHT: return MarkKnight(board, square, -1);
    case -PIECE_BISHOP: return MarkRays(board, square, BISHOP_RAYS, -1, -MARK_BISHOP);
    case -PIECE_ROOK: return MarkRays(board, square, ROOK_RAYS, -1, -MARK_ROOK);
    case -PIECE_QUEEN: return MarkQueen(board, square, -1);
    case -PIECE_KING: return MarkKingMovesNegative(board, past, square, nullptr, KING_MARK_PLAIN);
    default: return 0;
    }
}

uint8_t MarkPieceMoves(int32_t* board, const int32_t* past, SquareIndex square, PieceCode piece,
                       const PositionFlags* flags, int32_t kingMode) {
    if (piece == PIECE_KING) return MarkKingMovesPositive(board, past, square, flags, kingMode);
    if (piece == -PIECE_KING) return MarkKingMovesNegative(board, past, square, flags, kingMode);
    return MarkPiecePlainly(board, past, square, piece);
}

// Exact quick forms of the rules' marking. Every answer equals what the rules' operations
// would write on a clean copy; only the way of finding it is cheaper: no working copies, bit
// sets instead of marks, and the cells each answer was read from.
#include "opponent/quick_marking.h"

#include "opponent/king_safety.h"
#include "rules/board_tables.h"

// ---- Pieces other than the king --------------------------------------------------------

static inline void WalkRays(const int32_t* board, SquareIndex square, const int32_t* rays,
                            int32_t sign, PieceTargets* targets) {
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t step = rays[i];
        for (SquareIndex t = square + step;; t += step) {
            const int32_t value = board[t];
            targets->Look |= TABLES.Bit[t];
            if (value == EMPTY) {
                targets->All |= TABLES.Bit[t];
                continue;
            }
            if (IsEnemyValue(value, sign)) {
                targets->All |= TABLES.Bit[t];
                targets->Captures |= TABLES.Bit[t];
            }
            break;  // the border, an own piece or a capture ends the ray
        }
    }
}

static inline void FindKnightTargets(const int32_t* board, SquareIndex square, int32_t sign,
                                     PieceTargets* targets) {
    for (int32_t i = 0; i < TABLES.KnightCount[square]; ++i) {
        const SquareIndex t = TABLES.Knight[square][i];
        const int32_t value = board[t];
        targets->Look |= TABLES.Bit[t];
        if (sign > 0 ? value > 0 : value < 0) continue;
        targets->All |= TABLES.Bit[t];
        if (value != EMPTY) targets->Captures |= TABLES.Bit[t];
    }
}

// Pawn moves of either side; forward is +10 for the positive side and -10 for the negative.
static inline void FindPawnTargets(const int32_t* board, const int32_t* past, SquareIndex square,
                                   int32_t sign, PieceTargets* targets) {
    const int32_t forward = sign * 10, row = SquareRow(square);
    const SquareIndex ahead = square + forward;
    targets->Look |= TABLES.Bit[ahead] | TABLES.Bit[ahead - 1] | TABLES.Bit[ahead + 1] |
                     TABLES.Bit[square - 1] | TABLES.Bit[square + 1];
    if (row == (sign > 0 ? 2 : 7)) targets->Look |= TABLES.Bit[ahead + forward];
    if (row == (sign > 0 ? 2 : 7) && board[ahead] == EMPTY && board[ahead + forward] == EMPTY)
        targets->All |= TABLES.Bit[ahead + forward];
    if (board[ahead] == EMPTY) targets->All |= TABLES.Bit[ahead];
    for (int32_t side = -1; side <= 1; side += 2) {
        const SquareIndex t = ahead + side;
        if (IsEnemyValue(board[t], sign)) {
            targets->All |= TABLES.Bit[t];
            targets->Captures |= TABLES.Bit[t];
        }
    }
    if (row != (sign > 0 ? 5 : 4)) return;
    for (int32_t side = -1; side <= 1; side += 2) {
        const SquareIndex beside = square + side, t = beside + forward;
        if (board[beside] == -sign && past[beside + 2 * forward] == -sign && board[t] == EMPTY) {
            targets->All |= TABLES.Bit[t];
            targets->Special |= TABLES.Bit[t];
        }
    }
}

// ---- The king --------------------------------------------------------------------------

static inline void FindPlainKingTargets(const int32_t* board, SquareIndex square, int32_t sign,
                                        PieceTargets* targets) {
    for (int32_t i = 0; i < 8; ++i) {
        const SquareIndex t = square + KING_STEPS[i];
        const int32_t value = board[t];
        if (!KingMayEnter(value, sign)) continue;
        targets->All |= TABLES.Bit[t];
        if (value != EMPTY) targets->Captures |= TABLES.Bit[t];
    }
}

// ---- Entry points ----------------------------------------------------------------------

PieceTargets FindPieceTargets(int32_t* board, const int32_t* ownPast, const int32_t* enemyPast,
                              SquareIndex square, const PositionFlags* flags, int32_t kingMode) {
    PieceTargets targets{0, 0, 0, 0};
    const PieceCode piece = board[square];
    const int32_t sign = piece > 0 ? 1 : -1;
    switch (piece * sign) {
    case PIECE_PAWN: FindPawnTargets(board, ownPast, square, sign, &targets); break;
    case PIECE_KNIGHT: FindKnightTargets(board, square, sign, &targets); break;
    case PIECE_BISHOP: WalkRays(board, square, BISHOP_RAYS, sign, &targets); break;
    case PIECE_ROOK: WalkRays(board, square, ROOK_RAYS, sign, &targets); break;
    case PIECE_QUEEN:
        WalkRays(board, square, ROOK_RAYS, sign, &targets);
        WalkRays(board, square, BISHOP_RAYS, sign, &targets);
        break;
    case PIECE_KING:
        if (kingMode == KING_MARK_SAFE)
            return FindSafeKingTargets(board, enemyPast, square, flags, FindEnemySets(board, -sign));
        targets.Look = ~uint64_t{0};
        FindPlainKingTargets(board, square, sign, &targets);
        break;
    default: break;
    }
    return targets;
}

// Each enemy piece marks on a clean copy, so x is attacked exactly when some enemy piece
// would mark it there: a pawn only by its diagonal, every other piece by its plain moves.
uint8_t IsKingAttackedQuick(const int32_t* board, int32_t sign, SquareIndex kingSquare,
                            uint64_t* look) {
    uint64_t read = 0;
    if (!look) look = &read;
    *look = 0;
    if (kingSquare < 0) return 0;
    const int32_t enemy = -sign, x = kingSquare;
    *look = TABLES.KnightBits[x] | TABLES.NeighbourBits[x];
    for (int32_t i = 0; i < TABLES.KnightCount[x]; ++i)
        if (board[TABLES.Knight[x][i]] == enemy * PIECE_KNIGHT) return 1;
    if (board[x + sign * 10 - 1] == enemy || board[x + sign * 10 + 1] == enemy) return 1;
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t step = KING_STEPS[i];
        const bool straight = step == 10 || step == -10 || step == 1 || step == -1;
        SquareIndex t = x + step;
        if (board[t] == enemy * PIECE_KING) return 1;
        while (board[t] == EMPTY) {
            *look |= TABLES.Bit[t];
            t += step;
        }
        *look |= TABLES.Bit[t];
        const int32_t value = board[t];
        if (value == enemy * PIECE_QUEEN || value == enemy * (straight ? PIECE_ROOK : PIECE_BISHOP))
            return 1;
    }
    return 0;
}

// The board's fixed tables and the small tests on cell values, written once for the rules'
// marking and the search. All constexpr or inline, so the search's loops lose nothing by them.
#pragma once
#include <cstdint>

#include "rules/rules.h"

// ---- Directions ------------------------------------------------------------------------

// The eight king steps as index offsets, in the order they are tried:
// (+1,-1) (+1,0) (+1,+1) (0,+1) (-1,+1) (-1,0) (-1,-1) (0,-1); the odd ones run along rows
// and columns.
inline constexpr int32_t KING_STEPS[8] = {+9, +10, +11, +1, -9, -10, -11, -1};

// A king step's row and column change.
constexpr int32_t StepRowChange(int32_t step) { return step >= 9 ? 1 : step <= -9 ? -1 : 0; }
constexpr int32_t StepColumnChange(int32_t step) { return step - 10 * StepRowChange(step); }

// Ray steps as index offsets, in the order the rays are walked.
inline constexpr int32_t BISHOP_RAYS[4] = {+9, +11, -11, -9};
inline constexpr int32_t ROOK_RAYS[4] = {+10, -10, -1, +1};

// Knight jumps as (row change, column change), in the order they are tried.
inline constexpr int32_t KNIGHT_JUMPS[8][2] = {
    {+1, -2}, {+2, -1}, {+1, +2}, {+2, +1}, {-1, -2}, {-2, -1}, {-1, +2}, {-2, +1},
};

// ---- Castling --------------------------------------------------------------------------

// One side's castling on one wing: the cells that must read 0, the king's destination, the
// corner that must hold the side's rook, and where that rook goes.
struct CastlingWing {
    SquareIndex MustBeFree[3];
    int32_t FreeCount;
    SquareIndex Destination;
    SquareIndex RookCorner;
    SquareIndex RookTo;
};
inline constexpr CastlingWing CASTLING_WINGS[2][2] = {
    {{{82, 83, 84}, 3, 83, 81, 84}, {{86, 87, 0}, 2, 87, 88, 86}},  // negative side: long, short
    {{{12, 13, 14}, 3, 13, 11, 14}, {{16, 17, 0}, 2, 17, 18, 16}},  // positive side: long, short
};
enum : int32_t { WING_LONG = 0, WING_SHORT = 1 };

// The side's two wings, long first.
constexpr const CastlingWing* CastlingWingsOf(int32_t sign) { return CASTLING_WINGS[sign > 0 ? 1 : 0]; }

// The side's wing whose king lands on the square, nullptr when there is none.
inline const CastlingWing* CastlingWingTo(int32_t sign, SquareIndex kingTo) {
    const CastlingWing* wings = CastlingWingsOf(sign);
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w)
        if (wings[w].Destination == kingTo) return &wings[w];
    return nullptr;
}

// ---- Cell values, for the side of the sign (+1 / -1) -------------------------------------

// A piece of the side; the border is no one's. One range test on value * sign, which the
// search's piece lists read cheaper than a test per sign.
inline bool IsSidePiece(int32_t value, int32_t sign) {
    const int32_t own = value * sign;
    return own >= PIECE_PAWN && own <= PIECE_KING;
}

// Something the side may capture: any negative value for the positive side, any positive
// value but the border for the negative side.
inline bool IsEnemyValue(int32_t value, int32_t sign) {
    return sign > 0 ? value < 0 : (value > 0 && value != OFF_BOARD);
}

// A cell the side's king may step onto (the border never).
inline bool KingMayEnter(int32_t value, int32_t sign) {
    return sign > 0 ? value <= 0 : (value >= 0 && value != OFF_BOARD);
}

// ---- Marking by piece code ---------------------------------------------------------------

// One piece's marks by its code, kings by their plain steps: the inner step of every attack
// test. Inline because the search's safety test runs it thousands of times per search.
inline uint8_t MarkPiecePlainly(int32_t* board, const int32_t* past, SquareIndex square,
                                PieceCode piece) {
    switch (piece) {
    case PIECE_PAWN: return MarkPawnMovesPositive(board, past, square);
    case PIECE_KNIGHT: return MarkKnightMovesPositive(board, square);
    case PIECE_BISHOP: return MarkBishopMovesPositive(board, square);
    case PIECE_ROOK: return MarkRookMovesPositive(board, square);
    case PIECE_QUEEN: return MarkQueenMovesPositive(board, square);
    case PIECE_KING: return MarkKingMovesPositive(board, past, square, nullptr, KING_MARK_PLAIN);
    case -PIECE_PAWN: return MarkPawnMovesNegative(board, past, square);
    case -PIECE_KNIGHT: return MarkKnightMovesNegative(board, square);
    case -PIECE_BISHOP: return MarkBishopMovesNegative(board, square);
    case -PIECE_ROOK: return MarkRookMovesNegative(board, square);
    case -PIECE_QUEEN: return MarkQueenMovesNegative(board, square);
    case -PIECE_KING: return MarkKingMovesNegative(board, past, square, nullptr, KING_MARK_PLAIN);
    default: return 0;
    }
}

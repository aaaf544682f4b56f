// The board's fixed tables, the small tests on cell values, one side's fields and layers and its
// castling rights, written once for the rules' marking and the search. All constexpr or inline,
// so the search's loops lose nothing by them.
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

// ---- One side's fields and layers, for the side of the sign ---------------------------------

// The side's castling field of the wing (WING_LONG or WING_SHORT).
constexpr int32_t& NoCastleOf(PositionFlags& flags, int32_t sign, int32_t wing) {
    if (sign > 0) return wing == WING_LONG ? flags.NoCastleLongPositive : flags.NoCastleShortPositive;
    return wing == WING_LONG ? flags.NoCastleLongNegative : flags.NoCastleShortNegative;
}
constexpr int32_t NoCastleOf(const PositionFlags& flags, int32_t sign, int32_t wing) {
    return NoCastleOf(const_cast<PositionFlags&>(flags), sign, wing);
}

// Whether the side's king stands in check.
constexpr int32_t& InCheckOf(PositionFlags& flags, int32_t sign) {
    return sign > 0 ? flags.PositiveInCheck : flags.NegativeInCheck;
}
constexpr int32_t InCheckOf(const PositionFlags& flags, int32_t sign) {
    return InCheckOf(const_cast<PositionFlags&>(flags), sign);
}

// The past layer the side's own moves leave, and the enemy's.
constexpr int32_t* OwnPastOf(BoardSet& set, int32_t sign) {
    return sign > 0 ? set.PositivePast : set.NegativePast;
}
constexpr const int32_t* OwnPastOf(const BoardSet& set, int32_t sign) {
    return OwnPastOf(const_cast<BoardSet&>(set), sign);
}
constexpr int32_t* EnemyPastOf(BoardSet& set, int32_t sign) { return OwnPastOf(set, -sign); }
constexpr const int32_t* EnemyPastOf(const BoardSet& set, int32_t sign) { return OwnPastOf(set, -sign); }

// ---- Castling rights ---------------------------------------------------------------------

// The castling fields stand for king and rook not having moved, but the corner rook may have
// been taken since; without it on its corner the move would conjure a rook.
inline bool WingMayCastle(const int32_t* board, const PositionFlags& flags, int32_t sign,
                          int32_t wing) {
    const CastlingWing& cells = CastlingWingsOf(sign)[wing];
    if (NoCastleOf(flags, sign, wing) != 0 || InCheckOf(flags, sign) != 0) return false;
    if (board[cells.RookCorner] != sign * PIECE_ROOK) return false;
    for (int32_t i = 0; i < cells.FreeCount; ++i)
        if (board[cells.MustBeFree[i]] != EMPTY) return false;
    return true;
}

// The side's castling fields after it moves the piece on from: a king ends castling on both
// wings, a rook leaving its corner on that wing, for good.
inline void KeepCastlingFields(const int32_t* board, PositionFlags* flags, int32_t sign,
                               SquareIndex from) {
    const CastlingWing* wings = CastlingWingsOf(sign);
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w) {
        if (board[from] == sign * PIECE_KING) NoCastleOf(*flags, sign, w) = 1;
        if (board[from] == sign * PIECE_ROOK && from == wings[w].RookCorner) NoCastleOf(*flags, sign, w) = 1;
    }
}

// Exact quick forms of the rules' marking for the search: the same destinations as the
// marking operations give on a clean copy of a position, as bit sets instead of marks.
#pragma once
#include <cstdint>

#include "rules/rules.h"

// Bit (row - 1) * 8 + (column - 1) stands for a playable square, so ascending bits are the
// scan order 11..88. Border squares map to 0. Knight jumps are listed per playable square.
struct SquareTables {
    uint64_t Bit[BOARD_CELLS];
    SquareIndex Square[64];
    SquareIndex Knight[BOARD_CELLS][8];
    int32_t KnightCount[BOARD_CELLS];
    uint64_t KnightBits[BOARD_CELLS];     // the jump destinations as a bit set
    uint64_t NeighbourBits[BOARD_CELLS];  // the eight cells around
    uint64_t RayBits[BOARD_CELLS][8];     // the cells along each king step's direction
};

constexpr SquareTables BuildSquareTables() {
    SquareTables tables{};
    const int32_t jumps[8][2] = {{+1, -2}, {+2, -1}, {+1, +2}, {+2, +1},
                                 {-1, -2}, {-2, -1}, {-1, +2}, {-2, +1}};
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            const int32_t square = row * 10 + column, bit = (row - 1) * 8 + column - 1;
            tables.Bit[square] = uint64_t{1} << bit;
            tables.Square[bit] = square;
            for (const auto& jump : jumps) {
                const int32_t r = row + jump[0], c = column + jump[1];
                if (r < 1 || r > 8 || c < 1 || c > 8) continue;
                tables.Knight[square][tables.KnightCount[square]++] = r * 10 + c;
                tables.KnightBits[square] |= uint64_t{1} << ((r - 1) * 8 + c - 1);
            }
            for (int32_t dr = -1; dr <= 1; ++dr)
                for (int32_t dc = -1; dc <= 1; ++dc) {
                    const int32_t r = row + dr, c = column + dc;
                    if ((dr == 0 && dc == 0) || r < 1 || r > 8 || c < 1 || c > 8) continue;
                    tables.NeighbourBits[square] |= uint64_t{1} << ((r - 1) * 8 + c - 1);
                }
            const int32_t directions[8][2] = {{+1, -1}, {+1, 0}, {+1, +1}, {0, +1},
                                              {-1, +1}, {-1, 0}, {-1, -1}, {0, -1}};
            for (int32_t d = 0; d < 8; ++d)
                for (int32_t r = row + directions[d][0], c = column + directions[d][1];
                     r >= 1 && r <= 8 && c >= 1 && c <= 8; r += directions[d][0], c += directions[d][1])
                    tables.RayBits[square][d] |= uint64_t{1} << ((r - 1) * 8 + c - 1);
        }
    return tables;
}

inline constexpr SquareTables TABLES = BuildSquareTables();

// The lowest square of a non-empty bit set.
inline SquareIndex LowestSquare(uint64_t bits) { return TABLES.Square[__builtin_ctzll(bits)]; }

// The eight king steps in the rules' order; the odd ones run along rows and columns.
inline constexpr int32_t KING_STEPS[8] = {+9, +10, +11, +1, -9, -10, -11, -1};

inline bool KingMayEnter(int32_t value, int32_t sign) {
    return sign > 0 ? value <= 0 : (value >= 0 && value != OFF_BOARD);
}

// One piece's destinations: every marked cell, the cells that held an enemy piece, and the
// cells whose mark is en passant (pawns) or castling (kings). Look holds every cell whose
// content the answer was read from (all cells for a king): while none of them changes, the
// piece's destinations stay the same.
struct PieceTargets {
    uint64_t All;
    uint64_t Captures;
    uint64_t Special;
    uint64_t Look;
};

// The number of set bits, without relying on a processor instruction for it.
inline int32_t CountBits(uint64_t bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>((bits * 0x0101010101010101ull) >> 56);
}

// The destinations the piece on the square marks on a clean copy of the board (pawns read
// their own past layer; kings hand enemyPast to the enemy pawns of the safety test and read
// the flags). The board is changed while a king is tested and restored before returning.
PieceTargets FindPieceTargets(int32_t* board, const int32_t* ownPast, const int32_t* enemyPast,
                              SquareIndex square, const PositionFlags* flags, int32_t kingMode);

// IsKingAttacked on the Current layer given as board, for the king of the sign standing on
// kingSquare (-1 when there is none). look receives the cells the answer was read from.
uint8_t IsKingAttackedQuick(const int32_t* board, int32_t sign, SquareIndex kingSquare,
                            uint64_t* look = nullptr);


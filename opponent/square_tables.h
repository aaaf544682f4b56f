// The search's square tables: playable squares as bits of a 64-bit set, with the knight
// jumps, the neighbours and the rays of every square, and the destination sets of a piece.
#pragma once
#include <cstdint>

#include "rules/board_tables.h"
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

constexpr bool IsOnBoard(int32_t row, int32_t column) {
    return row >= 1 && row <= 8 && column >= 1 && column <= 8;
}

constexpr uint64_t SquareBit(int32_t row, int32_t column) {
    return uint64_t{1} << ((row - 1) * 8 + column - 1);
}

constexpr SquareTables BuildSquareTables() {
    SquareTables tables{};
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            const int32_t square = row * 10 + column, bit = (row - 1) * 8 + column - 1;
            tables.Bit[square] = uint64_t{1} << bit;
            tables.Square[bit] = square;
            for (const auto& jump : KNIGHT_JUMPS) {
                const int32_t r = row + jump[0], c = column + jump[1];
                if (!IsOnBoard(r, c)) continue;
                tables.Knight[square][tables.KnightCount[square]++] = r * 10 + c;
                tables.KnightBits[square] |= SquareBit(r, c);
            }
            for (int32_t d = 0; d < 8; ++d) {
                const int32_t dr = StepRowChange(KING_STEPS[d]), dc = StepColumnChange(KING_STEPS[d]);
                if (IsOnBoard(row + dr, column + dc)) tables.NeighbourBits[square] |= SquareBit(row + dr, column + dc);
                for (int32_t r = row + dr, c = column + dc; IsOnBoard(r, c); r += dr, c += dc)
                    tables.RayBits[square][d] |= SquareBit(r, c);
            }
        }
    return tables;
}

inline constexpr SquareTables TABLES = BuildSquareTables();

// The lowest square of a non-empty bit set.
inline SquareIndex LowestSquare(uint64_t bits) { return TABLES.Square[__builtin_ctzll(bits)]; }

// The number of set bits, without relying on a processor instruction for it.
inline int32_t CountBits(uint64_t bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555ull);
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>((bits * 0x0101010101010101ull) >> 56);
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

// The safe king's moves for the search, in parts that a later position can reuse.
#pragma once
#include <cstdint>

#include "opponent/square_tables.h"
#include "rules/rules.h"

// Where the pieces of one side stand, by what they can do to a king.
struct EnemySets {
    uint64_t Knights, Kings, Pawns;
    uint64_t Straight;  // rooks and queens
    uint64_t Diagonal;  // bishops and queens
};
EnemySets FindEnemySets(const int32_t* board, int32_t enemySign);

// The safe king's destinations in their nine parts (the eight steps, then castling), each
// with the cells it was read from, and the flags castling read. A part reads an enemy
// piece's cell only where it found one; so the parts hold for a board that differs in other
// cells only as long as no enemy piece appears where there was none.
inline EnemySets WithoutCells(const EnemySets& sets, uint64_t cells) {
    return EnemySets{sets.Knights & ~cells, sets.Kings & ~cells, sets.Pawns & ~cells,
                     sets.Straight & ~cells, sets.Diagonal & ~cells};
}

struct KingSafety {
    SquareIndex Square;
    PieceTargets Part[9];
    int32_t NoCastleLong, NoCastleShort, InCheck;
    EnemySets Enemies;
};
void FindKingSafety(int32_t* board, const int32_t* enemyPast, SquareIndex square,
                    const PositionFlags* flags, KingSafety* safety);
// The safe king's destinations on a board that differs from the one safety was found on only
// in the cells of changed, with the king still on its square and no enemy piece added (as
// after a move of the king's side): the parts that read none of those cells are taken over.
PieceTargets UpdateKingSafety(int32_t* board, const int32_t* enemyPast, const PositionFlags* flags,
                              const KingSafety& safety, uint64_t changed);

// The safe king's destinations, all parts at once; enemies must be those of the board.
PieceTargets FindSafeKingTargets(int32_t* board, const int32_t* enemyPast, SquareIndex square,
                                 const PositionFlags* flags, const EnemySets& enemies);
// The destinations of a safety test, its parts put together.
PieceTargets CombineKingSafety(const KingSafety& safety);

// How many safety tests needed the full marking of the enemy pieces (for the benchmark).
extern int64_t SafetyFallbackCount;

// Exact quick forms of the rules' marking for the search: the same destinations as the
// marking operations give on a clean copy of a position, as bit sets instead of marks.
#pragma once
#include <cstdint>

#include "opponent/square_tables.h"
#include "rules/rules.h"

// The destinations the piece on the square marks on a clean copy of the board (pawns read
// their own past layer; kings hand enemyPast to the enemy pawns of the safety test and read
// the flags). The board is changed while a king is tested and restored before returning.
PieceTargets FindPieceTargets(int32_t* board, const int32_t* ownPast, const int32_t* enemyPast,
                              SquareIndex square, const PositionFlags* flags, int32_t kingMode);

// IsKingAttacked on the Current layer given as board, for the king of the sign standing on
// kingSquare (-1 when there is none). look receives the cells the answer was read from.
uint8_t IsKingAttackedQuick(const int32_t* board, int32_t sign, SquareIndex kingSquare,
                            uint64_t* look = nullptr);


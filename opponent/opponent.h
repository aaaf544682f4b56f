// The computer opponent: one greedy line of replies per root move, scored by gains and activity.
#pragma once
#include <cstdint>

#include "rules/rules.h"

struct RootMove {
    int32_t From;
    int32_t To;
    int32_t Kind;
    int32_t Score;
};

extern int32_t SearchPlies;  // line length, level * 5
extern int32_t SearchDepth;  // plies left in the current line; also the evaluation's multiplier
extern int32_t LineScore;    // gains of the current line, computer's plus, player's minus

void SetSearchLevel(int32_t level);

// movePair: destination first, origin second. Returns false, with (-1, -1), kind 0,
// score 0 and outcome 0, when the computer has no marked move at all.
bool ChooseComputerMove(SquareIndex* movePair, const BoardSet* set, PositionFlags* flags,
                        int32_t* outcome);

void SimulatePositivePly(const BoardSet* set, const PositionFlags* flags);
void SimulateNegativePly(const BoardSet* set, const PositionFlags* flags);

// view 1: the computer has just moved; view 0: the player has.
int32_t EvaluatePosition(int32_t view, const BoardSet* set, const PositionFlags* flags);

// The root list of the last ChooseComputerMove, in the order found (for tools and tests).
int32_t GetRootMoveCount();
const RootMove* GetRootMoves();
// The index of the chosen entry in that list, -1 when there was no move.
int32_t GetBestRootIndex();

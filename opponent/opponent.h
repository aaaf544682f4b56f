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

// The outcome of a search, which the match keeps to show the computer's face: the best
// score above 10,000,000 (the computer expects to win), below -10,000,000 (it expects to
// lose), or between.
enum : int32_t { OUTCOME_NORMAL = 0, OUTCOME_EXPECTS_LOSS = 1, OUTCOME_EXPECTS_WIN = 2 };

// Sets the line length from the computer's strength (1 to 5): level * 5 plies.
void SetSearchLevel(int32_t level);

// Chooses the computer's move on copies of the position: movePair gets the destination
// first and the origin second, field 5 of flags (PositiveInCheck) its MoveKind, and the
// outcome; the score goes to the trace. Returns false, with (-1, -1), MOVE_QUIET, score 0
// and OUTCOME_NORMAL, when the computer has no marked move at all.
bool ChooseComputerMove(SquareIndex* movePair, const BoardSet* set, PositionFlags* flags,
                        int32_t* outcome);

// One ply of the current line for the player and for the computer; they call each other
// until SearchDepth reaches 0 or the side to move has no move, and change only SearchDepth
// and LineScore.
void SimulatePositivePly(const BoardSet* set, const PositionFlags* flags);
void SimulateNegativePly(const BoardSet* set, const PositionFlags* flags);

// The activity of the side that has just moved (view 1: the computer; view 0: the player),
// weighted by SearchDepth, plus 100000 for each of its pieces that attacks the enemy king.
int32_t EvaluatePosition(int32_t view, const BoardSet* set, const PositionFlags* flags);

// ChooseComputerMove on copies of the position at the level, with rand() seeded first: the
// search as the probe and the tests ask it, leaving the given position and flags alone.
struct CopySearch {
    SquareIndex Pair[2];  // destination, origin
    int32_t Kind;         // the MoveKind left in the copy's PositiveInCheck
    int32_t Outcome;
    bool Moved;
};
CopySearch SearchOnCopies(const BoardSet* set, const PositionFlags* flags, int32_t level,
                          unsigned seed);

// The root list of the last ChooseComputerMove, in the order found (for tools and tests).
int32_t GetRootMoveCount();
const RootMove* GetRootMoves();
// The index of the chosen entry in that list, -1 when there was no move.
int32_t GetBestRootIndex();

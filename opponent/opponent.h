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

// The computer's choice: the move, whether there was one, and the outcome to show.
struct ComputerChoice {
    bool Found;
    ChosenMove Move;  // (-1, -1, MOVE_QUIET) when there is none
    int32_t Outcome;
};

// Chooses the computer's move on copies of the position; the score goes to the trace. Not
// Found, with score 0 and OUTCOME_NORMAL, when the computer has no marked move at all.
ComputerChoice ChooseComputerMove(const Position& position);

// Where the search's random numbers come from (the piece a pawn becomes in a line): rand()
// unless a search aside gives a generator of its own, so that it leaves the game's rand()
// sequence as it was.
struct SearchRandomSource {
    int32_t (*Next)(void* state);  // null: rand()
    void* State;
};
// One number from the search's current source.
int32_t SearchRandomNumber();
// ChooseComputerMove at the level with its numbers from the source, writing no trace line and
// leaving the line length and the source as they were: a search for another's sake.
ComputerChoice ChooseMoveAside(const Position& position, int32_t level, SearchRandomSource random);

// One ply of the current line for the player and for the computer; they call each other
// until SearchDepth reaches 0 or the side to move has no move, and change only SearchDepth
// and LineScore.
void SimulatePositivePly(const Position& position);
void SimulateNegativePly(const Position& position);

// The activity of the side that has just moved (view 1: the computer; view 0: the player),
// weighted by SearchDepth, plus 100000 for each of its pieces that attacks the enemy king.
int32_t EvaluatePosition(int32_t view, const Position& position);

// ChooseComputerMove at the level, with rand() seeded first: the search as the probe and the
// tests ask it.
struct CopySearch {
    SquareIndex Pair[2];  // destination, origin
    int32_t Kind;
    int32_t Outcome;
    bool Moved;
};
CopySearch SearchOnCopies(const Position& position, int32_t level, unsigned seed);

// The root list of the last ChooseComputerMove, in the order found (for tools and tests).
int32_t GetRootMoveCount();
const RootMove* GetRootMoves();
// The index of the chosen entry in that list, -1 when there was no move.
int32_t GetBestRootIndex();

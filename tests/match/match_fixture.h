// Shared by the match tests: a working folder with the Data tree, scripted keys and time, the
// sound service on a silent output, and helpers that play frames of the real scenes.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

#include "match/match.h"
#include "match/match_draw.h"
#include "tests/input/input_test_support.h"
#include "tests/support/default_keys.h"

// A position to start from: the pieces on their squares, all other playable cells empty.
struct PlacedPiece {
    SquareIndex Square;
    PieceCode Piece;
};

// The settings pages' defaults; the match's sounds and the title's leaving sound loaded.
class MatchTest : public TempDirectoryTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The settings as the pages leave them, then the set-up scene; rand() seeded the same each run.
void StartMatch(int32_t playerSide = 1, int32_t fourViews = 0);
// One frame of the match with exactly these keys held.
void Frame(std::initializer_list<int> keys = {});
// Down in one frame, up in the next.
void Tap(int key);
void TapCursorTo(SquareIndex square);
// Frames 100 ms apart until the player may move again or the game is over; false when
// that did not happen within the frames given.
bool WaitForPlayerTurn(int32_t maxFrames = 2000);
// The same, stopping also at the player's promotion choice; false when none of them came.
bool WaitForPlayerChoice(int32_t maxFrames = 2000);
// Selects the piece on from and moves it to to through the buttons.
void PlayMove(SquareIndex from, SquareIndex to);
// The keys of the player's comforts, beside the buttons of "Config.ini".
constexpr int KEY_F3 = 0x3D, KEY_H = 0x23, KEY_F4 = 0x3E, KEY_BACKSPACE = 0x0E, KEY_F5 = 0x3F;

// The position in all three layers, no castling left, no marks on the scratch board.
void SetPosition(std::initializer_list<PlacedPiece> pieces);
// The player's targets of the piece on the square, as DECISION would mark them.
std::vector<SquareIndex> PlayerTargets(SquareIndex square);
bool SameBoard(const int32_t* a, const int32_t* b);

struct Choice {
    SquareIndex From = -1, To = -1;
};
// The player's next move: the most valuable piece it can take, the king above all; otherwise
// any move at random. From is -1 when the player has none.
Choice ChoosePlayerMove(std::mt19937* random);

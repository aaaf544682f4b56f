// Shared by the match tests: a working folder with the Data tree, scripted keys and time, the
// sound service on a silent output, and helpers that play frames of the real scenes.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "match/match.h"
#include "match/match_draw.h"
#include "tests/input/input_test_support.h"

// Key codes of the default "Config.ini".
enum : int {
    KEY_DECISION = 30, KEY_CANCEL = 31, KEY_HELP2 = 16, KEY_HELP3 = 17, KEY_HELP4 = 18,
    KEY_HELP5 = 2, KEY_HELP6 = 3, KEY_HELP7 = 4,
};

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
// Selects the piece on from and moves it to to through the buttons.
void PlayMove(SquareIndex from, SquareIndex to);
// The position in all three layers, no castling left, MarkBoard without marks.
void SetPosition(std::initializer_list<PlacedPiece> pieces);
// The player's targets of the piece on the square, as DECISION would mark them.
std::vector<SquareIndex> PlayerTargets(SquareIndex square);
bool SameBoard(const int32_t* a, const int32_t* b);

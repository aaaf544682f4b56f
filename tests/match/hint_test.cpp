// The hint: one of the player's marked moves, found without touching the game's rand()
// sequence; the cursor on the piece at the first press and on its destination at the second.
#include <algorithm>
#include <cstdlib>

#include "opponent/opponent.h"
#include "tests/match/match_fixture.h"

namespace {

using HintTest = MatchTest;

// Two presses of the hint; the hinted move, checked against the player's marks on the way.
void ExpectHintAmongMarkedMoves() {
    Tap(KEY_H);
    const SquareIndex from = CurrentGame.Cursor;
    ASSERT_GT(CurrentGame.Now.Boards.Current[from], 0);
    EXPECT_EQ(CurrentGame.Selected, -1);
    const std::vector<SquareIndex> targets = PlayerTargets(from);
    Tap(KEY_F3);
    const SquareIndex to = CurrentGame.Cursor;
    EXPECT_NE(std::find(targets.begin(), targets.end(), to), targets.end()) << from << " " << to;
    EXPECT_EQ(CurrentGame.Selected, from);
    EXPECT_GE(CurrentGame.Move.Marks[to], 10);
    // DECISION makes the move.
    Frame({KEY_DECISION});
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
    EXPECT_EQ(CurrentGame.Move.From, from);
    EXPECT_EQ(CurrentGame.Move.To, to);
}

TEST_F(HintTest, HintsAreMarkedMovesThroughAGame) {
    for (int32_t playerSide : {1, 2}) {
        SCOPED_TRACE(playerSide);
        ResetMatch();
        StartMatch(playerSide, 0);
        for (int32_t moves = 0; moves < 12 && CurrentGame.Winner == 0; ++moves) {
            ASSERT_TRUE(WaitForPlayerChoice(400));
            if (CurrentGame.State == MATCH_PROMOTION) Tap(KEY_DECISION);
            if (CurrentGame.Winner != 0) break;
            ASSERT_NO_FATAL_FAILURE(ExpectHintAmongMarkedMoves());
        }
    }
}

TEST_F(HintTest, TheFirstPressPutsDownAPieceTakenUpAndDecisionTakesUpTheHinted) {
    StartMatch(1, 0);
    SetPosition({{15, 6}, {85, -6}, {81, 4}, {42, 1}, {77, -1}});
    TapCursorTo(42);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentGame.Selected, 42);
    Tap(KEY_H);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_EQ(CurrentGame.Cursor, 81);
    EXPECT_TRUE(SameBoard(CurrentGame.Move.Marks, CurrentGame.Now.Boards.Current));
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.Selected, 81);
}

TEST_F(HintTest, TheHintTakesAKingWithinReach) {
    StartMatch(1, 0);
    SetPosition({{15, 6}, {85, -6}, {81, 4}, {42, 1}, {77, -1}});
    Tap(KEY_H);
    EXPECT_EQ(CurrentGame.Cursor, 81);
    Tap(KEY_H);
    EXPECT_EQ(CurrentGame.Cursor, 85);
}

TEST_F(HintTest, LeavesRandAndTheLineLengthAlone) {
    StartMatch(1, 0);
    // Pawns a step from promotion on both sides: the search's lines draw promotions.
    SetPosition({{15, 6}, {85, -6}, {71, 1}, {73, 1}, {22, -1}, {24, -1}});
    srand(21);
    const int expected = rand();
    srand(21);
    Tap(KEY_H);
    Tap(KEY_H);
    EXPECT_EQ(rand(), expected);
    EXPECT_EQ(SearchPlies, MatchSettings.ComputerLevel * 5);
}

TEST_F(HintTest, OnlyOnThePlayersTurn) {
    StartMatch(2, 0);
    Frame();
    ASSERT_FALSE(IsPlayerTurn());
    const SquareIndex cursor = CurrentGame.Cursor;
    Frame({KEY_H});
    EXPECT_EQ(CurrentGame.Hint.Step, 0);
    EXPECT_EQ(CurrentGame.Cursor, cursor);
    ASSERT_TRUE(WaitForPlayerTurn());
    Tap(KEY_HELP7);
    ASSERT_NE(CurrentGame.Winner, 0);
    Tap(KEY_H);
    EXPECT_EQ(CurrentGame.Hint.Step, 0);
}

}  // namespace

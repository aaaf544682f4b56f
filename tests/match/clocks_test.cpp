// The game clock in whole seconds over the player's turns, the move clock's random move and
// its hand, and clocks set to zero.
#include <cmath>

#include "tests/match/match_fixture.h"

namespace {

using ClocksTest = MatchTest;

// Frames 100 ms apart up to the time given.
void FramesUntil(uint32_t until) {
    while (ScriptNow < until) {
        ScriptNow += 100;
        Frame();
    }
}

TEST_F(ClocksTest, ThinkingPausesCountOneSecondAtTheNextTurn) {
    StartMatch(1, 0);
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 60;
    ProgramRun.MoveAnimationOn = 0;
    Frame();  // the game clock's first reading, at 0
    FramesUntil(2500);
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3598);  // after 1.1 s and 2.2 s
    PlayMove(12, 33);
    ASSERT_EQ(CurrentGame.SideToMove, 1);
    Frame();  // the move is finished: the computer's turn
    ASSERT_EQ(CurrentGame.SideToMove, 2);
    // The computer's reply takes 10 s.
    while (!IsPlayerTurn() || CurrentGame.State != MATCH_TURN) {
        ScriptNow += 1000;
        Frame();
        ASSERT_LT(ScriptNow, 60000u);
    }
    EXPECT_GE(ScriptNow, 12500u);
    // The frame that hands the turn over ticks the clock: one second at once, not ten.
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3597);
    ScriptNow += 1000;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3597);
    ScriptNow += 1;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3596);
}

TEST_F(ClocksTest, LastSecondOfTheGameClockGivesTheComputerTheWin) {
    MatchSettings.ClockSeconds[CLOCK_GAME] = 1;
    StartMatch(1, 0);
    Frame();
    ScriptNow = 1000;
    Frame();
    EXPECT_EQ(CurrentGame.Winner, 0);
    ScriptNow = 1001;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 0);
    EXPECT_EQ(CurrentGame.Winner, 2);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    ScriptNow = 5000;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 0);
}

TEST_F(ClocksTest, MoveClockMakesARandomMoveAfterItsTime) {
    StartMatch(1, 0);  // 5 s a move
    CurrentGame.Now.Boards.PositivePast[44] = PIECE_QUEEN;  // to see the layer refreshed
    Frame();
    EXPECT_EQ(CurrentGame.MoveClockRunning, 1);
    ScriptNow = 5000;
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    ScriptNow = 5001;
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    EXPECT_GT(CurrentGame.Move.Piece, 0);
    EXPECT_EQ(CurrentGame.Now.Boards.PositivePast[44], EMPTY);
    // The next move of the player starts its own clock.
    ASSERT_TRUE(WaitForPlayerTurn());
    const uint32_t turnStart = ScriptNow;
    Frame();
    EXPECT_EQ(CurrentGame.MoveClockStart, turnStart);
}

TEST_F(ClocksTest, PlayersMoveStopsTheMoveClock) {
    StartMatch(1, 0);
    Frame();
    ScriptNow = 4000;
    PlayMove(12, 33);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    ScriptNow = 9000;
    Frame();
    EXPECT_EQ(CurrentGame.Now.Boards.Current[12], EMPTY);
    EXPECT_EQ(CurrentGame.Move.To, 33);  // the player's own move, not a random one
}

TEST_F(ClocksTest, ClocksSetToZeroAreOff) {
    MatchSettings.ClockSeconds[CLOCK_GAME] = 0;
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 0;
    StartMatch(1, 0);
    for (uint32_t t = 0; t < 30000; t += 2500) {
        ScriptNow = t;
        Frame();
    }
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.Winner, 0);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 0);
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, START_POSITION));
}

TEST_F(ClocksTest, ClocksStandStillOnTheComputersTurnAndAfterTheGame) {
    StartMatch(2, 0);
    Frame();
    ScriptNow = 8000;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3600);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    CurrentGame.Winner = 1;
    CurrentGame.SideToMove = 2;
    ScriptNow = 20000;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3600);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
}

TEST(MoveClockHandTest, TurnsOnceCounterClockwiseInTheTimeAllowed) {
    const float pi = 3.14159265f;
    EXPECT_FLOAT_EQ(MoveClockHandAngle(0, 5000), 0.0f);
    EXPECT_FLOAT_EQ(MoveClockHandAngle(1250, 5000), -pi / 2);
    EXPECT_FLOAT_EQ(MoveClockHandAngle(5000, 5000), -2 * pi);
}

}  // namespace

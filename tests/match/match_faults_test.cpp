// The match where a rule would otherwise hang, corrupt or leak: a player or a computer without
// a move, a game left in the middle of an animation, and DECISION leaving a finished game.
#include <cstring>

#include "tests/match/match_fixture.h"

namespace {

using MatchFaultsTest = MatchTest;

// The player's king has no safe square and the pawn is blocked.
void SetPlayerWithoutMove() {
    SetPosition({{11, 6}, {15, 1}, {25, -1}, {32, -5}, {88, -6}});
}

TEST_F(MatchFaultsTest, MoveClockWithoutAMoveKeepsTheTurnAndStartsAgain) {
    StartMatch(1, 0);
    SetPlayerWithoutMove();
    ASSERT_TRUE(PlayerTargets(11).empty());
    ASSERT_TRUE(PlayerTargets(15).empty());
    Board before;
    CopyBoard(before, CurrentGame.Now.Boards.Current);
    Frame();
    ScriptNow = 5001;
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    EXPECT_TRUE(SameBoard(before, CurrentGame.Now.Boards.Current));
    Frame();
    EXPECT_EQ(CurrentGame.MoveClockRunning, 1);
    EXPECT_EQ(CurrentGame.MoveClockStart, 5001u);
    ScriptNow = 10002;
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_TRUE(SameBoard(before, CurrentGame.Now.Boards.Current));
    Tap(KEY_HELP7);  // resigning still ends the game
    EXPECT_EQ(CurrentGame.Winner, 2);
}

TEST_F(MatchFaultsTest, GameClockStillEndsAGameWithoutAMove) {
    MatchSettings.ClockSeconds[CLOCK_GAME] = 3;
    StartMatch(1, 0);
    SetPlayerWithoutMove();
    for (uint32_t t = 0; CurrentGame.Winner == 0 && t < 20000; t += 500) {
        ScriptNow = t;
        Frame();
    }
    EXPECT_EQ(CurrentGame.Winner, 2);
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 0);
}

// The computer's king on 88 is shut in by the rook on column 7 and the pawn on 68.
void SetComputerWithoutMove() {
    SetPosition({{11, 6}, {17, 4}, {68, 1}, {78, -1}, {88, -6}});
}

struct NoMoveCase {
    const char* Name;
    int32_t FourViews;
    int32_t PassFrame;  // the frame in which the move would begin
};
class ComputerWithoutMoveTest : public MatchFaultsTest, public testing::WithParamInterface<NoMoveCase> {};

TEST_P(ComputerWithoutMoveTest, PassesTheTurnBackAndKeepsTheCursor) {
    StartMatch(1, GetParam().FourViews);
    SetComputerWithoutMove();
    CurrentGame.SideToMove = 2;
    CurrentGame.Cursor = 45;
    Board before;
    CopyBoard(before, CurrentGame.Now.Boards.Current);
    for (int32_t frame = 1; frame < GetParam().PassFrame; ++frame) {
        Frame();
        EXPECT_EQ(CurrentGame.SideToMove, 2);
        EXPECT_EQ(CurrentGame.Cursor, 45);
        EXPECT_EQ(CurrentGame.Selected, -1);
    }
    Frame();
    EXPECT_EQ(CurrentGame.SideToMove, 1);
    EXPECT_EQ(CurrentGame.ThinkCounter, 0);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.Cursor, 45);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_TRUE(SameBoard(before, CurrentGame.Now.Boards.Current));
    // The player plays on.
    ProgramRun.MoveAnimationOn = 0;
    PlayMove(17, 27);
    Frame();
    EXPECT_EQ(CurrentGame.Now.Boards.Current[27], PIECE_ROOK);
    EXPECT_EQ(CurrentGame.SideToMove, 2);
}
INSTANTIATE_TEST_SUITE_P(Views, ComputerWithoutMoveTest,
                         testing::Values(NoMoveCase{"OneView", 0, 11}, NoMoveCase{"FourViews", 1, 3}),
                         [](const testing::TestParamInfo<NoMoveCase>& info) { return std::string(info.param.Name); });

TEST_F(MatchFaultsTest, LeavingDuringAnAnimationStopsItsSoundsAndItsPhase) {
    StartMatch(1, 0);
    SetPosition({{15, 6}, {85, -6}, {33, 2}, {54, -3}});
    PlayMove(33, 54);
    ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
    ScriptNow += 100;
    Frame();
    ASSERT_TRUE(SoundIsPlaying(SOUND_CAPTURE));
    Tap(KEY_HELP7);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentScene, SCENE_TITLE_INIT);
    EXPECT_FALSE(SoundIsPlaying(SOUND_CAPTURE));
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    EXPECT_EQ(CurrentGame.AnimationStarted, 0);

    // Much later, the next game's first move plays from its first phase.
    ScriptNow += 60000;
    StartMatch(1, 0);
    PlayMove(12, 33);
    ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
    EXPECT_EQ(CurrentGame.AnimationStart, ScriptNow);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[33], EMPTY);
    EXPECT_TRUE(SoundIsPlaying(SOUND_SLIDE));
}

TEST_F(MatchFaultsTest, DecisionLeavingAFinishedGameEndsTheFramesButtons) {
    StartMatch(1, 0);
    const bool animations = ProgramRun.MoveAnimationOn;
    Tap(KEY_HELP7);
    ASSERT_EQ(CurrentGame.Winner, 2);
    Frame({KEY_DECISION, KEY_HELP7, KEY_HELP2, KEY_HELP3, KEY_HELP4, KEY_HELP6, DIK_UP});
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
    EXPECT_EQ(CurrentGame.Winner, 0);
    EXPECT_EQ(std::memcmp(&MatchCamera(0), &PLAYER_CAMERA_START, sizeof(Camera)), 0);
    EXPECT_EQ(CurrentGame.BoardStyle, 0);
    EXPECT_EQ(CurrentGame.PieceStyle, 0);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, animations);
    EXPECT_EQ(CurrentGame.Cursor, 11);
}

}  // namespace

// The game's move log as the match fills it: every move of a whole game by both sides, replayed
// from the start onto the final board; the clock's random move, a promotion and a check flagged.
#include "tests/match/match_fixture.h"

namespace {

using MoveLogTest = MatchTest;

// Plays the player's first marked move (in scan order) until the game is over.
void PlayFirstMovesToTheEnd(int32_t maxMoves) {
    for (int32_t moves = 0; moves < maxMoves && CurrentGame.Winner == 0; ++moves) {
        // This wait lets the computer open or reply. That move may take the player's king, so the
        // winner is checked again before a move is looked for.
        ASSERT_TRUE(WaitForPlayerTurn(400));
        if (CurrentGame.Winner != 0) return;
        bool moved = false;
        // Squares are numbered row times ten plus column, so the scan also meets numbers such as
        // 19 and 20 that are no squares. The player's pieces are the positive ones on either side.
        for (SquareIndex s = 11; s <= 88 && !moved; ++s) {
            if (!IsPlayableSquare(s) || CurrentGame.Now.Boards.Current[s] <= 0) continue;
            const std::vector<SquareIndex> targets = PlayerTargets(s);
            if (targets.empty()) continue;
            // The piece is the first in the scan that has a target, and the move goes to the last
            // target in its list.
            PlayMove(s, targets.back());
            moved = true;
        }
        ASSERT_TRUE(moved);
        ASSERT_TRUE(WaitForPlayerChoice(400));
        // DECISION without an arrow key takes the first choice, the knight. Left open, the
        // promotion would hold up the game.
        if (CurrentGame.State == MATCH_PROMOTION) Tap(KEY_DECISION);
    }
}

TEST_F(MoveLogTest, WholeGamesReplayFromTheStartOntoTheFinalBoard) {
    for (int32_t playerSide : {1, 2}) {
        SCOPED_TRACE(playerSide);
        ResetMatch();
        // The level is set before StartMatch because the match records its settings in Start,
        // which is checked below.
        MatchSettings.ComputerLevel = 2;
        StartMatch(playerSide, 0);
        // One game runs with the move animation and the other without it, so the log is checked
        // both ways.
        ProgramRun.MoveAnimationOn = playerSide == 1 ? 1 : 0;
        EXPECT_EQ(CurrentGame.Start.PlayerSide, playerSide);
        EXPECT_EQ(CurrentGame.Start.ComputerLevel, 2);
        EXPECT_EQ(CurrentGame.Start.ClockSeconds[CLOCK_GAME], MatchSettings.ClockSeconds[CLOCK_GAME]);
        PlayFirstMovesToTheEnd(300);
        ASSERT_NE(CurrentGame.Winner, 0);
        const MoveLog& log = CurrentGame.Log;
        ASSERT_GT(log.Count, 2);
        EXPECT_TRUE(SameBoard(log.Start, START_POSITION));
        Board replay;
        CopyBoard(replay, log.Start);
        // The piece is compared with the replayed board before the move is applied, so a wrong
        // record shows at its own index. With playerSide 2, record 0 belongs to the first side and
        // its piece is negative.
        for (int32_t i = 0; i < log.Count; ++i) {
            const MoveRecord& move = log.Moves[i];
            EXPECT_EQ(move.Side, i % 2 == 0 ? SIDE_FIRST : SIDE_SECOND) << i;
            EXPECT_EQ(move.Piece > 0, move.Side == playerSide) << i;
            EXPECT_EQ(move.Piece, replay[move.From]) << i;
            EXPECT_NE(move.Kind, MOVE_PLACE);
            ApplyMoveRecord(replay, move);
        }
        EXPECT_TRUE(SameBoard(replay, CurrentGame.Now.Boards.Current));
        EXPECT_EQ(std::abs(log.Moves[log.Count - 1].Captured), PIECE_KING);
    }
}

TEST_F(MoveLogTest, TheMoveClocksMoveIsMarkedRandom) {
    StartMatch(1, 0);  // 5 s a move
    Frame();
    // One millisecond past the limit with no key pressed, so the move that starts is the clock's.
    ScriptNow = 5001;
    Frame();
    ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
    ASSERT_TRUE(WaitForPlayerTurn());
    // The clock's move and the computer's reply.
    ASSERT_EQ(CurrentGame.Log.Count, 2);
    EXPECT_EQ(CurrentGame.Log.Moves[0].ByMoveClock, 1);
    EXPECT_GT(CurrentGame.Log.Moves[0].Piece, 0);
    EXPECT_EQ(CurrentGame.Log.Moves[1].ByMoveClock, 0);
}

TEST_F(MoveLogTest, PromotionAndCheckAreLogged) {
    StartMatch(1, 0);
    SetPosition({{15, 6}, {57, -6}, {77, 1}});
    // The log starts again from the placed position, so its count covers just the promotion move.
    StartMoveLog(&CurrentGame.Log, CurrentGame.Now.Boards.Current);
    PlayMove(77, 87);
    ASSERT_TRUE(WaitForPlayerChoice(100));
    for (int i = 0; i < 3; ++i) Tap(DIK_RIGHT);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentGame.Log.Count, 1);
    const MoveRecord& move = CurrentGame.Log.Moves[0];
    EXPECT_EQ(move.From, 77);
    EXPECT_EQ(move.To, 87);
    EXPECT_EQ(move.Promotion, PIECE_QUEEN);
    // The check depends on the choice: the queen on 87 looks down column 7 through the vacated 77
    // to the king on 57, which a knight there would not reach.
    EXPECT_EQ(move.GaveCheck, 1);
    EXPECT_EQ(move.ByMoveClock, 0);
}

}  // namespace

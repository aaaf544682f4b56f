// Whole games from the first move to a captured king, played through the buttons, and the
// return to the title with the next match prepared.
#include <random>

#include "tests/match/match_fixture.h"

namespace {

// The parameter is the side the player takes: 1 makes the first move, 2 leaves it to the computer.
class MatchGameTest : public MatchTest, public testing::WithParamInterface<int32_t> {};

TEST_P(MatchGameTest, PlaysToACapturedKingAndLeavesForTheTitle) {
    const int32_t playerSide = GetParam();
    StartMatch(playerSide, 1);
    // A fixed seed gives ChoosePlayerMove the same numbers on every run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    int32_t playerMoves = 0, computerMoves = 0;
    ASSERT_TRUE(WaitForPlayerTurn());
    // As side 2 the player gets the turn only after the computer has opened, so that move is
    // counted before the loop.
    if (playerSide == 2) ++computerMoves;
    // Each round is one player move and the computer's reply. The bound of 400 ends a game that
    // never settles, and the check after the loop then reports it.
    while (CurrentGame.Winner == 0 && playerMoves < 400) {
        const Choice move = ChoosePlayerMove(&random);
        ASSERT_GE(move.From, 0) << "the player has no move after " << playerMoves;
        PlayMove(move.From, move.To);
        ASSERT_EQ(CurrentGame.State, MATCH_MOVING);
        ++playerMoves;
        ASSERT_TRUE(WaitForPlayerTurn(400));
        // The wait also returns when a pawn awaits its new piece. Three RIGHTs go from knight to
        // queen, and the second wait covers the reply that the promotion held up.
        if (CurrentGame.State == MATCH_PROMOTION) {
            for (int i = 0; i < 3; ++i) Tap(DIK_RIGHT);
            Tap(KEY_DECISION);
            ASSERT_TRUE(WaitForPlayerTurn(400));
        }
        // Either side's move may have taken the king. Leaving here skips the cursor check, which
        // needs a finished reply in a game that goes on.
        if (CurrentGame.Winner != 0) break;
        ++computerMoves;
        // The cursor stands where the computer's piece landed.
        EXPECT_LT(CurrentGame.Now.Boards.Current[CurrentGame.Cursor], 0);
    }
    ASSERT_NE(CurrentGame.Winner, 0) << playerMoves << " moves without a captured king";
    EXPECT_EQ(CurrentGame.State, MATCH_OVER);
    EXPECT_EQ(CurrentGame.SideToMove, playerSide);
    // The sign of a piece tells player from computer, not first side from second. With playerSide
    // 2, Winner 2 means -PIECE_KING is gone and Winner 1 means PIECE_KING is.
    const PieceCode lostKing = CurrentGame.Winner == playerSide ? -PIECE_KING : PIECE_KING;
    EXPECT_EQ(FindPiece(CurrentGame.Now.Boards.Current, lostKing), -1);
    EXPECT_GT(computerMoves, 0);
    RecordProperty("moves", playerMoves + computerMoves);
    RecordProperty("winner", CurrentGame.Winner);

    // Nothing moves any more; DECISION leaves.
    Board final;
    CopyBoard(final, CurrentGame.Now.Boards.Current);
    for (int i = 0; i < 20; ++i) {
        ScriptNow += 1000;
        Frame();
    }
    EXPECT_TRUE(SameBoard(final, CurrentGame.Now.Boards.Current));
    EXPECT_EQ(CurrentGame.State, MATCH_OVER);
    Frame({KEY_DECISION});
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
    EXPECT_TRUE(SoundIsPlaying(SOUND_LEAVE));
    // The frame that leaves has already reset the match, so these checks need no further frame.
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, START_POSITION));
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.NegativePast, START_POSITION));
    EXPECT_EQ(CurrentGame.Winner, 0);
    EXPECT_EQ(CurrentGame.SideToMove, 1);
    EXPECT_EQ(CurrentGame.Cursor, 11);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);

    // The next match starts on square 11.
    Frame();
    StartMatch(playerSide, 1);
    EXPECT_EQ(CurrentGame.Cursor, 11);
    ASSERT_TRUE(WaitForPlayerTurn());
    // As side 2 the player gets the turn after the computer's opening, which has moved the cursor,
    // so only side 1 still finds it on 11.
    if (playerSide == 1) {
        EXPECT_EQ(CurrentGame.Cursor, 11);
    }
    EXPECT_EQ(CurrentGame.Winner, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, MatchGameTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return info.param == 1 ? std::string("PlayerFirst")
                                                    : std::string("ComputerFirst");
                         });

}  // namespace

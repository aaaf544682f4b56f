// Whole games from the first move to a captured king, played through the buttons, and the
// return to the title with the next match prepared.
#include <random>

#include "tests/match/match_fixture.h"

namespace {

struct Choice {
    // From stays -1 when there is no move, which the test checks before playing.
    SquareIndex From = -1, To = -1;
};

// Takes the most valuable piece it can, the king above all; otherwise any move at random.
Choice ChoosePlayerMove(std::mt19937* random) {
    std::vector<Choice> all;
    Choice best;
    int32_t bestGain = 0;
    for (SquareIndex s = 11; s <= 88; ++s) {
        // The player's pieces are positive on either side, so the scan needs no side.
        if (!IsPlayableSquare(s) || MatchBoards.Current[s] <= 0) continue;
        for (SquareIndex target : PlayerTargets(s)) {
            all.push_back({s, target});
            // The computer's codes are negative: its king, -6, gains 6, its pawn 1, and an empty
            // square 0, which never counts as a capture.
            const int32_t gain = -MatchBoards.Current[target];
            // On equal gains the first one found stays, which keeps the choice repeatable.
            if (gain > bestGain) {
                bestGain = gain;
                best = {s, target};
            }
        }
    }
    // With no move at all, best is still the empty Choice, and the modulo below never sees a size
    // of zero.
    if (bestGain > 0 || all.empty()) return best;
    // A generator of its own leaves the match's rand() sequence untouched.
    return all[(*random)() % all.size()];
}

// MatchTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class MatchGameTest : public MatchTest, public testing::WithParamInterface<int32_t> {};

TEST_P(MatchGameTest, PlaysToACapturedKingAndLeavesForTheTitle) {
    const int32_t playerSide = GetParam();
    StartMatch(playerSide, 1);
    std::mt19937 random(11);
    int32_t playerMoves = 0, computerMoves = 0;
    // As side 2 the player waits here for the computer's opening move; as side 1 this returns at
    // once.
    ASSERT_TRUE(WaitForPlayerTurn());
    if (playerSide == 2) ++computerMoves;
    // The limit turns a game that never ends into a failure below.
    while (Winner == 0 && playerMoves < 400) {
        const Choice move = ChoosePlayerMove(&random);
        ASSERT_GE(move.From, 0) << "the player has no move after " << playerMoves;
        PlayMove(move.From, move.To);
        ASSERT_EQ(MatchState, MATCH_MOVING);
        ++playerMoves;
        // Covers the landing and the computer's whole reply, within 400 frames or 40 scripted
        // seconds.
        ASSERT_TRUE(WaitForPlayerTurn(400));
        if (MatchState == MATCH_PROMOTION) {
            for (int i = 0; i < 3; ++i) Tap(DIK_RIGHT);
            Tap(KEY_DECISION);
            ASSERT_TRUE(WaitForPlayerTurn(400));
        }
        // After the player takes the king no reply follows, so the cursor check below would not
        // apply.
        if (Winner != 0) break;
        ++computerMoves;
        // The cursor stands where the computer's piece landed.
        EXPECT_LT(MatchBoards.Current[CursorSquare], 0);
    }
    ASSERT_NE(Winner, 0) << playerMoves << " moves without a captured king";
    EXPECT_EQ(MatchState, MATCH_OVER);
    EXPECT_EQ(SideToMove, playerSide);
    // If the player won, the computer's negative king must be gone, otherwise the positive one.
    const PieceCode lostKing = Winner == playerSide ? -PIECE_KING : PIECE_KING;
    EXPECT_EQ(FindPiece(MatchBoards.Current, lostKing), -1);
    EXPECT_GT(computerMoves, 0);
    RecordProperty("moves", playerMoves + computerMoves);
    RecordProperty("winner", Winner);

    // Nothing moves any more; DECISION leaves.
    Board final;
    CopyBoard(final, MatchBoards.Current);
    for (int i = 0; i < 20; ++i) {
        ScriptNow += 1000;
        Frame();
    }
    EXPECT_TRUE(SameBoard(final, MatchBoards.Current));
    EXPECT_EQ(MatchState, MATCH_OVER);
    // One frame, not a Tap, so the checks see the state right after the key goes down.
    Frame({KEY_DECISION});
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
    EXPECT_TRUE(SoundIsPlaying(SOUND_LEAVE));
    EXPECT_TRUE(SameBoard(MatchBoards.Current, START_POSITION));
    EXPECT_TRUE(SameBoard(MatchBoards.NegativePast, START_POSITION));
    EXPECT_EQ(Winner, 0);
    EXPECT_EQ(SideToMove, 1);
    EXPECT_EQ(CursorSquare, 11);
    EXPECT_EQ(SelectedSquare, -1);
    EXPECT_EQ(MatchState, MATCH_TURN);

    // The next match starts on square 11.
    Frame();
    StartMatch(playerSide, 1);
    EXPECT_EQ(CursorSquare, 11);
    ASSERT_TRUE(WaitForPlayerTurn());
    // As side 2 the computer's opening has already moved the cursor.
    if (playerSide == 1) {
        EXPECT_EQ(CursorSquare, 11);
    }
    EXPECT_EQ(Winner, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, MatchGameTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return info.param == 1 ? std::string("PlayerFirst")
                                                    : std::string("ComputerFirst");
                         });

}  // namespace

// The promotion choice: knight first, LEFT and RIGHT within knight to queen, the board square
// following the choice, DECISION finishing the move with the new piece's check.
#include "tests/match/match_fixture.h"

namespace {

using PromotionTest = MatchTest;

TEST_F(PromotionTest, ChoiceRunsFromKnightToQueenAndTheQueenGivesCheck) {
    StartMatch(1, 0);
    // Without the animation PlayMove ends in the promotion itself, so no wait is needed before the
    // state is checked.
    ProgramRun.MoveAnimationOn = 0;
    LoadSound(SOUND_PLAIN, "Data/Sound/check.wav", SOUND_CHECK);
    SetPosition({{15, 6}, {57, -6}, {77, 1}});
    PlayMove(77, 87);
    EXPECT_EQ(CurrentGame.State, MATCH_PROMOTION);
    EXPECT_EQ(CurrentGame.PromotionChoice, PROMOTION_FIRST);
    Frame();
    EXPECT_EQ(CurrentGame.Now.Boards.Current[87], PIECE_KNIGHT);
    // The knight is the low end of the row: LEFT stays there and does not wrap round to the queen.
    Tap(DIK_LEFT);
    EXPECT_EQ(CurrentGame.PromotionChoice, PIECE_KNIGHT);
    Tap(DIK_UP);
    Tap(DIK_DOWN);
    EXPECT_EQ(CurrentGame.PromotionChoice, PIECE_KNIGHT);
    // Four RIGHTs for three steps: the last one finds the queen already chosen and must leave it
    // so.
    const PieceCode expected[] = {PIECE_BISHOP, PIECE_ROOK, PIECE_QUEEN, PIECE_QUEEN};
    for (PieceCode piece : expected) {
        Tap(DIK_RIGHT);
        EXPECT_EQ(CurrentGame.PromotionChoice, piece);
        EXPECT_EQ(CurrentGame.Now.Boards.Current[87], piece);  // what the 2D board shows
    }
    // One step back and forth shows that the board square follows downwards too, and leaves the
    // queen chosen for DECISION.
    Tap(DIK_LEFT);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[87], PIECE_ROOK);
    Tap(DIK_RIGHT);
    EXPECT_EQ(CurrentGame.State, MATCH_PROMOTION);
    // The game clock stands still while the player chooses.
    ScriptNow += 10000;
    Frame();
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3600);
    // A single frame and not Tap, because Tap runs on past MATCH_AFTER_MOVE; the knight test below
    // finds MATCH_TURN straight after its Tap.
    Frame({KEY_DECISION});
    EXPECT_EQ(CurrentGame.State, MATCH_AFTER_MOVE);
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.SideToMove, 2);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[87], PIECE_QUEEN);
    EXPECT_EQ(CurrentGame.Now.Flags.NegativeInCheck, 1);  // the queen on 87 sees the king on 57
    EXPECT_TRUE(SoundIsPlaying(SOUND_CHECK));
}

TEST_F(PromotionTest, KnightChosenAtOnceStaysAKnight) {
    StartMatch(1, 0);
    ProgramRun.MoveAnimationOn = 0;
    // The king on 85 shares row 8 with the promotion square, with nothing between. A rook or queen
    // on 81 would give check, but a knight there reaches only 62 and 73, so the missing check
    // confirms the piece.
    SetPosition({{15, 6}, {85, -6}, {71, 1}});
    PlayMove(71, 81);
    ASSERT_EQ(CurrentGame.State, MATCH_PROMOTION);
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[81], PIECE_KNIGHT);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.Now.Flags.NegativeInCheck, 0);
}

TEST(PromotionPiecesTest, ChosenPieceStandsHigherAndTurnsFaster) {
    PromotionPiece pieces[PROMOTION_CHOICES];
    PlacePromotionPieces(PIECE_BISHOP, 1000, pieces);
    const float xs[] = {-2.0f, -0.6f, 0.8f, 2.2f};
    for (int32_t i = 0; i < PROMOTION_CHOICES; ++i) {
        // The row runs knight, bishop, rook, queen, so the chosen bishop has index 1.
        const bool chosen = i == 1;
        // This holds only while the four piece codes are consecutive in that order.
        EXPECT_EQ(pieces[i].Mesh, PIECE_KNIGHT + i);
        EXPECT_FLOAT_EQ(pieces[i].At.X, xs[i]);
        EXPECT_FLOAT_EQ(pieces[i].At.Y, chosen ? 4.2f : 4.0f);
        EXPECT_FLOAT_EQ(pieces[i].At.Z, -2.5f);
        // At time 1000 the chosen piece has turned five times as far as the others, 10 against 2.
        EXPECT_FLOAT_EQ(pieces[i].Angle, chosen ? 10.0f : 2.0f);
    }
}

}  // namespace

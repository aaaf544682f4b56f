// The phases of the move animation on the scripted timer: what is drawn where, the looping
// sounds of each phase, the castling rook's landing and the move's.
#include "tests/match/match_fixture.h"

namespace {

// Runs single moves through AdvanceMoveAnimation at chosen times. Both sound slots are loaded
// because the phases start and stop them, and the tests follow that through SoundIsPlaying.
class AnimationTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        LoadSound(SOUND_3D, "Data/Sound/move.wav", SOUND_SLIDE);
        LoadSound(SOUND_3D, "Data/Sound/get.wav", SOUND_CAPTURE);
        // Side 1 has the positive piece codes, so positive pieces wear the player's texture and
        // negative ones the computer's.
        MatchSettings.PlayerSide = 1;
    }
    // Begins the player's move as DECISION would.
    static void BeginMove(SquareIndex from, SquareIndex to) {
        // The marking comes first: BeginPlayerMove works on the same Move that this call has
        // filled in for the origin square.
        ASSERT_TRUE(MarkMovesFromSquare(from, CurrentGame.Now, &CurrentGame.Move));
        ASSERT_TRUE(BeginPlayerMove(&CurrentGame.Now, &CurrentGame.Move, to, ProgramRun.MoveAnimationOn != 0));
        StartMoving();
    }
    // Draws one frame at the given time. Phases change only inside this call, and a landing writes
    // to the live board passed here, so the order and the times of the calls are part of each
    // test.
    static AnimationFrame At(uint32_t now) {
        ScriptNow = now;
        return AdvanceMoveAnimation(CurrentGame.Now.Boards.Current);
    }
};

TEST_F(AnimationTest, KnightCaptureShrinksTwoSecondsThenSlidesOneAndAHalf) {
    // A square is row * 10 + column, and its centre lies at X = column - 4.5, Z = row - 4.5. The
    // knight on 33 is thus at -1.5, -1.5 and the bishop on 54 at -0.5, 0.5.
    SetPosition({{15, 6}, {85, -6}, {33, 2}, {54, -3}});
    BeginMove(33, 54);
    ASSERT_EQ(CurrentGame.AnimationPhase, MOVE_CAPTURE);
    ScriptNow = 1000;
    // The first frame sets the start of the phase, so the capture runs from 1000 and not from the
    // moment the move began.
    AnimationFrame frame = At(1000);
    EXPECT_TRUE(frame.Captured.Shown);
    EXPECT_EQ(frame.Captured.Mesh, PIECE_BISHOP);
    EXPECT_EQ(frame.Captured.Skin, TEXTURE_COMPUTER_PIECES);
    EXPECT_FLOAT_EQ(frame.Captured.Scale, 1.0f);
    EXPECT_FLOAT_EQ(frame.Captured.At.X, -0.5f);
    EXPECT_FLOAT_EQ(frame.Captured.At.Z, 0.5f);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -1.5f);  // waiting on its origin
    EXPECT_FLOAT_EQ(frame.Moving.At.Z, -1.5f);
    EXPECT_TRUE(SoundIsPlaying(SOUND_CAPTURE));
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    // 1500 of 2000 ms have passed, which leaves a scale of 1 - 0.75 = 0.25.
    frame = At(2500);
    EXPECT_FLOAT_EQ(frame.Captured.Scale, 0.25f);
    frame = At(2999);
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_CAPTURE);
    frame = At(3000);  // 2000 ms: the slide begins in this call, from its own start
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_QUIET);
    EXPECT_FALSE(SoundIsPlaying(SOUND_CAPTURE));
    EXPECT_TRUE(SoundIsPlaying(SOUND_SLIDE));
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -1.5f);
    EXPECT_FALSE(frame.Landed);
    // 750 of 1500 ms: halfway from -1.5, -1.5 to -0.5, 0.5. The destination on the board stays
    // empty until the landing, as the sliding knight is drawn from the frame alone.
    frame = At(3750);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -1.0f);
    EXPECT_FLOAT_EQ(frame.Moving.At.Z, -0.5f);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[54], EMPTY);
    frame = At(4499);
    EXPECT_FALSE(frame.Landed);
    frame = At(4500);  // 2000 + 1500 ms
    EXPECT_TRUE(frame.Landed);
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    EXPECT_EQ(CurrentGame.Now.Boards.Current[54], PIECE_KNIGHT);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[33], EMPTY);
    EXPECT_EQ(CurrentGame.AnimationStarted, 0);
    EXPECT_TRUE(SameBoard(CurrentGame.Move.Marks, CurrentGame.Now.Boards.Current));
}

TEST_F(AnimationTest, LongCastlingSlidesTheRookThreeSecondsThenTheKing) {
    SetPosition({{15, 6}, {11, 4}, {85, -6}});
    // The flag forbids castling when set; 0 leaves the long side open, so 13 can be marked as a
    // destination for the king.
    CurrentGame.Now.Flags.NoCastleLongPositive = 0;
    BeginMove(15, 13);
    ASSERT_EQ(CurrentGame.AnimationPhase, MOVE_CASTLE);
    // The rook leaves the board as soon as the move begins. Until its phase ends it exists only in
    // the frame.
    ASSERT_EQ(CurrentGame.Now.Boards.Current[11], EMPTY);
    AnimationFrame frame = At(0);
    EXPECT_TRUE(frame.Rook.Shown);
    EXPECT_EQ(frame.Rook.Mesh, PIECE_ROOK);
    EXPECT_EQ(frame.Rook.Skin, TEXTURE_PLAYER_PIECES);
    EXPECT_FLOAT_EQ(frame.Rook.At.X, -3.5f);
    EXPECT_FLOAT_EQ(frame.Rook.At.Z, -3.5f);
    EXPECT_TRUE(SoundIsPlaying(SOUND_SLIDE));
    // Half of 3000 ms: the rook is midway between column 1 at -3.5 and column 4 at -0.5.
    frame = At(1500);
    EXPECT_FLOAT_EQ(frame.Rook.At.X, -2.0f);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, 0.5f);  // the king waits on 15
    frame = At(2999);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[14], EMPTY);
    frame = At(3000);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[14], PIECE_ROOK);  // written at the end of its phase
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_QUIET);
    EXPECT_FALSE(frame.Landed);
    // The king's slide has its own start at 3000 and takes 1500 ms, so the move lands at 4500 and
    // not before.
    frame = At(4499);
    EXPECT_FALSE(frame.Landed);
    frame = At(4500);
    EXPECT_TRUE(frame.Landed);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[13], PIECE_KING);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[14], PIECE_ROOK);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[15], EMPTY);
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
}

TEST_F(AnimationTest, ShortCastlingOfTheComputerTakesTwoSecondsForItsRook) {
    SetPosition({{15, 6}, {85, -6}, {88, -4}});
    CurrentGame.Now.Flags.NoCastleShortNegative = 0;
    // The computer's move needs no marking: origin, destination and kind are given directly, and
    // the last argument turns the animation on.
    BeginComputerMove(&CurrentGame.Now, &CurrentGame.Move, {85, 87, MOVE_CASTLE}, true);
    StartMoving();
    AnimationFrame frame = At(0);
    EXPECT_FLOAT_EQ(frame.Rook.At.X, 3.5f);
    EXPECT_FLOAT_EQ(frame.Rook.At.Z, 3.5f);
    EXPECT_EQ(frame.Rook.Skin, TEXTURE_COMPUTER_PIECES);
    // Halfway through 2000 ms, between column 8 at 3.5 and column 6 at 1.5. The king then needs
    // 1500 ms more and lands at 3500.
    frame = At(1000);
    EXPECT_FLOAT_EQ(frame.Rook.At.X, 2.5f);
    frame = At(2000);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[86], -PIECE_ROOK);
    frame = At(3500);
    EXPECT_TRUE(frame.Landed);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[87], -PIECE_KING);
}

TEST_F(AnimationTest, EnPassantShrinksThePawnBehindTheDestination) {
    SetPosition({{15, 6}, {85, -6}, {55, 1}, {56, -1}});
    // En passant is recognised by comparing the past layer with the board: the pawn was on 76, is
    // now on 56, and 56 was empty before. Without both entries 66 would not be offered to the pawn
    // on 55.
    CurrentGame.Now.Boards.PositivePast[76] = -1;  // the pawn stood on 76 before its double step
    CurrentGame.Now.Boards.PositivePast[56] = EMPTY;
    BeginMove(55, 66);
    ASSERT_EQ(CurrentGame.AnimationPhase, MOVE_EN_PASSANT);
    AnimationFrame frame = At(0);
    EXPECT_EQ(frame.Captured.Mesh, PIECE_PAWN);
    EXPECT_FLOAT_EQ(frame.Captured.At.Z, 0.5f);  // row 5, below the destination's row 6
    EXPECT_FLOAT_EQ(frame.Captured.At.X, 1.5f);
    EXPECT_TRUE(SoundIsPlaying(SOUND_CAPTURE));
}

TEST_F(AnimationTest, ComputersCaptureWearsThePlayersTextureOnTheTakenPiece) {
    // The skin follows the owner of each piece, not the side that moves: the taken pawn on 44 is
    // positive, the moving one on 55 negative.
    SetPosition({{15, 6}, {85, -6}, {44, 1}, {55, -1}});
    BeginComputerMove(&CurrentGame.Now, &CurrentGame.Move, {55, 44, MOVE_CAPTURE}, true);
    StartMoving();
    const AnimationFrame frame = At(0);
    EXPECT_EQ(frame.Captured.Skin, TEXTURE_PLAYER_PIECES);
    EXPECT_EQ(frame.Moving.Skin, TEXTURE_COMPUTER_PIECES);
    EXPECT_EQ(frame.Moving.Mesh, PIECE_PAWN);
}

TEST_F(AnimationTest, QuietMoveOfOneSquareTakesOneSecond) {
    SetPosition({{15, 6}, {85, -6}, {22, 1}});
    // The first frame comes at 100, so the 1000 ms of this slide end at 1100.
    BeginMove(22, 32);
    EXPECT_FALSE(At(100).Landed);
    EXPECT_FALSE(At(1099).Landed);
    EXPECT_TRUE(At(1100).Landed);
}

// A frame that comes late ends a phase and starts the next at 0; no fraction leaves 0..1.
TEST_F(AnimationTest, SlowFramesNeitherSkipNorOvershootAPhase) {
    SetPosition({{15, 6}, {85, -6}, {33, 2}, {54, -3}});
    BeginMove(33, 54);
    At(0);
    // 9000 is past the capture and the slide together, 2000 + 1500 ms, yet one call ends only one
    // phase. The slide starts at 9000 with the knight still on its origin.
    AnimationFrame frame = At(9000);
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_QUIET);
    EXPECT_GE(frame.Captured.Scale, 0.0f);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -1.5f);
    EXPECT_FALSE(frame.Landed);
    frame = At(20000);
    EXPECT_TRUE(frame.Landed);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -0.5f);  // on the destination, not beyond
    EXPECT_FLOAT_EQ(frame.Moving.At.Z, 0.5f);
}

TEST_F(AnimationTest, TimerBeforeThePhaseStartCountsAsItsStart) {
    SetPosition({{15, 6}, {85, -6}, {33, 2}, {54, -3}});
    BeginMove(33, 54);
    At(5000);
    // The phase started at 5000. An unsigned 4000 - 5000 would wrap to a huge elapsed time and end
    // the capture at once; it has to count as 0 ms, which keeps the scale at 1.
    const AnimationFrame frame = At(4000);
    EXPECT_FLOAT_EQ(frame.Captured.Scale, 1.0f);
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_CAPTURE);
}

TEST_F(AnimationTest, PlacedMoveLandsAtOnceWithoutSound) {
    SetPosition({{15, 6}, {85, -6}, {33, 2}, {54, -3}});
    // This must be set before BeginMove, which hands the setting on to BeginPlayerMove, where the
    // kind of move is chosen.
    ProgramRun.MoveAnimationOn = 0;
    BeginMove(33, 54);
    ASSERT_EQ(CurrentGame.AnimationPhase, MOVE_PLACE);
    const AnimationFrame frame = At(0);
    EXPECT_TRUE(frame.Landed);
    EXPECT_FALSE(frame.Captured.Shown);
    EXPECT_FLOAT_EQ(frame.Moving.At.X, -1.5f);  // drawn once on its origin
    EXPECT_FALSE(SoundIsPlaying(SOUND_CAPTURE));
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    EXPECT_EQ(CurrentGame.Now.Boards.Current[54], PIECE_KNIGHT);
}

// In the views after the landing one the move lands again on an unchanged board.
TEST_F(AnimationTest, CallAfterTheLandingLandsAgainWithoutChange) {
    SetPosition({{15, 6}, {85, -6}, {22, 1}});
    BeginMove(22, 32);
    At(0);
    ASSERT_TRUE(At(1000).Landed);
    Board landed;
    // The copy is needed because the next call gets the live board and may write to it. The second
    // landing has to leave every square as it was.
    CopyBoard(landed, CurrentGame.Now.Boards.Current);
    const AnimationFrame again = At(1000);
    EXPECT_TRUE(again.Landed);
    EXPECT_TRUE(SameBoard(landed, CurrentGame.Now.Boards.Current));
}

}  // namespace

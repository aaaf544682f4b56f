// The check sound: played through sound slot 5 when the finished move's piece gives check.
#include "platform/sound/sound.h"
#include "tests/match/match_fixture.h"

namespace {

// Plays the player's move from the position, put down at once, up to its finish.
void PlayToFinish(std::initializer_list<PlacedPiece> pieces, SquareIndex from, SquareIndex to) {
    StartMatch();
    SetPosition(pieces);
    ProgramRun.MoveAnimationOn = 0;
    PlayMove(from, to);
    Frame();  // the finish
}

TEST_F(MatchTest, CheckSoundPlaysOnlyWhenTheMovedPieceGivesCheck) {
    PlayToFinish({{15, 6}, {44, 4}, {33, 3}, {85, -6}}, 33, 22);  // quiet: no check
    EXPECT_FALSE(SoundIsPlaying(SOUND_CHECK));
    EXPECT_EQ(CurrentGame.Now.Flags.NegativeInCheck, 0);
    EXPECT_EQ(CurrentGame.SideToMove, 2);

    ResetMatch();
    PlayToFinish({{15, 6}, {44, 4}, {33, 3}, {85, -6}}, 44, 45);  // the rook looks up the column at 85
    EXPECT_TRUE(SoundIsPlaying(SOUND_CHECK));
    EXPECT_EQ(CurrentGame.Now.Flags.NegativeInCheck, 1);
    EXPECT_EQ(CurrentGame.SideToMove, 2);
}

}  // namespace

// The check sound of FinishMove plays through sound slot 5.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/sound/sound.h"
#include "tests/rules/board_fixture.h"
#include "tests/sound/wave_fixture.h"

namespace {

// Two seconds of tone, long enough to still play when asked.
std::string WriteTestWave() {
    const std::string path = TempPath("check.wav");
    return WriteBytes(path, ToneFile(2.0, 2.0)) ? path : "";
}

// Selects, begins, lands and finishes one of the player's moves as the match does.
void PlayPlayerMove(BoardSet* set, PositionFlags* flags, SquareIndex from, SquareIndex to) {
    LoadMarkBoard(set->Current);
    ASSERT_EQ(MarkMovesFromSquare(from, set, flags), 1);
    ASSERT_EQ(BeginPlayerMove(set->Current, to, flags), 1);
    CopyBoard(set->PositivePast, set->Current);
    LandBegunMove(set->Current);
    ASSERT_EQ(ResolvePromotion(set->Current), 5);
    flags->NegativeInCheck = flags->PositiveInCheck = 0;
    int32_t side = 1;
    FinishMove(&side, 1, set, flags);
    EXPECT_EQ(side, 2);
}

TEST(CheckSound, PlaysOnlyWhenTheMovedPieceGivesCheck) {
    const std::string path = WriteTestWave();
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(StartSound(nullptr));
    if (!LoadSound(SOUND_PLAIN, path.c_str(), 5)) {
        StopSound();
        GTEST_SKIP() << "no sound output to load into";
    }
    BoardSet set;
    SetStartPosition(&set);
    BuildBoard(set.Current, {{15, 6}, {44, 4}, {33, 3}, {85, -6}});
    CopyBoard(set.PositivePast, set.Current);
    CopyBoard(set.NegativePast, set.Current);
    PositionFlags flags = {};

    PlayPlayerMove(&set, &flags, 33, 22);  // quiet: no check
    EXPECT_FALSE(SoundIsPlaying(5));
    EXPECT_EQ(flags.NegativeInCheck, 0);

    PlayPlayerMove(&set, &flags, 44, 45);  // the rook looks up the column at 85
    EXPECT_TRUE(SoundIsPlaying(5));
    EXPECT_EQ(flags.NegativeInCheck, 1);
    StopSound();
    std::remove(path.c_str());
}

}  // namespace

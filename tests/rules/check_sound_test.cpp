// The check sound of FinishMove plays through sound slot 5.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/rules/board_fixture.h"

namespace {

void PutLittleEndian(std::vector<uint8_t>* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out->push_back(uint8_t(value >> (8 * i)));
}

// Two seconds of an 8-bit mono square wave, long enough to still play when asked.
std::string WriteTestWave() {
    const uint32_t rate = 8000, samples = 2 * rate;
    std::vector<uint8_t> file;
    const char* riff = "RIFF";
    file.insert(file.end(), riff, riff + 4);
    PutLittleEndian(&file, 36 + samples, 4);
    const char* wave = "WAVEfmt ";
    file.insert(file.end(), wave, wave + 8);
    PutLittleEndian(&file, 16, 4);
    PutLittleEndian(&file, 1, 2);     // PCM
    PutLittleEndian(&file, 1, 2);     // mono
    PutLittleEndian(&file, rate, 4);
    PutLittleEndian(&file, rate, 4);  // bytes per second
    PutLittleEndian(&file, 1, 2);     // block align
    PutLittleEndian(&file, 8, 2);     // bits per sample
    const char* data = "data";
    file.insert(file.end(), data, data + 4);
    PutLittleEndian(&file, samples, 4);
    for (uint32_t i = 0; i < samples; ++i) file.push_back((i / 20) % 2 ? 200 : 56);

    std::string path = ::testing::TempDir() + "marrowgate_check_XXXXXX.wav";
    const int fd = mkstemps(&path[0], 4);
    if (fd < 0) return "";
    FILE* f = fdopen(fd, "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    return path;
}

// Selects, begins, lands and finishes one of the player's moves as the match does.
void PlayPlayerMove(BoardSet* set, PositionFlags* flags, SquareIndex from, SquareIndex to) {
    LoadMarkBoard(set->Current);
    ASSERT_EQ(MarkMovesFromSquare(from, set, flags), 1);
    ASSERT_EQ(BeginPlayerMove(set->Current, to, flags), 1);
    CopyBoard(set->PositivePast, set->Current);
    set->Current[MoveTo] = MovingPiece;
    LoadMarkBoard(set->Current);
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

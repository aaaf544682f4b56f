// With no sound output the game still starts: every slot stays empty and says so once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/sound/sound.h"
#include "tests/sound/sound_test_support.h"

namespace {

TEST(SilentSound, StartsSaysSoOnceAndKeepsEverySlotEmpty) {
    RecordMessages();
    std::string tone = SoundFixture("silent.wav", ToneFile(0.1, 0.1));

    ::testing::internal::CaptureStderr();
    bool started = StartSound(nullptr);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(started);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("without sound"), std::string::npos) << said;

    for (SoundSlot slot = 0; slot < SOUND_SLOT_COUNT; ++slot) {
        EXPECT_FALSE(LoadSound(slot == 3 ? SOUND_3D : SOUND_PLAIN, tone.c_str(), slot));
        EXPECT_FALSE(LoadSound(SOUND_PLAIN, TempPath("absent.wav").c_str(), slot));
        PlayMenuSound(slot);
        SoundPlay(slot, SOUND_PLAY_LOOPING);
        SoundSetPosition(slot, 3, 0, 0);
        SoundStop(slot);
        EXPECT_FALSE(SoundIsPlaying(slot));
        EXPECT_EQ(GetSoundBuffer(slot), 0u);
        EXPECT_EQ(GetSound3D(slot), 0u);
    }
    // Nothing is loaded, so no file is looked at and no box holds the game up.
    EXPECT_TRUE(RecordedMessages.empty());
    StopSound();
    StopRecordingMessages();
    std::remove(tone.c_str());
}

}  // namespace

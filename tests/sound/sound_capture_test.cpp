// What a player hears, recorded through OpenAL Soft's wave writer and measured sample by sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sound/sound.h"
#include "tests/sound/capture_support.h"
#include "tests/sound/sound_test_support.h"

namespace {

// The writer is chosen before the first device opens; each test process records into a
// file of its own, rewritten by every test when its device opens.
class WaveWriterOutput : public ::testing::Environment {
public:
    void SetUp() override {
        ConfigPath = TempPath("capture.conf");
        CapturePath = TempPath("capture.wav");
        std::string config = "[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\n"
                             "sample-type=float32\nhrtf=false\n[wave]\nfile=" + CapturePath + "\n";
        ASSERT_TRUE(WriteBytes(ConfigPath, Bytes(config.begin(), config.end())));
        setenv("ALSOFT_CONF", ConfigPath.c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
    }
    void TearDown() override {
        std::remove(ConfigPath.c_str());
        std::remove(CapturePath.c_str());
    }
    static inline std::string ConfigPath, CapturePath;
};

const auto* const Output = ::testing::AddGlobalTestEnvironment(new WaveWriterOutput);

class SoundCapture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartSound(nullptr)); }
    void TearDown() override {
        StopSound();
        for (const std::string& path : Paths) std::remove(path.c_str());
    }
    void Load(int32_t kind, SoundSlot slot, const Bytes& file) {
        Paths.push_back(SoundFixture("capture-" + std::to_string(slot) + ".wav", file));
        ASSERT_TRUE(LoadSound(kind, Paths.back().c_str(), slot));
    }
    // Closes the output, which finishes the recording, and cuts it into bursts.
    std::vector<Burst> Recorded() {
        StopSound();
        Capture capture;
        EXPECT_TRUE(ReadCapture(WaveWriterOutput::CapturePath, &capture));
        Seconds = CaptureSeconds(capture);
        return FindBursts(capture);
    }
    // Closes the output and reads the whole recording.
    Capture RecordedSamples() {
        StopSound();
        Capture capture;
        EXPECT_TRUE(ReadCapture(WaveWriterOutput::CapturePath, &capture));
        return capture;
    }
    std::vector<std::string> Paths;
    double Seconds = 0;
};

// The largest step between two samples of either channel from one second to another.
double LargestStep(const Capture& capture, double from, double to) {
    double largest = 0;
    const size_t end = std::min(capture.Left.size(), size_t(to * capture.Rate));
    for (size_t i = std::max<size_t>(1, size_t(from * capture.Rate)); i < end; ++i)
        largest = std::max({largest, std::fabs(double(capture.Left[i]) - capture.Left[i - 1]),
                            std::fabs(double(capture.Right[i]) - capture.Right[i - 1])});
    return largest;
}

TEST_F(SoundCapture, LoopingSoundPlaysOnUntilStopped) {
    Load(SOUND_PLAIN, 2, ToneFile(0.15, 0.15));
    SoundPlay(2, SOUND_PLAY_LOOPING);
    SleepMs(1000);
    ASSERT_TRUE(SoundIsPlaying(2));
    SoundStop(2);
    SleepMs(400);
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_GT(bursts[0].Length(), 0.8) << "the 0.15 s sound did not repeat";
    EXPECT_GT(Seconds - bursts[0].End, 0.3) << "the sound went on after its stop";
}

// The match starts its sliding sound in every frame; the loop must run its own course.
TEST_F(SoundCapture, PlayingALoopingSoundAgainLeavesItPlaying) {
    Load(SOUND_3D, 3, ToneFile(0.3, 0.06));
    for (int frame = 0; frame < 100; ++frame) {
        SoundSetPosition(3, 0, 0, 0);
        SoundPlay(3, SOUND_PLAY_LOOPING);
        SleepMs(10);
    }
    SoundStop(3);
    std::vector<Burst> bursts = Recorded();
    ASSERT_GE(bursts.size(), 3u);
    for (size_t i = 0; i < bursts.size(); ++i) {
        EXPECT_LT(bursts[i].Length(), 0.1) << "burst " << i << " was restarted over and over";
        if (i > 0) {
            EXPECT_NEAR(bursts[i].Start - bursts[i - 1].Start, 0.3, 0.03) << "burst " << i;
        }
    }
}

TEST_F(SoundCapture, RewoundSoundRestarts) {
    Load(SOUND_PLAIN, 0, ToneFile(2.0, 0.1));
    PlayMenuSound(0);
    SleepMs(500);
    ASSERT_TRUE(SoundIsPlaying(0));  // still playing: the second play must restart it
    PlayMenuSound(0);
    SleepMs(400);
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_GT(bursts[1].Start - bursts[0].Start, 0.45);
    EXPECT_NEAR(bursts[0].Length(), 0.1, 0.02);
    EXPECT_NEAR(bursts[1].Length(), 0.1, 0.02);
}

TEST_F(SoundCapture, AOneShotIsHeardToItsEndAfterItsSlotIsLoadedAgain) {
    Load(SOUND_PLAIN, 1, ToneFile(0.3, 0.3));
    PlayMenuSound(1);
    SleepMs(50);
    Load(SOUND_PLAIN, 1, ToneFile(0.3, 0.3));
    SleepMs(500);
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].Length(), 0.3, 0.03) << "the sound was cut off by the load";
}

// A sound cut off mid-wave jumps to 0: a click. Stopping, playing on after a stop, loading a
// slot whose looping sound plays and rewinding a stopped sound must step no more than the tone.
TEST_F(SoundCapture, StopsAndReloadsRampDownWithoutAClick) {
    Load(SOUND_PLAIN, 2, ToneFile(0.3, 0.3));  // 132 whole periods: it loops without a step
    Load(SOUND_3D, 3, ToneFile(0.3, 0.3));
    SoundSetPosition(3, 0, 0, 0.5f);  // ahead, within the full-level distance
    SoundPlay(2, SOUND_PLAY_LOOPING);
    SleepMs(437);
    SoundStop(2);
    SleepMs(200);
    SoundPlay(2, SOUND_PLAY_LOOPING);  // goes on from where it stopped
    SleepMs(311);
    Load(SOUND_PLAIN, 2, ToneFile(0.3, 0.3));  // the title's music replaced by the settings'
    SleepMs(200);
    SoundPlay(3, SOUND_PLAY_LOOPING);
    SleepMs(163);
    SoundStop(3);
    SoundPlay(3, SOUND_PLAY_LOOPING);  // stopped and played again in one frame: it plays on
    SleepMs(150);
    SoundStop(3);
    SleepMs(200);
    PlayMenuSound(3);  // rewound after its stop: starts from the beginning
    SleepMs(500);
    const Capture capture = RecordedSamples();
    const double own = LargestStep(capture, 0.1, 0.4);
    ASSERT_GT(own, 0.01) << "the tone was not recorded";
    EXPECT_EQ(FindBursts(capture).size(), 4u) << "the tone in two parts, the placed tone, the one-shot";
    const double elsewhere = LargestStep(capture, 0.4, CaptureSeconds(capture));
    std::printf("the tone's largest step %.4f, elsewhere %.4f\n", own, elsewhere);
    EXPECT_LE(elsewhere, own * 1.05) << "a step larger than the tone's own";
}

TEST_F(SoundCapture, StoppedSoundGoesOnFromWhereItStopped) {
    Load(SOUND_PLAIN, 2, ToneFile(0.6, 0.6));
    SoundPlay(2, 0);
    SleepMs(300);
    SoundStop(2);
    SleepMs(400);
    SoundPlay(2, 0);
    SleepMs(800);
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_GT(bursts[1].Start - bursts[0].End, 0.3);
    EXPECT_NEAR(bursts[0].Length() + bursts[1].Length(), 0.6, 0.03)
        << "the two parts should make up the sound once";
}

struct PlacedCase {
    float X, Y, Z;
    double RightOverLeft;  // > 1: louder on the right by that much; < 1: on the left
    double Gain;           // against the unplaced sound; 0: not checked
};

// The placed sounds' fall-off: full level within one unit, then the inverse of the
// distance. The game's +z is ahead of the listener, where OpenAL's stereo mix keeps the
// full level; behind it the mix is quieter, which shows that z is mirrored.
const PlacedCase PLACED_CASES[] = {
    {3, 0, 0, 4.0, 0},
    {-3, 0, 0, 0.25, 0},
    {0, 0, 0.5f, 0, 1.0},
    {0, 0, 2, 0, 0.5},
    {0, 0, 4, 0, 0.25},
    {0, 0, -2, 0, 0},
};
const size_t AHEAD_AT_2 = 3, BEHIND_AT_2 = 5;

TEST_F(SoundCapture, PlacedSoundsPanAndFallOffWithDistance) {
    Load(SOUND_PLAIN, 0, ToneFile(0.2, 0.2));
    Load(SOUND_3D, 3, ToneFile(0.2, 0.2));
    PlayMenuSound(0);
    SleepMs(350);
    for (const PlacedCase& c : PLACED_CASES) {
        SoundSetPosition(3, c.X, c.Y, c.Z);
        PlayMenuSound(3);
        SleepMs(350);
    }
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 1 + std::size(PLACED_CASES));
    const Burst& plain = bursts[0];
    EXPECT_NEAR(plain.RmsLeft / plain.RmsRight, 1.0, 0.05) << "unplaced sounds play in the middle";
    for (size_t i = 0; i < std::size(PLACED_CASES); ++i) {
        const PlacedCase& c = PLACED_CASES[i];
        const Burst& heard = bursts[i + 1];
        std::printf("at (%g, %g, %g): left %.4f right %.4f gain %.3f\n", c.X, c.Y, c.Z,
                    heard.RmsLeft, heard.RmsRight, heard.Rms() / plain.Rms());
        if (c.RightOverLeft > 1) {
            EXPECT_GT(heard.RmsRight, c.RightOverLeft * heard.RmsLeft) << i;
        } else if (c.RightOverLeft > 0) {
            EXPECT_LT(heard.RmsRight, c.RightOverLeft * heard.RmsLeft) << i;
        }
        if (c.Gain > 0) {
            EXPECT_NEAR(heard.Rms() / plain.Rms(), c.Gain, 0.1 * c.Gain) << i;
        }
    }
    EXPECT_LT(bursts[1 + BEHIND_AT_2].Rms(), 0.9 * bursts[1 + AHEAD_AT_2].Rms());
}

// A stereo recording loaded as a 3D sound is placed as one point, not played unplaced.
TEST_F(SoundCapture, StereoSoundsArePlacedToo) {
    Bytes samples;
    for (size_t i = 0; i < 8820; ++i) {
        int16_t value = int16_t(std::lround(Tone(i / 44100.0) * 32767.0));
        PutU16(&samples, uint16_t(value));
        PutU16(&samples, uint16_t(value));
    }
    Load(SOUND_3D, 4, RiffFile({PcmFormat(2), DataChunk(samples)}));
    SoundSetPosition(4, 3, 0, 0);
    PlayMenuSound(4);
    SleepMs(350);
    std::vector<Burst> bursts = Recorded();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_GT(bursts[0].RmsRight, 4.0 * bursts[0].RmsLeft);
}

}  // namespace

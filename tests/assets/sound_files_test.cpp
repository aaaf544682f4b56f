// The generated sounds: every sound loads into its slot in the format the game needs, is not
// clipped, and the looping ones loop cleanly.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/assets/asset_files.h"
#include "tests/support/message_recorder.h"

namespace {

// The checks look at each sound file from two sides: the game's loader and OpenAL report on the
// loaded buffer, and ReadWave parses the same file's bytes into a Wave on its own. Read turns true
// only once a data chunk has been unpacked, so each test asserts it before using Samples or
// dividing by Channels and Rate.
struct Wave {
    uint16_t Channels = 0, Bits = 0, Format = 0;
    uint32_t Rate = 0;
    std::vector<int16_t> Samples;  // interleaved
    bool Read = false;
};

// Joins little-endian bytes, starting from the last so the highest is shifted up first: 44 AC hex
// gives AC44, or 44100. The caller keeps at + bytes inside b, and bytes at 4 or less.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

Wave ReadWave(const std::string& path) {
    Wave wave;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test comes first, so the tag comparisons stay inside b.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return wave;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        uint32_t size = Le(b, at + 4, 4);
        // A chunk claiming more bytes than remain ends the parse; Read stays false if no data
        // chunk came before it.
        if (at + 8 + size > b.size()) return wave;
        if (id == "fmt ") {
            wave.Format = static_cast<uint16_t>(Le(b, at + 8, 2));
            wave.Channels = static_cast<uint16_t>(Le(b, at + 10, 2));
            wave.Rate = Le(b, at + 12, 4);
            wave.Bits = static_cast<uint16_t>(Le(b, at + 22, 2));
        } else if (id == "data") {
            // Two bytes make one sample, which holds for the 16 bits the loading test expects.
            wave.Samples.resize(size / 2);
            for (size_t i = 0; i < wave.Samples.size(); ++i)
                wave.Samples[i] = static_cast<int16_t>(Le(b, at + 8 + 2 * i, 2));
            wave.Read = true;
        }
        // RIFF pads odd chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

struct SoundCase {
    const char* File;
    int Kind;
    int Slot;
    bool Loops;
    float MinSeconds, MaxSeconds;
};

// Slots repeat (title and setting share 2; se02, se03 and move share 3), so the loading test must
// query a slot before the next row loads.
const SoundCase SOUND_CASES[] = {
    {"se00.wav", SOUND_PLAIN, 0, false, 0.1f, 1.5f},  {"se01.wav", SOUND_PLAIN, 1, false, 0.1f, 1.5f},
    {"title.wav", SOUND_PLAIN, 2, true, 20.0f, 40.0f}, {"se02.wav", SOUND_PLAIN, 3, false, 0.03f, 0.6f},
    {"setting.wav", SOUND_PLAIN, 2, true, 20.0f, 40.0f}, {"se03.wav", SOUND_PLAIN, 3, false, 0.03f, 0.6f},
    {"move.wav", SOUND_3D, 3, true, 0.5f, 4.0f},      {"get.wav", SOUND_3D, 4, true, 0.5f, 4.0f},
    {"check.wav", SOUND_PLAIN, 5, false, 0.3f, 2.0f},
};

class SoundFiles : public ::testing::Test {
protected:
    // If StartSound fails, the assertion skips the test body, but TearDown still runs.
    void SetUp() override {
        RecordMessages();
        ASSERT_TRUE(StartSound(nullptr));
    }
    void TearDown() override {
        StopSound();
        StopRecordingMessages();
    }
};

TEST_F(SoundFiles, LoadIntoTheirSlotsInTheFormatTheGameNeeds) {
    for (const SoundCase& c : SOUND_CASES) {
        SCOPED_TRACE(c.File);
        std::string path = DATA + "/Sound/" + c.File;
        ASSERT_TRUE(LoadSound(c.Kind, path.c_str(), c.Slot));
        ALint channels = 0;
        alGetBufferi(GetSoundBuffer(c.Slot), AL_CHANNELS, &channels);
        // OpenAL places only mono sounds in 3D.
        if (c.Kind == SOUND_3D) {
            EXPECT_EQ(channels, 1);
        }
        Wave wave = ReadWave(path);
        ASSERT_TRUE(wave.Read);
        EXPECT_EQ(wave.Format, 1);
        EXPECT_EQ(wave.Bits, 16);
        EXPECT_TRUE(wave.Rate == 44100 || wave.Rate == 22050);
        EXPECT_EQ(static_cast<ALint>(wave.Channels), channels);
        // Samples counts every channel: 88200 stereo samples at 44100 are 1 second.
        float seconds = static_cast<float>(wave.Samples.size()) / wave.Channels / wave.Rate;
        EXPECT_GE(seconds, c.MinSeconds);
        EXPECT_LE(seconds, c.MaxSeconds);
    }
}

TEST(SoundLevels, AudibleAndNeverClipped) {
    for (const SoundCase& c : SOUND_CASES) {
        SCOPED_TRACE(c.File);
        Wave wave = ReadWave(DATA + "/Sound/" + c.File);
        ASSERT_TRUE(wave.Read);
        int peak = 0;
        // The peak is an int because the magnitude of -32768 does not fit in int16_t.
        for (int16_t s : wave.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32000);
        EXPECT_GT(peak, 6000);
    }
}

// Sorts its own copy and rounds the index down: 0.5 of four values picks index 1. values must not
// be empty.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// from and count are in frames, not samples, and count must not be zero.
double Rms(const Wave& w, int channel, size_t from, size_t count) {
    double sum = 0.0;
    for (size_t i = from; i < from + count; ++i) {
        double s = w.Samples[i * w.Channels + channel];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Looping joins the last sample to the first: the step there, and its change of slope, must be
// no larger than the steps inside the sound, and the level on both sides must match.
TEST(SoundLoops, EndJoinsTheStartWithoutAClick) {
    for (const SoundCase& c : SOUND_CASES) {
        if (!c.Loops) continue;
        SCOPED_TRACE(c.File);
        Wave w = ReadWave(DATA + "/Sound/" + c.File);
        ASSERT_TRUE(w.Read);
        size_t frames = w.Samples.size() / w.Channels;
        for (int ch = 0; ch < w.Channels; ++ch) {
            auto at = [&](size_t i) { return static_cast<double>(w.Samples[(i % frames) * w.Channels + ch]); };
            std::vector<double> steps, bends;
            // The bounds give every bend two neighbours inside the sound, keeping the seam out of
            // its own yardstick.
            for (size_t i = 1; i + 1 < frames; ++i) {
                steps.push_back(std::fabs(at(i + 1) - at(i)));
                // The second difference is 0 on a straight line; 10, 20, 10 gives 20.
                bends.push_back(std::fabs(at(i + 1) - 2.0 * at(i) + at(i - 1)));
            }
            double seamStep = std::fabs(at(0) - at(frames - 1));
            // Two bends straddle the seam, one centred on the last frame and one on the first.
            double seamBend = std::max(std::fabs(at(0) - 2.0 * at(frames - 1) + at(frames - 2)),
                                       std::fabs(at(1) - 2.0 * at(0) + at(frames - 1)));
            // The 99th percentile keeps a few sharp steps inside the sound from excusing a click.
            EXPECT_LE(seamStep, Percentile(steps, 0.99) + 1.0);
            EXPECT_LE(seamBend, Percentile(bends, 0.99) + 1.0);
            size_t window = w.Rate / 10;
            double before = Rms(w, ch, frames - window, window), after = Rms(w, ch, 0, window);
            // Adding 1 keeps silence from dividing by zero; levels of 399 and 199 give exactly 1.0
            // and fail.
            EXPECT_LT(std::fabs(std::log2((before + 1.0) / (after + 1.0))), 1.0);  // within 6 dB
        }
    }
}

}  // namespace

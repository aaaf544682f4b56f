// The slot table and its operations on OpenAL Soft's null output, which mixes in real time.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/sound/sound.h"
#include "tests/sound/sound_test_support.h"

namespace {

// Compared byte for byte, so the encoding of this source file matters.
const char* const OPEN_FAILED = "Waveファイルオープン失敗";

// Each test gets a freshly started sound service with empty slots and recorded messages. A test
// may stop the service itself, but must start it again before it uses OpenAL directly.
class SoundSlots : public ::testing::Test {
protected:
    void SetUp() override {
        RecordMessages();
        ASSERT_TRUE(StartSound(nullptr));
    }
    void TearDown() override {
        StopSound();
        StopRecordingMessages();
        for (const std::string& path : Paths) std::remove(path.c_str());
    }
    // Notes the path for removal in TearDown. Using one name twice rewrites the same file, and the
    // second removal then simply fails.
    std::string Fixture(const std::string& name, const Bytes& bytes) {
        Paths.push_back(SoundFixture(name, bytes));
        return Paths.back();
    }
    // Reads the play position in samples from the slot's source. It needs a slot loaded as
    // SOUND_3D, since plain slots give source 0; a failed query leaves -1.
    ALint Offset(SoundSlot slot) {
        ALint offset = -1;
        alGetSourcei(GetSound3D(slot), AL_SAMPLE_OFFSET, &offset);
        return offset;
    }
    std::vector<std::string> Paths;
};

// OpenAL hands out small buffer names and reuses freed ones, so leaks show in a count.
int LiveBuffers() {
    int live = 0;
    // Counting starts at 1 because OpenAL accepts name 0 as the null buffer, which would add one
    // to every count.
    for (ALuint name = 1; name < 1024; ++name) live += alIsBuffer(name) ? 1 : 0;
    return live;
}

// Gives bytes, not samples: a 16-bit mono sound has two bytes for each sample.
ALint BufferBytes(SoundSlot slot) {
    ALint size = -1;
    alGetBufferi(GetSoundBuffer(slot), AL_SIZE, &size);
    return size;
}

Bytes WithFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& data) {
    Bytes fields = FormatFields(tag, channels, rate, bits);
    // A format record with a tag other than 1 (PCM) goes on with a two-byte count of extra bytes,
    // here zero, which makes it 18 bytes instead of 16.
    if (tag != 1) PutU16(&fields, 0);
    return RiffFile({{"fmt ", fields}, DataChunk(data)});
}

// Loads and Reported are separate because a load has three outcomes: it succeeds, it fails with a
// message because the file did not open, or it fails silently because the opened sound cannot be
// played.
struct LoadCase {
    const char* Name;
    Bytes File;  // empty: no file at all
    bool Loads;
    bool Reported;
};

// The sizes are chosen for their edges. In "partialLastFrame" a frame is 4 bytes, so 403 bytes are
// 100 frames and 3 bytes over, and the file still loads. "dataCutShort" declares 100 bytes more
// than it has; that does not stop the file from opening, so its refusal is silent.
std::vector<LoadCase> LoadCases() {
    Bytes tone = MonoSamples(0.05, Tone);
    Bytes fields = FormatFields(1, 1, 44100, 16);
    return {
        {"missingFile", {}, false, true},
        {"fmt15", RiffFile({{"fmt ", Bytes(fields.begin(), fields.begin() + 15)}, DataChunk(tone)}), false, true},
        {"noData", RiffFile({PcmFormat()}), false, true},
        {"notWave", RiffFile({PcmFormat(), DataChunk(tone)}, "WAVX"), false, true},
        {"mono16", WithFormat(1, 1, 44100, 16, tone), true, false},
        {"stereo8", WithFormat(1, 2, 22050, 8, Bytes(400, 128)), true, false},
        {"mono8", WithFormat(1, 1, 8000, 8, Bytes(401, 128)), true, false},
        {"partialLastFrame", WithFormat(1, 2, 44100, 16, Bytes(403, 0)), true, false},
        // Opened but not playable: refused without a word.
        {"pcm24", WithFormat(1, 1, 44100, 24, Bytes(300, 0)), false, false},
        {"float", WithFormat(3, 1, 44100, 32, Bytes(400, 0)), false, false},
        {"threeChannels", WithFormat(1, 3, 44100, 16, Bytes(600, 0)), false, false},
        {"rateZero", WithFormat(1, 1, 0, 16, tone), false, false},
        {"emptyData", WithFormat(1, 1, 44100, 16, {}), false, false},
        {"dataCutShort", RiffFile({PcmFormat(), {"data", tone, int64_t(tone.size()) + 100}}), false, false},
    };
}

TEST_F(SoundSlots, LoadReportsOnlyFilesThatDoNotOpen) {
    for (const LoadCase& c : LoadCases()) {
        // All loads go to slot 1 without emptying it in between. So "pcm24", coming after a case
        // that loaded, also shows that a refused file clears what the slot held.
        for (int32_t kind : {SOUND_PLAIN, SOUND_3D}) {
            RecordedMessages.clear();
            std::string path = c.File.empty() ? TempPath("absent.wav") : Fixture("load.wav", c.File);
            EXPECT_EQ(LoadSound(kind, path.c_str(), 1), c.Loads) << c.Name << " kind " << kind;
            EXPECT_EQ(GetSoundBuffer(1) != 0, c.Loads) << c.Name;
            // This has to be an ASSERT, because the lines below index the first message.
            ASSERT_EQ(RecordedMessages.size(), c.Reported ? 1u : 0u) << c.Name;
            if (c.Reported) {
                EXPECT_EQ(RecordedMessages[0].Caption, "Error");
                EXPECT_EQ(RecordedMessages[0].Text, OPEN_FAILED);
                EXPECT_EQ(RecordedMessages[0].Icon, MESSAGE_ICON_NONE);
            }
        }
    }
}

TEST_F(SoundSlots, ASlotOwnsWhatItHolds) {
    std::string title = Fixture("title.wav", ToneFile(0.2, 0.2));
    std::string setting = Fixture("setting.wav", ToneFile(0.3, 0.3));
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, title.c_str(), 2));
    EXPECT_EQ(BufferBytes(2), 8820 * 2);
    EXPECT_EQ(GetSound3D(2), 0u);  // plain sounds have no 3D side
    SoundPlay(2, SOUND_PLAY_LOOPING);

    ASSERT_TRUE(LoadSound(SOUND_PLAIN, setting.c_str(), 2));
    EXPECT_EQ(BufferBytes(2), 13230 * 2);
    EXPECT_FALSE(SoundIsPlaying(2));  // the new sound waits for its own play
    // The title music ramps down first, then goes.
    EXPECT_TRUE(WaitFor([] { return !SoundIsPlaying(2) && LiveBuffers() == 1; }, 500))
        << "the title music was not released";

    ASSERT_TRUE(LoadSound(SOUND_3D, title.c_str(), 3));
    EXPECT_TRUE(alIsSource(GetSound3D(3)));
    EXPECT_EQ(LiveBuffers(), 2);
    EXPECT_FALSE(LoadSound(SOUND_PLAIN, TempPath("absent.wav").c_str(), 2));
    EXPECT_EQ(GetSoundBuffer(2), 0u);  // a failed load leaves the slot empty
    EXPECT_EQ(LiveBuffers(), 1);
    EXPECT_NE(GetSoundBuffer(3), 0u);  // other slots keep theirs

    StopSound();
    for (SoundSlot slot = 0; slot < SOUND_SLOT_COUNT; ++slot) EXPECT_EQ(GetSoundBuffer(slot), 0u);
    ASSERT_TRUE(StartSound(nullptr));  // and it starts again cleanly
    EXPECT_TRUE(LoadSound(SOUND_PLAIN, title.c_str(), 0));
    EXPECT_EQ(LiveBuffers(), 1);
}

// The title loads the cancel sound's slot again on the turn after the cancel sound starts.
TEST_F(SoundSlots, AOneShotPlayingWhenItsSlotIsLoadedAgainPlaysToItsEnd) {
    std::string cancel = Fixture("cancel.wav", ToneFile(0.3, 0.3));
    std::string other = Fixture("other.wav", ToneFile(0.2, 0.2));
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, cancel.c_str(), 1));
    PlayMenuSound(1);
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, other.c_str(), 1));
    EXPECT_EQ(BufferBytes(1), 8820 * 2) << "the slot holds the new sound at once";
    EXPECT_FALSE(SoundIsPlaying(1)) << "the new sound waits for its own play";
    EXPECT_EQ(LiveBuffers(), 2) << "the playing sound was released";

    // Once it has ended, the next load releases it.
    SleepMs(400);
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, other.c_str(), 4));
    EXPECT_EQ(LiveBuffers(), 2);

    // A stopped or looping sound is not heard on: it goes once it has ramped down, at a
    // sound call after that.
    PlayMenuSound(1);
    SoundStop(1);
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, cancel.c_str(), 1));
    SoundPlay(1, SOUND_PLAY_LOOPING);
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, cancel.c_str(), 1));
    EXPECT_LE(LiveBuffers(), 4);
    EXPECT_TRUE(WaitFor([] { return !SoundIsPlaying(1) && LiveBuffers() == 2; }, 500));
    // A paused sound is silent already and goes at once.
    SoundPlay(1, SOUND_PLAY_LOOPING);
    SoundStop(1);
    SleepMs(200);
    EXPECT_FALSE(SoundIsPlaying(1));  // a sound call: the ramp is over, the sound paused
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, cancel.c_str(), 1));
    EXPECT_EQ(LiveBuffers(), 2);
}

// Sounds left to finish are bounded: past that, a playing one-shot is cut off as before.
TEST_F(SoundSlots, OnlyAFewOneShotsAreLeftToFinish) {
    // The sound must outlast the whole loop of reloads; if early ones ended on the way, they would
    // be released and the counts would come out lower.
    std::string longSound = Fixture("long.wav", ToneFile(2.0, 2.0));
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, longSound.c_str(), 0));
    for (int reload = 1; reload <= 12; ++reload) {
        PlayMenuSound(0);
        ASSERT_TRUE(LoadSound(SOUND_PLAIN, longSound.c_str(), 0));
        // The slot's own buffer plus at most eight finishing ones: reload 3 gives 4, reload 8
        // gives 9, and reload 12 still gives 9.
        EXPECT_EQ(LiveBuffers(), 1 + std::min(reload, 8)) << "after reload " << reload;
    }
    StopSound();
    ASSERT_TRUE(StartSound(nullptr));
    EXPECT_EQ(LiveBuffers(), 0) << "stopping the service released the finishing sounds";
}

TEST_F(SoundSlots, EmptyAndUnknownSlotsDoNothing) {
    std::string tone = Fixture("tone.wav", ToneFile(0.2, 0.2));
    // Mixes numbers outside the table, such as -1 and 1000, with real slots that hold nothing;
    // both must be ignored in the same way.
    for (SoundSlot slot : {-1, 0, 5, 6, 1000}) {
        SoundSetCurrentPosition(slot, 0);
        SoundPlay(slot, SOUND_PLAY_LOOPING);
        SoundSetPosition(slot, 1, 2, 3);
        SoundStop(slot);
        PlayMenuSound(slot);
        EXPECT_FALSE(SoundIsPlaying(slot));
        EXPECT_EQ(GetSoundBuffer(slot), 0u);
        EXPECT_EQ(GetSound3D(slot), 0u);
    }
    // The file is good, so only the slot number can make these loads fail, and they must do so
    // without a message.
    EXPECT_FALSE(LoadSound(SOUND_PLAIN, tone.c_str(), -1));
    EXPECT_FALSE(LoadSound(SOUND_PLAIN, tone.c_str(), SOUND_SLOT_COUNT));
    EXPECT_TRUE(RecordedMessages.empty());
}

TEST_F(SoundSlots, OnceLoopingAndStop) {
    ASSERT_TRUE(LoadSound(SOUND_PLAIN, Fixture("short.wav", ToneFile(0.1, 0.1)).c_str(), 5));
    SoundPlay(5, 0);
    EXPECT_TRUE(SoundIsPlaying(5));
    EXPECT_TRUE(WaitFor([] { return !SoundIsPlaying(5); })) << "a sound played once ends";
    // A sound that ran to its end starts over, unlike one that was stopped on the way.
    SoundPlay(5, 0);  // played again without a rewind, as the check sound is
    EXPECT_TRUE(SoundIsPlaying(5));
    EXPECT_TRUE(WaitFor([] { return !SoundIsPlaying(5); }));

    SoundPlay(5, SOUND_PLAY_LOOPING);
    // Four times the length of the sound, so it must have repeated to be playing still.
    SleepMs(400);
    EXPECT_TRUE(SoundIsPlaying(5)) << "a looping sound plays past its end";
    PlayMenuSound(5);  // a menu sound never loops, even in a slot that looped before
    // If the looping setting were left on the source, this wait would run out its 3 seconds and
    // fail.
    EXPECT_TRUE(WaitFor([] { return !SoundIsPlaying(5); }));

    SoundPlay(5, SOUND_PLAY_LOOPING);
    SoundStop(5);
    EXPECT_FALSE(SoundIsPlaying(5));
}

// Positions are read back from the source: playing again must not restart it, stopping
// must keep its place, rewinding must go back to the start whether it plays or not.
TEST_F(SoundSlots, PlayStopAndRewindKeepOrResetThePosition) {
    ASSERT_TRUE(LoadSound(SOUND_3D, Fixture("long.wav", ToneFile(2.0, 2.0)).c_str(), 3));
    SoundPlay(3, SOUND_PLAY_LOOPING);
    ASSERT_TRUE(WaitFor([&] { return Offset(3) > 4410; }));
    ALint before = Offset(3);
    SoundPlay(3, SOUND_PLAY_LOOPING);
    EXPECT_GE(Offset(3), before) << "playing a playing sound restarted it";

    // The stop ramps down for a few milliseconds, then the sound stands where it was stopped.
    SoundStop(3);
    EXPECT_FALSE(SoundIsPlaying(3));
    SleepMs(100);
    EXPECT_FALSE(SoundIsPlaying(3));
    ALint stopped = Offset(3);
    SleepMs(100);
    EXPECT_EQ(Offset(3), stopped);
    EXPECT_GE(stopped, before);
    EXPECT_LT(stopped, before + 4410);
    SoundPlay(3, SOUND_PLAY_LOOPING);
    EXPECT_TRUE(SoundIsPlaying(3));
    EXPECT_GE(Offset(3), stopped) << "a stopped sound goes on from where it stopped";

    ASSERT_TRUE(WaitFor([&] { return Offset(3) > stopped + 2205; }));
    SoundSetCurrentPosition(3, 0);
    EXPECT_TRUE(SoundIsPlaying(3));
    EXPECT_LT(Offset(3), 2205) << "rewinding a playing sound starts it again";

    SoundStop(3);
    SoundSetCurrentPosition(3, 0);
    EXPECT_EQ(Offset(3), 0);
    EXPECT_FALSE(SoundIsPlaying(3));
    SoundPlay(3, 0);
    EXPECT_TRUE(SoundIsPlaying(3));
    EXPECT_LT(Offset(3), 2205);
}

TEST_F(SoundSlots, ThreeDimensionalSoundsArePlacedInAMirroredZ) {
    ASSERT_TRUE(LoadSound(SOUND_3D, Fixture("move.wav", ToneFile(0.2, 0.2)).c_str(), 3));
    ALuint source = GetSound3D(3);
    ALfloat x, y, z, reference, rolloff;
    ALint relative;
    // Before any placing, the source sits at the origin.
    alGetSource3f(source, AL_POSITION, &x, &y, &z);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(z, 0.0f);
    SoundSetPosition(3, 1.5f, 0.25f, 3.0f);
    alGetSource3f(source, AL_POSITION, &x, &y, &z);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, 0.25f);
    // Only z changes its sign, as the game's +z lies ahead while OpenAL's default listener looks
    // along -z.
    EXPECT_EQ(z, -3.0f);
    alGetSourcei(source, AL_SOURCE_RELATIVE, &relative);
    alGetSourcef(source, AL_REFERENCE_DISTANCE, &reference);
    alGetSourcef(source, AL_ROLLOFF_FACTOR, &rolloff);
    // The position is a point in the world, not an offset from the listener. With reference
    // distance and rolloff both 1, the inverse distance model gives full level up to one unit and
    // 1/distance beyond it, for example 0.5 at 2 units.
    EXPECT_EQ(relative, AL_FALSE);
    EXPECT_EQ(reference, 1.0f);
    EXPECT_EQ(rolloff, 1.0f);
}

}  // namespace

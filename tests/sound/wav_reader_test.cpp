/*
 * Builds wave files in memory and checks what the reader makes of them. OpenWave goes through the
 * chunks and fills a WaveLayout with the format record and its extra bytes; ReadWaveData then
 * needs that layout to copy the sound data out, so it is called only after a successful opening. A
 * data size larger than the file gets past the opening and fails the reading. ReadWaveFileBytes,
 * which brings a file from disk into memory, is tested apart from both.
 */
#include <gtest/gtest.h>

#include "platform/sound/wav_reader.h"
#include "tests/sound/wave_fixture.h"

namespace {

// The even size matters: no pad byte follows the data chunk, so when it comes last, cutting even
// one byte off the file loses sound data.
const Bytes SAMPLES = {1, 2, 3, 4, 5, 6};

struct OpenCase {
    const char* Name;
    Bytes File;
    bool Opens;
};

// The record is 16 bytes, a two-byte count and 22 extra bytes, 40 in all. The extra bytes run from
// 0xA0 to 0xB5, so a shifted or shortened copy shows at its first or last byte.
Bytes ExtensibleFormat() {
    Bytes body = FormatFields(0xFFFE, 2, 48000, 16);
    PutU16(&body, 22);
    for (int i = 0; i < 22; ++i) body.push_back(uint8_t(0xA0 + i));
    return body;
}

// Writes only the count, not the bytes it promises; with 40 the record claims data that does not
// follow.
Bytes WithExtraSize(Bytes body, uint16_t extraSize) {
    PutU16(&body, extraSize);
    return body;
}

// In "riffTooShortForFmt" the declared size covers "WAVE" (4) and the LIST chunk (8 + 10), so it
// ends just before the format chunk. A declared size beyond the file is harmless, as the file's
// end limits the search too. In "hugeChunkBeforeFmt" the chunk's body starts at 20, and 20 +
// 0xFFFFFFF0 would wrap to 4 in 32 bits, back inside the file.
std::vector<OpenCase> ChunkRuleCases() {
    Bytes fields = FormatFields(1, 1, 44100, 16);
    FixtureChunk fmt15{"fmt ", Bytes(fields.begin(), fields.begin() + 15)};
    FixtureChunk odd{"junk", {9, 9, 9}};  // odd size: a pad byte follows
    FixtureChunk list{"LIST", Bytes(10, 7)};
    return {
        {"plain", RiffFile({PcmFormat(), DataChunk(SAMPLES)}), true},
        {"fmt15", RiffFile({fmt15, DataChunk(SAMPLES)}), false},
        {"chunksBeforeAndBetween", RiffFile({odd, list, PcmFormat(), odd, DataChunk(SAMPLES)}), true},
        {"dataBeforeFmt", RiffFile({DataChunk(SAMPLES), list, PcmFormat()}), true},
        {"fmtLongerThan16", RiffFile({{"fmt ", WithExtraSize(FormatFields(1, 1, 8000, 8), 0)},
                                      DataChunk(SAMPLES)}), true},
        {"extensible", RiffFile({{"fmt ", ExtensibleFormat()}, DataChunk(SAMPLES)}), true},
        {"noFmt", RiffFile({list, DataChunk(SAMPLES)}), false},
        {"noData", RiffFile({PcmFormat(), list}), false},
        {"notRiff", [] { Bytes f = RiffFile({PcmFormat(), DataChunk(SAMPLES)}); f[3] = 'X'; return f; }(), false},
        {"notWave", RiffFile({PcmFormat(), DataChunk(SAMPLES)}, "AVI "), false},
        {"empty", Bytes{}, false},
        {"headerOnly", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, false},
        // A chunk claiming more than the file holds hides everything after it.
        {"hugeChunkBeforeFmt", RiffFile({{"junk", {1, 2}, 0xFFFFFFF0}, PcmFormat(), DataChunk(SAMPLES)}), false},
        // The search stays inside the "RIFF" chunk's own size.
        {"riffTooShortForFmt", RiffFile({list, PcmFormat(), DataChunk(SAMPLES)}, "WAVE", 4 + 18), false},
        {"riffSizeTooLarge", RiffFile({PcmFormat(), DataChunk(SAMPLES)}, "WAVE", 0xFFFFFFFF), true},
        // A non-PCM record reads its extra size and bytes on from the file.
        {"extraPastFileEnd", RiffFile({DataChunk(SAMPLES), {"fmt ", WithExtraSize(FormatFields(3, 1, 8000, 32), 40)}}), false},
        {"fmtCutShort", [] { Bytes f = RiffFile({PcmFormat()}); f.resize(12 + 8 + 10); return f; }(), false},
    };
}

TEST(WaveReader, FollowsTheChunkRules) {
    for (const OpenCase& c : ChunkRuleCases()) {
        WaveLayout layout{};
        EXPECT_EQ(OpenWave(c.File.data(), c.File.size(), &layout), c.Opens) << c.Name;
    }
}

TEST(WaveReader, Pcm16ByteFormatHasNoExtraBytes) {
    Bytes file = RiffFile({{"fact", {0, 0, 0, 0}}, PcmFormat(2, 22050, 8), DataChunk(SAMPLES)});
    WaveLayout layout{};
    // A leftover value shows that opening sets the field to 0 itself, since a 16-byte record has
    // no such count in the file.
    layout.Format.ExtraSize = 77;
    ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout));
    EXPECT_EQ(layout.Format.FormatTag, 1);
    EXPECT_EQ(layout.Format.Channels, 2);
    EXPECT_EQ(layout.Format.SamplesPerSecond, 22050u);
    // Derived from the rest: two channels of 8 bits make a 2-byte frame, and 22050 frames a second
    // make 44100 bytes.
    EXPECT_EQ(layout.Format.AverageBytesPerSecond, 44100u);
    EXPECT_EQ(layout.Format.BlockAlign, 2);
    EXPECT_EQ(layout.Format.BitsPerSample, 8);
    EXPECT_EQ(layout.Format.ExtraSize, 0);
    EXPECT_TRUE(layout.ExtraBytes.empty());
    std::vector<uint8_t> data;
    ASSERT_TRUE(ReadWaveData(file.data(), file.size(), layout, &data));
    EXPECT_EQ(data, SAMPLES);
}

TEST(WaveReader, NonPcmKeepsItsExtraBytes) {
    Bytes file = RiffFile({{"fmt ", ExtensibleFormat()}, DataChunk(SAMPLES)});
    WaveLayout layout{};
    ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout));
    EXPECT_EQ(layout.Format.FormatTag, 0xFFFE);
    EXPECT_EQ(layout.Format.ExtraSize, 22);
    ASSERT_EQ(layout.ExtraBytes.size(), 22u);
    EXPECT_EQ(layout.ExtraBytes.front(), 0xA0);
    EXPECT_EQ(layout.ExtraBytes.back(), 0xA0 + 21);
}

TEST(WaveReader, DataFoundBeforeFmtAndAfterOddChunks) {
    // The 3-byte chunk is followed by a pad byte; without skipping it, the next chunk header would
    // be read one byte early.
    Bytes file = RiffFile({{"junk", {1, 2, 3}}, DataChunk(SAMPLES), PcmFormat()});
    WaveLayout layout{};
    ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout));
    std::vector<uint8_t> data;
    ASSERT_TRUE(ReadWaveData(file.data(), file.size(), layout, &data));
    EXPECT_EQ(data, SAMPLES);
}

TEST(WaveReader, DataSizeThatLiesFailsTheRead) {
    // One byte too many, the largest signed 32-bit value, and one that would be -1 if held as
    // signed. Opening succeeds for each of them, because the size is compared with the file only
    // when the data is read.
    for (int64_t declared : {int64_t(SAMPLES.size() + 1), int64_t(0x7FFFFFFF), int64_t(0xFFFFFFFF)}) {
        Bytes file = RiffFile({PcmFormat(), {"data", SAMPLES, declared}});
        WaveLayout layout{};
        ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout)) << declared;
        std::vector<uint8_t> data;
        EXPECT_FALSE(ReadWaveData(file.data(), file.size(), layout, &data)) << declared;
    }
}

// Cutting a good file anywhere must fail somewhere, cleanly, never read past the cut.
TEST(WaveReader, EveryTruncationFailsCleanly) {
    Bytes whole = RiffFile({{"junk", {1, 2, 3}}, {"fmt ", ExtensibleFormat()}, DataChunk(SAMPLES)});
    // Starts with an empty file and stops one byte short of the whole, which would load.
    for (size_t size = 0; size < whole.size(); ++size) {
        Bytes cut(whole.begin(), whole.begin() + size);
        WaveLayout layout{};
        std::vector<uint8_t> data;
        // The reading is skipped when the opening fails, as the layout is then not filled in. Cuts
        // inside the sound data pass the first call and must fail in the second.
        bool loaded = OpenWave(cut.data(), cut.size(), &layout) &&
                      ReadWaveData(cut.data(), cut.size(), layout, &data);
        EXPECT_FALSE(loaded) << "cut at " << size;
    }
}

TEST(WaveReader, ReadsFilesAndRefusesMissingOnes) {
    std::string path = TempPath("reader.wav");
    Bytes file = RiffFile({PcmFormat(), DataChunk(SAMPLES)});
    ASSERT_TRUE(WriteBytes(path, file));
    Bytes read;
    EXPECT_TRUE(ReadWaveFileBytes(path.c_str(), &read));
    EXPECT_EQ(read, file);
    std::remove(path.c_str());
    // The same path was readable a moment ago, so only the missing file can cause this failure.
    EXPECT_FALSE(ReadWaveFileBytes(path.c_str(), &read));
    EXPECT_FALSE(ReadWaveFileBytes("/", &read));  // a folder opens but cannot be read
}

}  // namespace

/*
 * Checks the WAVE reader in two ways: OpenWave and ReadWaveData on files built in memory, and
 * ReadWaveFile on real paths. OpenWave fills a WaveLayout from the chunk headers, and ReadWaveData
 * then needs that layout together with the same bytes to give the samples, so a data size that is
 * too large shows only in the second step. ReadWaveFile does the whole job on a path and answers
 * read, short or refused. The test of large files also watches peak memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/formats/wav_reader.h"
#include "tests/sound/wave_fixture.h"

namespace {

const Bytes SAMPLES = {1, 2, 3, 4, 5, 6};

struct OpenCase {
    const char* Name;
    Bytes File;
    bool Opens;
};

Bytes ExtensibleFormat() {
    Bytes body = FormatFields(0xFFFE, 2, 48000, 16);
    PutU16(&body, 22);
    for (int i = 0; i < 22; ++i) body.push_back(uint8_t(0xA0 + i));
    return body;
}

// Appends only the size field. No extra bytes follow it, so 0 gives a complete 18-byte record,
// while 40 promises bytes that the file must then supply.
Bytes WithExtraSize(Bytes body, uint16_t extraSize) {
    PutU16(&body, extraSize);
    return body;
}

std::vector<OpenCase> ChunkRuleCases() {
    Bytes fields = FormatFields(1, 1, 44100, 16);
    // The header says 15 while the pad byte brings the chunk to 16 bytes in the file, so a reader
    // that counted the pad would accept it.
    FixtureChunk fmt15{"fmt ", Bytes(fields.begin(), fields.begin() + 15)};
    FixtureChunk odd{"junk", {9, 9, 9}};  // odd size: a pad byte follows
    // Takes 8 + 10 = 18 bytes with its header. The riffTooShortForFmt case declares 4 + 18, so its
    // "RIFF" chunk ends exactly where the "fmt " header starts.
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
    // A leftover value that OpenWave must overwrite with zero: this 16-byte PCM record has no
    // extra size field to read it from.
    layout.Format.ExtraSize = 77;
    ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout));
    EXPECT_EQ(layout.Format.FormatTag, 1);
    EXPECT_EQ(layout.Format.Channels, 2);
    EXPECT_EQ(layout.Format.SamplesPerSecond, 22050u);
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
    // The 3-byte junk chunk is followed by a pad byte; skipping only 3 would start the next chunk
    // id one byte early. With "fmt " last, finding the data must not depend on having seen the
    // format.
    Bytes file = RiffFile({{"junk", {1, 2, 3}}, DataChunk(SAMPLES), PcmFormat()});
    WaveLayout layout{};
    ASSERT_TRUE(OpenWave(file.data(), file.size(), &layout));
    std::vector<uint8_t> data;
    ASSERT_TRUE(ReadWaveData(file.data(), file.size(), layout, &data));
    EXPECT_EQ(data, SAMPLES);
}

TEST(WaveReader, DataSizeThatLiesFailsTheRead) {
    // The smallest lie is one byte, 7 declared for 6 present. The values are 64-bit because
    // FixtureChunk takes a negative number as not set, which 0xFFFFFFFF would become as a signed
    // 32-bit value.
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
    // The file is 12 + 12 + 48 + 14 = 86 bytes, and the loop cuts it at 0 to 85. The data comes
    // last and has an even size, so even the longest cut loses a sample byte and not just a pad
    // byte.
    Bytes whole = RiffFile({{"junk", {1, 2, 3}}, {"fmt ", ExtensibleFormat()}, DataChunk(SAMPLES)});
    for (size_t size = 0; size < whole.size(); ++size) {
        Bytes cut(whole.begin(), whole.begin() + size);
        WaveLayout layout{};
        std::vector<uint8_t> data;
        bool loaded = OpenWave(cut.data(), cut.size(), &layout) &&
                      ReadWaveData(cut.data(), cut.size(), layout, &data);
        EXPECT_FALSE(loaded) << "cut at " << size;
    }
}

// ru_maxrss is a high-water mark, in kilobytes on Linux, that does not fall when memory is freed.
// The difference of two calls therefore shows only growth beyond the earlier peak.
long PeakResidentKilobytes() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file of the given chunks followed by a hole, so that it is large on disk for nothing.
std::string SparseWave(const std::string& name, const Bytes& start, uint64_t size) {
    std::string path = TempPath(name);
    // Lengthening a file with truncate adds a part that reads as zeros. With a size equal to the
    // bytes written, as for cut.wav, it changes nothing.
    if (!WriteBytes(path, start) || truncate(path.c_str(), off_t(size)) != 0) return "";
    return path;
}

WaveFileResult ReadPath(const std::string& path, std::vector<uint8_t>* data) {
    WaveLayout layout{};
    return ReadWaveFile(path.c_str(), &layout, data);
}

TEST(WaveReader, ReadsFilesAndRefusesMissingOnesAndWhatIsNoRegularFile) {
    std::string path = TempPath("reader.wav");
    ASSERT_TRUE(WriteBytes(path, RiffFile({PcmFormat(), DataChunk(SAMPLES)})));
    WaveLayout layout{};
    std::vector<uint8_t> data;
    EXPECT_EQ(ReadWaveFile(path.c_str(), &layout, &data), WAVE_FILE_READ);
    EXPECT_EQ(data, SAMPLES);
    EXPECT_EQ(layout.Format.SamplesPerSecond, 44100u);
    // Removed so that the same path serves as the missing file in the loop below.
    std::remove(path.c_str());
    // A FIFO with no writer would block an ordinary open for ever, and a device never ends.
    std::string fifo = TempPath("fifo.wav");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& refused : {path, std::string("/"), fifo, std::string("/dev/zero")})
        EXPECT_EQ(ReadPath(refused, &data), WAVE_FILE_REFUSED) << refused;
}

// Only what the headers declare is read, and sample data beyond 64 MiB is refused with the
// message of any bad file; a file that ends early is cut short, as before.
TEST(WaveReader, ReadsOnlyWhatTheHeadersDeclareUpToTheCaps) {
    const uint64_t gib = uint64_t(1) << 30;
    Bytes small = RiffFile({PcmFormat(), DataChunk(SAMPLES)});
    // The 36 is what the "RIFF" size counts before the samples: 4 for the form, 24 for the "fmt "
    // chunk and 8 for the data header. The 4 GiB file thus holds all it declares, and the refusal
    // tests the cap, not a short file.
    FixtureChunk hugeData{"data", {}, int64_t(0xFFFFFFF0) - 36};
    FixtureChunk justOver{"data", {}, int64_t(WAVE_DATA_MAX_BYTES) + 1};
    Bytes hugeFile = RiffFile({PcmFormat(), hugeData}, "WAVE", 0xFFFFFFF0);
    Bytes overCapFile = RiffFile({PcmFormat(), justOver});
    Bytes cutFile = RiffFile({PcmFormat(), {"data", SAMPLES, 100}});
    // A data chunk that runs past the declared end of "RIFF" is read as far as it declares.
    Bytes longData = RiffFile({PcmFormat(), DataChunk(SAMPLES)}, "WAVE", 4 + 24 + 8);
    struct Case {
        const char* Name;
        Bytes Start;
        uint64_t Size;
        WaveFileResult Result;
    } cases[] = {
        {"trailing.wav", small, 2 * gib, WAVE_FILE_READ},
        {"huge.wav", hugeFile, 4 * gib, WAVE_FILE_REFUSED},
        {"over_cap.wav", overCapFile, WAVE_DATA_MAX_BYTES + 64, WAVE_FILE_REFUSED},
        {"cut.wav", cutFile, cutFile.size(), WAVE_FILE_SHORT},
        {"long_data.wav", longData, longData.size(), WAVE_FILE_READ},
    };
    for (const Case& c : cases) {
        std::string path = SparseWave(c.Name, c.Start, c.Size);
        ASSERT_FALSE(path.empty()) << c.Name;
        long before = PeakResidentKilobytes();
        std::vector<uint8_t> data;
        EXPECT_EQ(ReadPath(path, &data), c.Result) << c.Name;
        if (c.Result == WAVE_FILE_READ) {
            EXPECT_EQ(data, SAMPLES) << c.Name;
        }
        // 16 MiB is far below the 64 MiB cap, so a reader that filled a buffer before refusing, or
        // read through the hole in trailing.wav, would show here.
        EXPECT_LT(PeakResidentKilobytes() - before, 16L * 1024) << c.Name;
        std::remove(path.c_str());
    }
}

}  // namespace

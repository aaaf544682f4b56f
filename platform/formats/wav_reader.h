// WAV files: finding the format record and the sample data among the RIFF chunks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum : uint16_t { WAVE_FORMAT_TAG_PCM = 1 };

// The 18-byte format header; for PCM with a 16-byte "fmt " chunk the extra size is 0.
struct WaveFormat {
    uint16_t FormatTag;
    uint16_t Channels;
    uint32_t SamplesPerSecond;
    uint32_t AverageBytesPerSecond;
    uint16_t BlockAlign;
    uint16_t BitsPerSample;
    uint16_t ExtraSize;
};

// Where an opened file keeps its format and its "data" chunk.
struct WaveLayout {
    WaveFormat Format;
    std::vector<uint8_t> ExtraBytes;  // the bytes after the header of a non-PCM format
    size_t DataOffset;                // first byte of the "data" chunk's contents
    uint32_t DataSize;                // the size the "data" chunk declares
};

// The chunk rules: "RIFF"/"WAVE", a "fmt " of at least 16 bytes found among the other
// chunks, then "data" searched again from the first sub-chunk. Every read is bounded by
// the bytes given; false when a rule fails.
bool OpenWave(const uint8_t* bytes, size_t size, WaveLayout* layout);

// Copies the whole "data" chunk; false when the file ends before the size it declares.
bool ReadWaveData(const uint8_t* bytes, size_t size, const WaveLayout& layout,
                  std::vector<uint8_t>* data);

// The most sample data a sound may have (the game's longest has about 3 MB), and the most
// that the other chunks of its file may take besides.
constexpr uint32_t WAVE_DATA_MAX_BYTES = 64u << 20;
constexpr uint32_t WAVE_OTHER_CHUNKS_MAX_BYTES = 1u << 20;

enum WaveFileResult : int32_t {
    WAVE_FILE_READ = 0,     // the format and the whole "data" chunk
    WAVE_FILE_REFUSED = 1,  // no regular file, against the chunk rules, larger than the caps
    WAVE_FILE_SHORT = 2,    // a WAV file that ends before the "data" size it declares
};

// Opens the file without blocking and reads only what its headers declare: the "RIFF"
// chunk (with room after it for a format record's extra bytes), then the rest of the
// "data" chunk, never more than the caps above.
WaveFileResult ReadWaveFile(const char* path, WaveLayout* layout, std::vector<uint8_t>* data);

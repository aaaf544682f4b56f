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

// Reads a whole file into memory; false when it cannot be opened or read.
bool ReadWaveFileBytes(const char* path, std::vector<uint8_t>* bytes);

// WAV files: the RIFF chunk walk, the format record and the sample data.
#include "platform/formats/wav_reader.h"

#include <unistd.h>

#include <algorithm>

#include "platform/formats/data_file.h"

// A chunk header as found: its identifier, its declared size and where its contents begin.
struct WaveChunk {
    uint32_t Id;
    uint32_t Size;
    size_t DataOffset;
};

// The first sub-chunk of "RIFF" follows its header and the form type "WAVE".
static const size_t WAVE_FIRST_SUBCHUNK = 12;
static const size_t WAVE_FORMAT_FIELDS_SIZE = 16;

static uint32_t FourCc(const char* text) {
    return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
           uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}

static bool ReadU16(const uint8_t* bytes, size_t size, uint64_t offset, uint16_t* value) {
    if (offset + 2 > size) return false;
    *value = uint16_t(bytes[offset] | bytes[offset + 1] << 8);
    return true;
}

static bool ReadU32(const uint8_t* bytes, size_t size, uint64_t offset, uint32_t* value) {
    uint16_t low, high;
    if (!ReadU16(bytes, size, offset, &low) || !ReadU16(bytes, size, offset + 2, &high)) return false;
    *value = uint32_t(low) | uint32_t(high) << 16;
    return true;
}

// Walks the sub-chunks from `from` up to `end` (the parent's end), skipping the others
// with their pad byte, until one with the wanted identifier turns up.
static bool FindChunk(const uint8_t* bytes, size_t size, uint64_t from, uint64_t end,
                      uint32_t id, WaveChunk* chunk) {
    uint64_t position = from;
    while (position + 8 <= end) {
        WaveChunk found;
        if (!ReadU32(bytes, size, position, &found.Id) ||
            !ReadU32(bytes, size, position + 4, &found.Size))
            return false;
        found.DataOffset = size_t(position + 8);
        if (found.Id == id) {
            *chunk = found;
            return true;
        }
        position += 8 + uint64_t(found.Size) + (found.Size & 1);
    }
    return false;
}

static bool ReadFormatFields(const uint8_t* bytes, size_t size, uint64_t at, WaveFormat* format) {
    return ReadU16(bytes, size, at, &format->FormatTag) &&
           ReadU16(bytes, size, at + 2, &format->Channels) &&
           ReadU32(bytes, size, at + 4, &format->SamplesPerSecond) &&
           ReadU32(bytes, size, at + 8, &format->AverageBytesPerSecond) &&
           ReadU16(bytes, size, at + 12, &format->BlockAlign) &&
           ReadU16(bytes, size, at + 14, &format->BitsPerSample);
}

// A non-PCM record goes on with its extra size and that many bytes, read on from the
// file as they come, whatever chunk they stand in.
static bool ReadFormatExtra(const uint8_t* bytes, size_t size, uint64_t at, WaveLayout* layout) {
    layout->ExtraBytes.clear();
    if (layout->Format.FormatTag == WAVE_FORMAT_TAG_PCM) {
        layout->Format.ExtraSize = 0;
        return true;
    }
    if (!ReadU16(bytes, size, at, &layout->Format.ExtraSize)) return false;
    uint64_t extraStart = at + 2;
    if (extraStart + layout->Format.ExtraSize > size) return false;
    layout->ExtraBytes.assign(bytes + extraStart, bytes + extraStart + layout->Format.ExtraSize);
    return true;
}

bool OpenWave(const uint8_t* bytes, size_t size, WaveLayout* layout) {
    uint32_t riffId, riffSize, formType;
    if (!ReadU32(bytes, size, 0, &riffId) || !ReadU32(bytes, size, 4, &riffSize) ||
        !ReadU32(bytes, size, 8, &formType))
        return false;
    if (riffId != FourCc("RIFF") || formType != FourCc("WAVE")) return false;
    uint64_t riffEnd = 8 + uint64_t(riffSize);

    WaveChunk format;
    if (!FindChunk(bytes, size, WAVE_FIRST_SUBCHUNK, riffEnd, FourCc("fmt "), &format)) return false;
    if (format.Size < WAVE_FORMAT_FIELDS_SIZE) return false;
    if (!ReadFormatFields(bytes, size, format.DataOffset, &layout->Format)) return false;
    if (!ReadFormatExtra(bytes, size, format.DataOffset + WAVE_FORMAT_FIELDS_SIZE, layout))
        return false;

    WaveChunk data;
    if (!FindChunk(bytes, size, WAVE_FIRST_SUBCHUNK, riffEnd, FourCc("data"), &data)) return false;
    layout->DataOffset = data.DataOffset;
    layout->DataSize = data.Size;
    return true;
}

bool ReadWaveData(const uint8_t* bytes, size_t size, const WaveLayout& layout,
                  std::vector<uint8_t>* data) {
    if (layout.DataOffset > size || layout.DataSize > size - layout.DataOffset) return false;
    data->assign(bytes + layout.DataOffset, bytes + layout.DataOffset + layout.DataSize);
    return true;
}

// A format record that stands last in "RIFF" may carry extra bytes past its end.
static const uint64_t WAVE_EXTRA_ROOM = 2 + 65535;

// The file's bytes from the start up to the end of "RIFF" and its room, within the caps.
static bool ReadRiffChunk(int file, uint64_t fileSize, std::vector<uint8_t>* bytes) {
    uint32_t riffSize = 0;
    if (!ReadDataBytes(file, size_t(std::min<uint64_t>(fileSize, 8)), bytes) ||
        !ReadU32(bytes->data(), bytes->size(), 4, &riffSize))
        return false;
    uint64_t extent = std::min(fileSize, 8 + uint64_t(riffSize) + WAVE_EXTRA_ROOM);
    return extent <= uint64_t(WAVE_DATA_MAX_BYTES) + WAVE_OTHER_CHUNKS_MAX_BYTES &&
           ReadDataBytes(file, size_t(extent - bytes->size()), bytes);
}

static WaveFileResult ReadWaveFrom(int file, uint64_t fileSize, WaveLayout* layout,
                                   std::vector<uint8_t>* data) {
    std::vector<uint8_t> bytes;
    if (!ReadRiffChunk(file, fileSize, &bytes) || !OpenWave(bytes.data(), bytes.size(), layout) ||
        layout->DataSize > WAVE_DATA_MAX_BYTES)
        return WAVE_FILE_REFUSED;
    // A "data" chunk may run on past the end that "RIFF" declares.
    uint64_t end = uint64_t(layout->DataOffset) + layout->DataSize;
    if (end > fileSize) return WAVE_FILE_SHORT;
    if (end > bytes.size() && !ReadDataBytes(file, size_t(end - bytes.size()), &bytes))
        return WAVE_FILE_REFUSED;
    return ReadWaveData(bytes.data(), bytes.size(), *layout, data) ? WAVE_FILE_READ : WAVE_FILE_SHORT;
}

WaveFileResult ReadWaveFile(const char* path, WaveLayout* layout, std::vector<uint8_t>* data) {
    uint64_t fileSize = 0;
    int file = OpenDataFile(path, &fileSize);
    if (file < 0) return WAVE_FILE_REFUSED;
    WaveFileResult result = ReadWaveFrom(file, fileSize, layout, data);
    close(file);
    return result;
}

// 16-bit PCM WAV writer.
#include "tools/assetgen/write_wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Scales float samples to the requested peak and builds the 44-byte header and the 16-bit data in
// memory before the file is opened. Put16 and Put32 emit the low byte first, so the output is
// little-endian on any host.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, int channels, int rate, const std::vector<float>& samples,
              float peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::fmax(largest, std::fabs(s));
    // With peak 0.5 and largest 2.0 the scale is 8191.75, which takes the loudest sample to 16384
    // after rounding. Silent or empty input gets scale 0 instead of a division by zero.
    float scale = largest > 0.0f ? peak * 32767.0f / largest : 0.0f;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and this field: 44 - 8 = 36 bytes of header, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    // Bytes per second: stereo at 44100 gives 176400.
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        long value = std::lround(s * scale);
        if (value > 32767) value = 32767;
        if (value < -32767) value = -32767;
        // The casts keep the two's-complement bits, so -1 is stored as 0xFFFF.
        Put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

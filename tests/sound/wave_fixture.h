// Small WAV files built byte by byte, so each test shows the chunks it is about.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes* out, uint32_t value) {
    out->push_back(uint8_t(value));
    out->push_back(uint8_t(value >> 8));
}

inline void PutU32(Bytes* out, uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

inline void PutId(Bytes* out, const char* id) {
    for (int i = 0; i < 4; ++i) out->push_back(uint8_t(id[i]));
}

// One chunk; `declared` stands in the header instead of the true size when it is set.
struct FixtureChunk {
    std::string Id;
    Bytes Body;
    int64_t Declared = -1;
};

// A "RIFF" file of the given form; odd chunks get their pad byte.
inline Bytes RiffFile(const std::vector<FixtureChunk>& chunks, const char* form = "WAVE",
                      int64_t declaredRiffSize = -1) {
    Bytes body;
    PutId(&body, form);
    for (const FixtureChunk& chunk : chunks) {
        PutId(&body, chunk.Id.c_str());
        PutU32(&body, chunk.Declared >= 0 ? uint32_t(chunk.Declared) : uint32_t(chunk.Body.size()));
        body.insert(body.end(), chunk.Body.begin(), chunk.Body.end());
        if (chunk.Body.size() % 2) body.push_back(0);
    }
    Bytes file;
    PutId(&file, "RIFF");
    PutU32(&file, declaredRiffSize >= 0 ? uint32_t(declaredRiffSize) : uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The 16 bytes every "fmt " starts with; block alignment and byte rate follow from the rest.
inline Bytes FormatFields(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes out;
    uint16_t align = uint16_t(channels * bits / 8);
    PutU16(&out, tag);
    PutU16(&out, channels);
    PutU32(&out, rate);
    PutU32(&out, rate * align);
    PutU16(&out, align);
    PutU16(&out, bits);
    return out;
}

inline FixtureChunk PcmFormat(uint16_t channels = 1, uint32_t rate = 44100, uint16_t bits = 16) {
    return {"fmt ", FormatFields(1, channels, rate, bits)};
}

inline FixtureChunk DataChunk(const Bytes& samples) { return {"data", samples}; }

// Mono 16-bit samples from a function of the time in seconds (values -1 to 1).
template <typename Wave>
Bytes MonoSamples(double seconds, Wave wave, uint32_t rate = 44100) {
    Bytes out;
    size_t count = size_t(seconds * rate + 0.5);
    for (size_t i = 0; i < count; ++i) {
        double value = wave(double(i) / rate);
        PutU16(&out, uint16_t(int16_t(std::lround(value * 32767.0))));
    }
    return out;
}

// A 440 Hz tone at half of full scale, well clear of any output limiting.
inline double Tone(double t) { return 0.5 * std::sin(2.0 * 3.14159265358979 * 440.0 * t); }

// A mono 16-bit 44.1 kHz file of the tone, with only its first `toneSeconds` sounding.
inline Bytes ToneFile(double seconds, double toneSeconds) {
    return RiffFile({PcmFormat(), DataChunk(MonoSamples(seconds, [&](double t) {
                         return t < toneSeconds ? Tone(t) : 0.0;
                     }))});
}


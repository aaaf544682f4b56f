// Reading back what OpenAL Soft's wave writer recorded: stereo float samples cut into bursts.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct Capture {
    uint32_t Rate = 0;
    std::vector<float> Left, Right;
};

// A stretch where the output sounds, in seconds from the start of the recording.
struct Burst {
    double Start, End;
    double RmsLeft, RmsRight;
    double Length() const { return End - Start; }
    double Rms() const { return std::sqrt(RmsLeft * RmsLeft + RmsRight * RmsRight); }
};

inline uint32_t LittleU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The writer's own layout: float samples, two channels; the "data" size may still be 0
// when the device never closed, so the samples run to the end of the file.
inline bool ReadCapture(const std::string& path, Capture* capture) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    std::fclose(file);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
    uint16_t channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = LittleU32(&bytes[at + 4]);
        const uint8_t* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 8 + 16 <= bytes.size()) {
            channels = uint16_t(body[2] | body[3] << 8);
            capture->Rate = LittleU32(body + 4);
            bits = uint16_t(body[14] | body[15] << 8);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            if (channels != 2 || bits != 32) return false;
            size_t count = (bytes.size() - at - 8) / 8;
            for (size_t i = 0; i < count; ++i) {
                float pair[2];
                std::memcpy(pair, body + i * 8, 8);
                capture->Left.push_back(pair[0]);
                capture->Right.push_back(pair[1]);
            }
            return capture->Rate > 0;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

inline double RangeRms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Cuts the recording into 5 ms windows and joins the sounding ones into bursts.
inline std::vector<Burst> FindBursts(const Capture& capture, double threshold = 0.01) {
    size_t window = capture.Rate / 200;
    std::vector<Burst> bursts;
    bool inBurst = false;
    size_t start = 0;
    auto close = [&](size_t end) {
        bursts.push_back({double(start) / capture.Rate, double(end) / capture.Rate,
                          RangeRms(capture.Left, start, end), RangeRms(capture.Right, start, end)});
    };
    for (size_t at = 0; at + window <= capture.Left.size(); at += window) {
        double level = std::max(RangeRms(capture.Left, at, at + window),
                                RangeRms(capture.Right, at, at + window));
        bool sounding = level > threshold;
        if (sounding && !inBurst) start = at;
        if (!sounding && inBurst) close(at);
        inBurst = sounding;
    }
    if (inBurst) close(capture.Left.size() - capture.Left.size() % window);
    return bursts;
}

inline double CaptureSeconds(const Capture& capture) {
    return double(capture.Left.size()) / capture.Rate;
}

// Finds clicks in a recording of the wave writer: where the output falls quiet (a sound
// stopped or ended), a sample-to-sample step larger than the music files' own largest step.
// Usage: capture-steps CAPTURE.wav MUSIC.wav... ; exit code 1 when a stop steps further.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/sound/capture_support.h"

namespace {

// The largest step between two samples of one channel of a 16-bit PCM WAV file, on the
// output's scale (1.0 full), or a negative value when the file is no such WAV.
double LargestStepOfFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + got);
    std::fclose(file);
    uint16_t channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = LittleU32(&bytes[at + 4]);
        const uint8_t* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
            channels = uint16_t(body[2] | body[3] << 8);
            bits = uint16_t(body[14] | body[15] << 8);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && bits == 16 && channels > 0) {
            const size_t frames = std::min<size_t>(size, bytes.size() - at - 8) / (2 * channels);
            double largest = 0;
            for (size_t frame = 1; frame < frames; ++frame)
                for (size_t channel = 0; channel < channels; ++channel) {
                    auto sample = [&](size_t f) {
                        const uint8_t* p = body + (f * channels + channel) * 2;
                        return int16_t(p[0] | p[1] << 8) / 32768.0;
                    };
                    largest = std::max(largest, std::fabs(sample(frame) - sample(frame - 1)));
                }
            return largest;
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

double Level(const Capture& capture, size_t from, size_t to) {
    to = std::min(to, capture.Left.size());
    return std::max(RangeRms(capture.Left, from, to), RangeRms(capture.Right, from, to));
}

double LargestStep(const Capture& capture, size_t from, size_t to) {
    double largest = 0;
    to = std::min(to, capture.Left.size());
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
        largest = std::max({largest, std::fabs(double(capture.Left[i]) - capture.Left[i - 1]),
                            std::fabs(double(capture.Right[i]) - capture.Right[i - 1])});
    return largest;
}

// A place where the output falls to less than a quarter of its level from one 5 ms window
// to the next, and the largest step in those two windows: a cut does, a sound's own decay
// seldom does so fast.
struct Stop {
    double Seconds;
    double Before, After;
    double Step;
};

std::vector<Stop> FindStops(const Capture& capture) {
    std::vector<Stop> stops;
    const size_t window = capture.Rate / 200;
    double previous = 0;
    // The last 50 ms are left out: the output closing as the program ends cuts them off.
    const size_t end = capture.Left.size() > capture.Rate / 20 ? capture.Left.size() - capture.Rate / 20 : 0;
    for (size_t at = window; at + window <= end; at += window) {
        const double level = Level(capture, at, at + window);
        if (previous > 0.005 && level < 0.25 * previous)
            stops.push_back({double(at) / capture.Rate, previous, level,
                             LargestStep(capture, at - window, at + window)});
        previous = level;
    }
    return stops;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: capture-steps CAPTURE.wav MUSIC.wav...\n");
        return 2;
    }
    double limit = 0;
    for (int arg = 2; arg < argc; ++arg) {
        const double step = LargestStepOfFile(argv[arg]);
        if (step < 0) {
            std::fprintf(stderr, "capture-steps: %s is no 16-bit PCM WAV file\n", argv[arg]);
            return 2;
        }
        std::printf("music %s: largest step %.4f\n", argv[arg], step);
        limit = std::max(limit, step);
    }
    Capture capture;
    if (!ReadCapture(argv[1], &capture)) {
        std::fprintf(stderr, "capture-steps: %s is no recording of the wave writer\n", argv[1]);
        return 2;
    }
    std::vector<Stop> stops = FindStops(capture);
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.Step > b.Step; });
    const size_t clicks = size_t(std::count_if(stops.begin(), stops.end(),
                                               [&](const Stop& stop) { return stop.Step > limit; }));
    std::printf("recording: %.1f s; %zu stops, %zu of them with a step above %.4f; largest %.4f\n",
                CaptureSeconds(capture), stops.size(), clicks, limit, stops.empty() ? 0.0 : stops[0].Step);
    // Where everything falls silent, nothing but a stop can make the step.
    double intoSilence = 0;
    size_t silences = 0, sharp = 0;
    for (const Stop& stop : stops)
        if (stop.After < 0.002) {
            ++silences;
            sharp += stop.Step > 0.02;
            intoSilence = std::max(intoSilence, stop.Step);
        }
    std::printf("%zu stops into silence, %zu of them with a step above 0.02; their largest step %.4f\n",
                silences, sharp, intoSilence);
    for (size_t i = 0; i < stops.size() && i < 25; ++i)
        std::printf("  at %.3f s: step %.4f, level %.3f to %.3f\n", stops[i].Seconds, stops[i].Step,
                    stops[i].Before, stops[i].After);
    return clicks == 0 ? 0 : 1;
}

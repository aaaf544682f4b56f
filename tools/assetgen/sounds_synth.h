// Synthesis building blocks for the sound effects and the music: additive tones, seeded noise,
// filters and a reverb. Everything is deterministic; buffers can wrap around so that a loop's end
// flows into its start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int SOUND_RATE = 44100;

// A mono or stereo sample buffer; Right is empty for mono.
struct SoundBuffer {
    std::vector<float> Left;
    std::vector<float> Right;
    bool Wraps;  // notes running past the end continue at the start
};

SoundBuffer MakeBuffer(size_t frames, bool stereo, bool wraps);
// Interleaves the channels for writing.
std::vector<float> Interleaved(const SoundBuffer& buffer);

// One partial of a tone: frequency ratio to the fundamental, amplitude, and the time in seconds
// in which it decays to 1/e (0 holds it).
struct Partial {
    float Ratio;
    float Amplitude;
    float Decay;
};

// How a tone starts and ends: a raised-cosine attack, the held time, then a raised-cosine
// release down to silence.
struct ToneShape {
    float Attack;
    float Hold;
    float Release;
};

// Adds a tone at start (seconds) of the given frequency to the buffer, panned from -1 (left) to
// +1 (right); mono buffers ignore pan.
void AddTone(SoundBuffer& buffer, double start, double frequency, const std::vector<Partial>& partials,
             ToneShape shape, float gain, float pan);

double MidiFrequency(double note);

// A small seeded generator: the same numbers on every run.
struct NoiseSource {
    uint64_t State;
};
float NextNoise(NoiseSource& noise);  // uniform in [-1, 1)

// A second-order filter section.
struct Biquad {
    double B0, B1, B2, A1, A2;
    double Z1, Z2;
};
Biquad LowPass(double frequency, double q);
Biquad HighPass(double frequency, double q);
Biquad BandPass(double frequency, double q);
float Filter(Biquad& f, float x);
// Filters samples in place; a periodic signal is filtered as one period of its steady state.
void FilterPeriodic(std::vector<float>& samples, Biquad f);
void FilterOnce(std::vector<float>& samples, Biquad f);

// A plate-like reverb of parallel combs and series all-passes, mixed in with the given wet level;
// a wrapping buffer gets the reverb of its steady loop.
void AddReverb(SoundBuffer& buffer, float wet, float feedback, float damping);

// Fades the last seconds of a one-shot sound to silence.
void FadeOut(SoundBuffer& buffer, double seconds);

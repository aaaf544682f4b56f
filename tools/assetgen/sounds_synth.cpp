// Additive tones, seeded noise, biquad filters and a comb/all-pass reverb.
#include "tools/assetgen/sounds_synth.h"

#include <algorithm>
#include <cmath>

namespace {

// Sounds are built by adding into one float buffer: AddTone mixes in sine partials, the filters
// shape noise held in plain sample vectors, and AddReverb adds an echo of whatever the buffer
// already holds. An empty Right marks a mono buffer throughout, and Wraps decides whether sound
// running past the end returns at the start or is dropped. Reverb therefore belongs after the
// tones it should colour, and FadeOut after the reverb, whose tail is otherwise cut off at the end
// of a one-shot buffer.
constexpr double TWO_PI = 6.283185307179586;
// Partials above this are left out: every instrument here is mellow, and whistles tire the ear.
constexpr double TONE_CUTOFF = 12000.0;

// Comb and all-pass lengths in samples at 44100 Hz; the right channel's are a little longer so
// the two sides decorrelate.
const int REVERB_COMBS[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int REVERB_ALLPASSES[4] = {556, 441, 341, 225};
constexpr int REVERB_STEREO_SPREAD = 23;
// Eight parallel combs add up: at feedback 0.84 each passes a steady input at 1 / (1 - 0.84) =
// 6.25 times, so 50 together. This gain brings the sum back near the dry level.
constexpr float REVERB_INPUT_GAIN = 0.015f;

struct DelayLine {
    std::vector<float> Samples;
    size_t At;
    float Store;
};

// The oldest sample is read before its slot is overwritten, so the delay equals the line's length.
// Store is a one-pole low-pass inside the feedback, which makes high frequencies die sooner as
// damping rises. Feedback must stay below 1 or the echoes never fade.
float Comb(DelayLine& d, float input, float feedback, float damping) {
    float output = d.Samples[d.At];
    d.Store = output * (1.0f - damping) + d.Store * damping;
    d.Samples[d.At] = input + d.Store * feedback;
    d.At = (d.At + 1) % d.Samples.size();
    return output;
}

// A single 1 comes out as -1, then 1, 0.5, 0.25 and so on, one line length apart, which thickens
// the combs' echoes.
float AllPass(DelayLine& d, float input) {
    float delayed = d.Samples[d.At];
    d.Samples[d.At] = input + delayed * 0.5f;
    d.At = (d.At + 1) % d.Samples.size();
    return delayed - input;
}

struct ReverbChannel {
    std::vector<DelayLine> Combs;
    std::vector<DelayLine> AllPasses;
};

ReverbChannel MakeReverbChannel(int spread) {
    ReverbChannel channel;
    for (int length : REVERB_COMBS) channel.Combs.push_back({std::vector<float>(size_t(length + spread), 0.0f), 0, 0.0f});
    for (int length : REVERB_ALLPASSES)
        channel.AllPasses.push_back({std::vector<float>(size_t(length + spread), 0.0f), 0, 0.0f});
    return channel;
}

float RunReverb(ReverbChannel& channel, float input, float feedback, float damping) {
    float sum = 0.0f;
    for (DelayLine& comb : channel.Combs) sum += Comb(comb, input, feedback, damping);
    for (DelayLine& pass : channel.AllPasses) sum = AllPass(pass, sum);
    return sum;
}

// Where sample i of a tone lands in the buffer, or -1 past the end of a one-shot buffer.
long Place(const SoundBuffer& buffer, long at) {
    long frames = static_cast<long>(buffer.Left.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 100
    // frames, -10 becomes 90. A melody note placed slightly before the loop's start thus begins at
    // its end.
    if (buffer.Wraps) return ((at % frames) + frames) % frames;
    return at >= 0 && at < frames ? at : -1;
}

}  // namespace

SoundBuffer MakeBuffer(size_t frames, bool stereo, bool wraps) {
    SoundBuffer buffer;
    buffer.Left.assign(frames, 0.0f);
    if (stereo) buffer.Right.assign(frames, 0.0f);
    buffer.Wraps = wraps;
    return buffer;
}

std::vector<float> Interleaved(const SoundBuffer& buffer) {
    if (buffer.Right.empty()) return buffer.Left;
    std::vector<float> out;
    out.reserve(buffer.Left.size() * 2);
    for (size_t i = 0; i < buffer.Left.size(); ++i) {
        out.push_back(buffer.Left[i]);
        out.push_back(buffer.Right[i]);
    }
    return out;
}

double MidiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The whole tone is computed first and then enveloped and mixed in, so tones may overlap freely.
void AddTone(SoundBuffer& buffer, double start, double frequency, const std::vector<Partial>& partials,
             ToneShape shape, float gain, float pan) {
    long first = std::lround(start * SOUND_RATE);
    long attack = std::max(1L, std::lround(shape.Attack * SOUND_RATE));
    long hold = std::lround(shape.Hold * SOUND_RATE);
    long release = std::max(1L, std::lround(shape.Release * SOUND_RATE));
    // Hold counts from the note's start and includes the attack: attack 0.003, hold 0.5 and
    // release 0.15 last 0.65 seconds.
    long length = hold + release;
    std::vector<double> tone(static_cast<size_t>(length), 0.0);
    for (const Partial& p : partials) {
        double f = frequency * p.Ratio;
        if (f >= TONE_CUTOFF) continue;
        double step = TWO_PI * f / SOUND_RATE;
        // A point turning on the unit circle gives the sine as zi with four multiplications a
        // sample instead of a call to sin. It starts at angle 0, so each partial begins at zero.
        double wr = std::cos(step), wi = std::sin(step), zr = 1.0, zi = 0.0;
        double amplitude = p.Amplitude;
        // Decay is the time in seconds to fall to 1/e, about 37 percent; zero holds the partial
        // steady.
        double fall = p.Decay > 0.0f ? std::exp(-1.0 / (p.Decay * SOUND_RATE)) : 1.0;
        for (long i = 0; i < length; ++i) {
            tone[static_cast<size_t>(i)] += amplitude * zi;
            double nr = zr * wr - zi * wi;
            zi = zr * wi + zi * wr;
            zr = nr;
            amplitude *= fall;
            if ((i & 1023) == 1023) {  // keep the rotation on the unit circle
                double norm = 1.0 / std::sqrt(zr * zr + zi * zi);
                zr *= norm;
                zi *= norm;
            }
        }
    }
    // Pan -1 to 1 maps to 0 to 90 degrees, so the squares of the two gains add up to the same
    // power everywhere; the centre gives each side 0.707. Mono ignores pan and takes the full
    // gain.
    double angle = (static_cast<double>(pan) + 1.0) * TWO_PI / 8.0;
    float left = buffer.Right.empty() ? gain : gain * static_cast<float>(std::cos(angle));
    float right = gain * static_cast<float>(std::sin(angle));
    for (long i = 0; i < length; ++i) {
        double envelope = 1.0;
        if (i < attack) envelope *= 0.5 - 0.5 * std::cos(TWO_PI * 0.5 * static_cast<double>(i) / attack);
        if (i >= hold) envelope *= 0.5 + 0.5 * std::cos(TWO_PI * 0.5 * static_cast<double>(i - hold) / release);
        long at = Place(buffer, first + i);
        if (at < 0) continue;
        float value = static_cast<float>(tone[static_cast<size_t>(i)] * envelope);
        buffer.Left[static_cast<size_t>(at)] += value * left;
        if (!buffer.Right.empty()) buffer.Right[static_cast<size_t>(at)] += value * right;
    }
}

// The state must not start at zero: the shifts would keep it there and each value would be -1.
float NextNoise(NoiseSource& noise) {
    uint64_t x = noise.State;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    noise.State = x;
    uint64_t bits = (x * 2685821657736338717ULL) >> 40;  // 24 bits
    // Maps 0 to 16777215 onto -1 up to just below 1.
    return static_cast<float>(static_cast<double>(bits) / 8388608.0 - 1.0);
}

namespace {

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0, 0.0, 0.0};
}

}  // namespace

Biquad LowPass(double frequency, double q) {
    double w = TWO_PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Normalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad HighPass(double frequency, double q) {
    double w = TWO_PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Normalised((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad BandPass(double frequency, double q) {
    double w = TWO_PI * frequency / SOUND_RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Normalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// The order matters: Z1 needs the old Z2, so Z2 is updated last.
float Filter(Biquad& f, float x) {
    double y = f.B0 * x + f.Z1;
    f.Z1 = f.B1 * x - f.A1 * y + f.Z2;
    f.Z2 = f.B2 * x - f.A2 * y;
    return static_cast<float>(y);
}

void FilterPeriodic(std::vector<float>& samples, Biquad f) {
    // The first run's output is discarded; it leaves the filter in the state the loop's end
    // produces, so the second run starts without a jump at the seam.
    for (float s : samples) Filter(f, s);
    for (float& s : samples) s = Filter(f, s);
}

void FilterOnce(std::vector<float>& samples, Biquad f) {
    for (float& s : samples) s = Filter(f, s);
}

void AddReverb(SoundBuffer& buffer, float wet, float feedback, float damping) {
    bool stereo = !buffer.Right.empty();
    ReverbChannel left = MakeReverbChannel(0), right = MakeReverbChannel(REVERB_STEREO_SPREAD);
    size_t frames = buffer.Left.size();
    std::vector<float> outLeft(frames), outRight(stereo ? frames : 0);
    // A loop runs through once to fill the delay lines with its own tail.
    for (int pass = buffer.Wraps ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < frames; ++i) {
            // Mono counts its one channel twice, to match a stereo buffer with equal sides.
            float input = (buffer.Left[i] + (stereo ? buffer.Right[i] : buffer.Left[i])) * REVERB_INPUT_GAIN;
            outLeft[i] = RunReverb(left, input, feedback, damping);
            if (stereo) outRight[i] = RunReverb(right, input, feedback, damping);
        }
    // The wet signal is mixed in only now, so that a loop's second pass still reads the dry sound.
    for (size_t i = 0; i < frames; ++i) {
        buffer.Left[i] += wet * outLeft[i];
        if (stereo) buffer.Right[i] += wet * outRight[i];
    }
}

void FadeOut(SoundBuffer& buffer, double seconds) {
    size_t frames = buffer.Left.size();
    size_t length = std::min(frames, static_cast<size_t>(std::lround(seconds * SOUND_RATE)));
    for (size_t i = 0; i < length; ++i) {
        size_t at = frames - length + i;
        // Using i + 1 brings the very last sample to zero: a length of 4 gives about 0.85, 0.5,
        // 0.15 and 0.
        float g = static_cast<float>(0.5 + 0.5 * std::cos(TWO_PI * 0.5 * static_cast<double>(i + 1) / static_cast<double>(length)));
        buffer.Left[at] *= g;
        if (!buffer.Right.empty()) buffer.Right[at] *= g;
    }
}

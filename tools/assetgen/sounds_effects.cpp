// The menu sounds, the check alert and the two looping match sounds.
#include <cmath>

#include "tools/assetgen/sounds_parts.h"

namespace {

constexpr double TWO_PI = 6.283185307179586;

// A struck bell: a soft hum an octave down, the strike tone and its bright upper partials.
const std::vector<Partial> BELL = {{0.5f, 0.15f, 0.6f}, {1.0f, 1.0f, 0.55f}, {2.0f, 0.4f, 0.3f},
                                   {3.0f, 0.18f, 0.15f}, {4.2f, 0.12f, 0.1f}, {5.4f, 0.07f, 0.06f},
                                   {6.8f, 0.04f, 0.04f}};
// A muted, rounder tone for going back.
const std::vector<Partial> MUTED = {{1.0f, 1.0f, 0.35f}, {2.0f, 0.3f, 0.18f}, {3.0f, 0.1f, 0.1f}};
// A small glass bar: the free-bar partials of a struck rod, gone within a few hundredths.
const std::vector<Partial> GLASS = {{1.0f, 1.0f, 0.03f}, {2.756f, 0.35f, 0.02f}, {5.404f, 0.15f, 0.012f}};
// A wooden bar: marimba-like overtones that die almost at once.
const std::vector<Partial> WOOD = {{1.0f, 1.0f, 0.05f}, {3.93f, 0.25f, 0.015f}, {9.2f, 0.06f, 0.006f}};

struct BellNote {
    double Start;
    double Note;
    float Gain;
};

const BellNote DECISION_NOTES[] = {{0.0, 83.0, 0.7f}, {0.075, 88.0, 1.0f}};  // B5, E6
const BellNote CANCEL_NOTES[] = {{0.0, 76.0, 0.8f}, {0.08, 69.0, 0.7f}};    // E5, A4
// Two strikes of A5 and D#6 over A4: the tritone makes it an alarm without being harsh.
const BellNote CHECK_NOTES[] = {{0.0, 81.0, 0.8f},  {0.0, 87.0, 0.7f},  {0.0, 69.0, 0.45f},
                                {0.17, 81.0, 1.0f}, {0.17, 87.0, 0.9f}, {0.17, 69.0, 0.55f}};

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * SOUND_RATE)); }

// A seeded burst of white noise, one value per frame.
std::vector<float> Noise(size_t frames, uint64_t seed) {
    NoiseSource source = {seed};
    std::vector<float> out(frames);
    for (float& s : out) s = NextNoise(source);
    return out;
}

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace

SoundBuffer MakeDecisionSound() {
    SoundBuffer buffer = MakeBuffer(Frames(0.9), false, false);
    for (const BellNote& n : DECISION_NOTES)
        AddTone(buffer, n.Start, MidiFrequency(n.Note), BELL, {0.003f, 0.5f, 0.15f}, n.Gain, 0.0f);
    AddReverb(buffer, 0.3f, 0.78f, 0.3f);
    FadeOut(buffer, 0.1);
    return buffer;
}

SoundBuffer MakeCancelSound() {
    SoundBuffer buffer = MakeBuffer(Frames(0.65), false, false);
    for (const BellNote& n : CANCEL_NOTES)
        AddTone(buffer, n.Start, MidiFrequency(n.Note), MUTED, {0.004f, 0.35f, 0.1f}, n.Gain, 0.0f);
    AddReverb(buffer, 0.25f, 0.75f, 0.4f);
    FadeOut(buffer, 0.08);
    return buffer;
}

SoundBuffer MakeTitleCursorSound() {
    SoundBuffer buffer = MakeBuffer(Frames(0.15), false, false);
    AddTone(buffer, 0.0, MidiFrequency(93.0), GLASS, {0.001f, 0.06f, 0.04f}, 1.0f, 0.0f);  // A6
    AddReverb(buffer, 0.15f, 0.7f, 0.3f);
    FadeOut(buffer, 0.03);
    return buffer;
}

SoundBuffer MakeSettingsCursorSound() {
    SoundBuffer buffer = MakeBuffer(Frames(0.14), false, false);
    AddTone(buffer, 0.0, MidiFrequency(79.0), WOOD, {0.001f, 0.05f, 0.04f}, 1.0f, 0.0f);  // G5
    // The mallet's click: four milliseconds of noise around 2.5 kHz.
    std::vector<float> click = Noise(Frames(0.004), 0x5E03u);
    FilterOnce(click, BandPass(2500.0, 1.2));
    for (size_t i = 0; i < click.size(); ++i)
        buffer.Left[i] += 0.6f * click[i] * static_cast<float>(1.0 - static_cast<double>(i) / click.size());
    FadeOut(buffer, 0.03);
    return buffer;
}

SoundBuffer MakeCheckSound() {
    SoundBuffer buffer = MakeBuffer(Frames(1.4), false, false);
    for (const BellNote& n : CHECK_NOTES)
        AddTone(buffer, n.Start, MidiFrequency(n.Note), BELL, {0.002f, 0.8f, 0.25f}, n.Gain, 0.0f);
    AddReverb(buffer, 0.3f, 0.8f, 0.3f);
    FadeOut(buffer, 0.15);
    return buffer;
}

SoundBuffer MakeMoveLoop() {
    // Felt over wood: band-limited friction noise, a low rumble of the board, and a slow uneven
    // pressure, all periodic in the loop's 1.5 seconds.
    const size_t frames = Frames(1.5);
    std::vector<float> friction = Noise(frames, 0x4D0FEu);
    FilterPeriodic(friction, BandPass(900.0, 0.7));
    FilterPeriodic(friction, LowPass(3000.0, 0.7));
    std::vector<float> rumble = Noise(frames, 0x2B0A2Du);
    FilterPeriodic(rumble, LowPass(160.0, 0.8));
    FilterPeriodic(rumble, LowPass(160.0, 0.8));
    float rumbleGain = 0.6f * Rms(friction) / Rms(rumble);
    SoundBuffer buffer = MakeBuffer(frames, false, true);
    for (size_t i = 0; i < frames; ++i) {
        double t = TWO_PI * static_cast<double>(i) / static_cast<double>(frames);
        double pressure = 1.0 + 0.2 * std::sin(3.0 * t + 0.3) + 0.12 * std::sin(7.0 * t + 1.1) + 0.08 * std::sin(17.0 * t + 2.0);
        buffer.Left[i] = static_cast<float>((friction[i] + rumbleGain * rumble[i]) * pressure);
    }
    return buffer;
}

SoundBuffer MakeCaptureLoop() {
    // A Shepard-Risset glissando: tones an octave apart slide down one octave per loop, fading
    // in at the top and out at the bottom, so the fall never ends. Each tone starts with the phase
    // the next higher one ends with, so the loop joins sample for sample.
    const size_t frames = Frames(1.0);
    const int octaves = 6;
    SoundBuffer buffer = MakeBuffer(frames, false, true);
    for (double base : {110.0, 165.0}) {
        double phase = 0.0;
        for (int k = octaves; k >= 1; --k) {
            for (size_t i = 0; i < frames; ++i) {
                double x = k - static_cast<double>(i) / static_cast<double>(frames);
                double level = 0.5 - 0.5 * std::cos(TWO_PI * x / octaves);
                buffer.Left[i] += static_cast<float>(level * std::sin(phase));
                phase += TWO_PI * base * std::pow(2.0, x) / SOUND_RATE;
            }
            phase = std::fmod(phase, TWO_PI);
        }
    }
    // A faint glitter of high noise, and a shimmer of ten beats per loop over both.
    std::vector<float> glitter = Noise(frames, 0x6E7u);
    FilterPeriodic(glitter, BandPass(4500.0, 2.0));
    float glitterGain = 0.15f * Rms(buffer.Left) / Rms(glitter);
    for (size_t i = 0; i < frames; ++i) {
        double t = TWO_PI * static_cast<double>(i) / static_cast<double>(frames);
        buffer.Left[i] = static_cast<float>((buffer.Left[i] + glitterGain * glitter[i]) * (0.75 + 0.25 * std::sin(10.0 * t)));
    }
    return buffer;
}

// The title and settings music: a piano-like melody, a harp arpeggio, a bass and a string pad
// (the settings piece leads with a vibraphone-like bell), rendered into a wrapping buffer so that
// notes and reverb running past the end sound at the start and the loop joins seamlessly.
#include <cmath>
#include <vector>

#include "tools/assetgen/sounds_parts.h"

namespace {

struct Note {
    float Beat;    // within its bar
    float Length;  // in beats
    int Pitch;     // MIDI note number
};

struct Bar {
    int Chord[4];  // arpeggio notes, low to high; the upper three are the pad
    int Bass;
    std::vector<Note> Melody;
};

struct Piece {
    double BeatSeconds;
    int BeatsPerBar;
    std::vector<int> ArpeggioOrder;  // one chord index per eighth note
    std::vector<Bar> Bars;
};

// D minor, three beats at 90 a minute: a minuet around the circle of fifths, twice.
const Piece TITLE_PIECE = {
    60.0 / 90.0, 3, {0, 1, 2, 3, 2, 1},
    {
        {{50, 57, 62, 65}, 38, {{0, 1.5f, 69}, {1.5f, 0.5f, 70}, {2, 1, 69}}},  // Dm
        {{55, 58, 62, 67}, 43, {{0, 2, 67}, {2, 1, 74}}},                       // Gm
        {{48, 55, 60, 64}, 36, {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 1, 72}}},  // C
        {{53, 57, 60, 65}, 41, {{0, 2, 77}, {2, 1, 72}}},                       // F
        {{46, 53, 58, 62}, 34, {{0, 1.5f, 74}, {1.5f, 0.5f, 72}, {2, 1, 70}}},  // Bb
        {{52, 58, 62, 67}, 40, {{0, 2, 67}, {2, 1, 70}}},                       // Em7b5
        {{45, 52, 55, 61}, 33, {{0, 1, 69}, {1, 1, 73}, {2, 1, 76}}},           // A7
        {{50, 57, 62, 65}, 38, {{0, 3, 74}}},                                   // Dm
        {{50, 57, 62, 65}, 38, {{0, 1.5f, 77}, {1.5f, 0.5f, 76}, {2, 1, 74}}},  // Dm
        {{55, 58, 62, 67}, 43, {{0, 1, 74}, {1, 2, 79}}},                       // Gm
        {{48, 55, 60, 64}, 36, {{0, 1.5f, 76}, {1.5f, 0.5f, 77}, {2, 1, 79}}},  // C
        {{53, 57, 60, 65}, 41, {{0, 2, 81}, {2, 1, 77}}},                       // F
        {{46, 53, 58, 62}, 34, {{0, 1.5f, 77}, {1.5f, 0.5f, 74}, {2, 1, 70}}},  // Bb
        {{55, 58, 62, 67}, 43, {{0, 1, 67}, {1, 1, 70}, {2, 1, 74}}},           // Gm
        {{45, 52, 57, 61}, 33, {{0, 1.5f, 74}, {1.5f, 1.5f, 73}}},              // A, the D held over
        {{45, 52, 55, 61}, 33, {{0, 2, 76}, {2, 1, 73}}},                       // A7
    }};

// E minor, four beats at 105 a minute.
const Piece SETTINGS_PIECE = {
    60.0 / 105.0, 4, {0, 1, 2, 3, 1, 2, 3, 2},
    {
        {{52, 59, 64, 67}, 40, {{2, 1, 71}, {3, 1, 76}}},                       // Em
        {{50, 59, 64, 67}, 38, {{0, 2, 78}, {2, 1, 79}, {3, 1, 78}}},           // Em/D
        {{48, 55, 59, 64}, 36, {{0, 3, 76}, {3, 1, 71}}},                       // Cmaj7
        {{48, 55, 60, 64}, 36, {{0, 2, 72}, {2, 2, 76}}},                       // C
        {{45, 52, 55, 60}, 33, {{0, 2, 79}, {2, 1, 76}, {3, 1, 72}}},           // Am7
        {{45, 52, 57, 60}, 33, {{0, 3, 69}, {3, 1, 72}}},                       // Am
        {{47, 54, 57, 63}, 35, {{0, 2, 75}, {2, 2, 78}}},                       // B7
        {{47, 54, 57, 63}, 35, {{0, 2, 81}, {2, 1, 78}, {3, 1, 75}}},           // B7
        {{52, 59, 64, 67}, 40, {{0, 2, 76}, {2, 2, 79}}},                       // Em
        {{50, 57, 62, 66}, 38, {{0, 1.5f, 78}, {1.5f, 0.5f, 76}, {2, 2, 74}}},  // D
        {{48, 55, 60, 64}, 36, {{0, 2, 76}, {2, 1, 72}, {3, 1, 67}}},           // C
        {{55, 59, 62, 67}, 43, {{0, 2, 71}, {2, 2, 74}}},                       // G
        {{45, 52, 57, 60}, 33, {{0, 1, 72}, {1, 1, 76}, {2, 2, 81}}},           // Am
        {{48, 55, 60, 64}, 36, {{0, 2, 79}, {2, 2, 76}}},                       // C
        {{47, 54, 57, 63}, 35, {{0, 2, 78}, {2, 2, 75}}},                       // B7
        {{47, 54, 59, 63}, 35, {{0, 4, 71}}},                                   // B
    }};

// A struck string: slightly stretched harmonics, the higher ones dying sooner, longer in the bass.
std::vector<Partial> StringPartials(double frequency, int count, float tilt, float sustain, float spread) {
    std::vector<Partial> partials;
    const double stretch = 0.0003;
    float first = sustain * static_cast<float>(std::pow(262.0 / frequency, 0.35));
    for (int k = 1; k <= count; ++k) {
        float ratio = static_cast<float>(k * std::sqrt((1.0 + stretch * k * k) / (1.0 + stretch)));
        partials.push_back({ratio, static_cast<float>(std::pow(k, -tilt)), first / (1.0f + spread * static_cast<float>(k - 1))});
    }
    return partials;
}

// A bowed-string pad: a softened sawtooth that holds.
std::vector<Partial> PadPartials() {
    std::vector<Partial> partials;
    for (int k = 1; k <= 8; ++k) partials.push_back({static_cast<float>(k), static_cast<float>(std::pow(0.78, k - 1) / k), 0.0f});
    return partials;
}

// A vibraphone-like bar: the fundamental with the bar's fourth and tenth partials.
const std::vector<Partial> VIBES = {{1.0f, 1.0f, 2.0f}, {2.0f, 0.1f, 0.8f}, {4.0f, 0.35f, 0.5f}, {10.0f, 0.08f, 0.15f}};

double Cents(double frequency, double cents) { return frequency * std::pow(2.0, cents / 1200.0); }

// Two strings a hair apart, so the note beats gently like a real one.
void AddPiano(SoundBuffer& b, double start, double beats, const Piece& p, int pitch, float gain, float pan) {
    double f = MidiFrequency(pitch);
    ToneShape shape = {0.004f, static_cast<float>(beats * p.BeatSeconds + 0.05), 0.35f};
    for (double detune : {-0.7, 0.7})
        AddTone(b, start, Cents(f, detune), StringPartials(f, 10, 1.4f, 1.6f, 0.5f), shape, gain * 0.5f, pan);
}

void AddArpeggio(SoundBuffer& b, const Piece& p, size_t bar, float gain, float pan, float sustain) {
    double barStart = static_cast<double>(bar) * p.BeatsPerBar * p.BeatSeconds;
    double eighth = p.BeatSeconds * 0.5;
    for (size_t i = 0; i < p.ArpeggioOrder.size(); ++i) {
        double f = MidiFrequency(p.Bars[bar].Chord[p.ArpeggioOrder[i]]);
        ToneShape shape = {0.003f, static_cast<float>(eighth * 2.0), 0.3f};
        float accent = i == 0 ? 1.15f : (i % 2 == 0 ? 1.0f : 0.85f);
        AddTone(b, barStart + eighth * static_cast<double>(i), f, StringPartials(f, 8, 1.8f, sustain, 0.8f), shape,
                gain * accent, pan);
    }
}

void AddPad(SoundBuffer& b, const Piece& p, size_t bar, float gain) {
    double barSeconds = p.BeatsPerBar * p.BeatSeconds;
    ToneShape shape = {0.6f, static_cast<float>(barSeconds), 1.2f};
    for (int n = 1; n < 4; ++n) {
        double f = MidiFrequency(p.Bars[bar].Chord[n]);
        AddTone(b, bar * barSeconds, Cents(f, -6.0), PadPartials(), shape, gain, -0.6f);
        AddTone(b, bar * barSeconds, Cents(f, 6.0), PadPartials(), shape, gain, 0.6f);
    }
}

// The bass: the root for most of the bar, then its fifth (title) or octave (settings).
void AddBass(SoundBuffer& b, const Piece& p, size_t bar, int second, float gain) {
    double barStart = static_cast<double>(bar) * p.BeatsPerBar * p.BeatSeconds;
    double split = (p.BeatsPerBar - (p.BeatsPerBar == 3 ? 1 : 2)) * p.BeatSeconds;
    int root = p.Bars[bar].Bass;
    auto add = [&](double start, double length, int pitch) {
        double f = MidiFrequency(pitch);
        AddTone(b, start, f, StringPartials(f, 6, 1.5f, 2.0f, 0.7f), {0.01f, static_cast<float>(length), 0.25f}, gain, 0.0f);
    };
    add(barStart, split, root);
    add(barStart + split, p.BeatsPerBar * p.BeatSeconds - split, root + second);
}

size_t PieceFrames(const Piece& p) {
    return static_cast<size_t>(std::lround(p.Bars.size() * p.BeatsPerBar * p.BeatSeconds * SOUND_RATE));
}

// A melody note's start, a few milliseconds early or late as a player would place it.
double NoteStart(const Piece& p, size_t bar, const Note& n) {
    double lean = static_cast<double>(static_cast<int>((bar * 7 + static_cast<size_t>(n.Pitch) * 13) % 5) - 2) * 0.003;
    return (static_cast<double>(bar) * p.BeatsPerBar + n.Beat) * p.BeatSeconds + lean;
}

// Downbeats a little louder than the notes between them.
float Accent(const Note& n) { return n.Beat == 0.0f ? 1.1f : 0.92f; }

}  // namespace

SoundBuffer MakeTitleMusic() {
    const Piece& p = TITLE_PIECE;
    SoundBuffer b = MakeBuffer(PieceFrames(p), true, true);
    for (size_t bar = 0; bar < p.Bars.size(); ++bar) {
        AddArpeggio(b, p, bar, 0.11f, 0.35f, 1.2f);
        AddBass(b, p, bar, 7, 0.3f);
        bool second = bar >= p.Bars.size() / 2;
        if (second) AddPad(b, p, bar, 0.03f);  // the strings join for the second half
        for (const Note& n : p.Bars[bar].Melody) {
            AddPiano(b, NoteStart(p, bar, n), n.Length, p, n.Pitch, 0.3f * Accent(n), -0.15f);
            if (second)
                AddTone(b, NoteStart(p, bar, n), MidiFrequency(n.Pitch + 12), VIBES,
                        {0.002f, static_cast<float>(n.Length * p.BeatSeconds), 0.5f}, 0.07f, -0.4f);
        }
    }
    AddReverb(b, 0.35f, 0.84f, 0.35f);
    return b;
}

SoundBuffer MakeSettingsMusic() {
    const Piece& p = SETTINGS_PIECE;
    SoundBuffer b = MakeBuffer(PieceFrames(p), true, true);
    for (size_t bar = 0; bar < p.Bars.size(); ++bar) {
        AddArpeggio(b, p, bar, 0.09f, 0.3f, 0.6f);
        AddBass(b, p, bar, 12, 0.28f);
        AddPad(b, p, bar, 0.025f);
        bool second = bar >= p.Bars.size() / 2;
        for (const Note& n : p.Bars[bar].Melody) {
            AddTone(b, NoteStart(p, bar, n), MidiFrequency(n.Pitch), VIBES,
                    {0.002f, static_cast<float>(n.Length * p.BeatSeconds), 0.6f}, 0.25f * Accent(n), -0.2f);
            if (second) AddPiano(b, NoteStart(p, bar, n), n.Length, p, n.Pitch - 12, 0.12f, 0.1f);
        }
    }
    AddReverb(b, 0.35f, 0.84f, 0.35f);
    return b;
}

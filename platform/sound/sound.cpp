// The sound service: one OpenAL output and six slots, each owning a buffer and its source.
#include "platform/sound/sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdio>
#include <vector>

#include "platform/message_box.h"
#include "platform/formats/wav_reader.h"
#include "platform/sound/sound_fade.h"

// A slot holds nothing (both 0) or a buffer with the source that plays it.
struct SoundSlotEntry {
    ALuint Buffer;
    ALuint Source;
    bool Placed;  // loaded as SOUND_3D: SoundSetPosition moves it
    SoundFade Fade;  // stopped and still ramping down: counts as stopped
};

static ALCdevice* SoundDevice = nullptr;
static ALCcontext* SoundContext = nullptr;
static bool SpatializeStereo = false;
static SoundSlotEntry SoundSlots[SOUND_SLOT_COUNT] = {};
// One-shots that were still sounding when their slot was loaded again play to their end
// here, so the cancel sound of one scene is heard over the next scene's loading; a looping
// or stopping sound ramps down here before it is released.
constexpr int32_t FINISHING_SOUND_COUNT = 8;
static SoundSlotEntry FinishingSounds[FINISHING_SOUND_COUNT] = {};

// The PCM layouts the output plays.
struct SoundFormatEntry {
    uint16_t Channels;
    uint16_t BitsPerSample;
    ALenum Format;
};

static const SoundFormatEntry SOUND_FORMATS[] = {
    {1, 8, AL_FORMAT_MONO8},
    {1, 16, AL_FORMAT_MONO16},
    {2, 8, AL_FORMAT_STEREO8},
    {2, 16, AL_FORMAT_STEREO16},
};

// 3D sounds fall off as the inverse of their distance beyond one unit, without a far limit.
static const float SOUND_REFERENCE_DISTANCE = 1.0f;
static const float SOUND_ROLLOFF = 1.0f;

static const char* const SOUND_OPEN_FAILED = "Waveファイルオープン失敗";

static SoundSlotEntry* FilledSlot(SoundSlot slot) {
    if (slot < 0 || slot >= SOUND_SLOT_COUNT || SoundSlots[slot].Source == 0) return nullptr;
    return &SoundSlots[slot];
}

static ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

static void ReleaseEntry(SoundSlotEntry& entry) {
    if (entry.Source) alDeleteSources(1, &entry.Source);
    if (entry.Buffer) alDeleteBuffers(1, &entry.Buffer);
    entry = SoundSlotEntry{};
}

static void ReleaseSlot(SoundSlot slot) { ReleaseEntry(SoundSlots[slot]); }

static bool Audible(const SoundSlotEntry& entry) {
    return SourceState(entry.Source) == AL_PLAYING && !entry.Fade.Active;
}

// A finishing sound has ended, or has ramped down to silence.
static bool Finished(const SoundSlotEntry& entry) {
    return SourceState(entry.Source) != AL_PLAYING || (entry.Fade.Active && FadeDone(entry.Fade));
}

// Pauses the slots' sounds whose ramp is over and releases the finishing sounds that have
// finished; run at every sound call, so a stop never waits.
static void SettleSounds() {
    for (SoundSlotEntry& entry : SoundSlots)
        if (entry.Fade.Active && FadeDone(entry.Fade)) EndFade(entry.Source, &entry.Fade);
    for (SoundSlotEntry& entry : FinishingSounds)
        if (entry.Source && Finished(entry)) ReleaseEntry(entry);
}

static bool PlayingOnce(const SoundSlotEntry& entry) {
    ALint looping = AL_FALSE;
    alGetSourcei(entry.Source, AL_LOOPING, &looping);
    return Audible(entry) && looping == AL_FALSE;
}

// Empties the slot. A one-shot still playing is kept until it ends, and a looping or stopping
// sound until its ramp is over, unless all the places for finishing sounds are taken.
static void VacateSlot(SoundSlot slot) {
    SettleSounds();
    SoundSlotEntry& entry = SoundSlots[slot];
    bool keep = entry.Source && (entry.Fade.Active || SourceState(entry.Source) == AL_PLAYING);
    if (keep)
        for (SoundSlotEntry& finishing : FinishingSounds)
            if (!finishing.Source) {
                if (!PlayingOnce(entry) && !entry.Fade.Active) BeginFade(entry.Source, &entry.Fade);
                finishing = entry;
                entry = SoundSlotEntry{};
                return;
            }
    ReleaseSlot(slot);
}

static void CloseOutput() {
    StopFadeClock();
    alcMakeContextCurrent(nullptr);
    if (SoundContext) alcDestroyContext(SoundContext);
    if (SoundDevice) alcCloseDevice(SoundDevice);
    SoundContext = nullptr;
    SoundDevice = nullptr;
}

static bool OpenOutput() {
    SoundDevice = alcOpenDevice(nullptr);
    if (!SoundDevice) return false;
    SoundContext = alcCreateContext(SoundDevice, nullptr);
    if (!SoundContext || !alcMakeContextCurrent(SoundContext)) {
        CloseOutput();
        return false;
    }
    StartFadeClock(SoundDevice);
    return true;
}

// The listener stands at the origin, still, in OpenAL's default orientation.
static void PlaceListener() {
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    SpatializeStereo = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
}

bool StartSound(SDL_Window*) {
    if (!OpenOutput()) {
        std::fprintf(stderr, "marrowgate: no sound output could be opened; playing without sound\n");
        return true;
    }
    PlaceListener();
    return true;
}

// What still sounds when the program ends ramps down first: a wait of two mixing periods at
// most, once, after the last frame.
static void FadeOutEverything() {
    auto fade = [](SoundSlotEntry& entry) {
        if (entry.Source && Audible(entry)) BeginFade(entry.Source, &entry.Fade);
    };
    for (SoundSlotEntry& entry : SoundSlots) fade(entry);
    for (SoundSlotEntry& entry : FinishingSounds) fade(entry);
    for (SoundSlotEntry& entry : SoundSlots) WaitForFade(entry.Fade);
    for (SoundSlotEntry& entry : FinishingSounds) WaitForFade(entry.Fade);
}

void StopSound() {
    FadeOutEverything();
    for (SoundSlot slot = 0; slot < SOUND_SLOT_COUNT; ++slot) ReleaseSlot(slot);
    for (SoundSlotEntry& entry : FinishingSounds) ReleaseEntry(entry);
    CloseOutput();
}

static ALenum OutputFormat(const WaveFormat& format) {
    if (format.FormatTag != WAVE_FORMAT_TAG_PCM) return AL_NONE;
    for (const SoundFormatEntry& entry : SOUND_FORMATS)
        if (entry.Channels == format.Channels && entry.BitsPerSample == format.BitsPerSample &&
            format.BlockAlign == format.Channels * format.BitsPerSample / 8)
            return entry.Format;
    return AL_NONE;
}

// Copies the samples into a new buffer; 0 when the output cannot play them.
static ALuint CreateBuffer(const WaveFormat& format, const std::vector<uint8_t>& data) {
    ALenum alFormat = OutputFormat(format);
    if (alFormat == AL_NONE || format.SamplesPerSecond == 0) return 0;
    // A trailing part of a sample frame cannot be played; it is left out.
    size_t playable = data.size() - data.size() % format.BlockAlign;
    if (playable == 0) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, alFormat, data.data(), ALsizei(playable), ALsizei(format.SamplesPerSecond));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

// Plain sounds play at the listener; 3D sounds start at the origin and fall off with distance.
static void SetSourceKind(ALuint source, bool placed) {
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
    if (!placed) return;
    alSourcef(source, AL_REFERENCE_DISTANCE, SOUND_REFERENCE_DISTANCE);
    alSourcef(source, AL_ROLLOFF_FACTOR, SOUND_ROLLOFF);
    // A stereo recording is placed as one point too, rather than playing unplaced.
    if (SpatializeStereo) alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
}

static ALuint CreateSource(ALuint buffer, bool placed) {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, ALint(buffer));
    SetSourceKind(source, placed);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return 0;
    }
    return source;
}

// Only a file that cannot be opened as a WAV file (or is too large) is reported; a file
// cut short or a format the output cannot play leaves the slot empty without a word.
static bool ReadSoundFile(const char* path, WaveFormat* format, std::vector<uint8_t>* data) {
    WaveLayout layout;
    WaveFileResult result = ReadWaveFile(path, &layout, data);
    if (result == WAVE_FILE_REFUSED) ShowMessageBox(nullptr, "Error", SOUND_OPEN_FAILED, MESSAGE_ICON_NONE);
    if (result != WAVE_FILE_READ) return false;
    *format = layout.Format;
    return true;
}

bool LoadSound(int32_t kind, const char* path, SoundSlot slot) {
    if (slot < 0 || slot >= SOUND_SLOT_COUNT) return false;
    VacateSlot(slot);
    if (!SoundContext) return false;
    WaveFormat format{};
    std::vector<uint8_t> data;
    if (!ReadSoundFile(path, &format, &data)) return false;
    ALuint buffer = CreateBuffer(format, data);
    if (!buffer) return false;
    bool placed = kind == SOUND_3D;
    ALuint source = CreateSource(buffer, placed);
    if (!source) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    SoundSlots[slot] = SoundSlotEntry{buffer, source, placed, SoundFade{}};
    return true;
}

// A playing sound jumps and plays on; any other is moved there for its next play.
void SoundSetCurrentPosition(SoundSlot slot, uint32_t position) {
    SoundSlotEntry* entry = FilledSlot(slot);
    if (!entry) return;
    SettleSounds();
    if (entry->Fade.Active) EndFade(entry->Source, &entry->Fade);  // a stop cut short
    bool playing = SourceState(entry->Source) == AL_PLAYING;
    if (!playing) alSourceRewind(entry->Source);
    if (playing || position != 0) alSourcei(entry->Source, AL_BYTE_OFFSET, ALint(position));
    alGetError();  // a position past the end is ignored
}

// OpenAL restarts a source that is playing, so a playing sound only takes the new looping;
// one still ramping down after its stop comes back from where it has got to.
void SoundPlay(SoundSlot slot, uint32_t flags) {
    SoundSlotEntry* entry = FilledSlot(slot);
    if (!entry) return;
    SettleSounds();
    if (entry->Fade.Active) CancelFade(entry->Source, &entry->Fade);
    alSourcei(entry->Source, AL_LOOPING, (flags & SOUND_PLAY_LOOPING) ? AL_TRUE : AL_FALSE);
    if (SourceState(entry->Source) != AL_PLAYING) alSourcePlay(entry->Source);
}

// A pause after a ramp down (a cut would click), so that the next play goes on from here.
void SoundStop(SoundSlot slot) {
    SettleSounds();
    SoundSlotEntry* entry = FilledSlot(slot);
    if (entry && Audible(*entry)) BeginFade(entry->Source, &entry->Fade);
}

// The game's space is left-handed and OpenAL's right-handed: z changes sign.
void SoundSetPosition(SoundSlot slot, float x, float y, float z) {
    SoundSlotEntry* entry = FilledSlot(slot);
    if (entry && entry->Placed) alSource3f(entry->Source, AL_POSITION, x, y, -z);
}

void PlayMenuSound(SoundSlot slot) {
    SoundSetCurrentPosition(slot, 0);
    SoundPlay(slot, 0);
}

bool SoundIsPlaying(SoundSlot slot) {
    SettleSounds();
    SoundSlotEntry* entry = FilledSlot(slot);
    return entry && Audible(*entry);
}

uint32_t GetSoundBuffer(SoundSlot slot) {
    SoundSlotEntry* entry = FilledSlot(slot);
    return entry ? entry->Buffer : 0;
}

uint32_t GetSound3D(SoundSlot slot) {
    SoundSlotEntry* entry = FilledSlot(slot);
    return entry && entry->Placed ? entry->Source : 0;
}

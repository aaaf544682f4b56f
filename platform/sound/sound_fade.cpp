// The stop ramp. OpenAL Soft moves a playing source's gain to a new value as a linear ramp
// over one mixing period, so a gain of 0 is a fade-out; the source is paused only once the
// output clock has passed two periods (the one being mixed when the gain was set, and the
// ramp), checked on the next sound call, so the game's thread never waits for it.
#include "platform/sound/sound_fade.h"

#include <AL/alext.h>

#include <chrono>
#include <thread>

static LPALCGETINTEGER64VSOFT GetInteger64 = nullptr;
static ALCdevice* ClockDevice = nullptr;
static int64_t FadeSpanNs = 0;

static const int64_t NS_PER_SECOND = 1000000000;
static const int64_t FADE_MARGIN_NS = 2000000;

void StartFadeClock(ALCdevice* device) {
    StopFadeClock();
    if (!alcIsExtensionPresent(device, "ALC_SOFT_device_clock")) return;
    GetInteger64 =
        reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    ALCint refresh = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    if (!GetInteger64 || refresh <= 0) {
        GetInteger64 = nullptr;
        return;
    }
    ClockDevice = device;
    FadeSpanNs = 2 * NS_PER_SECOND / refresh + FADE_MARGIN_NS;
}

void StopFadeClock() {
    GetInteger64 = nullptr;
    ClockDevice = nullptr;
    FadeSpanNs = 0;
}

static int64_t OutputClock() {
    ALCint64SOFT clock = 0;
    if (GetInteger64) GetInteger64(ClockDevice, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
}

void BeginFade(ALuint source, SoundFade* fade) {
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    alSourcef(source, AL_GAIN, 0.0f);
    *fade = SoundFade{true, OutputClock() + FadeSpanNs, offset};
}

bool FadeDone(const SoundFade& fade) {
    return !GetInteger64 || OutputClock() >= fade.DoneAt;
}

void WaitForFade(const SoundFade& fade) {
    for (int waited = 0; waited < 100 && fade.Active && !FadeDone(fade); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void EndFade(ALuint source, SoundFade* fade) {
    alSourcePause(source);
    alSourcei(source, AL_SAMPLE_OFFSET, fade->StopOffset);
    alSourcef(source, AL_GAIN, 1.0f);
    alGetError();  // an offset the source cannot take is left
    *fade = SoundFade{};
}

void CancelFade(ALuint source, SoundFade* fade) {
    alSourcef(source, AL_GAIN, 1.0f);
    *fade = SoundFade{};
}

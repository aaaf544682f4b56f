// Stopping a source without a click: its gain ramps to 0 before it pauses.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>

// A source being stopped: silent once the output has mixed past DoneAt.
struct SoundFade {
    bool Active;
    int64_t DoneAt;    // output clock, nanoseconds
    ALint StopOffset;  // sample offset at the stop, where the next play goes on
};

// Reads the output's clock and mixing period; without the clock a stop is immediate.
void StartFadeClock(ALCdevice* device);
void StopFadeClock();
// Sets the gain to 0, which the output ramps down over its next mixing period.
void BeginFade(ALuint source, SoundFade* fade);
bool FadeDone(const SoundFade& fade);
// Waits until an active fade is done, for a tenth of a second at most.
void WaitForFade(const SoundFade& fade);
// Pauses the source at its stop offset with its gain back; a one-shot that ended meanwhile
// keeps the offset for its next play.
void EndFade(ALuint source, SoundFade* fade);
// Played again while fading: it plays on at full gain.
void CancelFade(ALuint source, SoundFade* fade);

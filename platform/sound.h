// Sound: six slots of in-memory WAV buffers, two of them placed in 3D.
#pragma once
#include <cstdint>

struct SDL_Window;

constexpr int32_t SOUND_SLOT_COUNT = 6;
using SoundSlot = int32_t;
enum : int32_t { SOUND_PLAIN = 0, SOUND_3D = 1 };
enum : uint32_t { SOUND_PLAY_LOOPING = 1 };

bool StartSound(SDL_Window* window);
void StopSound();
bool LoadSound(int32_t kind, const char* path, SoundSlot slot);

// Slot operations; each does nothing on an empty slot.
void SoundSetCurrentPosition(SoundSlot slot, uint32_t position);
void SoundPlay(SoundSlot slot, uint32_t flags);
void SoundStop(SoundSlot slot);
void SoundSetPosition(SoundSlot slot, float x, float y, float z);
void PlayMenuSound(SoundSlot slot);

// Whether the slot's sound is playing now; false for an empty slot.
bool SoundIsPlaying(SoundSlot slot);

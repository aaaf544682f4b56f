// Sound: six slots of in-memory WAV buffers, two of them placed in 3D.
#pragma once
#include <cstdint>

struct SDL_Window;

constexpr int32_t SOUND_SLOT_COUNT = 6;
using SoundSlot = int32_t;
enum : int32_t { SOUND_PLAIN = 0, SOUND_3D = 1 };
enum : uint32_t { SOUND_PLAY_LOOPING = 1 };

// Opens the default output. Without one the game goes on silent: true, every slot stays
// empty and one line on standard error says so.
bool StartSound(SDL_Window* window);
// Releases every slot, then the output.
void StopSound();
// Loads a WAV file into the slot, releasing what it held (a one-shot still playing there is
// left to finish first); false leaves the slot empty.
bool LoadSound(int32_t kind, const char* path, SoundSlot slot);

// Slot operations; each does nothing on an empty slot.
void SoundSetCurrentPosition(SoundSlot slot, uint32_t position);  // byte offset; 0 rewinds
void SoundPlay(SoundSlot slot, uint32_t flags);  // from the current position; a playing sound plays on
void SoundStop(SoundSlot slot);                  // the position stays where it is
void SoundSetPosition(SoundSlot slot, float x, float y, float z);  // 3D slots only, left-handed
void PlayMenuSound(SoundSlot slot);              // rewind, then play once

// Whether the slot's sound is playing now; false for an empty slot.
bool SoundIsPlaying(SoundSlot slot);

// The slot's OpenAL buffer, and its source when the slot holds a 3D sound; 0 for nothing.
uint32_t GetSoundBuffer(SoundSlot slot);
uint32_t GetSound3D(SoundSlot slot);

// Placeholder until the sound service lands: every slot empty.
#include "platform/sound.h"

bool StartSound(SDL_Window*) { return true; }
void StopSound() {}
bool LoadSound(int32_t, const char*, SoundSlot) { return false; }
void SoundSetCurrentPosition(SoundSlot, uint32_t) {}
void SoundPlay(SoundSlot, uint32_t) {}
void SoundStop(SoundSlot) {}
void SoundSetPosition(SoundSlot, float, float, float) {}
void PlayMenuSound(SoundSlot) {}
bool SoundIsPlaying(SoundSlot) { return false; }

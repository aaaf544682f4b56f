// The calls the front-end scenes make on the sound service, written to the log instead of
// played, so a test sees every sound of a frame in order.
#include "platform/sound/sound.h"
#include "tests/frontend/sound_record.h"

// Every menu sound is plain; any other kind shows in the entry.
bool LoadSound(int32_t kind, const char* path, SoundSlot slot) {
    const std::string other = kind == SOUND_PLAIN ? "" : " kind " + std::to_string(kind);
    SoundLog.push_back("load " + std::to_string(slot) + " " + path + other);
    return true;
}

void SoundPlay(SoundSlot slot, uint32_t flags) {
    SoundLog.push_back("play " + std::to_string(slot) + (flags & SOUND_PLAY_LOOPING ? " loop" : ""));
}

void SoundStop(SoundSlot slot) { SoundLog.push_back("stop " + std::to_string(slot)); }

void PlayMenuSound(SoundSlot slot) { SoundLog.push_back("menu " + std::to_string(slot)); }

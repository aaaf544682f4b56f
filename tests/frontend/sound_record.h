// The sound service as the scenes see it, replaced by a log of what they asked for:
// "load 2 Data/Sound/title.wav" (with " kind 1" for a 3D one), "play 2 loop", "stop 2", "menu 3".
#pragma once
#include <string>
#include <vector>

inline std::vector<std::string> SoundLog;

// The log's entries since the given count, for the sounds of one frame.
inline std::vector<std::string> SoundsSince(size_t count) {
    return std::vector<std::string>(SoundLog.begin() + long(count), SoundLog.end());
}

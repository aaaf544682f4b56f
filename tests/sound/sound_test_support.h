// What the sound tests share: a recorder in place of the message box and fixture files.
#pragma once
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/sound/wave_fixture.h"
#include "tests/support/message_recorder.h"

// Writes the bytes to a file of this process and gives its path.
inline std::string SoundFixture(const std::string& name, const Bytes& bytes) {
    std::string path = TempPath(name);
    if (!WriteBytes(path, bytes)) return "";
    return path;
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls until the condition holds or the time is up; the output mixes in its own time.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 3000) {
    for (int waited = 0; waited < timeoutMs; waited += 5) {
        if (condition()) return true;
        SleepMs(5);
    }
    return condition();
}

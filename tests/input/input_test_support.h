// Shared by the input tests: a temporary working directory and a scripted device.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>
#include <string>

#include "platform/input/input.h"
#include "platform/input/device.h"
#include "platform/timer.h"
#include "tests/support/temp_folder.h"

// Each test runs in a fresh working directory, where "Config.ini" is looked for.
class TempDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        Directory = MakeTempFolder("marrowgate-input-test");
        ASSERT_FALSE(Directory.empty());
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(Directory);
    }
    void TearDown() override {
        StopInput();
        SetTimeSource(nullptr);
        std::filesystem::current_path(Previous);
        std::error_code ignored;
        std::filesystem::permissions(Directory, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Directory, ignored);
    }
    static void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::filesystem::path Directory;
    std::filesystem::path Previous;
};

// The scripted device: a key-code array, a joystick record and whether it can be read.
inline uint8_t ScriptKeys[KEY_CODE_COUNT];
inline JoystickState ScriptJoystick;
inline bool ScriptReadable = true;
inline uint32_t ScriptNow = 0;

inline bool ReadScriptKeys(uint8_t keys[KEY_CODE_COUNT]) {
    if (!ScriptReadable) return false;
    std::memcpy(keys, ScriptKeys, KEY_CODE_COUNT);
    return true;
}
inline bool ReadScriptJoystick(JoystickState* state) {
    if (!ScriptReadable) return false;
    *state = ScriptJoystick;
    return true;
}
inline uint32_t ScriptTime() { return ScriptNow; }

inline void StartScriptedInput(int32_t mode) {
    std::memset(ScriptKeys, 0, sizeof ScriptKeys);
    ScriptJoystick = {};
    ScriptReadable = true;
    ScriptNow = 0;
    SetTimeSource(ScriptTime);
    StartInputWith(InputDevice{mode, ReadScriptKeys, ReadScriptJoystick, nullptr});
}

// Puts exactly these key codes down.
inline void HoldKeys(const std::vector<int>& codes) {
    std::memset(ScriptKeys, 0, sizeof ScriptKeys);
    for (int code : codes) ScriptKeys[code] = KEY_DOWN_BIT;
}

// Driving the front-end scenes frame by frame: scripted keys, the scripted clock and the
// sounds each frame asked for.
#pragma once
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "tests/frontend/sound_record.h"
#include "tests/input/input_test_support.h"
#include "tests/support/default_keys.h"

constexpr uint32_t FRAME_MS = 16;

using Keys = std::vector<int>;
using Sounds = std::vector<std::string>;

// Puts the front end back as it is when the program starts.
inline void ResetFrontEnd() {
    TitleCursor = TITLE_START;
    SettingsRow = 0;
    ClockRow = CLOCK_GAME;
    ClockDigit = 0;
    ClockEditMode = 0;
    TutorialSelection = 0;
    MatchSettings = {};
    CurrentScene = SCENE_TITLE_INIT;
}

class SceneTest : public TempDirectoryTest {
protected:
    void SetUp() override {
        TempDirectoryTest::SetUp();
        StartScriptedInput(INPUT_KEYBOARD);
        SoundLog.clear();
    }
    void TearDown() override {
        ResetFrontEnd();
        TempDirectoryTest::TearDown();
    }
    // Runs one frame of the scene with exactly these keys down, a frame's time after the last,
    // and gives the sounds it asked for.
    Sounds Frame(void (*scene)(), const Keys& keys) {
        HoldKeys(keys);
        ScriptNow += FRAME_MS;
        size_t before = SoundLog.size();
        scene();
        return SoundsSince(before);
    }
    // Frames with the keys down until the given time; all their sounds.
    Sounds HoldUntil(void (*scene)(), const Keys& keys, uint32_t until) {
        size_t before = SoundLog.size();
        while (ScriptNow + FRAME_MS <= until) Frame(scene, keys);
        return SoundsSince(before);
    }
    // Lets go of every key for one frame.
    void Release(void (*scene)()) { Frame(scene, {}); }
};

// Presses between two readings, as the device's events report them: each counts once, in order.
#include <vector>

#include "input_test_support.h"

namespace {

constexpr int KEY_A = 30, KEY_S = 31;  // DECISION and CANCEL in the default "Config.ini"

// A key going down (+code) or up (-code) between two readings.
using KeyEvents = std::vector<int>;

// What SDL does between two frames: the events reach the watch in order, and the keyboard
// state shows how they left each key.
void SendKeys(const KeyEvents& events) {
    for (int event : events) {
        const int code = event > 0 ? event : -event;
        NoteKeyEvent(code, event > 0);
        ScriptKeys[code] = event > 0 ? KEY_DOWN_BIT : 0;
    }
}

// The scripted keyboard with the presses joined, as the SDL keyboard reads them.
bool ReadScriptKeysAndPresses(uint8_t keys[KEY_CODE_COUNT]) {
    if (!ReadScriptKeys(keys)) return false;
    MergeKeyPresses(keys);
    return true;
}

void StartScriptedKeyboard() {
    StartScriptedInput(INPUT_KEYBOARD);
    StartInputWith(InputDevice{INPUT_KEYBOARD, ReadScriptKeysAndPresses, nullptr, nullptr});
}

struct Frame {
    uint32_t Time;  // of the reading
    KeyEvents Events;  // before it
    ButtonMask Pressed;
    ButtonMask Repeat;
};

struct PressCase {
    const char* Name;
    std::vector<Frame> Frames;
};

const PressCase PRESS_CASES[] = {
    {"a tap inside one frame",
     {{17, {KEY_A, -KEY_A}, BUTTON_DECISION, BUTTON_DECISION}, {34, {}, 0, 0}}},
    {"two taps of one key inside one frame gap: the second after a reading without it",
     {{17, {DIK_DOWN, -DIK_DOWN, DIK_DOWN, -DIK_DOWN}, BUTTON_DOWN, BUTTON_DOWN},
      {34, {}, 0, 0},
      {51, {}, BUTTON_DOWN, BUTTON_DOWN},
      {68, {}, 0, 0}}},
    {"RIGHT then LEFT inside one frame gap: one direction in each reading",
     {{220, {DIK_RIGHT, -DIK_RIGHT, DIK_LEFT, -DIK_LEFT}, BUTTON_RIGHT, BUTTON_RIGHT},
      {440, {}, BUTTON_LEFT, BUTTON_LEFT},
      {660, {}, 0, 0}}},
    {"a tap of RIGHT, then LEFT held: RIGHT alone first",
     {{220, {DIK_RIGHT, -DIK_RIGHT, DIK_LEFT}, BUTTON_RIGHT, BUTTON_RIGHT},
      {440, {}, BUTTON_LEFT, BUTTON_LEFT},
      {660, {-DIK_LEFT}, 0, 0}}},
    {"a tap, then a key held, in one frame gap: the held key's delay starts after the tap",
     {{0, {}, 0, 0},
      {100, {DIK_RIGHT, -DIK_RIGHT, DIK_DOWN}, BUTTON_RIGHT, BUTTON_RIGHT},
      {200, {}, BUTTON_DOWN, BUTTON_DOWN},
      {300, {}, 0, 0},
      {400, {-DIK_DOWN}, 0, 0}}},
    {"one key let go and another held between two slow readings: the delay starts again",
     {{0, {}, 0, 0},
      {120, {DIK_RIGHT}, BUTTON_RIGHT, BUTTON_RIGHT},
      {240, {-DIK_RIGHT, DIK_DOWN}, BUTTON_DOWN, BUTTON_DOWN},
      {360, {}, 0, 0},
      {480, {-DIK_DOWN}, 0, 0}}},
    {"a tap across a 300 ms frame counts once",
     {{300, {}, 0, 0}, {600, {DIK_RIGHT, -DIK_RIGHT}, BUTTON_RIGHT, BUTTON_RIGHT}, {900, {}, 0, 0}}},
    {"a hold through several frames: one press, then the repeat from 300 ms",
     {{0, {}, 0, 0},
      {100, {DIK_RIGHT}, BUTTON_RIGHT, BUTTON_RIGHT},
      {200, {}, 0, 0},
      {299, {}, 0, 0},
      {300, {}, 0, BUTTON_RIGHT},
      {400, {}, 0, BUTTON_RIGHT},
      {500, {-DIK_RIGHT}, 0, 0}}},
    {"keys pressed together and held stay together",
     {{17, {KEY_A, DIK_DOWN}, BUTTON_DECISION | BUTTON_DOWN, BUTTON_DECISION | BUTTON_DOWN},
      {34, {-KEY_A, -DIK_DOWN}, 0, 0}}},
    {"a tap while another key is held: the held key stays, the tap comes alone",
     {{17, {KEY_S}, BUTTON_CANCEL, BUTTON_CANCEL},
      {34, {DIK_UP, -DIK_UP}, BUTTON_UP, BUTTON_UP},
      {51, {}, 0, 0},
      {68, {-KEY_S}, 0, 0}}},
    {"a key held across a tap of itself before the reading: one press, held",
     {{17, {KEY_A, -KEY_A, KEY_A}, BUTTON_DECISION, BUTTON_DECISION},
      {34, {}, 0, 0},
      {51, {}, BUTTON_DECISION, BUTTON_DECISION},
      {68, {}, 0, 0},
      {85, {-KEY_A}, 0, 0}}},
};

class InputPresses : public TempDirectoryTest {};

TEST_F(InputPresses, EveryPressCountsOnceInOrder) {
    for (const PressCase& test : PRESS_CASES) {
        StartScriptedKeyboard();
        for (size_t i = 0; i < test.Frames.size(); ++i) {
            const Frame& frame = test.Frames[i];
            SendKeys(frame.Events);
            ScriptNow = frame.Time;
            PollInput();
            const ButtonMask repeat = GetRepeatButtons();
            EXPECT_EQ(GetButtonState().Pressed, frame.Pressed) << test.Name << ", reading " << i;
            EXPECT_EQ(repeat, frame.Repeat) << test.Name << ", reading " << i;
        }
        StopInput();
    }
}

// A press seen only as events (SDL_PushEvent moves no keyboard state): held until released.
TEST_F(InputPresses, APressSeenOnlyAsEventsIsHeldUntilItsRelease) {
    StartScriptedKeyboard();
    NoteKeyEvent(KEY_A, true);
    const ButtonMask held[] = {BUTTON_DECISION, BUTTON_DECISION, BUTTON_DECISION};
    for (ButtonMask expected : held) {
        PollInput();
        EXPECT_EQ(GetButtonState().Held, expected);
    }
    NoteKeyEvent(KEY_A, false);
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
}

// Counts the readings in which each direction is newly pressed, until nothing is left.
std::vector<ButtonMask> DrainPresses() {
    std::vector<ButtonMask> presses;
    for (int reading = 0; reading < 40; ++reading) {
        PollInput();
        if (GetButtonState().Pressed) presses.push_back(GetButtonState().Pressed);
    }
    return presses;
}

TEST_F(InputPresses, MoreThanEightTapsBetweenReadingsDropTheOldest) {
    StartScriptedKeyboard();
    const int keys[] = {KEY_A, KEY_S, DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, 32, 16, 17, 18};
    for (int key : keys) SendKeys({key, -key});
    const std::vector<ButtonMask> expected = {BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT,
                                              BUTTON_HELP1, BUTTON_HELP2, BUTTON_HELP3, BUTTON_HELP4};
    EXPECT_EQ(DrainPresses(), expected);
}

TEST_F(InputPresses, AnUnreadableDeviceForgetsThePressesSeenBefore) {
    StartScriptedKeyboard();
    SendKeys({KEY_A, -KEY_A, KEY_S, -KEY_S});
    ScriptReadable = false;
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
    ScriptReadable = true;
    EXPECT_TRUE(DrainPresses().empty());
}

// A key the key table does not know (code 0) is no press and holds back none.
TEST_F(InputPresses, UnknownKeysAreNoPress) {
    StartScriptedKeyboard();
    NoteKeyEvent(0, true);
    NoteKeyEvent(0, false);
    SendKeys({KEY_A, -KEY_A});
    PollInput();
    EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION);
}

TEST_F(InputPresses, JoystickButtonTapsBetweenReadingsEachCount) {
    StartScriptedInput(INPUT_JOYSTICK);
    // Button 3 is DECISION, button 2 CANCEL; two taps of 3 and one of 2 before one reading.
    const struct { int Button; bool Down; } events[] = {
        {3, true}, {3, false}, {3, true}, {3, false}, {2, true}, {2, false}, {10, true}, {-1, true},
    };
    for (const auto& event : events) NoteJoystickButtonEvent(event.Button, event.Down);
    const std::vector<ButtonMask> expected = {BUTTON_DECISION, BUTTON_DECISION, BUTTON_CANCEL};
    EXPECT_EQ(DrainPresses(), expected);
}

}  // namespace

// The readers, the edge and the repeat rules, driven by a scripted device.
#include <vector>

#include "input_test_support.h"

namespace {

// Runs the input service on a scripted device instead of real hardware. A test starts a mode, sets
// the keys, joystick, clock or readability through the Script variables, calls PollInput, and then
// looks at GetButtonState and GetRepeatButtons. The script must be set before the poll, since the
// poll takes its picture of the device then. State carries over from poll to poll, so the order of
// the frames in a table is part of the test.
constexpr int KEY_A = 30, KEY_S = 31;

class InputLogic : public TempDirectoryTest {};

// The keys held at one poll and the masks that must come out of it.
struct EdgeFrame {
    std::vector<int> Keys;
    ButtonMask Pressed;
    ButtonMask Held;
};

TEST_F(InputLogic, PressedIsHeldNowAndNotAtThePollBefore) {
    StartScriptedInput(INPUT_KEYBOARD);
    // In the fourth frame both buttons are held and A was held before, so only the newly added S
    // counts as pressed, which gives CANCEL.
    const std::vector<EdgeFrame> frames = {
        {{}, 0, 0},
        {{KEY_A}, BUTTON_DECISION, BUTTON_DECISION},
        {{KEY_A}, 0, BUTTON_DECISION},
        {{KEY_A, KEY_S}, BUTTON_CANCEL, BUTTON_DECISION | BUTTON_CANCEL},
        {{KEY_S}, 0, BUTTON_CANCEL},                       // releasing A reports nothing new
        {{KEY_A, KEY_S}, BUTTON_DECISION, BUTTON_DECISION | BUTTON_CANCEL},
        {{}, 0, 0},
        {{DIK_UP, DIK_LEFT}, BUTTON_UP | BUTTON_LEFT, BUTTON_UP | BUTTON_LEFT},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        HoldKeys(frames[i].Keys);
        // Must be taken before the poll, which replaces the held mask.
        ButtonMask before = GetButtonState().Held;
        PollInput();
        ButtonState state = GetButtonState();
        EXPECT_EQ(state.Pressed, frames[i].Pressed) << "frame " << i;
        EXPECT_EQ(state.Held, frames[i].Held) << "frame " << i;
        EXPECT_EQ(state.Pressed, state.Held & ~before) << "frame " << i;
        // PreviousHeld already equals Held once the poll is done, so Pressed cannot be worked out
        // again from the returned state.
        EXPECT_EQ(state.PreviousHeld, state.Held) << "frame " << i;  // the next poll's "before"
    }
}

TEST_F(InputLogic, KeyboardReadsCursorKeysAndTheTenConfiguredKeys) {
    StartScriptedInput(INPUT_KEYBOARD);
    // The last three codes are neither cursor keys nor configured, so they must give no button.
    const struct { int Code; ButtonMask Button; } keys[] = {
        {DIK_UP, BUTTON_UP}, {DIK_DOWN, BUTTON_DOWN}, {DIK_LEFT, BUTTON_LEFT},
        {DIK_RIGHT, BUTTON_RIGHT}, {30, BUTTON_DECISION}, {31, BUTTON_CANCEL}, {32, BUTTON_HELP1},
        {16, BUTTON_HELP2}, {17, BUTTON_HELP3}, {18, BUTTON_HELP4}, {2, BUTTON_HELP5},
        {3, BUTTON_HELP6}, {4, BUTTON_HELP7}, {28, BUTTON_UNDECIDED},
        {29, 0}, {0, 0}, {255, 0},
    };
    for (const auto& key : keys) {
        HoldKeys({key.Code});
        PollInput();
        EXPECT_EQ(GetButtonState().Held, key.Button) << "key code " << key.Code;
    }
    // Only bit 7 of a key's byte means down.
    HoldKeys({});
    // 0x7F sets all bits except bit 7.
    ScriptKeys[KEY_A] = 0x7F;
    PollInput();
    EXPECT_EQ(GetButtonState().Held, 0);
}

TEST_F(InputLogic, KeyboardCodesOutsideTheArrayAreNeverDown) {
    StartScriptedInput(INPUT_KEYBOARD);
    // With each key in the array down, a code that was wrapped or clamped into it would report a
    // press. 256 is the first code past the end.
    std::memset(ScriptKeys, KEY_DOWN_BIT, sizeof ScriptKeys);
    const int32_t outside[] = {256, -1, 1000000, INT32_MIN, INT32_MAX};
    for (int32_t code : outside) {
        // The map is changed after the start, so the poll must look the code up anew.
        ButtonMap[0] = code;
        PollInput();
        EXPECT_EQ(GetButtonState().Held & BUTTON_DECISION, 0) << code;
        // CANCEL keeps its valid code, so one bad entry must not disable the others.
        EXPECT_NE(GetButtonState().Held & BUTTON_CANCEL, 0) << code;
    }
}

// The clock, the keys held at that time and the buttons GetRepeatButtons must give.
struct RepeatFrame {
    uint32_t Time;
    std::vector<int> Keys;
    ButtonMask Repeat;
};

// Feeds the frames to the running service without starting it anew, so a test can go on from the
// state the last frame leaves.
void RunRepeatFrames(const std::vector<RepeatFrame>& frames) {
    for (const RepeatFrame& frame : frames) {
        ScriptNow = frame.Time;
        HoldKeys(frame.Keys);
        PollInput();
        EXPECT_EQ(GetRepeatButtons(), frame.Repeat) << "at " << frame.Time;
    }
}

TEST_F(InputLogic, RepeatGivesTheFirstFrameThenNothingUntil300MsThenEveryFrame) {
    StartScriptedInput(INPUT_KEYBOARD);
    // The delay counts from the last frame with nothing held, not from the press: 1299 - 1000 is
    // 299 and gives nothing, 1300 - 1000 is 300 and repeats. After the empty frame at 1332 the
    // next repeat comes at 1632.
    RunRepeatFrames({
        {1000, {}, 0},
        {1016, {DIK_DOWN}, BUTTON_DOWN},
        {1032, {DIK_DOWN}, 0},
        {1299, {DIK_DOWN}, 0},
        {1300, {DIK_DOWN}, BUTTON_DOWN},  // 300 ms after the last frame with nothing held
        {1316, {DIK_DOWN}, BUTTON_DOWN},
        {1332, {}, 0},
        {1348, {DIK_DOWN}, BUTTON_DOWN},  // a new hold starts a new delay
        {1364, {DIK_DOWN}, 0},
        {1632, {DIK_DOWN}, BUTTON_DOWN},
    });
}

TEST_F(InputLogic, SecondButtonDoesNotRestartTheDelay) {
    StartScriptedInput(INPUT_KEYBOARD);
    // The count runs from 2000 although the second button came at 2100, so at 2300 both repeat
    // together.
    RunRepeatFrames({
        {2000, {}, 0},
        {2010, {DIK_DOWN}, BUTTON_DOWN},
        {2100, {DIK_DOWN, DIK_RIGHT}, BUTTON_RIGHT},  // its press only
        {2200, {DIK_DOWN, DIK_RIGHT}, 0},
        {2300, {DIK_DOWN, DIK_RIGHT}, BUTTON_DOWN | BUTTON_RIGHT},
        {2310, {DIK_RIGHT}, BUTTON_RIGHT},  // releasing one keeps the other repeating
    });
}

TEST_F(InputLogic, RepeatDelayIsAnUnsigned32BitDifference) {
    StartScriptedInput(INPUT_KEYBOARD);
    // 0x10 - 0xFFFFFF00 wraps to 0x110, which is 272, and 0x2C gives 0x12C, which is 300. A signed
    // or wider difference would go wrong here.
    RunRepeatFrames({
        {0xFFFFFF00u, {}, 0},
        {0xFFFFFF10u, {DIK_UP}, BUTTON_UP},
        {0x00000010u, {DIK_UP}, 0},          // 272 ms later, across the wrap
        {0x0000002Cu, {DIK_UP}, BUTTON_UP},  // 300 ms
    });
}

TEST_F(InputLogic, HoldAcrossASceneChangeIsNotPressedAgainButRepeats) {
    StartScriptedInput(INPUT_KEYBOARD);
    RunRepeatFrames({{500, {}, 0}, {510, {KEY_A}, BUTTON_DECISION}, {700, {KEY_A}, 0}});
    // The next scene polls the same service: no new press, the repeat goes on.
    ScriptNow = 800;
    // KEY_A is still down from the last frame. 800 - 500 reaches the 300 ms, so the hold repeats
    // without a new press.
    PollInput();
    EXPECT_EQ(GetButtonState().Pressed, 0);
    EXPECT_EQ(GetRepeatButtons(), BUTTON_DECISION);
}

// The position of both axes and the directions it must turn into.
struct AxisCase {
    int32_t X, Y;
    ButtonMask Held;
};

TEST_F(InputLogic, JoystickAxesTurnIntoDirectionsAtThreshold) {
    StartScriptedInput(INPUT_JOYSTICK);
    // The threshold of 500 is included on both sides, negative y is up, and the axes are judged
    // separately, so diagonals give two bits.
    const AxisCase cases[] = {
        {0, -500, BUTTON_UP}, {0, -499, 0}, {0, 499, 0}, {0, 500, BUTTON_DOWN},
        {-500, 0, BUTTON_LEFT}, {-499, 0, 0}, {499, 0, 0}, {500, 0, BUTTON_RIGHT},
        {-1000, -1000, BUTTON_UP | BUTTON_LEFT}, {1000, 1000, BUTTON_DOWN | BUTTON_RIGHT},
        {700, -600, BUTTON_UP | BUTTON_RIGHT}, {0, 0, 0},
    };
    for (const AxisCase& axis : cases) {
        ScriptJoystick.X = axis.X;
        ScriptJoystick.Y = axis.Y;
        PollInput();
        EXPECT_EQ(GetButtonState().Held, axis.Held) << axis.X << ", " << axis.Y;
    }
}

TEST_F(InputLogic, JoystickButtonsAddTheirConfiguredMasks) {
    StartScriptedInput(INPUT_JOYSTICK);
    // Indexed by joystick button, following the default file: button 3 has the value 16, which is
    // DECISION.
    const ButtonMask defaults[JOYSTICK_BUTTON_COUNT] = {
        BUTTON_HELP1, BUTTON_HELP2, BUTTON_CANCEL, BUTTON_DECISION, BUTTON_HELP3,
        BUTTON_HELP5, BUTTON_HELP4, BUTTON_HELP6, BUTTON_HELP7, BUTTON_UNDECIDED,
    };
    for (int button = 0; button < JOYSTICK_BUTTON_COUNT; ++button) {
        // Clears the button of the previous round and centres the axes, so one mask remains.
        ScriptJoystick = {};
        ScriptJoystick.Buttons[button] = 1;
        PollInput();
        EXPECT_EQ(GetButtonState().Held, defaults[button]) << "button " << button;
    }
    // The configured value is the mask itself: 48 is 16 + 32 and sets two buttons, and 0x12345
    // loses its upper bits and leaves 0x2345.
    const struct { int32_t Value; ButtonMask Held; } masks[] = {
        {48, BUTTON_DECISION | BUTTON_CANCEL},
        {0, 0},
        {0x12345, 0x2345},             // only the low 16 bits count
        {0xC000, 0xC000},              // bits no key can set
        {-1, 0xFFFF},
        {BUTTON_LEFT, BUTTON_LEFT},    // directions too
    };
    for (const auto& mask : masks) {
        ButtonMap[3] = mask.Value;
        ScriptJoystick = {};
        // A pressed button is 1 in the test before and 0x80 here; both count as down.
        ScriptJoystick.Buttons[3] = 0x80;
        PollInput();
        EXPECT_EQ(GetButtonState().Held, mask.Held) << mask.Value;
    }
}

TEST_F(InputLogic, TwoJoystickButtonsOnOneBit) {
    StartScriptedInput(INPUT_JOYSTICK);
    // Presses are found on the combined mask, not per joystick button, so the second button on the
    // same bit gives no new press while the first is held.
    ButtonMap[0] = BUTTON_DECISION;
    ButtonMap[1] = BUTTON_DECISION;
    const struct { uint8_t B0, B1; ButtonMask Pressed, Held; } frames[] = {
        {1, 0, BUTTON_DECISION, BUTTON_DECISION},
        {1, 1, 0, BUTTON_DECISION},
        {0, 1, 0, BUTTON_DECISION},  // releasing one keeps the bit, no new press
        {0, 0, 0, 0},
        {0, 1, BUTTON_DECISION, BUTTON_DECISION},
    };
    for (const auto& frame : frames) {
        ScriptJoystick.Buttons[0] = frame.B0;
        ScriptJoystick.Buttons[1] = frame.B1;
        PollInput();
        EXPECT_EQ(GetButtonState().Pressed, frame.Pressed);
        EXPECT_EQ(GetButtonState().Held, frame.Held);
    }
}

TEST_F(InputLogic, UnreadableDeviceHoldsNothingAndHeldButtonsArePressedOnReturn) {
    for (int32_t mode : {INPUT_KEYBOARD, INPUT_JOYSTICK}) {
        StartScriptedInput(mode);
        // The key and joystick button 3 both mean DECISION by default, so one script serves both
        // modes.
        HoldKeys({KEY_A});
        ScriptJoystick.Buttons[3] = 1;
        ScriptNow = 100;
        PollInput();
        EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION);
        EXPECT_EQ(GetRepeatButtons(), BUTTON_DECISION);

        ScriptReadable = false;  // the window went to the background
        ScriptNow = 500;
        // An unreadable device counts as nothing held, and that clears the mask the next poll
        // compares with.
        PollInput();
        EXPECT_EQ(GetButtonState().Held, 0);
        EXPECT_EQ(GetButtonState().Pressed, 0);
        EXPECT_EQ(GetRepeatButtons(), 0);

        ScriptReadable = true;   // back in front with the button still down
        ScriptNow = 600;
        PollInput();
        // The button was never released, but the poll at 500 saw nothing held, so it counts as a
        // new press.
        EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION) << "mode " << mode;
        EXPECT_EQ(GetButtonState().Held, BUTTON_DECISION);
        EXPECT_EQ(GetRepeatButtons(), BUTTON_DECISION);
        ScriptNow = 700;
        PollInput();
        // 700 - 500 is only 200 ms, although the button first went down at 100.
        EXPECT_EQ(GetRepeatButtons(), 0);  // the delay starts again from the background
        // Ends this mode before the loop starts the other one.
        StopInput();
    }
}

TEST_F(InputLogic, StartClearsTheStateAndStopEndsTheReading) {
    StartScriptedInput(INPUT_KEYBOARD);
    HoldKeys({KEY_A});
    PollInput();
    StopInput();
    PollInput();  // no device: nothing is read, nothing new is pressed
    EXPECT_EQ(GetButtonState().Pressed, 0);
    StartScriptedInput(INPUT_KEYBOARD);
    // Read before any poll, so the state comes from the start alone.
    ButtonState state = GetButtonState();
    // The combined masks are 0 only if each of the three is.
    EXPECT_EQ(state.Pressed | state.Held | state.PreviousHeld, 0);
}

}  // namespace

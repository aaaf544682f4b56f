// The extra keys on a scripted keyboard: new presses per reading, the toggles, and a button
// that "Config.ini" puts on an extra's key winning that key.
#include "input_test_support.h"
#include "platform/input/extra_keys.h"

namespace {

constexpr int KEY_F1 = 0x3B, KEY_F2 = 0x3C, KEY_F3 = 0x3D, KEY_F4 = 0x3E, KEY_F5 = 0x3F;
constexpr int KEY_TAB = 0x0F, KEY_H = 0x23, KEY_BACKSPACE = 0x0E, KEY_A = 30;

class ExtraKeys : public TempDirectoryTest {
protected:
    // The extras newly pressed at one reading with exactly these keys down, one bit each.
    static uint32_t Read(const std::vector<int>& keys) {
        HoldKeys(keys);
        PollInput();
        uint32_t pressed = 0;
        for (int32_t extra = 0; extra < EXTRA_KEY_COUNT; ++extra)
            if (ExtraKeyPressed(extra)) pressed |= 1u << extra;
        return pressed;
    }
    // A keyboard section with DECISION and CANCEL on the given codes, the rest as by default.
    void WriteKeyboardConfig(int decision, int cancel) {
        WriteFile("Config.ini", "[KeyBoard]\nDECISION=" + std::to_string(decision) + "\nCANCEL=" +
                                    std::to_string(cancel) +
                                    "\nHELP1=32\nHELP2=16\nHELP3=17\nHELP4=18\nHELP5=2\nHELP6=3\nHELP7=4\n"
                                    "UNDECIDED=28\n");
    }
};

struct ExtraCase {
    int Key;
    int32_t Extra;
};

TEST_F(ExtraKeys, EachKeyPressesItsExtraOnceAndNoButton) {
    StartScriptedInput(INPUT_KEYBOARD);
    const ExtraCase cases[] = {
        {KEY_F1, EXTRA_KEYS_PANEL}, {KEY_F2, EXTRA_MOVE_LIST}, {KEY_TAB, EXTRA_MOVE_LIST},
        {KEY_F3, EXTRA_HINT},       {KEY_H, EXTRA_HINT},       {KEY_F4, EXTRA_TAKE_BACK},
        {KEY_BACKSPACE, EXTRA_TAKE_BACK}, {KEY_F5, EXTRA_SAVE},
    };
    for (const ExtraCase& c : cases) {
        EXPECT_EQ(Read({c.Key}), 1u << c.Extra) << c.Key;
        EXPECT_EQ(GetButtonState().Held, 0) << c.Key;
        EXPECT_EQ(Read({c.Key}), 0u) << "held, not pressed again: " << c.Key;
        EXPECT_EQ(Read({}), 0u);
    }
    // Both keys of one extra: one press; the second key going down while the first is
    // held is no new press.
    EXPECT_EQ(Read({KEY_F2, KEY_TAB}), 1u << EXTRA_MOVE_LIST);
    EXPECT_EQ(Read({KEY_F2}), 0u);
    EXPECT_EQ(Read({KEY_F2, KEY_TAB}), 0u);
    // The buttons read as before beside an extra.
    EXPECT_EQ(Read({KEY_A, KEY_F3}), 1u << EXTRA_HINT);
    EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION);
}

TEST_F(ExtraKeys, EveryNewPressSwitchesTheToggleAndAnUnreadableDeviceLetsGo) {
    StartScriptedInput(INPUT_KEYBOARD);
    EXPECT_FALSE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL));
    Read({KEY_F1});
    EXPECT_TRUE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL));
    Read({KEY_F1});
    EXPECT_TRUE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL)) << "held is no new press";
    ScriptReadable = false;  // the window lost the input focus
    EXPECT_EQ(Read({KEY_F1}), 0u);
    ScriptReadable = true;
    EXPECT_EQ(Read({KEY_F1}), 1u << EXTRA_KEYS_PANEL) << "down again once it can be read";
    EXPECT_FALSE(ExtraKeyToggledOn(EXTRA_KEYS_PANEL));
    EXPECT_FALSE(ExtraKeyToggledOn(EXTRA_MOVE_LIST));
}

struct MappedCase {
    int Decision, Cancel;    // the keys "Config.ini" gives DECISION and CANCEL
    int32_t Extra;
    uint8_t Codes[2];        // the extra's keys as they work then
};

// A button on an extra's key wins it; the extra keeps its other key, or none.
TEST_F(ExtraKeys, AButtonMappedToAnExtrasKeyWinsIt) {
    const MappedCase cases[] = {
        {KEY_F2, 31, EXTRA_MOVE_LIST, {0, KEY_TAB}},
        {30, KEY_BACKSPACE, EXTRA_TAKE_BACK, {KEY_F4, 0}},
        {KEY_F1, 31, EXTRA_KEYS_PANEL, {0, 0}},
        {KEY_H, KEY_F3, EXTRA_HINT, {0, 0}},
        {30, 31, EXTRA_SAVE, {KEY_F5, 0}},
    };
    for (const MappedCase& c : cases) {
        WriteKeyboardConfig(c.Decision, c.Cancel);
        ASSERT_TRUE(StartScriptedInput(INPUT_KEYBOARD));
        EXPECT_EQ(ExtraKeyCode(c.Extra, 0), c.Codes[0]) << c.Decision << " " << c.Cancel;
        EXPECT_EQ(ExtraKeyCode(c.Extra, 1), c.Codes[1]) << c.Decision << " " << c.Cancel;
        EXPECT_EQ(Read({c.Decision}), 0u) << c.Decision;
        EXPECT_EQ(GetButtonState().Pressed, BUTTON_DECISION) << c.Decision;
        EXPECT_EQ(Read({c.Cancel}), 0u) << c.Cancel;
        EXPECT_EQ(GetButtonState().Pressed, BUTTON_CANCEL) << c.Cancel;
        for (uint8_t code : c.Codes)
            if (code != 0) {
                EXPECT_EQ(Read({code}), 1u << c.Extra) << int(code);
                EXPECT_EQ(GetButtonState().Held, 0) << int(code);
            }
        Read({});
        StopScriptedInput();
    }
}

// A controller's map holds button masks, not keys: 60 there is no claim on F2, and with a
// controller the extras come from the keyboard.
TEST_F(ExtraKeys, ControllerMasksClaimNoKeys) {
    WriteFile("Config.ini", std::string(13, '\n') + "BUTTON0=60\nBUTTON1=14\n");
    ASSERT_TRUE(StartScriptedInput(INPUT_JOYSTICK));
    EXPECT_EQ(ExtraKeyCode(EXTRA_MOVE_LIST, 0), KEY_F2);
    EXPECT_EQ(ExtraKeyCode(EXTRA_TAKE_BACK, 1), KEY_BACKSPACE);
    // The keyboard still gives the extras, and nothing else.
    EXPECT_EQ(Read({KEY_F2}), 1u << EXTRA_MOVE_LIST);
    EXPECT_EQ(GetButtonState().Held, 0);
    EXPECT_EQ(Read({KEY_A, KEY_BACKSPACE}), 1u << EXTRA_TAKE_BACK);
    EXPECT_EQ(GetButtonState().Held, 0);
}

}  // namespace

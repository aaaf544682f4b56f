// The keys panel's lines: the keys "Config.ini" gives the buttons now, by their names, the
// extras without the keys a button has won, and the controller's buttons in joystick mode.
#include "frontend/keys_panel.h"
#include "tests/frontend/scene_test_support.h"

namespace {

// Writes a "Config.ini", restarts the scripted input on it and compares the text of the panel's
// lines with what that mapping should give. The first test takes the input as the base fixture
// leaves it; the other two call Restart before Lines, because the lines describe the mapping in
// force when they are built.
class KeysPanel : public SceneTest {
protected:
    // The lines as "keys = meaning".
    static std::vector<std::string> Lines() {
        KeysPanelLine lines[KEYS_PANEL_LINE_COUNT];
        const int32_t count = BuildKeysPanelLines(lines);
        std::vector<std::string> texts;
        for (int32_t i = 0; i < count; ++i) texts.push_back(std::string(lines[i].Keys) + " = " + lines[i].Meaning);
        return texts;
    }
    void Restart(const std::string& config, int32_t mode) {
        // The input stops before the file changes and starts after it, so the start meets the new
        // mapping.
        StopScriptedInput();
        WriteFile("Config.ini", config);
        ASSERT_TRUE(StartScriptedInput(mode));
    }
};

TEST_F(KeysPanel, ListsTheDefaultKeysTheExtrasAndTheMouse) {
    const std::vector<std::string> expected = {
        "Arrow keys = UP DOWN LEFT RIGHT", "A = DECISION choose", "S = CANCEL back", "D = HELP1 not used", "Q = HELP2 camera, clock edit",
        "W = HELP3 board's look", "E = HELP4 pieces' look", "1 = HELP5 camera back", "2 = HELP6 animations", "3 = HELP7 resign", "Return = UNDECIDED not used",
        "F1 = keys", "F2 or Tab = move list", "F3 or H = hint", "F4 or Backspace = take back",
        "F5 = save game", "Left click = choose what is under it", "Right click = CANCEL",
        "Wheel = a clock digit up or down", "F11 or Alt+Return = full screen or window",
        "Escape = end the program",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(KeysPanel, ShowsTheMappingNowAndTheExtrasKeepOnlyWhatTheButtonsLeft) {
    // These codes collide with the extras: 59 is F1, 60 and 15 are F2 and Tab, so the keys and
    // move list lines are left with none. 35 takes H and 14 takes Backspace, leaving F3 and F4. 0
    // and 255 have no name and show as numbers.
    Restart("[KeyBoard]\nDECISION=60\nCANCEL=14\nHELP1=59\nHELP2=35\nHELP3=15\nHELP4=200\n"
            "HELP5=57\nHELP6=0\nHELP7=255\nUNDECIDED=156\n",
            INPUT_KEYBOARD);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 16u);
    const std::vector<std::string> buttons(lines.begin() + 1, lines.begin() + 16);
    const std::vector<std::string> expected = {
        "F2 = DECISION choose", "Backspace = CANCEL back", "F1 = HELP1 not used", "H = HELP2 camera, clock edit", "Tab = HELP3 board's look",
        "Up = HELP4 pieces' look", "Space = HELP5 camera back", "key code 0 = HELP6 animations", "key code 255 = HELP7 resign",
        "Keypad Enter = UNDECIDED not used",
        "none (a button has it) = keys", "none (a button has it) = move list", "F3 = hint",
        "F4 = take back", "F5 = save game",
    };
    EXPECT_EQ(buttons, expected);
}

TEST_F(KeysPanel, InJoystickModeNamesTheControllerButtonsOfEachLogicalButton) {
    // Each value is a sum of bits, one per logical button: 16 DECISION, 32 CANCEL, 64 HELP1.
    // BUTTON1=48 is 16 + 32, so controller button 1 appears on both of those lines.
    Restart(std::string(13, '\n') + "BUTTON0=64\nBUTTON1=48\nBUTTON2=32\nBUTTON3=16\nBUTTON4=0\n", INPUT_JOYSTICK);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Stick = UP DOWN LEFT RIGHT");
    EXPECT_EQ(lines[1], "button 1 3 = DECISION choose");
    EXPECT_EQ(lines[2], "button 1 2 = CANCEL back");
    EXPECT_EQ(lines[3], "button 0 = HELP1 not used");
    EXPECT_EQ(lines[4], "none = HELP2 camera, clock edit");
}

}  // namespace

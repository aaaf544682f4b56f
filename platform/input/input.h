// Input: the first joystick or the keyboard, reduced once per frame to logical buttons.
#pragma once
#include <cstdint>

struct SDL_Window;

using ButtonMask = uint16_t;
enum : ButtonMask {
    BUTTON_UP = 0x0001, BUTTON_DOWN = 0x0002, BUTTON_LEFT = 0x0004, BUTTON_RIGHT = 0x0008,
    BUTTON_DECISION = 0x0010, BUTTON_CANCEL = 0x0020,
    BUTTON_HELP1 = 0x0040, BUTTON_HELP2 = 0x0080, BUTTON_HELP3 = 0x0100, BUTTON_HELP4 = 0x0200,
    BUTTON_HELP5 = 0x0400, BUTTON_HELP6 = 0x0800, BUTTON_HELP7 = 0x1000,
    BUTTON_UNDECIDED = 0x2000,
};

struct ButtonState {
    ButtonMask Pressed;
    ButtonMask Held;
    ButtonMask PreviousHeld;
};

enum : int32_t { INPUT_KEYBOARD = 0, INPUT_JOYSTICK = 1 };
constexpr uint32_t REPEAT_DELAY_MS = 300;
constexpr int32_t AXIS_RANGE = 1000;
constexpr int32_t AXIS_THRESHOLD = 500;
constexpr int32_t BUTTON_MAP_SIZE = 10;

// Keyboard state is an array indexed by set-1 scan codes, extended keys at 0x80 and up.
constexpr int32_t KEY_CODE_COUNT = 256;
constexpr uint8_t KEY_DOWN_BIT = 0x80;
enum : uint8_t { DIK_UP = 200, DIK_LEFT = 203, DIK_RIGHT = 205, DIK_DOWN = 208 };

extern int32_t InputMode;
extern int32_t ButtonMap[BUTTON_MAP_SIZE];

bool StartInput(SDL_Window* window);
void StopInput();
void PollInput();
ButtonState GetButtonState();
ButtonMask GetRepeatButtons();

// Reads "Config.ini" in the working directory, writing the defaults when it is missing.
void LoadInputConfig();
// Writes the default "Config.ini" in the working directory, keeping the present one, if any,
// as "Config.ini.bak" (in place of an older one). False, said on standard error, on failure.
bool ResetInputConfig();

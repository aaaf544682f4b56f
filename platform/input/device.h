// The device behind the input readers: SDL in the game, a script in tests.
#pragma once
#include <cstdint>

#include "platform/input/input.h"

struct SDL_Window;

constexpr int32_t JOYSTICK_BUTTON_COUNT = 10;

// One reading of a joystick: axes 0 (X) and 1 (Y) scaled to -AXIS_RANGE..AXIS_RANGE,
// and buttons 0 to 9, non-zero while down.
struct JoystickState {
    int32_t X;
    int32_t Y;
    uint8_t Buttons[JOYSTICK_BUTTON_COUNT];
};

// A read returns false when the device cannot be read now (the window is not in front).
struct InputDevice {
    int32_t Mode;                                    // INPUT_KEYBOARD or INPUT_JOYSTICK
    bool (*ReadKeys)(uint8_t keys[KEY_CODE_COUNT]);  // keyboard mode
    bool (*ReadJoystick)(JoystickState* state);      // joystick mode
    void (*Close)();                                 // may be null
};

// Starts the service on the given device: loads "Config.ini" for its mode and clears
// the button state. StartInput calls it with the SDL device it opened.
bool StartInputWith(const InputDevice& device);

// Opens the first joystick that opens, else the keyboard, read only while the window
// has input focus. False when no device can be provided.
bool OpenSdlInputDevice(SDL_Window* window, InputDevice* device);

// Scales a raw SDL axis value (-32768..32767) linearly to -AXIS_RANGE..AXIS_RANGE.
int32_t ScaleJoystickAxis(int16_t value);

// The key code of an SDL scancode, 0 for keys the table does not know.
uint8_t KeyCodeOfScancode(int32_t scancode);
// Turns SDL's keyboard state (count entries, non-zero while down) into the key-code array.
void FillKeyCodes(const uint8_t* sdlKeys, int32_t count, uint8_t keys[KEY_CODE_COUNT]);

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

// A read gives the device's state now and returns false when the device cannot be read now
// (the window is not in front).
struct InputDevice {
    int32_t Mode;                                    // INPUT_KEYBOARD or INPUT_JOYSTICK
    bool (*ReadKeys)(uint8_t keys[KEY_CODE_COUNT]);  // keyboard mode; the extra keys in both
    bool (*ReadJoystick)(JoystickState* state);      // joystick mode
    void (*Close)();                                 // may be null
};

// A key (its key code) or joystick button (0 to 9) went down or up, in the order the device
// saw it: the readings hand such presses out one per reading, so that none is lost between
// two readings and each counts once.
void NoteKeyEvent(int32_t code, bool down);
void NoteJoystickButtonEvent(int32_t button, bool down);
// Joins the key presses to the keyboard state a device read, for its ReadKeys: the shell
// hides the screen-mode keys from that reading, taps included. The joystick's button presses
// join its reading in the service itself.
void MergeKeyPresses(uint8_t keys[KEY_CODE_COUNT]);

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
// The first SDL scancode with this key code (SDL_SCANCODE_UNKNOWN, 0, for none).
int32_t ScancodeOfKeyCode(uint8_t code);
// The key's name on the keyboard ("A", "Return", "F2"), "" for a code no key sends.
const char* KeyCodeName(int32_t code);
// Turns SDL's keyboard state (count entries, non-zero while down) into the key-code array.
void FillKeyCodes(const uint8_t* sdlKeys, int32_t count, uint8_t keys[KEY_CODE_COUNT]);

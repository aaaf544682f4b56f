// Logical buttons: one device read per poll, the newly pressed set and the repeat reading.
#include "platform/input/input.h"


#include "platform/input/device.h"
#include "platform/timer.h"

int32_t InputMode = INPUT_KEYBOARD;
int32_t ButtonMap[BUTTON_MAP_SIZE] = {};
static ButtonState State = {};
static uint32_t HoldStart = 0;       // time of the last repeat reading with nothing held
static InputDevice Device = {};
static bool DeviceOpen = false;
static void (*Reader)() = nullptr;

struct KeyDirection {
    uint8_t Code;
    ButtonMask Button;
};
static const KeyDirection KEY_DIRECTIONS[] = {
    {DIK_UP, BUTTON_UP}, {DIK_DOWN, BUTTON_DOWN}, {DIK_LEFT, BUTTON_LEFT}, {DIK_RIGHT, BUTTON_RIGHT},
};

// A configured code outside the array is a key that is never down.
static bool KeyIsDown(const uint8_t keys[KEY_CODE_COUNT], int32_t code) {
    return code >= 0 && code < KEY_CODE_COUNT && (keys[code] & KEY_DOWN_BIT) != 0;
}

// Adds the cursor keys and the keys of the ten configured buttons to Held.
static void ReadKeyboardButtons() {
    uint8_t keys[KEY_CODE_COUNT];
    if (!Device.ReadKeys(keys)) return;
    for (const KeyDirection& direction : KEY_DIRECTIONS)
        if (KeyIsDown(keys, direction.Code)) State.Held |= direction.Button;
    for (int32_t entry = 0; entry < BUTTON_MAP_SIZE; ++entry)
        if (KeyIsDown(keys, ButtonMap[entry])) State.Held |= BUTTON_DECISION << entry;
}

// The direction bits of a stick position; a diagonal gives two.
static ButtonMask AxisButtons(int32_t x, int32_t y) {
    ButtonMask held = 0;
    if (y <= -AXIS_THRESHOLD) held |= BUTTON_UP;
    if (y >= AXIS_THRESHOLD) held |= BUTTON_DOWN;
    if (x <= -AXIS_THRESHOLD) held |= BUTTON_LEFT;
    if (x >= AXIS_THRESHOLD) held |= BUTTON_RIGHT;
    return held;
}

// Adds the stick's directions and the configured masks of buttons 0 to 9 to Held.
static void ReadJoystickButtons() {
    JoystickState joystick = {};
    if (!Device.ReadJoystick(&joystick)) return;
    State.Held |= AxisButtons(joystick.X, joystick.Y);
    for (int32_t button = 0; button < JOYSTICK_BUTTON_COUNT; ++button)
        if (joystick.Buttons[button] != 0) State.Held |= static_cast<ButtonMask>(ButtonMap[button] & 0xFFFF);
}

bool StartInputWith(const InputDevice& device) {
    Device = device;
    DeviceOpen = true;
    InputMode = device.Mode == INPUT_JOYSTICK ? INPUT_JOYSTICK : INPUT_KEYBOARD;
    State = {};
    HoldStart = 0;
    LoadInputConfig();
    Reader = InputMode == INPUT_JOYSTICK ? ReadJoystickButtons : ReadKeyboardButtons;
    return true;
}

// Opens the game's device (the first joystick, else the keyboard) and starts on it.
bool StartInput(SDL_Window* window) {
    InputDevice device = {};
    if (!OpenSdlInputDevice(window, &device)) return false;
    return StartInputWith(device);
}

// Releases the device; polls after this read nothing.
void StopInput() {
    if (DeviceOpen && Device.Close) Device.Close();
    Device = {};
    DeviceOpen = false;
    Reader = nullptr;
}

// A device that cannot be read leaves nothing held, so whatever is down once it can be
// read again counts as newly pressed.
void PollInput() {
    if (DeviceOpen) {
        State.Held = 0;
        Reader();
    }
    State.Pressed = State.Held & ~State.PreviousHeld;
    State.PreviousHeld = State.Held;
}

ButtonState GetButtonState() {
    return State;
}

// New presses only, until REPEAT_DELAY_MS have passed since the last reading with
// nothing held; then the whole held set on every reading.
ButtonMask GetRepeatButtons() {
    uint32_t now = TimeGetTime();
    if (State.Held == 0) {
        HoldStart = now;
        return 0;
    }
    if (now - HoldStart >= REPEAT_DELAY_MS) return State.Held;
    return State.Pressed;
}

// Logical buttons: one device read per poll, the newly pressed set and the repeat reading.
#include "platform/input/input.h"

#include "platform/input/device.h"
#include "platform/input/extra_keys.h"
#include "platform/input/mouse.h"
#include "platform/input/press_queue.h"
#include "platform/timer.h"

static ButtonState State = {};
static uint32_t HoldStart = 0;       // time of the last repeat reading with nothing held
static InputDevice Device = {};
static bool DeviceOpen = false;
static void (*Reader)() = nullptr;
// What the device saw go down and up between readings, in order.
static PressQueue KeyPresses = {};
static PressQueue ButtonPresses = {};
// Held at the poll before the last one.
static ButtonMask HeldTwoPollsAgo = 0;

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
    if (!Device.ReadKeys(keys)) {
        ClearPresses(&KeyPresses);
        return;
    }
    ReadExtraKeys(keys);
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

// Adds the stick's directions and the configured masks of buttons 0 to 9 to Held; the
// keyboard, where the device has one, still gives the extra keys.
static void ReadJoystickButtons() {
    uint8_t keys[KEY_CODE_COUNT];
    if (Device.ReadKeys && Device.ReadKeys(keys)) ReadExtraKeys(keys);
    JoystickState joystick = {};
    if (!Device.ReadJoystick(&joystick)) {
        ClearPresses(&ButtonPresses);
        return;
    }
    TakePressReading(&ButtonPresses, joystick.Buttons, JOYSTICK_BUTTON_COUNT, 0xFF);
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
    ResetExtraKeys();
    ResetMouse();
    HeldTwoPollsAgo = 0;
    ClearPresses(&KeyPresses);
    ClearPresses(&ButtonPresses);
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

void NoteKeyEvent(int32_t code, bool down) {
    if (code == 0) return;  // a key the table does not know
    if (down) NotePress(&KeyPresses, code);
    else NoteRelease(&KeyPresses, code);
}

void MergeKeyPresses(uint8_t keys[KEY_CODE_COUNT]) {
    TakePressReading(&KeyPresses, keys, KEY_CODE_COUNT, KEY_DOWN_BIT);
}

void NoteJoystickButtonEvent(int32_t button, bool down) {
    if (button < 0 || button >= JOYSTICK_BUTTON_COUNT) return;
    if (down) NotePress(&ButtonPresses, button);
    else NoteRelease(&ButtonPresses, button);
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
    HeldTwoPollsAgo = State.PreviousHeld;
    if (DeviceOpen) {
        State.Held = 0;
        Reader();
    }
    State.Pressed = State.Held & ~State.PreviousHeld;
    State.PreviousHeld = State.Held;
    FinishExtraKeysReading();
    ReadMouse();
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
    // Everything held is new, and what was held before is let go: between the two readings
    // nothing was held (a frame slower than the gap between two keys), so the delay starts
    // again, here rather than too early.
    if (HeldTwoPollsAgo != 0 && State.Pressed == State.Held) HoldStart = now;
    if (now - HoldStart >= REPEAT_DELAY_MS) return State.Held;
    return State.Pressed;
}

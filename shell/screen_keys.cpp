// The keyboard the scenes read, without the keys that switch the screen mode.
#include <SDL.h>

#include "platform/input/device.h"
#include "shell/screen_mode.h"

static bool (*ReadDeviceKeys)(uint8_t keys[KEY_CODE_COUNT]) = nullptr;
static bool EnterHidden = false;

// Enter stays hidden until released, so letting go of Alt first does not press it.
void HideScreenModeKeys(bool altDown, uint8_t keys[KEY_CODE_COUNT]) {
    const uint8_t f11 = KeyCodeOfScancode(SDL_SCANCODE_F11);
    const uint8_t enters[] = {KeyCodeOfScancode(SDL_SCANCODE_RETURN), KeyCodeOfScancode(SDL_SCANCODE_KP_ENTER)};
    keys[f11] = 0;
    bool enterDown = false;
    for (uint8_t code : enters) enterDown = enterDown || (keys[code] & KEY_DOWN_BIT) != 0;
    EnterHidden = enterDown && (EnterHidden || altDown);
    if (EnterHidden)
        for (uint8_t code : enters) keys[code] = 0;
}

void HideEnterUntilReleased() { EnterHidden = true; }

static bool ReadKeysWithoutScreenModeKeys(uint8_t keys[KEY_CODE_COUNT]) {
    if (!ReadDeviceKeys(keys)) return false;
    HideScreenModeKeys((SDL_GetModState() & KMOD_ALT) != 0, keys);
    return true;
}

bool StartInputWithoutScreenModeKeys(SDL_Window* window) {
    InputDevice device = {};
    if (!OpenSdlInputDevice(window, &device)) return false;
    EnterHidden = false;
    if (device.ReadKeys) {
        ReadDeviceKeys = device.ReadKeys;
        device.ReadKeys = ReadKeysWithoutScreenModeKeys;
    }
    return StartInputWith(device);
}

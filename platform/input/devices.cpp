// The SDL devices: the first joystick that opens, else the keyboard; both are read only
// while the game window has input focus.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/input/device.h"

static SDL_Window* FocusWindow = nullptr;
static SDL_Joystick* Joystick = nullptr;
static bool JoystickSystemStarted = false;
// Keys that went down since the last reading: a tap shorter than one frame is over before
// the frame reads the keyboard, and would be lost.
static Uint8 KeysDownSinceRead[SDL_NUM_SCANCODES];

// Input belongs to the window in front only.
static bool WindowHasFocus() {
    return (SDL_GetWindowFlags(FocusWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Sees every key event as the main loop's pump queues it.
static int SDLCALL LatchKeyDown(void*, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && !event->key.repeat) {
        const int scancode = event->key.keysym.scancode;
        if (scancode >= 0 && scancode < SDL_NUM_SCANCODES) KeysDownSinceRead[scancode] = 1;
    }
    return 1;
}

// The keyboard as key codes: SDL's state, current because the main loop pumps events, with
// every key that went down since the last reading held for this one.
static bool ReadSdlKeys(uint8_t keys[KEY_CODE_COUNT]) {
    if (!WindowHasFocus()) {
        std::memset(KeysDownSinceRead, 0, sizeof KeysDownSinceRead);
        return false;
    }
    int count = 0;
    const Uint8* sdlKeys = SDL_GetKeyboardState(&count);
    Uint8 merged[SDL_NUM_SCANCODES] = {};
    if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
    for (int scancode = 0; scancode < count; ++scancode)
        merged[scancode] = sdlKeys[scancode] | KeysDownSinceRead[scancode];
    std::memset(KeysDownSinceRead, 0, sizeof KeysDownSinceRead);
    FillKeyCodes(merged, count, keys);
    return true;
}

// Rounds to the nearest step, so the ends map to the ends and 0 stays 0.
int32_t ScaleJoystickAxis(int16_t value) {
    int32_t span = 2 * AXIS_RANGE;
    return ((value + 32768) * span + 32767) / 65535 - AXIS_RANGE;
}

// Joystick events are switched off (the state is polled here), so update it first.
static bool ReadSdlJoystick(JoystickState* state) {
    if (!WindowHasFocus()) return false;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(Joystick)) return false;
    int axes = SDL_JoystickNumAxes(Joystick);
    state->X = axes > 0 ? ScaleJoystickAxis(SDL_JoystickGetAxis(Joystick, 0)) : 0;
    state->Y = axes > 1 ? ScaleJoystickAxis(SDL_JoystickGetAxis(Joystick, 1)) : 0;
    int buttons = SDL_JoystickNumButtons(Joystick);
    for (int32_t button = 0; button < JOYSTICK_BUTTON_COUNT; ++button)
        state->Buttons[button] = button < buttons ? SDL_JoystickGetButton(Joystick, button) : 0;
    return true;
}

// Closes the joystick and gives back this service's share of SDL's joystick subsystem.
static void CloseSdlDevice() {
    SDL_DelEventWatch(LatchKeyDown, nullptr);
    std::memset(KeysDownSinceRead, 0, sizeof KeysDownSinceRead);
    if (Joystick) SDL_JoystickClose(Joystick);
    Joystick = nullptr;
    if (JoystickSystemStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    JoystickSystemStarted = false;
    FocusWindow = nullptr;
}

// SDL keeps a joystick's state while the window is in the background, so buttons held
// when it comes back are seen; events stay off so they never crowd the window's queue.
static bool StartJoystickSystem() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "marrowgate: no joysticks (%s); the keyboard is read\n", SDL_GetError());
        return false;
    }
    SDL_JoystickEventState(SDL_IGNORE);
    return true;
}

// The first attached joystick that opens, or null.
static SDL_Joystick* OpenFirstJoystick() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) return joystick;
    return nullptr;
}

bool OpenSdlInputDevice(SDL_Window* window, InputDevice* device) {
    if (!window) {
        std::fprintf(stderr, "marrowgate: input needs the game window\n");
        return false;
    }
    FocusWindow = window;
    JoystickSystemStarted = StartJoystickSystem();
    Joystick = JoystickSystemStarted ? OpenFirstJoystick() : nullptr;
    if (Joystick) *device = InputDevice{INPUT_JOYSTICK, nullptr, ReadSdlJoystick, CloseSdlDevice};
    else {
        SDL_AddEventWatch(LatchKeyDown, nullptr);
        *device = InputDevice{INPUT_KEYBOARD, ReadSdlKeys, nullptr, CloseSdlDevice};
    }
    return true;
}

// The SDL devices: the first joystick that opens, else the keyboard; both are read only
// while the game window has input focus.
#include <SDL.h>

#include <cstdio>

#include "platform/input/device.h"
#include "platform/input/mouse.h"

static SDL_Window* FocusWindow = nullptr;
static SDL_Joystick* Joystick = nullptr;
static bool JoystickSystemStarted = false;

// Input belongs to the window in front only.
static bool WindowHasFocus() {
    return (SDL_GetWindowFlags(FocusWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Sees every key and joystick button event as the main loop's pump queues it, in order: a
// tap shorter than a frame is over before the frame reads the device, and several taps can
// fall between two readings.
// Modifiers are read as held only: a queued Alt must not hold back the Enter of Alt+Enter,
// which the shell hides from the reading that follows its screen-mode switch.
static int SDLCALL WatchPresses(void*, SDL_Event* event) {
    if (!FocusWindow || !WindowHasFocus()) return 1;
    const bool key = (event->type == SDL_KEYDOWN && !event->key.repeat) || event->type == SDL_KEYUP;
    // The key record of the event's union holds a scancode only in key events.
    if (key) {
        const SDL_Scancode scancode = event->key.keysym.scancode;
        if (!(scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI))
            NoteKeyEvent(KeyCodeOfScancode(scancode), event->type == SDL_KEYDOWN);
    }
    if ((event->type == SDL_JOYBUTTONDOWN || event->type == SDL_JOYBUTTONUP) && Joystick &&
        event->jbutton.which == SDL_JoystickInstanceID(Joystick))
        NoteJoystickButtonEvent(event->jbutton.button, event->type == SDL_JOYBUTTONDOWN);
    return 1;
}

// The keyboard as key codes: SDL's state, current because the main loop pumps events, with
// the presses seen since the last reading.
static bool ReadSdlKeys(uint8_t keys[KEY_CODE_COUNT]) {
    if (!WindowHasFocus()) return false;
    int count = 0;
    const Uint8* sdlKeys = SDL_GetKeyboardState(&count);
    if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
    FillKeyCodes(sdlKeys, count, keys);
    MergeKeyPresses(keys);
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
    SDL_DelEventWatch(WatchPresses, nullptr);
    StopMouseEvents();
    if (Joystick) SDL_JoystickClose(Joystick);
    Joystick = nullptr;
    if (JoystickSystemStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    JoystickSystemStarted = false;
    FocusWindow = nullptr;
}

// SDL keeps a joystick's state while the window is in the background, so buttons held
// when it comes back are seen. Of its events only the buttons' are on, for the watch: the
// axes' would crowd the window's queue.
static bool StartJoystickSystem() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "marrowgate: no joysticks (%s); the keyboard is read\n", SDL_GetError());
        return false;
    }
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_EventState(SDL_JOYBUTTONDOWN, SDL_ENABLE);
    SDL_EventState(SDL_JOYBUTTONUP, SDL_ENABLE);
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
    StartMouseEvents(window);
    JoystickSystemStarted = StartJoystickSystem();
    Joystick = JoystickSystemStarted ? OpenFirstJoystick() : nullptr;
    // With a joystick the keyboard is read for the extra keys only.
    if (Joystick) *device = InputDevice{INPUT_JOYSTICK, ReadSdlKeys, ReadSdlJoystick, CloseSdlDevice};
    else *device = InputDevice{INPUT_KEYBOARD, ReadSdlKeys, nullptr, CloseSdlDevice};
    SDL_AddEventWatch(WatchPresses, nullptr);
    return true;
}

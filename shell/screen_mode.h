// Full screen: Alt+Enter or F11 switch between the window and the whole display, and
// neither key reaches the scenes.
#pragma once
#include <cstdint>

#include "platform/input/input.h"

struct SDL_Window;
struct SDL_KeyboardEvent;

// A first press (no auto-repeat) of F11, or of Enter while Alt is held.
bool IsScreenModeKey(const SDL_KeyboardEvent& key);
// Full screen on the desktop's own mode, or back to the window; false when refused.
bool SetFullScreen(SDL_Window* window, bool on);
bool IsFullScreen(SDL_Window* window);
// Switches the mode for a key that IsScreenModeKey accepts.
void SwitchScreenMode(SDL_Window* window, const SDL_KeyboardEvent& key);

// Clears the screen-mode keys from a keyboard reading: F11 always, Enter from the moment
// it is down together with Alt, or HideEnterUntilReleased was called, until it is released.
void HideScreenModeKeys(bool altDown, uint8_t keys[KEY_CODE_COUNT]);
// For the Alt+Enter press: Alt may be let go before the scenes next read the keyboard.
void HideEnterUntilReleased();
// The input service as the game starts it: the SDL device with the screen-mode keys hidden.
bool StartInputWithoutScreenModeKeys(SDL_Window* window);

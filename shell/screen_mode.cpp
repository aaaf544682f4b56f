/*
 * Recognises the screen mode keys and toggles the SDL window between its two modes.
 */
#include "shell/screen_mode.h"

#include <SDL.h>

bool IsScreenModeKey(const SDL_KeyboardEvent& key) {
    // Without this, holding the key down would flip the mode repeatedly.
    if (key.repeat) return false;
    SDL_Keycode sym = key.keysym.sym;
    bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    return sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

bool IsFullScreen(SDL_Window* window) {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The back buffer stays 800 by 600; only the presentation scales it to the display.
bool SetFullScreen(SDL_Window* window, bool on) {
    if (!window) return false;
    return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SwitchScreenMode(SDL_Window* window, const SDL_KeyboardEvent& key) {
    // F11 needs no such call, as HideScreenModeKeys clears it on each reading.
    if (key.keysym.sym != SDLK_F11) HideEnterUntilReleased();
    SetFullScreen(window, !IsFullScreen(window));
}

// SDL's mouse events for the game window, watched as the main loop pumps them and turned
// into back-buffer clicks, wheel steps and pointer positions where the picture shows them.
#include <SDL.h>

#include "platform/graphics/graphics.h"
#include "platform/input/mouse.h"

static SDL_Window* MouseWindow = nullptr;

static void WatchButton(const SDL_MouseButtonEvent& event) {
    int32_t x = 0, y = 0;
    if (event.which == SDL_TOUCH_MOUSEID || !WindowPointToBackBuffer(event.x, event.y, &x, &y)) return;
    if (event.button == SDL_BUTTON_LEFT) QueueMouseClick(MOUSE_LEFT, x, y);
    else if (event.button == SDL_BUTTON_MIDDLE) QueueMouseClick(MOUSE_MIDDLE, x, y);
    else if (event.button == SDL_BUTTON_RIGHT) QueueMouseClick(MOUSE_RIGHT, x, y);
}

static void WatchMotion(const SDL_MouseMotionEvent& event) {
    int32_t x = 0, y = 0;
    const bool inside = WindowPointToBackBuffer(event.x, event.y, &x, &y);
    MoveMousePointer(x, y, inside);
}

// Steps away from the player count up, whichever way the desktop scrolls.
static void WatchWheel(const SDL_MouseWheelEvent& event) {
    const int32_t steps = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (steps != 0) QueueMouseWheel(steps);
}

static int SDLCALL WatchMouse(void*, SDL_Event* event) {
    if (!MouseWindow || event->type < SDL_MOUSEMOTION || event->type > SDL_MOUSEWHEEL) return 1;
    if (event->type == SDL_MOUSEBUTTONDOWN) WatchButton(event->button);
    else if (event->type == SDL_MOUSEMOTION) WatchMotion(event->motion);
    else if (event->type == SDL_MOUSEWHEEL) WatchWheel(event->wheel);
    return 1;
}

void StartMouseEvents(SDL_Window* window) {
    MouseWindow = window;
    ResetMouse();
    SDL_AddEventWatch(WatchMouse, nullptr);
}

void StopMouseEvents() {
    SDL_DelEventWatch(WatchMouse, nullptr);
    MouseWindow = nullptr;
    ResetMouse();
}

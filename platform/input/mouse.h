// The mouse in back-buffer pixels: clicks handed out one per reading in the order they came,
// the wheel's steps since the last reading and the pointer's position.
#pragma once
#include <cstdint>

#include "platform/input/input.h"

enum : int32_t { MOUSE_NONE = 0, MOUSE_LEFT = 1, MOUSE_MIDDLE = 2, MOUSE_RIGHT = 3 };
constexpr int32_t MOUSE_CLICK_QUEUE_SIZE = 16;

struct MouseClick {
    int32_t Button;  // MOUSE_NONE when this reading has no click
    int32_t X, Y;    // where it went down, back-buffer pixels
};

struct MouseReading {
    MouseClick Click;    // at most one per reading
    int32_t WheelSteps;  // positive away from the player, since the last reading
    int32_t PointerX, PointerY;
    bool PointerInside;  // the pointer is over the picture
};

// The mouse as the last reading left it.
MouseReading GetMouseReading();
// A right click means CANCEL in the scenes that take clicks.
ButtonMask MouseCancelButtons(const MouseReading& reading);

// ---- Where mouse events come in: the SDL watch in the game, scripts in tests ----------

// A button went down at a back-buffer point; the queue drops clicks when it is full.
void QueueMouseClick(int32_t button, int32_t x, int32_t y);
void QueueMouseWheel(int32_t steps);
void MoveMousePointer(int32_t x, int32_t y, bool inside);

// ---- For the input service ----------------------------------------------------------

// Nothing queued, nothing in the reading.
void ResetMouse();
// Takes the next click, the wheel's steps and the pointer into the reading.
void ReadMouse();
// Starts and stops watching SDL's mouse events for the window.
void StartMouseEvents(struct SDL_Window* window);
void StopMouseEvents();

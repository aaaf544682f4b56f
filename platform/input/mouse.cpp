// The mouse readings: a fixed queue of clicks between readings, one handed out per reading.
#include "platform/input/mouse.h"

#include "platform/input/extra_keys.h"

static MouseClick ClickQueue[MOUSE_CLICK_QUEUE_SIZE];
static int32_t ClickFirst = 0;
static int32_t ClickCount = 0;
static int32_t WheelSinceRead = 0;
static MouseReading Reading = {};
static MouseReading Pointer = {};  // only its pointer fields, as events leave them

void ResetMouse() {
    ClickFirst = ClickCount = 0;
    WheelSinceRead = 0;
    Reading = {};
    Pointer = {};
}

void QueueMouseClick(int32_t button, int32_t x, int32_t y) {
    if (ClickCount == MOUSE_CLICK_QUEUE_SIZE) return;
    ClickQueue[(ClickFirst + ClickCount) % MOUSE_CLICK_QUEUE_SIZE] = {button, x, y};
    ClickCount += 1;
}

void QueueMouseWheel(int32_t steps) { WheelSinceRead += steps; }

void MoveMousePointer(int32_t x, int32_t y, bool inside) {
    Pointer.PointerX = x;
    Pointer.PointerY = y;
    Pointer.PointerInside = inside;
}

void ReadMouse() {
    Reading.Click = {MOUSE_NONE, 0, 0};
    if (ClickCount > 0) {
        Reading.Click = ClickQueue[ClickFirst];
        ClickFirst = (ClickFirst + 1) % MOUSE_CLICK_QUEUE_SIZE;
        ClickCount -= 1;
    }
    Reading.WheelSteps = WheelSinceRead;
    WheelSinceRead = 0;
    // The keys panel covers the picture: what is clicked or turned there goes to nothing.
    if (ExtraKeyToggledOn(EXTRA_KEYS_PANEL)) {
        Reading.Click = {MOUSE_NONE, 0, 0};
        Reading.WheelSteps = 0;
    }
    Reading.PointerX = Pointer.PointerX;
    Reading.PointerY = Pointer.PointerY;
    Reading.PointerInside = Pointer.PointerInside;
}

MouseReading GetMouseReading() { return Reading; }

ButtonMask MouseCancelButtons(const MouseReading& reading) {
    return reading.Click.Button == MOUSE_RIGHT ? ButtonMask(BUTTON_CANCEL) : ButtonMask(0);
}

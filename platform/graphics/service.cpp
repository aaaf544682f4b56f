// Starting and stopping the graphics service: the device, and the slots that live on it.
#include "platform/graphics/internal.h"

bool StartGraphics(SDL_Window* window, int32_t width, int32_t height) {
    if (DeviceOpen()) StopGraphics();
    if (!OpenDevice(window, width, height)) return false;
    ResetDeviceState(width, height);
    return true;
}

void StopGraphics() {
    if (DeviceOpen()) {
        ReleaseTextureSlots();
        ReleaseMeshSlots();
        ReleaseUnitSquare();
    }
    CloseDevice();
}

// Graphics: the device of the main window, its texture and mesh slots, and the
// rendering operations the scenes use.
#pragma once
#include <cstdint>

struct SDL_Window;

constexpr int32_t TEXTURE_SLOT_COUNT = 19;
constexpr int32_t MESH_SLOT_COUNT = 10;
using TextureSlot = int32_t;
using MeshSlot = int32_t;

// The presentation parameters, kept for the whole run for Reset after a failed present.
struct PresentParameters {
    uint32_t BackBufferWidth;
    uint32_t BackBufferHeight;
    uint32_t BackBufferCount;
    int32_t Windowed;
    int32_t EnableAutoDepthStencil;
    uint32_t PresentationInterval;
};

bool StartGraphics(SDL_Window* window, int32_t width, int32_t height);
void StopGraphics();
const PresentParameters* GetPresentParameters();

enum : uint32_t { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2 };
void DeviceClear(uint32_t flags, uint32_t color, float z, uint32_t stencil);
void DeviceBeginScene();
void DeviceEndScene();
bool DevicePresent();
bool DeviceReset(const PresentParameters* parameters);

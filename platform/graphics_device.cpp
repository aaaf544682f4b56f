// The device: an OpenGL 3.3 core context on the game window.
#include "platform/graphics.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "platform/message_box.h"

// Creates one OpenGL context on a window the caller supplies and keeps both in file-wide state.
// StartGraphics has to succeed before DeviceClear, which issues OpenGL calls on the current
// context. After StopGraphics, DevicePresent and DeviceReset report false because their pointers
// are null.
static SDL_Window* DeviceWindow = nullptr;
static SDL_GLContext DeviceContext = nullptr;
static PresentParameters Parameters = {};

static void ShowStartupError(const char* caption, const char* text) {
    ShowMessageBox(DeviceWindow, caption, text, MESSAGE_ICON_ERROR);
}

bool StartGraphics(SDL_Window* window, int32_t width, int32_t height) {
    // Stored before context creation can fail, so the error box has this window as its parent.
    DeviceWindow = window;
    // SDL applies these attributes only to contexts created afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    DeviceContext = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!DeviceContext) {
        std::fprintf(stderr, "graphics: %s\n", SDL_GetError());
        ShowStartupError("Error", "Direct3Dデバイス生成失敗");
        return false;
    }
    Parameters = {uint32_t(width), uint32_t(height), 1, 1, 1, 0};
    // Interval 1 waits for vertical sync; if that is refused, 0 swaps immediately.
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    glViewport(0, 0, width, height);
    return true;
}

void StopGraphics() {
    // Only the context is destroyed; the window is merely forgotten.
    if (DeviceContext) SDL_GL_DeleteContext(DeviceContext);
    DeviceContext = nullptr;
    DeviceWindow = nullptr;
}

const PresentParameters* GetPresentParameters() { return &Parameters; }

void DeviceClear(uint32_t flags, uint32_t color, float z, uint32_t) {
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) {
        // Unpacks 0xAARRGGBB: 0xFF336699 gives red 51 / 255 = 0.2, green 0.4, blue 0.6, alpha 1.
        glClearColor(((color >> 16) & 255) / 255.0f, ((color >> 8) & 255) / 255.0f,
                     (color & 255) / 255.0f, ((color >> 24) & 255) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & CLEAR_ZBUFFER) {
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    glClear(mask);
}

void DeviceBeginScene() {}
void DeviceEndScene() {}

bool DevicePresent() {
    if (!DeviceWindow) return false;
    SDL_GL_SwapWindow(DeviceWindow);
    return true;
}

bool DeviceReset(const PresentParameters*) { return DeviceContext != nullptr; }

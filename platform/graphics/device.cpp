// The device: an OpenGL 3.3 core context on the game window, an offscreen back buffer
// with its depth buffer, and the presentation that scales it into the window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/graphics/internal.h"
#include "platform/message_box.h"

using PaceClock = std::chrono::steady_clock;
constexpr auto FRAME_PERIOD = std::chrono::microseconds(16667);

static SDL_Window* DeviceWindow = nullptr;
static SDL_GLContext DeviceContext = nullptr;
// Holds the size last asked for, even when building the buffers for it fails.
static PresentParameters Parameters = {};
static GLuint BackBufferFramebuffer = 0;
static GLuint BackBufferColor = 0;
static GLuint BackBufferDepth = 0;
// True when the driver accepted a swap interval of 1; SDL_GL_SwapWindow then does the pacing and
// WaitForFrameSlot returns at once.
static bool SwapIntervalActive = false;
static bool FramePacing = true;
static PaceClock::time_point NextFrameTime = {};
static void (*PresentOverlay)() = nullptr;

// Needs the back buffer as well as the context: after a DeviceReset that could not build its
// buffer this is false while DeviceOpen is still true.
bool GraphicsRunning() { return DeviceContext != nullptr && BackBufferFramebuffer != 0; }
int32_t BackBufferWidth() { return int32_t(Parameters.BackBufferWidth); }
int32_t BackBufferHeight() { return int32_t(Parameters.BackBufferHeight); }
void BindBackBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, BackBufferFramebuffer); }
const PresentParameters* GetPresentParameters() { return &Parameters; }
void SetFramePacing(bool on) { FramePacing = on; }
void SetPresentOverlay(void (*draw)()) { PresentOverlay = draw; }

void ClearGlErrors() {
    // Without a usable context glGetError can report an error on every call, so the loop gives up
    // after 16 instead of spinning forever.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

static void ShowStartupError(const char* caption, const char* text) {
    ShowMessageBox(DeviceWindow, caption, text, MESSAGE_ICON_ERROR);
}

static void DeleteBackBuffer() {
    if (!DeviceContext) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &BackBufferFramebuffer);
    glDeleteRenderbuffers(1, &BackBufferColor);
    glDeleteRenderbuffers(1, &BackBufferDepth);
    // GL ignores the name 0 on deletion, so zeroing the names makes a second call harmless and
    // lets the failure paths call this freely.
    BackBufferFramebuffer = BackBufferColor = BackBufferDepth = 0;
}

// On success the new framebuffer stays bound, ready for drawing. On failure the partly built
// objects are deleted again and the names are back at 0.
static bool CreateBackBuffer(int32_t width, int32_t height) {
    glGenRenderbuffers(1, &BackBufferColor);
    glBindRenderbuffer(GL_RENDERBUFFER, BackBufferColor);
    glRenderbufferStorage(GL_RENDERBUFFER, BACK_BUFFER_COLOR_FORMAT, width, height);
    glGenRenderbuffers(1, &BackBufferDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, BackBufferDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, BACK_BUFFER_DEPTH_FORMAT, width, height);
    glGenFramebuffers(1, &BackBufferFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, BackBufferFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, BackBufferColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, BackBufferDepth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) DeleteBackBuffer();
    return complete;
}

static bool CreateContext(SDL_Window* window) {
    // SDL reads these attributes when the context is created, so they have to be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    DeviceContext = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!DeviceContext) {
        std::fprintf(stderr, "graphics: %s\n", window ? SDL_GetError() : "no window");
        return false;
    }
    SwapIntervalActive = SDL_GL_SetSwapInterval(1) == 0;
    NextFrameTime = PaceClock::now();
    return true;
}

static void DeleteContext() {
    if (DeviceContext) SDL_GL_DeleteContext(DeviceContext);
    DeviceContext = nullptr;
}

static bool CreateDevice(SDL_Window* window, int32_t width, int32_t height) {
    if (!CreateContext(window)) return false;
    if (CreateBackBuffer(width, height) && StartPipeline()) return true;
    // Reached when either step failed, so StopPipeline may run without StartPipeline having been
    // called. The context goes last because deleting GL objects needs it.
    StopPipeline();
    DeleteBackBuffer();
    DeleteContext();
    return false;
}

bool DeviceOpen() { return DeviceContext != nullptr; }

bool OpenDevice(SDL_Window* window, int32_t width, int32_t height) {
    DeviceWindow = window;
    SDL_DisplayMode mode = {};
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        ShowStartupError(nullptr, "DirectGraphics初期化失敗");
        return false;
    }
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        ShowStartupError(nullptr, "ディスプレイモード取得失敗");
        return false;
    }
    // Filled by position, so the values follow the field order of PresentParameters. Negative
    // sizes are stored as 0, since the fields are unsigned.
    Parameters = {uint32_t(width > 0 ? width : 0), uint32_t(height > 0 ? height : 0), 1, 1, 1, 16, 0};
    // A size of 0 or less is raised to 1 here so that the device can still be created; the check
    // below then refuses it with the viewport message. A width of 0 and a height of 480 build a 1
    // by 480 buffer, which is closed again.
    if (!CreateDevice(window, width > 0 ? width : 1, height > 0 ? height : 1)) {
        ShowStartupError("Error", "Direct3Dデバイス生成失敗");
        DeviceWindow = nullptr;
        return false;
    }
    if (width <= 0 || height <= 0) {
        ShowStartupError("Error", "ビューポート設定失敗");
        CloseDevice();
        return false;
    }
    return true;
}

void CloseDevice() {
    if (DeviceContext) {
        StopPipeline();
        DeleteBackBuffer();
    }
    DeleteContext();
    DeviceWindow = nullptr;
}

void DeviceClear(uint32_t flags, uint32_t color, float z, uint32_t) {
    if (!GraphicsRunning()) return;
    const Viewport& v = GetDeviceState()->CurrentViewport;
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) {
        // The colour is ARGB with alpha in the top byte: 0xFF204060 gives red 32/255, green
        // 64/255, blue 96/255 and alpha 1.
        glClearColor(((color >> 16) & 255) / 255.0f, ((color >> 8) & 255) / 255.0f,
                     (color & 255) / 255.0f, ((color >> 24) & 255) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & CLEAR_ZBUFFER) {
        glClearDepth(z);
        // glClear leaves the depth buffer alone while depth writes are masked off, as a previous
        // draw may have left them.
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    // A clear covers the current viewport, not the whole target.
    glEnable(GL_SCISSOR_TEST);
    // Viewports count Y from the top and GL from the bottom: in a buffer 480 high, a viewport at Y
    // 10 with height 100 starts at 480 - 10 - 100 = 370.
    glScissor(GLint(v.X), BackBufferHeight() - GLint(v.Y) - GLint(v.Height), GLint(v.Width),
              GLint(v.Height));
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
    // The depth mask and scissor test were changed directly in GL here, so the next draw must not
    // rely on what was applied earlier.
    ForgetAppliedState();
}

void DeviceBeginScene() {}
void DeviceEndScene() {}

void DeviceFlush() {
    if (GraphicsRunning()) glFlush();
}

// Without a swap interval, sleep out the rest of a 1/60 s frame.
static void WaitForFrameSlot() {
    if (SwapIntervalActive || !FramePacing) return;
    PaceClock::time_point now = PaceClock::now();
    if (now < NextFrameTime) std::this_thread::sleep_until(NextFrameTime);
    // Normally the slot moves on by one period from the old slot, not from now, so small delays do
    // not add up. A frame more than a whole period late restarts from now: with the slot at 100
    // ms, arriving at 110 gives 116.667, but arriving at 130 gives 146.667, so no burst of unpaced
    // frames follows a stall.
    NextFrameTime = (now > NextFrameTime + FRAME_PERIOD ? now : NextFrameTime) + FRAME_PERIOD;
}

bool WindowPointToBackBuffer(int32_t x, int32_t y, int32_t* backX, int32_t* backY) {
    if (!GraphicsRunning() || !DeviceWindow) return false;
    return MapWindowPoint(GetWindowSizes(DeviceWindow), BackBufferWidth(), BackBufferHeight(), x, y,
                          backX, backY);
}

bool DevicePresent() {
    if (!GraphicsRunning() || !DeviceWindow) return false;
    // Runs before the blit, so what the overlay draws into the back buffer is part of the picture
    // shown.
    if (PresentOverlay) PresentOverlay();
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(DeviceWindow, &drawableWidth, &drawableHeight);
    // In a window as in full screen: the largest centred 4:3 area, black around it.
    PresentArea area = FindPresentArea(drawableWidth, drawableHeight, BackBufferWidth(), BackBufferHeight());
    // Drops errors left by earlier drawing, so that the check at the end does not blame them on
    // this present.
    ClearGlErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, BackBufferFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (area.Width != drawableWidth || area.Height != drawableHeight) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);  // every clear sets its own colour
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // At a whole multiple of its size (a high-density screen's twice) every pixel becomes a
    // sharp block; between them the picture is filtered.
    bool whole = area.Width % BackBufferWidth() == 0 && area.Height % BackBufferHeight() == 0;
    glBlitFramebuffer(0, 0, BackBufferWidth(), BackBufferHeight(), area.X, area.Y,
                      area.X + area.Width, area.Y + area.Height, GL_COLOR_BUFFER_BIT,
                      whole ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(DeviceWindow);
    // The blit left the window's framebuffer as the draw target; without this the next frame would
    // be drawn straight into the window.
    BindBackBuffer();
    WaitForFrameSlot();
    GLenum error = glGetError();
    // Other GL errors still count as a successful present; a false result is the caller's cue to
    // try DeviceReset.
    return error != GL_OUT_OF_MEMORY && error != GL_CONTEXT_LOST;
}

bool DeviceReset(const PresentParameters* parameters) {
    if (!DeviceContext || !parameters || parameters->BackBufferWidth == 0 ||
        parameters->BackBufferHeight == 0)
        return false;
    // Stored before the rebuild, because the size passed to CreateBackBuffer is read back from
    // here. The argument may be the pointer GetPresentParameters returns, which makes this a
    // self-assignment.
    Parameters = *parameters;
    DeleteBackBuffer();
    bool ok = CreateBackBuffer(BackBufferWidth(), BackBufferHeight());
    StopPipeline();
    // StartPipeline stands first so that it runs even when the back buffer failed; the other order
    // would skip it and leave the pipeline stopped.
    ok = StartPipeline() && ok;
    return ok;
}

// The main window: its creation and icon, and the window events the shell handles itself.
#include "shell/window.h"

#include <SDL.h>

#include "marrowgate_icon.h"
#include "shell/screen_mode.h"

static const char WINDOW_CLASS[] = "marrowgate";
static SDL_Window* MainWindow = nullptr;

static void SetWindowIcon(SDL_Window* window) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(MarrowgateIcon), MarrowgateIconSize, MarrowgateIconSize, 32,
        MarrowgateIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// SDL reads the class when its video starts; a player's own setting is left alone.
void SetMainWindowClass() {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, 0);
}

SDL_Window* CreateMainWindow() {
    // Any size the player gives it: the presentation letterboxes the picture, and on a
    // high-density screen it is drawn at the screen's own pixels.
    MainWindow = SDL_CreateWindow("Marrowgate", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                  WINDOW_WIDTH, WINDOW_HEIGHT,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE |
                                      SDL_WINDOW_ALLOW_HIGHDPI);
    if (!MainWindow) return nullptr;
    SetWindowIcon(MainWindow);
    // The outer size includes the frame where the window system reports one; the
    // back buffer is then scaled into the smaller client area at present.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(MainWindow, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0)
        SDL_SetWindowSize(MainWindow, WINDOW_WIDTH - left - right, WINDOW_HEIGHT - top - bottom);
    SDL_StopTextInput();
    return MainWindow;
}

static void PostQuit() {
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

static void PostClose() {
    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = MainWindow ? SDL_GetWindowID(MainWindow) : 0;
    SDL_PushEvent(&close);
}

// Escape asks the window to close from any scene; closing ends the program.
// Alt+Enter and F11 switch full screen on and off.
void MainWindowProc(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        PostClose();
    } else if (event.type == SDL_KEYDOWN && IsScreenModeKey(event.key)) {
        SwitchScreenMode(MainWindow, event.key);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (MainWindow) SDL_HideWindow(MainWindow);
        PostQuit();
    }
}

static bool PeekWindowEvent() {
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

static bool FetchWindowEvent() {
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return true;
    if (event.type == SDL_QUIT) return false;
    MainWindowProc(event);
    return true;
}

EventSource GetWindowEventSource() {
    return EventSource{PeekWindowEvent, FetchWindowEvent};
}

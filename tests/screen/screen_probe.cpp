// The game's shell with one scene of its own: the real window, its event handling and the
// input service the game starts, and a scene that fills the back buffer with PROBE_COLOUR,
// presents it and prints what it sees: the window's size and mode, and the held and newly
// pressed buttons, each whenever it changes. Escape ends it as it ends the game.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "shell/screen_mode.h"
#include "shell/window.h"

namespace {

constexpr uint32_t PROBE_COLOUR = 0xFF2080C0u;
SDL_Window* Window = nullptr;
std::string LastScreen, LastButtons;

void PrintWhenChanged(std::string& last, const std::string& now) {
    if (now == last) return;
    last = now;
    std::printf("%s\n", now.c_str());
    std::fflush(stdout);
}

void ProbeScene() {
    DeviceClear(CLEAR_TARGET, PROBE_COLOUR, 1.0f, 0);
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
    PollInput();
    int width = 0, height = 0;
    SDL_GetWindowSize(Window, &width, &height);
    PrintWhenChanged(LastScreen, "screen " + std::to_string(width) + "x" + std::to_string(height) +
                                     (IsFullScreen(Window) ? " full" : " window"));
    char buttons[64];
    ButtonState state = GetButtonState();
    std::snprintf(buttons, sizeof buttons, "held 0x%04x pressed 0x%04x", state.Held, state.Pressed);
    PrintWhenChanged(LastButtons, buttons);
}

void FillProbeScenes() {
    for (SceneFunction& scene : SceneTable) scene = ProbeScene;
}

bool StartGraphicsService(SDL_Window* window) {
    return StartGraphics(window, WINDOW_WIDTH, WINDOW_HEIGHT);
}

const PlatformService PROBE_SERVICES[PLATFORM_SERVICE_COUNT] = {
    {StartGraphicsService, StopGraphics},
    {StartInputWithoutScreenModeKeys, StopInput},
    {[](SDL_Window*) { return true; }, [] {}},  // no sound
};

}  // namespace

int main(int, char**) {
    SetMainWindowClass();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "screen-probe: %s\n", SDL_GetError());
        return 1;
    }
    Window = CreateMainWindow();
    int32_t exitCode = RunGame(Window, PROBE_SERVICES, FillProbeScenes, GetWindowEventSource());
    SDL_Quit();
    return exitCode;
}

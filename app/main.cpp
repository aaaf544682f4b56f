// Entry point: the window, the services in their order, the scene table and the loop; it
// wires the scenes together, so it stands above them and above the shell.
#include <SDL.h>

#include <clocale>
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/keys_panel.h"
#include "match/match.h"
#include "platform/platform.h"
#include "shell/options.h"
#include "shell/screen_mode.h"
#include "shell/window.h"

// Parses the options, starts SDL, makes the window and gives RunGame what it runs on: the services
// as start and stop pairs, the event source and this function, which fills the scene table. The
// table maps a scene number to the function that runs it, and scenes hand over by writing
// CurrentScene. Some initialisation scenes do that by adding 1, so their loop must keep the next
// number.
static void FillSceneTable() {
    SceneTable[SCENE_TITLE_INIT] = TitleInit;
    SceneTable[SCENE_TITLE] = TitleLoop;
    SceneTable[SCENE_SETTINGS_INIT] = SettingsInit;
    SceneTable[SCENE_SETTINGS_OPTIONS] = SettingsOptionsLoop;
    SceneTable[SCENE_SETTINGS_CLOCKS] = SettingsClocksLoop;
    SceneTable[SCENE_MATCH_INIT] = MatchInit;
    SceneTable[SCENE_MATCH] = MatchLoop;
    SceneTable[SCENE_TUTORIAL_INIT] = TutorialInit;
    SceneTable[SCENE_TUTORIAL] = TutorialLoop;
}

static bool StartGraphicsService(SDL_Window* window) {
    return StartGraphics(window, WINDOW_WIDTH, WINDOW_HEIGHT);
}

static const PlatformService PLATFORM_SERVICES[PLATFORM_SERVICE_COUNT] = {
    {StartGraphicsService, StopGraphics},
    {StartInputWithoutScreenModeKeys, StopInput},
    {StartSound, StopSound},
};

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    // Tested before SDL starts, so such a run ends without opening a window.
    if (options.Action != OPTIONS_RUN) return ReportOptions(options);
    std::setlocale(LC_ALL, "");
    SetMainWindowClass();
    SetSaveGames(options.SaveGames);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "marrowgate: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = CreateMainWindow();
    // A null window skips the attempt, and a refused switch is only reported: the run goes on.
    if (window && options.FullScreen && !SetFullScreen(window, true))
        std::fprintf(stderr, "marrowgate: no full screen (%s); playing in the window\n", SDL_GetError());
    SetPresentOverlay(DrawKeysPanel);
    int32_t exitCode = RunGame(window, PLATFORM_SERVICES, FillSceneTable, GetWindowEventSource());
    SDL_Quit();
    return exitCode;
}

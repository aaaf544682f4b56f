// The run of the game between the window and the exit code: services, scenes, loop, shutdown.
#include "shell/shell.h"

int32_t RunGame(SDL_Window* window, const PlatformService* services, void (*fillSceneTable)(),
                const EventSource& events) {
    // A service that fails has said why; nothing started so far is stopped.
    for (int32_t i = 0; i < PLATFORM_SERVICE_COUNT; ++i)
        if (!services[i].Start(window)) return 0;
    fillSceneTable();

    int32_t exitCode = RunMainLoop(events);

    for (int32_t i = 0; i < PLATFORM_SERVICE_COUNT; ++i) services[i].Stop();
    return exitCode;
}

// Application shell: the scene table, the main loop and the diagnostic trace.
#pragma once
#include <cstdint>

using SceneId = int32_t;
enum : SceneId {
    SCENE_TITLE_INIT = 0,
    SCENE_TITLE = 1,
    SCENE_SETTINGS_INIT = 2,
    SCENE_SETTINGS_OPTIONS = 3,
    SCENE_SETTINGS_CLOCKS = 4,
    SCENE_MATCH_INIT = 5,
    SCENE_MATCH = 6,
    SCENE_TUTORIAL_INIT = 7,
    SCENE_TUTORIAL = 8,
    SCENE_QUIT = 9,
};
constexpr int32_t SCENE_COUNT = 9;
constexpr int32_t WINDOW_WIDTH = 800;
constexpr int32_t WINDOW_HEIGHT = 600;

using SceneFunction = void (*)();
extern SceneId CurrentScene;
extern SceneFunction SceneTable[SCENE_COUNT];

// Where the loop gets its events from; the game uses SDL, tests use a script.
struct EventSource {
    bool (*Peek)();     // an event is waiting (not removed)
    bool (*Fetch)();    // removes and handles one event; false when it was the quit event
};
// Runs until the quit event or SCENE_QUIT; returns the exit code.
int32_t RunMainLoop(const EventSource& events);

struct SDL_Window;

// One platform service as the shell starts and stops it.
struct PlatformService {
    bool (*Start)(SDL_Window* window);
    void (*Stop)();
};
// Graphics, input and sound: started in this order and stopped in this order.
constexpr int32_t PLATFORM_SERVICE_COUNT = 3;

// Starts the services (exit code 0 at the first failure), fills the scene table, runs the
// main loop and stops the services; returns the exit code.
int32_t RunGame(SDL_Window* window, const PlatformService* services, void (*fillSceneTable)(),
                const EventSource& events);

constexpr int32_t TRACE_BUFFER_SIZE = 512;
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugTraceValue(const char* label, int32_t value);

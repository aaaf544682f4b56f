// The main loop: waiting events first, one per turn; a scene only on an idle turn.
#include <malloc.h>

#include "shell/shell.h"

SceneId CurrentScene = SCENE_TITLE_INIT;
SceneFunction SceneTable[SCENE_COUNT] = {};

int32_t RunMainLoop(const EventSource& events) {
    if (CurrentScene == SCENE_QUIT) return 0;
    for (;;) {
        if (events.Peek()) {
            if (!events.Fetch()) return 0;  // the quit event carries exit code 0
        } else {
            const SceneId scene = CurrentScene;
            SceneTable[CurrentScene]();
            if (CurrentScene == SCENE_QUIT) return 0;
            // A scene that hands over has loaded (or left): the memory its loading freed goes
            // back to the system instead of staying resident for the rest of the run.
            if (CurrentScene != scene) malloc_trim(0);
        }
    }
}

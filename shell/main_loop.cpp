// The main loop: waiting events first, one per turn; a scene only on an idle turn.
#include "shell/shell.h"

SceneId CurrentScene = SCENE_TITLE_INIT;
SceneFunction SceneTable[SCENE_COUNT] = {};

int32_t RunMainLoop(const EventSource& events) {
    if (CurrentScene == SCENE_QUIT) return 0;
    for (;;) {
        if (events.Peek()) {
            if (!events.Fetch()) return 0;  // the quit event carries exit code 0
        } else {
            SceneTable[CurrentScene]();
            if (CurrentScene == SCENE_QUIT) return 0;
        }
    }
}

// Service start and stop order around the main loop, with scripted services.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

namespace {

std::string Log;
int FailingService = -1;  // the service whose start fails, -1 for none

template <int N>
bool ScriptStart(SDL_Window*) {
    Log += std::string("+") + "GIS"[N];
    return N != FailingService;
}
template <int N>
void ScriptStop() {
    Log += std::string("-") + "GIS"[N];
}

const PlatformService SCRIPT_SERVICES[PLATFORM_SERVICE_COUNT] = {
    {ScriptStart<0>, ScriptStop<0>},
    {ScriptStart<1>, ScriptStop<1>},
    {ScriptStart<2>, ScriptStop<2>},
};

void QuittingScene() {
    Log += " scene ";
    CurrentScene = SCENE_QUIT;
}
void FillScenes() {
    Log += " fill";
    for (auto& entry : SceneTable) entry = QuittingScene;
}
bool NoEvent() { return false; }
const EventSource NO_EVENTS{NoEvent, NoEvent};

struct StartCase {
    int Failing;
    const char* Expected;
};

TEST(Game, StartsAndStopsGraphicsInputSoundInThatOrder) {
    const StartCase cases[] = {
        {-1, "+G+I+S fill scene -G-I-S"},
        {0, "+G"},    // a failed start ends the run: no scenes, nothing stopped
        {1, "+G+I"},
        {2, "+G+I+S"},
    };
    for (const StartCase& c : cases) {
        Log.clear();
        FailingService = c.Failing;
        CurrentScene = SCENE_TITLE_INIT;
        EXPECT_EQ(RunGame(nullptr, SCRIPT_SERVICES, FillScenes, NO_EVENTS), 0);
        EXPECT_EQ(Log, c.Expected) << "failing service " << c.Failing;
    }
}

}  // namespace

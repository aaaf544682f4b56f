// The main loop's order, driven by a scripted event source and scene table.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

namespace {

std::string Log;
int PendingEvents = 0;        // events waiting before the quit event (if any)
bool QuitAfterEvents = false;
int SceneCallsBeforeQuit = -1;  // scene writes SCENE_QUIT on this call (0-based), -1 never
int SceneCalls = 0;
int QueueEventsOnSceneCall = -1; // a scene call that makes two events wait

bool ScriptPeek() { return PendingEvents > 0 || QuitAfterEvents; }
bool ScriptFetch() {
    if (PendingEvents > 0) {
        --PendingEvents;
        Log += 'e';
        return true;
    }
    QuitAfterEvents = false;
    Log += 'q';
    return false;
}

void ScriptScene() {
    Log += 's';
    if (SceneCalls == QueueEventsOnSceneCall) PendingEvents = 2;
    if (SceneCalls == SceneCallsBeforeQuit) CurrentScene = SCENE_QUIT;
    ++SceneCalls;
}

void Reset() {
    Log.clear();
    PendingEvents = 0;
    QuitAfterEvents = false;
    SceneCallsBeforeQuit = -1;
    SceneCalls = 0;
    QueueEventsOnSceneCall = -1;
    CurrentScene = SCENE_TITLE_INIT;
    for (auto& entry : SceneTable) entry = ScriptScene;
}

const EventSource Script{ScriptPeek, ScriptFetch};

TEST(MainLoop, WaitingEventsComeBeforeScenesOnePerTurn) {
    Reset();
    PendingEvents = 3;
    SceneCallsBeforeQuit = 3;
    QueueEventsOnSceneCall = 1;
    EXPECT_EQ(RunMainLoop(Script), 0);
    // Three events first, then a scene per idle turn; two events queued by the
    // second scene call delay the third by two turns.
    EXPECT_EQ(Log, "eeesseess");
}

TEST(MainLoop, QuitEventLeavesAtOnceWithoutAnotherScene) {
    Reset();
    PendingEvents = 1;
    QuitAfterEvents = true;
    EXPECT_EQ(RunMainLoop(Script), 0);
    EXPECT_EQ(Log, "eq");
    EXPECT_EQ(SceneCalls, 0);
}

TEST(MainLoop, SceneQuitEndsTheLoopAfterTheSceneReturns) {
    Reset();
    SceneCallsBeforeQuit = 0;
    PendingEvents = 0;
    EXPECT_EQ(RunMainLoop(Script), 0);
    EXPECT_EQ(Log, "s");
}

TEST(MainLoop, NotEnteredWhenAlreadyQuit) {
    Reset();
    CurrentScene = SCENE_QUIT;
    PendingEvents = 2;
    EXPECT_EQ(RunMainLoop(Script), 0);
    EXPECT_EQ(Log, "");
}

int SceneIdSeen[4];
int SeenCount = 0;
void AdvancingScene() {
    SceneIdSeen[SeenCount++] = CurrentScene;
    CurrentScene = (SeenCount == 4) ? SCENE_QUIT : CurrentScene + 1;
}

TEST(MainLoop, SceneChangeTakesEffectOnTheNextTurn) {
    Reset();
    for (auto& entry : SceneTable) entry = AdvancingScene;
    SeenCount = 0;
    RunMainLoop(Script);
    ASSERT_EQ(SeenCount, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SceneIdSeen[i], i);
}

}  // namespace

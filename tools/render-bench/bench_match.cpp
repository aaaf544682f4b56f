// The match as the benchmark plays it: the real set-up scene and frame, with scripted keys.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frontend/frontend.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "platform/input/device.h"
#include "platform/platform.h"
#include "tools/render-bench/bench.h"

enum : uint8_t { KEY_HELP3 = 17, KEY_HELP4 = 18 };  // as the default "Config.ini" maps them

static uint8_t HeldKeys[KEY_CODE_COUNT];
static std::string WorkFolder;

static bool ReadHeldKeys(uint8_t keys[KEY_CODE_COUNT]) {
    std::memcpy(keys, HeldKeys, KEY_CODE_COUNT);
    return true;
}
static bool ReadNoJoystick(JoystickState*) { return false; }

bool StartBenchMatch(const std::string& root) {
    char pattern[] = "/tmp/render-bench-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    WorkFolder = pattern;
    std::string data = std::filesystem::absolute(root + "/Data").string();
    if (chdir(pattern) != 0 || symlink(data.c_str(), "Data") != 0) return false;
    if (!StartInputWith(InputDevice{INPUT_KEYBOARD, ReadHeldKeys, ReadNoJoystick, nullptr})) return false;
    // What the title and the settings leave behind for the match.
    bool ok = LoadTexture("Data/Image/font.png", 1, 0, 0, TEXTURE_FONT);
    ok = LoadTexture("Data/Image/timer.png", 0, 0, 0, TEXTURE_CLOCK_DIGITS) && ok;
    SetDefaultMatchSettings();
    MatchInit();
    return ok && CurrentScene == SCENE_MATCH;
}

void StopBenchMatch() {
    StopInput();
    if (!WorkFolder.empty()) std::filesystem::remove_all(WorkFolder);
}

// Cameras 1 to 3 placed as on a computer turn, again until all three can be looked through.
static void PlaceUsableCameras() {
    std::srand(7);
    do PlaceRandomCameras();
    while (!IsCameraUsable(Cameras[1]) || !IsCameraUsable(Cameras[2]) || !IsCameraUsable(Cameras[3]));
}

void SetUpBenchScene(BenchScene scene) {
    ResetMatch();
    SetDefaultMatchSettings();
    // The hand turns all through the run, and the clock makes no move meanwhile.
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 3600;
    MatchSettings.PlayerSide = scene == BENCH_FOUR_VIEWS ? SIDE_SECOND : SIDE_FIRST;
    MatchInit();
    PlaceUsableCameras();
    std::memset(HeldKeys, 0, sizeof HeldKeys);
    if (scene == BENCH_REROLLS) HeldKeys[KEY_HELP3] = HeldKeys[KEY_HELP4] = KEY_DOWN_BIT;
}

void RunBenchFrame(BenchScene scene) {
    // The computer keeps thinking: its passes never reach the move, and it searches no more.
    if (scene == BENCH_FOUR_VIEWS) ThinkCounter = 1;
    MatchLoop();
}

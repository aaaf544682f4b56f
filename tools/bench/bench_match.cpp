// The match as the benchmark plays it: the real set-up scene and frame, with scripted keys.
#include <cstdlib>
#include <string>

#include "frontend/frontend.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "platform/input/extra_keys.h"
#include "platform/platform.h"
#include "tests/support/default_keys.h"
#include "tests/support/scripted_input.h"
#include "tools/bench/bench.h"

constexpr int KEY_F2 = 0x3C;

bool StartBenchServices() {
    if (!StartScriptedInput(INPUT_KEYBOARD)) return false;
    // What the title and the settings leave behind for the match.
    bool ok = LoadTexture("Data/Image/font.png", 1, 0, 0, TEXTURE_FONT);
    ok = LoadTexture("Data/Image/timer.png", 0, 0, 0, TEXTURE_CLOCK_DIGITS) && ok;
    return ok;
}

void StopBenchServices() { StopScriptedInput(); }

bool StartBenchMatch() {
    // The frames are timed on the system's clock, as the game runs them.
    SetTimeSource(nullptr);
    SetDefaultMatchSettings();
    MatchInit();
    return CurrentScene == SCENE_MATCH;
}

// Cameras 1 to 3 placed as on a computer turn, again until all three can be looked through.
static void PlaceUsableCameras() {
    std::srand(7);
    do PlaceRandomCameras();
    while (!IsCameraUsable(MatchCamera(1)) || !IsCameraUsable(MatchCamera(2)) || !IsCameraUsable(MatchCamera(3)));
}

static bool BenchMoveList = false;

void ShowBenchMoveList(bool on) { BenchMoveList = on; }

// A knight out and back for each side, long enough to fill the list; the key that shows the
// list pressed once, so it is on for the frames.
static void FillMoveList() {
    const SquareIndex hops[4][2] = {{17, 36}, {87, 66}, {36, 17}, {66, 87}};
    Board board;
    CopyBoard(board, START_POSITION);
    StartMoveLog(&CurrentGame.Log, board);
    for (int32_t ply = 0; ply < 120; ++ply) {
        const MoveRecord move = BeginMoveRecord(board, hops[ply % 4][0], hops[ply % 4][1], ply % 2 + 1, false);
        ApplyMoveRecord(board, move);
        AppendMove(&CurrentGame.Log, move);
    }
    if (ExtraKeyToggledOn(EXTRA_MOVE_LIST)) return;
    HoldKeys({KEY_F2});
    PollInput();
    HoldKeys({});
    PollInput();
}

void SetUpBenchScene(BenchScene scene) {
    ResetMatch();
    SetDefaultMatchSettings();
    // The hand turns all through the run, and the clock makes no move meanwhile.
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 3600;
    MatchSettings.PlayerSide = scene == BENCH_FOUR_VIEWS ? SIDE_SECOND : SIDE_FIRST;
    MatchInit();
    PlaceUsableCameras();
    if (BenchMoveList) FillMoveList();
    if (scene == BENCH_REROLLS) HoldKeys({KEY_HELP3, KEY_HELP4});
    else HoldKeys({});
}

void RunBenchFrame(BenchScene scene) {
    // The computer keeps thinking: its passes never reach the move, and it searches no more.
    if (scene == BENCH_FOUR_VIEWS) CurrentGame.ThinkCounter = 1;
    MatchLoop();
}

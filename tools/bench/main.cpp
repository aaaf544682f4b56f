// marrowgate-bench: times the match's own frames in a window, in one of two modes.
//   marrowgate-bench frames [FRAMES] [--data FOLDER] [--heavy-pieces]
//     milliseconds per frame for the player's turn in one view, the computer thinking in four
//     views, and HELP3 and HELP4 held, for the whole frame and for the graphics layer alone
//     (300 frames each unless given); --heavy-pieces draws pieces of 1,000 triangles each;
//     --move-list shows the move list (F2) full of a long game's lines in every frame.
//     The last line, "summary mode=frames ...", holds every figure as key=value pairs, for
//     comparing two builds.
//   marrowgate-bench overlay [FRAMES] [--data FOLDER]
//     what the move list (full) and the last move's outlines add to a frame of the player's
//     turn: frames switching the list on and off in turn (600 unless given), their medians.
//   marrowgate-bench game [LEVEL] [GAMES] [SEED] [--data FOLDER]
//     whole matches at the level (5, 3 games, seed 1 unless given), a line of frame times each.
// FOLDER holds Data (the build folder unless given); the bench works in a fresh folder of its
// own that links to it. Run it as: LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a marrowgate-bench ...
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/support/play_folder.h"
#include "tests/support/temp_folder.h"
#include "tools/bench/bench.h"
#include "tools/support/allocation_count.h"

unsigned long AllocationCount() { return Allocations; }

enum BenchMode : int32_t { BENCH_FRAMES = 0, BENCH_GAME = 1, BENCH_OVERLAY = 2 };

struct Options {
    BenchMode Mode = BENCH_FRAMES;
    std::vector<int32_t> Numbers;  // FRAMES, or LEVEL GAMES SEED
    std::string DataRoot = MARROWGATE_BUILD_DIR;
    bool HeavyPieces = false;
    bool MoveList = false;
};

static bool ReadOptions(int argc, char** argv, Options* options) {
    if (argc < 2) return false;
    if (!std::strcmp(argv[1], "game")) options->Mode = BENCH_GAME;
    else if (!std::strcmp(argv[1], "overlay")) options->Mode = BENCH_OVERLAY;
    else if (std::strcmp(argv[1], "frames")) return false;
    for (int i = 2; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--data" && i + 1 < argc) options->DataRoot = argv[++i];
        else if (argument == "--heavy-pieces" && options->Mode == BENCH_FRAMES) options->HeavyPieces = true;
        else if (argument == "--move-list" && options->Mode == BENCH_FRAMES) options->MoveList = true;
        else if (std::atoi(argv[i]) > 0) options->Numbers.push_back(std::atoi(argv[i]));
        else return false;
    }
    return true;
}

static int32_t NumberOr(const Options& options, size_t index, int32_t otherwise) {
    return index < options.Numbers.size() ? options.Numbers[index] : otherwise;
}

static bool RunFrameModes(const Options& options) {
    const int32_t frames = NumberOr(options, 0, 300);
    if (!StartBenchMatch() || (options.HeavyPieces && !LoadHeavyPieces("."))) return false;
    ShowBenchMoveList(options.MoveList);
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("frames per run: %d; LP_NUM_THREADS=%s; Data: %s/Data%s\n", frames, threads ? threads : "(unset)",
                options.DataRoot.c_str(), options.HeavyPieces ? "; pieces of 1000 triangles" : "");
    if (options.MoveList) std::printf("the move list shown, full\n");
    const std::string shots = MakeTempFolder("marrowgate-bench-shots");
    if (shots.empty()) return false;
    PrintFrameModes(frames, shots);
    std::printf("pictures of the last frame of each: %s\n", shots.c_str());
    return true;
}

static bool RunMode(const Options& options) {
    PlayFolder folder;
    bool ok = EnterPlayFolder(&folder, "marrowgate-bench", options.DataRoot + "/Data") && StartBenchServices();
    if (ok && options.Mode == BENCH_FRAMES) ok = RunFrameModes(options);
    else if (ok && options.Mode == BENCH_OVERLAY) {
        ok = StartBenchMatch();
        if (ok) PrintOverlayCost(NumberOr(options, 0, 600));
    }
    else if (ok) PrintWholeGames(NumberOr(options, 0, 5), NumberOr(options, 1, 3), unsigned(NumberOr(options, 2, 1)));
    if (!ok) std::fprintf(stderr, "marrowgate-bench: the match did not set up from %s/Data\n", options.DataRoot.c_str());
    StopBenchServices();
    LeavePlayFolder(&folder);
    return ok;
}

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s frames [FRAMES] [--data FOLDER] [--heavy-pieces] [--move-list]\n"
                             "       %s overlay [FRAMES] [--data FOLDER]\n"
                             "       %s game [LEVEL] [GAMES] [SEED] [--data FOLDER]\n", argv[0], argv[0], argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Marrowgate bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          800, 600, SDL_WINDOW_OPENGL);
    if (!window || !StartGraphics(window, 800, 600)) return 1;
    SetFramePacing(false);
    const bool ok = RunMode(options);
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return ok ? 0 : 1;
}

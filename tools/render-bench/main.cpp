// marrowgate-render-bench: milliseconds per frame of the match's own frame (its set-up scene,
// then its frame function with scripted keys) for the player's turn in one view, the
// computer thinking in four views, and HELP3 and HELP4 held; for the whole frame and for the
// graphics layer's own work. (marrowgate-match-bench times whole games.)
// Run it as: LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a marrowgate-render-bench [frames]
// [--data folder-holding-Data] [--heavy-pieces]; --heavy-pieces draws pieces of 1,000
// triangles each.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics/graphics.h"
#include "tools/render-bench/bench.h"
#include "tools/support/allocation_count.h"

struct Measure {
    double MillisecondsPerFrame;
    double FastestFrame;  // less disturbed by other work on the same cores than the mean
    double AllocationsPerFrame;
};

static Measure Run(BenchScene scene, bool stubDriver, int frames) {
    SetUpBenchScene(scene);
    for (int i = 0; i < 20; ++i) RunBenchFrame(scene);  // warm up: entry points, kept pictures
    if (stubDriver) UseStubDriver(true);
    unsigned long allocationsBefore = Allocations;
    double total = 0, fastest = 0;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        RunBenchFrame(scene);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        if (i == 0 || ms < fastest) fastest = ms;
    }
    unsigned long allocations = Allocations - allocationsBefore;
    if (stubDriver) UseStubDriver(false);
    return {total / frames, fastest, double(allocations) / frames};
}

struct Options {
    int Frames = 300;
    std::string DataRoot = MARROWGATE_BUILD_DIR;
    bool HeavyPieces = false;
};

static Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--data" && i + 1 < argc) options.DataRoot = argv[++i];
        else if (argument == "--heavy-pieces") options.HeavyPieces = true;
        else if (std::atoi(argv[i]) > 0) options.Frames = std::atoi(argv[i]);
    }
    return options;
}

static void PrintScenes(const Options& options, const std::string& shots) {
    const char* const names[3] = {"one view", "four views", "HELP3+HELP4"};
    std::printf("%-12s %10s %8s %14s %14s %18s\n", "frame", "frame ms", "fps", "fastest ms", "layer-only ms",
                "allocations/frame");
    for (BenchScene scene : {BENCH_ONE_VIEW, BENCH_FOUR_VIEWS, BENCH_REROLLS}) {
        Measure whole = Run(scene, false, options.Frames);
        const char* const files[3] = {"one_view.png", "four_views.png", "rerolls.png"};
        WriteFramePng((shots + "/" + files[scene]).c_str());
        Measure layer = Run(scene, true, options.Frames);
        std::printf("%-12s %10.3f %8.1f %14.3f %14.4f %18.2f\n", names[scene], whole.MillisecondsPerFrame,
                    1000.0 / whole.MillisecondsPerFrame, whole.FastestFrame, layer.MillisecondsPerFrame,
                    whole.AllocationsPerFrame + layer.AllocationsPerFrame);
    }
}

int main(int argc, char** argv) {
    Options options = ReadOptions(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Marrowgate render bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 800, 600, SDL_WINDOW_OPENGL);
    if (!window || !StartGraphics(window, 800, 600)) return 1;
    SetFramePacing(false);
    if (!StartBenchMatch(options.DataRoot) || (options.HeavyPieces && !LoadHeavyPieces("."))) {
        std::fprintf(stderr, "render-bench: the match did not set up from %s/Data\n", options.DataRoot.c_str());
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("frames per run: %d; LP_NUM_THREADS=%s; Data: %s/Data%s\n", options.Frames,
                threads ? threads : "(unset)", options.DataRoot.c_str(),
                options.HeavyPieces ? "; pieces of 1000 triangles" : "");
    char shots[] = "/tmp/render-bench-shots-XXXXXX";
    if (!mkdtemp(shots)) return 1;
    PrintScenes(options, shots);
    std::printf("pictures of the last frame of each: %s\n", shots);
    StopBenchMatch();
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The frame modes: milliseconds per frame of the match's own frame (its set-up scene, then its
// frame function with scripted keys) for the player's turn in one view, the computer thinking
// in four views, and HELP3 and HELP4 held; for the whole frame and for the graphics layer's
// own work.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/graphics/graphics.h"
#include "tools/bench/bench.h"

struct Measure {
    double MillisecondsPerFrame;
    double FastestFrame;  // less disturbed by other work on the same cores than the mean
    double AllocationsPerFrame;
};

static Measure Run(BenchScene scene, bool stubDriver, int frames) {
    SetUpBenchScene(scene);
    for (int i = 0; i < 20; ++i) RunBenchFrame(scene);  // warm up: entry points, kept pictures
    if (stubDriver) UseStubDriver(true);
    unsigned long allocationsBefore = AllocationCount();
    double total = 0, fastest = 0;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        RunBenchFrame(scene);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        if (i == 0 || ms < fastest) fastest = ms;
    }
    unsigned long allocations = AllocationCount() - allocationsBefore;
    if (stubDriver) UseStubDriver(false);
    return {total / frames, fastest, double(allocations) / frames};
}

// Each scene's figures under one name, for the summary line.
struct SceneFigures {
    const char* Name;
    const char* Key;
    const char* Shot;
};
static const SceneFigures SCENE_FIGURES[3] = {
    {"one view", "one_view", "one_view.png"},
    {"four views", "four_views", "four_views.png"},
    {"HELP3+HELP4", "rerolls", "rerolls.png"},
};

void PrintFrameModes(int32_t frames, const std::string& shots) {
    std::printf("%-12s %10s %8s %14s %14s %18s\n", "frame", "frame ms", "fps", "fastest ms", "layer-only ms",
                "allocations/frame");
    std::string summary = "summary mode=frames frames=" + std::to_string(frames);
    for (BenchScene scene : {BENCH_ONE_VIEW, BENCH_FOUR_VIEWS, BENCH_REROLLS}) {
        const SceneFigures& figures = SCENE_FIGURES[scene];
        Measure whole = Run(scene, false, frames);
        WriteFramePng((shots + "/" + figures.Shot).c_str());
        Measure layer = Run(scene, true, frames);
        const double allocations = whole.AllocationsPerFrame + layer.AllocationsPerFrame;
        std::printf("%-12s %10.3f %8.1f %14.3f %14.4f %18.2f\n", figures.Name, whole.MillisecondsPerFrame,
                    1000.0 / whole.MillisecondsPerFrame, whole.FastestFrame, layer.MillisecondsPerFrame,
                    allocations);
        char pairs[256];
        std::snprintf(pairs, sizeof pairs, " %s_ms=%.4f %s_fastest_ms=%.4f %s_layer_ms=%.4f %s_allocations=%.2f",
                      figures.Key, whole.MillisecondsPerFrame, figures.Key, whole.FastestFrame, figures.Key,
                      layer.MillisecondsPerFrame, figures.Key, allocations);
        summary += pairs;
    }
    std::printf("%s\n", summary.c_str());
}

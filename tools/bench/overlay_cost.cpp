// The overlay mode: what the move list and the last move's outlines add to a frame of the
// player's turn, from runs of frames that switch the list on and off in turn, so that whatever else
// the cores are doing weighs on both alike.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/input/extra_keys.h"
#include "tests/support/scripted_input.h"
#include "tools/bench/bench.h"

constexpr int KEY_F2 = 0x3C;
constexpr int32_t BLOCK = 8;

static double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void PrintOverlayCost(int32_t frames) {
    ShowBenchMoveList(true);
    SetUpBenchScene(BENCH_ONE_VIEW);
    std::vector<double> on, off;
    for (int32_t i = 0; i < frames + 20; ++i) {
        // Runs of eight frames with the list and eight without, F2 down in the last reading of
        // each; the first two of a run still carry the work of the run before (the renderer
        // finishes a frame while the next is drawn), so they are not counted.
        HoldKeys(i % BLOCK == BLOCK - 1 ? std::vector<int>{KEY_F2} : std::vector<int>{});
        const bool shown = ExtraKeyToggledOn(EXTRA_MOVE_LIST);
        const auto start = std::chrono::steady_clock::now();
        RunBenchFrame(BENCH_ONE_VIEW);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (i >= 20 && i % BLOCK >= 2) (shown ? on : off).push_back(ms);  // after a warm-up
    }
    HoldKeys({});
    ShowBenchMoveList(false);
    const double withList = Median(on), without = Median(off);
    std::printf("one view, %zu frames with the move list and %zu without: median %.3f ms and %.3f ms\n",
                on.size(), off.size(), withList, without);
    std::printf("summary mode=overlay frames=%d on_ms=%.4f off_ms=%.4f overlay_ms=%.4f\n", frames, withList,
                without, withList - without);
}

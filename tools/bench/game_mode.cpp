// The whole-game mode: plays matches at one computer level through MatchInit and MatchLoop,
// the player's moves made by a one-second move clock, and prints the frame times: the longest
// frame of each game (a search frame), the mean of the one-view and four-view frames, and the
// allocations per frame after a game's first. The timer is scripted (100 ms a frame) so the
// games go at full speed; the times printed are wall-clock. Nothing is ever pressed: the move
// clock plays for the player, DECISION is not needed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "frontend/frontend.h"
#include "match/match.h"
#include "match/match_internal.h"
#include "tests/support/scripted_input.h"
#include "tools/bench/bench.h"

// The main thread's own processor time: what the search costs, whatever else the machine runs.
static double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    double Longest = 0, LongestCpu = 0, OneViewTotal = 0, FourViewTotal = 0, OneViewCpu = 0;
    long OneViewFrames = 0, FourViewFrames = 0, Frames = 0;
    unsigned long Allocations = 0;
};

static void Measure(FrameTimes* times) {
    const bool fourViews = MatchSettings.FourViewDisplay == 1 && !IsPlayerTurn();
    const unsigned long before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadMilliseconds();
    MatchLoop();
    const double cpu = ThreadMilliseconds() - cpuStart;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (cpu > times->LongestCpu) times->LongestCpu = cpu;
    // The run's first frame sets up the driver's own state; later frames should allocate nothing.
    if (times->Frames > 0) times->Allocations += AllocationCount() - before;
    times->Frames += 1;
    if (ms > times->Longest) times->Longest = ms;
    if (CurrentGame.ThinkCounter == 1) return;  // the search frame is counted only as the longest
    if (fourViews) {
        times->FourViewTotal += ms;
        times->FourViewFrames += 1;
    } else {
        times->OneViewTotal += ms;
        times->OneViewCpu += cpu;
        times->OneViewFrames += 1;
    }
}

static void PlayGame(int32_t level, unsigned seed, FrameTimes* times) {
    SetDefaultMatchSettings();
    MatchSettings.ComputerLevel = level;
    MatchSettings.ClockSeconds[CLOCK_GAME] = 0;
    MatchSettings.ClockSeconds[CLOCK_MOVE] = 1;
    DisableEmptyClocks();
    MatchInit();
    srand(seed);  // the same games on every run
    for (int frame = 0; frame < 100000 && CurrentGame.Winner == 0; ++frame) {
        ScriptNow += 100;
        Measure(times);
    }
    ResetMatch();
}

void PrintWholeGames(int32_t level, int32_t games, unsigned seed) {
    std::printf("level %d, %d games\n", level, games);
    for (int game = 0; game < games; ++game) {
        FrameTimes times;
        PlayGame(level, seed + unsigned(game), &times);
        std::printf("game %d: %ld frames, longest %.1f ms (main thread's processor time at most %.1f ms), one view %.2f ms (%.0f fps; main thread %.2f ms), four views "
                    "%.2f ms (%.0f fps), %.2f allocations a frame\n",
                    game + 1, times.Frames, times.Longest, times.LongestCpu, times.OneViewTotal / times.OneViewFrames,
                    1000.0 * times.OneViewFrames / times.OneViewTotal, times.OneViewCpu / times.OneViewFrames,
                    times.FourViewTotal / times.FourViewFrames,
                    1000.0 * times.FourViewFrames / times.FourViewTotal,
                    double(times.Allocations) / double(times.Frames));
    }
}

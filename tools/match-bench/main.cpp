// marrowgate-match-bench: plays matches at one computer level through MatchInit and MatchLoop,
// the player's moves made by a one-second move clock, and prints the frame times: the longest
// frame of each game (a search frame), the mean of the one-view and four-view frames, and the
// allocations per frame after a game's first. The timer is scripted (100 ms a frame) so the games go at full speed;
// the times printed are wall-clock.
// Run it from the folder holding Data:
//   LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a marrowgate-match-bench [level] [games] [seed]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "frontend/frontend.h"
#include "match/match.h"
#include "match/match_internal.h"
#include "platform/input/device.h"
#include "tools/support/allocation_count.h"


// Nothing is ever pressed: the move clock plays for the player, DECISION is not needed.
static bool ReadNoKeys(uint8_t keys[KEY_CODE_COUNT]) {
    std::memset(keys, 0, KEY_CODE_COUNT);
    return true;
}
static uint32_t BenchNow = 0;
static uint32_t BenchTime() { return BenchNow; }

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
    const unsigned long before = Allocations;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadMilliseconds();
    MatchLoop();
    const double cpu = ThreadMilliseconds() - cpuStart;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (cpu > times->LongestCpu) times->LongestCpu = cpu;
    // The run's first frame sets up the driver's own state; later frames should allocate nothing.
    if (times->Frames > 0) times->Allocations += Allocations - before;
    times->Frames += 1;
    if (ms > times->Longest) times->Longest = ms;
    if (ThinkCounter == 1) return;  // the search frame is counted only as the longest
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
    for (int frame = 0; frame < 100000 && Winner == 0; ++frame) {
        BenchNow += 100;
        Measure(times);
    }
    ResetMatch();
}

int main(int argc, char** argv) {
    const int32_t level = argc > 1 ? std::atoi(argv[1]) : 5;
    const int games = argc > 2 ? std::atoi(argv[2]) : 3;
    const unsigned seed = argc > 3 ? unsigned(std::atoi(argv[3])) : 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Marrowgate match bench", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, 800, 600, SDL_WINDOW_OPENGL);
    if (!window || !StartGraphics(window, 800, 600)) return 1;
    SetFramePacing(false);
    StartInputWith(InputDevice{INPUT_KEYBOARD, ReadNoKeys, nullptr, nullptr});
    SetTimeSource(BenchTime);
    // What the title and the settings leave in their slots.
    LoadTexture("Data/Image/font.png", 1, 0, 0, 0);
    LoadTexture("Data/Image/timer.png", 0, 0, 0, 1);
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
    StopInput();
    StopGraphics();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

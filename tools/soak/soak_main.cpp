// Plays whole games through the match scenes and checks the board and the memory after each.
// Usage: marrowgate-soak DATA [--games N] [--level 1..5, 0 for every level] [--side 1|2, 0 for
// both] [--seed S]. Prints one summary line; the exit code is 1 at the first fault.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/play_folder.h"
#include "tools/soak/soak.h"

// Resident memory may settle during the first games; growth after them is a leak.
constexpr int32_t SETTLING_GAMES = 5;
#if defined(__SANITIZE_ADDRESS__)
// The address checker holds freed memory back in its quarantine, so the resident count grows
// by design there; its leak check at exit watches for lost memory instead.
constexpr bool CHECK_GROWTH = false;
#else
constexpr bool CHECK_GROWTH = true;
#endif
constexpr int64_t ALLOWED_GROWTH_KB = 2048;

struct SoakOptions {
    std::string Data;
    int32_t Games = 10, Level = 0, Side = 0;
    uint32_t Seed = 1;
};

static bool ParseOptions(int argc, char** argv, SoakOptions* options) {
    if (argc < 2) return false;
    options->Data = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--games")) options->Games = int32_t(value);
        else if (!std::strcmp(argv[i], "--level")) options->Level = int32_t(value);
        else if (!std::strcmp(argv[i], "--side")) options->Side = int32_t(value);
        else if (!std::strcmp(argv[i], "--seed")) options->Seed = uint32_t(value);
        else return false;
    }
    return options->Games > 0 && options->Level >= 0 && options->Level <= 5 && options->Side >= 0 &&
           options->Side <= 2;
}

struct SoakTotals {
    int32_t Games = 0, Moves = 0, ClockMoves = 0, PlayerWins = 0;
    int64_t SettledKb = 0, LastKb = 0, PeakKb = 0;
};

static void PrintTotals(const SoakOptions& options, const SoakTotals& totals, double seconds) {
    std::printf("soak: %d games, %d moves (%d by the move clock), player won %d; level %d side %d seed %u; "
                "%.1f s; resident %lld kB after settling, %lld kB at the end, peak %lld kB\n",
                totals.Games, totals.Moves, totals.ClockMoves, totals.PlayerWins, options.Level, options.Side,
                options.Seed, seconds, (long long)totals.SettledKb, (long long)totals.LastKb,
                (long long)std::max(totals.PeakKb, PeakResidentKilobytes()));
}

static bool RunGames(const SoakOptions& options, SoakTotals* totals) {
    std::mt19937 random(options.Seed);
    for (int32_t game = 0; game < options.Games; ++game) {
        const int32_t level = options.Level ? options.Level : 1 + game % 5;
        const int32_t side = options.Side ? options.Side : 1 + (game / 5) % 2;
        const GameResult result = PlaySoakGame(level, side, &random);
        totals->Games += 1;
        totals->Moves += result.Moves;
        totals->ClockMoves += result.ClockMoves;
        totals->PlayerWins += result.Winner == side;
        if (!result.Fault.empty()) {
            std::printf("soak: game %d (level %d, side %d) after %d moves: %s\n", game + 1, level, side,
                        result.Moves, result.Fault.c_str());
            return false;
        }
        totals->LastKb = ResidentKilobytes();
        // The kernel's own peak lags a little behind its resident count.
        totals->PeakKb = std::max(totals->PeakKb, totals->LastKb);
        if (game + 1 == SETTLING_GAMES || options.Games < SETTLING_GAMES) totals->SettledKb = totals->LastKb;
        if (CHECK_GROWTH && totals->SettledKb && totals->LastKb - totals->SettledKb > ALLOWED_GROWTH_KB) {
            std::printf("soak: resident memory grew from %lld kB to %lld kB by game %d\n",
                        (long long)totals->SettledKb, (long long)totals->LastKb, game + 1);
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    SoakOptions options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s DATA [--games N] [--level 0..5] [--side 0..2] [--seed S]\n", argv[0]);
        return 2;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    // A working folder of its own with the Data tree, where "Config.ini" is written.
    PlayFolder folder;
    if (!EnterPlayFolder(&folder, "marrowgate-soak", options.Data)) {
        std::fprintf(stderr, "soak: no working folder\n");
        return 2;
    }
    // The opponent's trace line per move would drown the summary.
    if (!std::getenv("SOAK_TRACE") && !std::freopen("/dev/null", "w", stderr))
        std::puts("soak: standard error could not be silenced");
    const auto start = std::chrono::steady_clock::now();
    StartSoakServices();
    SoakTotals totals;
    const bool ok = RunGames(options, &totals);
    StopSoakServices();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    PrintTotals(options, totals, elapsed.count());
    LeavePlayFolder(&folder);
    return ok ? 0 : 1;
}

// The probe's commands on the computer opponent: the evaluation, one search with its root
// list, the computer's move played as the match plays it, and the benchmark.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "opponent/opponent.h"
#include "opponent/king_safety.h"
#include "tools/probe/probe.h"

// An odd number of runs gives the median a true middle value: the third of five sorted times.
static constexpr int32_t BENCH_RUNS = 5;
static constexpr unsigned BENCH_SEED = 1;

// A number outside 1 to 5 is still written to *level before the result turns false, so callers
// must not use it after a failure.
static bool ParseLevel(const std::string& text, int32_t* level) {
    return ParseProbeInt(text, level) && *level >= 1 && *level <= 5;
}

// One search on copies of the position; the trace line goes to standard error as in the game.
struct SearchRun {
    SquareIndex Pair[2];
    int32_t Kind, Score, Outcome;
    int64_t Microseconds;
};

static SearchRun RunSearch(const Position& position, int32_t level, unsigned seed) {
    const auto start = std::chrono::steady_clock::now();
    const CopySearch search = SearchOnCopies(position, level, seed);
    const auto stop = std::chrono::steady_clock::now();
    SearchRun run;
    run.Pair[0] = search.Pair[0];
    run.Pair[1] = search.Pair[1];
    run.Kind = search.Kind;
    run.Outcome = search.Outcome;
    run.Microseconds = std::chrono::duration_cast<std::chrono::microseconds>(stop - start).count();
    const int32_t best = GetBestRootIndex();
    run.Score = best < 0 ? 0 : GetRootMoves()[best].Score;
    return run;
}

std::string ProbeEval(const ProbeArgs& args) {
    int32_t view, depth;
    if (args.size() != 2 || !ParseProbeInt(args[0], &view) || (view != 0 && view != 1) ||
        !ParseProbeInt(args[1], &depth) || depth < 0 || depth > 25)
        return ProbeError("eval needs a view 0 or 1 and a depth 0..25");
    SearchDepth = depth;
    return "eval " + std::to_string(EvaluatePosition(view, Probe.Now));
}

std::string ProbeSearch(const ProbeArgs& args) {
    int32_t level;
    unsigned seed;
    if (args.size() != 2 || !ParseLevel(args[0], &level) || !ParseProbeSeed(args[1], &seed))
        return ProbeError("search needs a level 1..5 and a seed 0..4294967295");
    const SearchRun run = RunSearch(Probe.Now, level, seed);
    std::ostringstream out;
    out << "best " << run.Pair[0] << ' ' << run.Pair[1] << ' ' << run.Kind << ' ' << run.Score
        << ' ' << run.Outcome << "\nroots " << GetRootMoveCount();
    for (int32_t i = 0; i < GetRootMoveCount(); ++i) {
        const RootMove& root = GetRootMoves()[i];
        out << "\nroot " << root.From << ' ' << root.To << ' ' << root.Kind << ' ' << root.Score;
    }
    out << "\ntime " << run.Microseconds;
    return out.str();
}

// The kind the search gives the computer's move, or -1 when the move is not in its root list.
static int32_t ComputerMoveKind(SquareIndex from, SquareIndex to) {
    const int32_t savedPlies = SearchPlies;
    RunSearch(Probe.Now, 1, BENCH_SEED);
    SearchPlies = savedPlies;
    for (int32_t i = 0; i < GetRootMoveCount(); ++i) {
        const RootMove& root = GetRootMoves()[i];
        if (root.From == from && root.To == to) return root.Kind;
    }
    return -1;
}

// "move" for a computer piece; a player's piece is left to the rules' handler.
std::string ProbeComputerMove(const ProbeArgs& args) {
    SquareIndex from, to;
    if (args.size() != 2 || !ParseProbeSquare(args[0], &from) || !ParseProbeSquare(args[1], &to) ||
        Probe.Now.Boards.Current[from] >= 0)
        return "";
    const int32_t kind = ComputerMoveKind(from, to);
    if (kind < 0) return ProbeError("move not allowed");
    int32_t* current = Probe.Now.Boards.Current;
    // The probe's position keeps the kind in the player's check field until the finish clears
    // it, as its answers always have.
    Probe.Now.Flags.PositiveInCheck = kind;
    BeginComputerMove(&Probe.Now, &Probe.Move, {from, to, kind}, true);
    CopyBoard(Probe.Now.Boards.NegativePast, current);
    LandBegunMove(current, &Probe.Move);
    const bool promotion = ResolvePromotion(current, &Probe.Move);
    return FinishProbeMove(SIDE_SECOND, promotion);
}

// The benchmark positions next to this source file, or in tools/probe of the working folder.
static std::string DefaultBenchFile() {
    const std::string source = __FILE__;
    const size_t slash = source.find_last_of('/');
    const std::string beside = (slash == std::string::npos ? std::string(".") : source.substr(0, slash)) +
                               "/positions.txt";
    return std::ifstream(beside).good() ? beside : "tools/probe/positions.txt";
}

static bool ReadBenchFile(const std::string& path, std::vector<Position>* positions) {
    std::ifstream file(path);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name, word;
        if (!(words >> name) || name[0] == '#') continue;
        ProbeArgs args;
        while (words >> word) args.push_back(word);
        Position state;
        if (name != "position" || !ParseProbePosition(args, 0, &state.Boards, &state.Flags)) return false;
        positions->push_back(state);
    }
    return !positions->empty();
}

// Takes its values by copy because it sorts them. The list must not be empty; with an even count
// the upper of the two middle values is returned, so four times give the third.
static int64_t Median(std::vector<int64_t> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string ProbeBench(const ProbeArgs& args) {
    // bench [file] [level]: a lone argument that is a number is the level.
    std::string path = DefaultBenchFile();
    int32_t onlyLevel = 0, number;
    if (args.size() > 2) return ProbeError("bench takes a file and a level, both optional");
    const bool levelFirst = args.size() == 1 && ParseProbeInt(args[0], &number);
    if (args.size() == 2 || (args.size() == 1 && !levelFirst)) path = args[0];
    if (args.size() == 2 || levelFirst)
        if (!ParseLevel(args.back(), &onlyLevel)) return ProbeError("bench level must be 1..5");
    std::vector<Position> positions;
    if (!ReadBenchFile(path, &positions)) return ProbeError("bench cannot read positions from " + path);
    std::ostringstream out;
    for (int32_t level = 1; level <= 5; ++level) {
        if (onlyLevel != 0 && level != onlyLevel) continue;
        std::vector<int64_t> medians;
        const int64_t fallbacksBefore = SafetyFallbackCount;
        for (size_t i = 0; i < positions.size(); ++i) {
            std::vector<int64_t> times;
            SearchRun run{};
            for (int32_t r = 0; r < BENCH_RUNS; ++r) {
                run = RunSearch(positions[i], level, BENCH_SEED);
                times.push_back(run.Microseconds);
            }
            medians.push_back(Median(times));
            out << "bench " << i + 1 << " level " << level << " best " << run.Pair[0] << ' '
                << run.Pair[1] << ' ' << run.Kind << ' ' << run.Score << " median " << medians.back()
                << "\n";
        }
        out << "summary level " << level << " median " << Median(medians) << " max "
            << *std::max_element(medians.begin(), medians.end()) << " fallbacks "
            << (SafetyFallbackCount - fallbacksBefore) / BENCH_RUNS;
        if (onlyLevel == 0 && level < 5) out << "\n";
    }
    return out.str();
}

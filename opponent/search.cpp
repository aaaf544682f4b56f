// The computer's move: every move it can make is tried at the root and followed by one
// greedy line of replies; the move whose gains, evaluation and line add up highest is played.
#include "opponent/opponent.h"
#include "opponent/quick_marking.h"
#include "opponent/search_internal.h"
#include "shell/shell.h"

#include <cstdlib>
#include <vector>

// Each legal root move is played on its own copy of the position, scored, and followed by one line
// of replies, and the highest total wins. ChooseMove drives this: BuildRootList fills RootMoves,
// then ScoreRootMove adds gain, evaluation and line to each entry. SearchPlies lasts from one
// search to the next, so SetSearchLevel has to run first, while SearchDepth and LineScore start
// afresh for each root move. As all of this is shared static state, one search must end before
// another begins.
int32_t SearchPlies = 0;
int32_t SearchDepth = 0;
int32_t LineScore = 0;

// The root list of the last search; it keeps its capacity, so it allocates only when a
// position has more moves than any before it.
static std::vector<RootMove> RootMoves;
static int32_t BestRootIndex = -1;
static SearchRandomSource RandomSource = {nullptr, nullptr};

static constexpr int32_t GAIN_KING_AT_ROOT = 300000;
static constexpr int32_t OUTCOME_THRESHOLD = 10000000;
static constexpr size_t ROOT_LIST_START = 256;

void SetSearchLevel(int32_t level) {
    SearchPlies = level * 5;
}

int32_t GetRootMoveCount() { return static_cast<int32_t>(RootMoves.size()); }
// The pointer holds only until the next search, which clears the list and may reallocate it.
const RootMove* GetRootMoves() { return RootMoves.data(); }
int32_t GetBestRootIndex() { return BestRootIndex; }

static void BuildRootList(const Position& position) {
    if (RootMoves.capacity() < ROOT_LIST_START) RootMoves.reserve(ROOT_LIST_START);
    RootMoves.clear();
    const int32_t* current = position.Boards.Current;
    const SquareIndex playerKing = FindPiece(current, PIECE_KING);
    // A computer side counted as a single piece has its king marked in the plain mode, otherwise
    // in the safe one.
    const int32_t kingMode = CountSidePieces(current, -1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
    Board work;
    CopyBoard(work, current);
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex from = row * 10 + 1; from <= row * 10 + 8; ++from) {
            const PieceCode piece = current[from];
            if (piece >= 0) continue;
            // Skipping here also skips the restore below, so a false return has to leave work
            // without marks.
            if (!MarkPieceMoves(work, position.Boards.NegativePast, from, piece, &position.Flags, kingMode))
                continue;
            for (int32_t bit = 0; bit < 64; ++bit) {
                const SquareIndex to = TABLES.Square[bit];
                if (work[to] > -10) continue;
                // Captures are listed as MOVE_QUIET too; ApplyMove reports MOVE_CAPTURE later and
                // ScoreRootMove copies it back.
                const int32_t kind = work[to] == -MARK_EN_PASSANT ? MOVE_EN_PASSANT
                                     : work[to] == -MARK_CASTLE   ? MOVE_CASTLE
                                                                  : MOVE_QUIET;
                RootMoves.push_back({from, to, kind, to == playerKing ? GAIN_KING_AT_ROOT : 0});
            }
            // Without this the next piece would be marked on a board that still carries this one's
            // marks.
            CopyPlayableCells(work, current);
        }
}

// The root move's own gain, the evaluation after it, and the gains of its line.
static void ScoreRootMove(const Position& position, RootMove* root) {
    SearchDepth = SearchPlies;
    LineScore = 0;
    Position trial;
    CopyBoard(trial.Boards.Current, position.Boards.Current);
    CopyBoard(trial.Boards.PositivePast, position.Boards.PositivePast);
    // The computer's past layer becomes the board before this move, as its pawns' en passant test
    // compares against it; the player's layer stays.
    CopyBoard(trial.Boards.NegativePast, position.Boards.Current);
    trial.Flags = position.Flags;
    AppliedMove move;
    move.Kind = root->Kind;
    ApplyMove(trial.Boards.Current, &trial.Flags, {-1, root->From, root->To, &TRIAL_GAINS, SearchPlies},
              &move);
    root->Kind = move.Kind;
    root->Score += move.Gain;
    trial.Flags.PositiveInCheck =
        IsKingAttackedQuick(trial.Boards.Current, 1, FindPiece(trial.Boards.Current, PIECE_KING));
    // This must come before the line is played, because the evaluation is weighted by SearchDepth
    // and the plies change it.
    root->Score += EvaluatePosition(1, trial);
    SimulatePositivePly(trial);
    root->Score += LineScore;
}

int32_t OutcomeOfScore(int32_t score) {
    return score > OUTCOME_THRESHOLD    ? OUTCOME_EXPECTS_WIN
           : score < -OUTCOME_THRESHOLD ? OUTCOME_EXPECTS_LOSS
                                        : OUTCOME_NORMAL;
}

int32_t SearchRandomNumber() {
    return RandomSource.Next ? RandomSource.Next(RandomSource.State) : std::rand();
}

static ComputerChoice ChooseMove(const Position& position, bool trace) {
    BuildRootList(position);
    BestRootIndex = -1;
    for (size_t i = 0; i < RootMoves.size(); ++i) {
        ScoreRootMove(position, &RootMoves[i]);
        // The strict comparison keeps the earliest of equal scores: 40, 70, 70 chooses index 1.
        if (BestRootIndex < 0 || RootMoves[i].Score > RootMoves[BestRootIndex].Score)
            BestRootIndex = static_cast<int32_t>(i);
    }
    if (BestRootIndex < 0) {
        if (trace) DebugTraceValue("score", 0);
        return {false, {-1, -1, MOVE_QUIET}, OUTCOME_NORMAL};
    }
    const RootMove& best = RootMoves[BestRootIndex];
    if (trace) DebugTraceValue("score", best.Score);
    return {true, {best.From, best.To, best.Kind}, OutcomeOfScore(best.Score)};
}

ComputerChoice ChooseComputerMove(const Position& position) { return ChooseMove(position, true); }

ComputerChoice ChooseMoveAside(const Position& position, int32_t level, SearchRandomSource random) {
    const int32_t plies = SearchPlies;
    const SearchRandomSource source = RandomSource;
    SetSearchLevel(level);
    RandomSource = random;
    const ComputerChoice choice = ChooseMove(position, false);
    // Both settings are put back after the search, so the next ordinary one runs at its former
    // length and source.
    RandomSource = source;
    SearchPlies = plies;
    return choice;
}

CopySearch SearchOnCopies(const Position& position, int32_t level, unsigned seed) {
    SetSearchLevel(level);
    std::srand(seed);
    const ComputerChoice choice = ChooseComputerMove(position);
    // The pair is destination first, the reverse of ChosenMove's order.
    return {{choice.Move.To, choice.Move.From}, choice.Move.Kind, choice.Outcome, choice.Found};
}

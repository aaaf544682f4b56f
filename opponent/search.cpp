// The computer's move: every move it can make is tried at the root and followed by one
// greedy line of replies; the move whose gains, evaluation and line add up highest is played.
#include "opponent/opponent.h"
#include "opponent/quick_marking.h"
#include "opponent/search_internal.h"
#include "shell/shell.h"

#include <cstdlib>
#include <vector>

int32_t SearchPlies = 0;
int32_t SearchDepth = 0;
int32_t LineScore = 0;

// The root list of the last search; it keeps its capacity, so it allocates only when a
// position has more moves than any before it.
static std::vector<RootMove> RootMoves;
static int32_t BestRootIndex = -1;

static constexpr int32_t GAIN_KING_AT_ROOT = 300000;
static constexpr int32_t OUTCOME_THRESHOLD = 10000000;
static constexpr size_t ROOT_LIST_START = 256;

void SetSearchLevel(int32_t level) {
    SearchPlies = level * 5;
}

int32_t GetRootMoveCount() { return static_cast<int32_t>(RootMoves.size()); }
const RootMove* GetRootMoves() { return RootMoves.data(); }
int32_t GetBestRootIndex() { return BestRootIndex; }

static void BuildRootList(const BoardSet* set, const PositionFlags* flags) {
    if (RootMoves.capacity() < ROOT_LIST_START) RootMoves.reserve(ROOT_LIST_START);
    RootMoves.clear();
    const int32_t* current = set->Current;
    const SquareIndex playerKing = FindPiece(current, PIECE_KING);
    const int32_t kingMode = CountSidePieces(current, -1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
    Board work;
    CopyBoard(work, current);
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex from = row * 10 + 1; from <= row * 10 + 8; ++from) {
            const PieceCode piece = current[from];
            if (piece >= 0) continue;
            if (!MarkPieceMoves(work, set->NegativePast, from, piece, flags, kingMode)) continue;
            for (int32_t bit = 0; bit < 64; ++bit) {
                const SquareIndex to = TABLES.Square[bit];
                if (work[to] > -10) continue;
                const int32_t kind = work[to] == -MARK_EN_PASSANT ? MOVE_EN_PASSANT
                                     : work[to] == -MARK_CASTLE   ? MOVE_CASTLE
                                                                  : MOVE_QUIET;
                RootMoves.push_back({from, to, kind, to == playerKing ? GAIN_KING_AT_ROOT : 0});
            }
            CopyPlayableCells(work, current);
        }
}

// The root move's own gain, the evaluation after it, and the gains of its line.
static void ScoreRootMove(const BoardSet* set, const PositionFlags* flags, RootMove* root) {
    SearchDepth = SearchPlies;
    LineScore = 0;
    BoardSet trial;
    CopyBoard(trial.Current, set->Current);
    CopyBoard(trial.PositivePast, set->PositivePast);
    CopyBoard(trial.NegativePast, set->Current);
    PositionFlags trialFlags = *flags;
    AppliedMove move;
    move.Kind = root->Kind;
    ApplyMove(trial.Current, &trialFlags, -1, root->From, root->To, TRIAL_GAINS, SearchPlies,
              &move);
    root->Kind = move.Kind;
    root->Score += move.Gain;
    trialFlags.PositiveInCheck =
        IsKingAttackedQuick(trial.Current, 1, FindPiece(trial.Current, PIECE_KING));
    root->Score += EvaluatePosition(1, &trial, &trialFlags);
    SimulatePositivePly(&trial, &trialFlags);
    root->Score += LineScore;
}

int32_t OutcomeOfScore(int32_t score) {
    return score > OUTCOME_THRESHOLD    ? OUTCOME_EXPECTS_WIN
           : score < -OUTCOME_THRESHOLD ? OUTCOME_EXPECTS_LOSS
                                        : OUTCOME_NORMAL;
}

bool ChooseComputerMove(SquareIndex* movePair, const BoardSet* set, PositionFlags* flags,
                        int32_t* outcome) {
    // The match's position is only read; its flags are written once the move is chosen.
    const PositionFlags matchFlags = *flags;
    BuildRootList(set, &matchFlags);
    BestRootIndex = -1;
    for (size_t i = 0; i < RootMoves.size(); ++i) {
        ScoreRootMove(set, &matchFlags, &RootMoves[i]);
        if (BestRootIndex < 0 || RootMoves[i].Score > RootMoves[BestRootIndex].Score)
            BestRootIndex = static_cast<int32_t>(i);
    }
    if (BestRootIndex < 0) {
        movePair[0] = movePair[1] = -1;
        flags->PositiveInCheck = MOVE_QUIET;
        *outcome = OUTCOME_NORMAL;
        DebugTraceValue("score", 0);
        return false;
    }
    const RootMove& best = RootMoves[BestRootIndex];
    movePair[0] = best.To;
    movePair[1] = best.From;
    flags->PositiveInCheck = best.Kind;
    DebugTraceValue("score", best.Score);
    *outcome = OutcomeOfScore(best.Score);
    return true;
}

CopySearch SearchOnCopies(const BoardSet* set, const PositionFlags* flags, int32_t level,
                          unsigned seed) {
    SetSearchLevel(level);
    std::srand(seed);
    BoardSet copy = *set;
    PositionFlags copyFlags = *flags;
    CopySearch search;
    search.Moved = ChooseComputerMove(search.Pair, &copy, &copyFlags, &search.Outcome);
    search.Kind = copyFlags.PositiveInCheck;
    return search;
}

// The search against the search on whole copies, and the cases that fix its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "opponent/opponent.h"
#include "opponent/search_internal.h"
#include "tests/opponent/whole_copy_search.h"
#include "tests/opponent/test_positions.h"

namespace {

struct SearchAnswer : CopySearch {
    int32_t NextRandom;  // the first rand() after the search: the draws it made must match
};

SearchAnswer Search(const BoardSet& set, const PositionFlags& flags, int32_t level,
                    unsigned seed) {
    SearchAnswer answer;
    // GoogleTest allows one stderr capture at a time, so this helper must not be called while a
    // test is capturing for itself.
    testing::internal::CaptureStderr();
    // The cast assigns the base part of the answer and leaves NextRandom to be filled below.
    static_cast<CopySearch&>(answer) = SearchOnCopies({set, flags}, level, seed);
    testing::internal::GetCapturedStderr();
    // Has to be the first draw after the search. An extra rand() in between would shift the
    // sequence and break the comparison with the other search.
    answer.NextRandom = std::rand();
    return answer;
}

void ExpectSameAsWholeCopySearch(const BoardSet& set, const PositionFlags& flags, int32_t level,
                           const std::string& what) {
    const SearchAnswer answer = Search(set, flags, level, 77);
    // The same seed as in the call above, set again because the first search has used up part of
    // the sequence.
    std::srand(77);
    const WholeCopyChoice expected = ChooseOnWholeCopies(&set, &flags, level);
    const int32_t expectedNext = std::rand();
    // Checked first and fatally, because the loop indexes expected.Roots with the search's own
    // count. The root list is global and is read after the whole-copy search has run, so that
    // search must not write to it.
    ASSERT_EQ(GetRootMoveCount(), int32_t(expected.Roots.size())) << what;
    for (int32_t i = 0; i < GetRootMoveCount(); ++i) {
        const RootMove& got = GetRootMoves()[i];
        const RootMove& want = expected.Roots[i];
        ASSERT_EQ(got.From, want.From) << what << " root " << i;
        ASSERT_EQ(got.To, want.To) << what << " root " << i;
        ASSERT_EQ(got.Kind, want.Kind) << what << " root " << i;
        ASSERT_EQ(got.Score, want.Score) << what << " root " << i << " " << got.From << "-" << got.To;
    }
    ASSERT_EQ(GetBestRootIndex(), expected.Best) << what;
    // Equal roots could still hide a different number of draws. Comparing the next random number
    // catches a search that drws once more or once less.
    ASSERT_EQ(answer.NextRandom, expectedNext) << what;
}

TEST(SearchMatchesWholeCopySearch, PlayedPositions) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        uint32_t state = seed * 104729u;
        BoardSet set;
        PositionFlags flags;
        PlayedPosition(&set, &flags, &state, 1 + 2 * (seed % 30));
        // Odd seeds are searched at level 2 and even ones at level 1. The position's last argument
        // takes odd values from 1 (seed 30) to 59 (seed 29).
        ExpectSameAsWholeCopySearch(set, flags, 1 + seed % 2, "played " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

TEST(SearchMatchesWholeCopySearch, ScatteredPositions) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        uint32_t state = seed * 15485863u;
        BoardSet set;
        PositionFlags flags;
        // The last argument stays between 15 and 39 here.
        RandomPosition(&set, &flags, &state, 15 + seed % 25);
        ExpectSameAsWholeCopySearch(set, flags, 1, "scattered " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

}  // namespace

namespace {

// ---- The evaluation ----------------------------------------------------------------------

int32_t Evaluate(const BoardSet& set, int32_t view, int32_t depth) {
    const PositionFlags flags{0, 0, 0, 0, 0, 0};
    // EvaluatePosition takes no depth and reads this global, so it must be set before the call.
    // The whole-copy form gets the same depth as an argument.
    SearchDepth = depth;
    const int32_t quick = EvaluatePosition(view, {set, flags});
    // Because of this check, each expected number in the tests below is also a comparison of the
    // two evaluations.
    EXPECT_EQ(quick, EvaluateOnWholeCopy(view, &set, &flags, depth));
    return quick;
}

TEST(Evaluation, StartPositionCountsTenMovingPiecesAndTwentySquares) {
    BoardSet set;
    SetStartPosition(&set);
    // Eight pawns with two squares each and two knights with two each make 20 squares and 10
    // moving pieces: 6000 + 2500 = 8500.
    EXPECT_EQ(Evaluate(set, 0, 1), 300 * 20 + 250 * 10);
    EXPECT_EQ(Evaluate(set, 1, 1), 8500);
    EXPECT_EQ(Evaluate(set, 0, 0), 0);
    EXPECT_EQ(Evaluate(set, 0, 3), 3 * 8500);
}

TEST(Evaluation, MissingEnemyKingScoresAMillion) {
    BoardSet set;
    MakePosition(&set, {{15, 6}, {44, 5}, {55, -5}});  // no computer king
    // The million replaces the other terms and is not scaled by the depth: the queen on 44 could
    // move, yet nothing is added, and depth 0 does not reduce it.
    for (int32_t depth : {0, 1, 7, 25}) EXPECT_EQ(Evaluate(set, 0, depth), 1000000) << depth;
    MakePosition(&set, {{85, -6}, {44, 5}, {55, -5}});  // no player king
    EXPECT_EQ(Evaluate(set, 1, 4), 1000000);
}

TEST(Evaluation, EachKingAttackerAddsOneHundredThousandAtAnyDepth) {
    struct Case {
        std::initializer_list<std::pair<SquareIndex, PieceCode>> Pieces;
        int32_t Attackers;
    };
    const Case cases[] = {
        {{{11, 6}, {85, -6}, {44, 2}}, 0},
        {{{11, 6}, {85, -6}, {64, 2}}, 1},                  // knight jump onto 85
        {{{11, 6}, {85, -6}, {64, 2}, {81, 4}}, 2},         // and the rook along row 8
        {{{11, 6}, {85, -6}, {64, 2}, {81, 4}, {74, 1}}, 3},  // and the pawn's diagonal
    };
    for (const Case& c : cases) {
        BoardSet set;
        MakePosition(&set, c.Pieces);
        // At depth 0 the terms for moving pieces and squares vanish, which leaves the attackers
        // alone: three of them give 300000.
        EXPECT_EQ(Evaluate(set, 0, 0), 100000 * c.Attackers);
        // The rest grows with the depth; the attackers' share does not.
        const int32_t perDepth = Evaluate(set, 0, 1) - Evaluate(set, 0, 0);
        EXPECT_EQ(Evaluate(set, 0, 5), 5 * perDepth + 100000 * c.Attackers);
    }
}

// ---- The root ----------------------------------------------------------------------------

const RootMove* FindRoot(SquareIndex from, SquareIndex to) {
    // Walks the list left by the latest search and returns a pointer into it, so the result should
    // be read before another search runs. It is null when the move is not in the list.
    for (int32_t i = 0; i < GetRootMoveCount(); ++i)
        if (GetRootMoves()[i].From == from && GetRootMoves()[i].To == to) return &GetRootMoves()[i];
    return nullptr;
}

TEST(Search, TakingTheKingAtTheRootGainsItsBonusAndTracesTheScore) {
    BoardSet set;
    MakePosition(&set, {{11, 6}, {81, -4}, {88, -6}});
    PositionFlags flags{0, 0, 0, 0, 0, 0};
    SetSearchLevel(1);
    testing::internal::CaptureStderr();
    const ComputerChoice choice = ChooseComputerMove({set, flags});
    ASSERT_TRUE(choice.Found);
    const SquareIndex pair[2] = {choice.Move.To, choice.Move.From};
    const std::string trace = testing::internal::GetCapturedStderr();
    // 300000 + 10000 x 5, then the evaluation without the player's king; the player has no
    // piece left, so the line ends at once.
    const RootMove* take = FindRoot(81, 11);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->Kind, MOVE_CAPTURE);
    EXPECT_EQ(take->Score, 300000 + 10000 * 5 + 1000000);
    EXPECT_EQ(pair[0], 11);
    EXPECT_EQ(pair[1], 81);
    EXPECT_EQ(choice.Move.Kind, MOVE_CAPTURE);
    // The outcome follows from the score alone: 1350000 is well inside ten million, so even taking
    // the king reports 0.
    EXPECT_EQ(choice.Outcome, 0);
    // Comparing the whole text also shows that the search wrote just one line, with the score
    // right-aligned in 11 columns.
    EXPECT_EQ(trace, "     score    1350000\n");
}

TEST(Search, FirstOfTwoEqualScoresIsPlayed) {
    BoardSet set;
    PositionFlags flags;
    ParsePosition(
        "4 2 3 0 6 3 2 4 1 1 0 0 1 0 0 0 0 0 0 1 0 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0 0 0 1 0 -2 -1 0 0 "
        "0 0 -1 -1 -1 0 -1 -1 -1 -1 0 -4 -4 0 0 -5 -6 -3 -2 0 4 2 3 0 6 3 2 4 1 1 0 0 1 0 0 0 0 0 0 "
        "1 0 0 0 1 0 0 0 1 0 1 1 0 0 0 0 0 0 0 0 0 0 -1 0 0 0 0 -1 -1 -1 0 -1 -1 -1 -1 0 -4 -4 -2 0 "
        "-5 -6 -3 -2 0 4 2 3 0 6 3 2 4 1 1 0 0 1 0 0 0 0 0 0 1 0 0 0 1 0 0 0 1 0 1 0 0 0 0 0 0 0 0 1 "
        "0 0 -1 0 0 0 0 -1 -1 -1 0 -1 -1 -1 -1 0 -4 -4 -2 0 -5 -6 -3 -2 0 0 0 0 0 0 0",
        &set, &flags);
    const SearchAnswer answer = Search(set, flags, 1, 1);
    const int32_t best = GetBestRootIndex();
    ASSERT_GE(best, 0);
    int32_t first = -1, equal = 0;
    for (int32_t i = 0; i < GetRootMoveCount(); ++i) {
        // No root may score above the chosen one. The loop also finds the first index that reaches
        // the best score and counts how many roots share it.
        EXPECT_LE(GetRootMoves()[i].Score, GetRootMoves()[best].Score);
        if (GetRootMoves()[i].Score != GetRootMoves()[best].Score) continue;
        if (first < 0) first = i;
        ++equal;
    }
    // Without a real tie the next check would prove nothing.
    EXPECT_GE(equal, 2);
    // A later root with an equal score must not replace the earlier one, so the order of the root
    // list decides ties.
    EXPECT_EQ(best, first);
    EXPECT_EQ(answer.Pair[1], GetRootMoves()[first].From);
    EXPECT_EQ(answer.Pair[0], GetRootMoves()[first].To);
}

TEST(Search, CastlingAtTheRootMovesTheRookAndReportsKindThree) {
    BoardSet set;
    PositionFlags flags;
    ParsePosition(
        "0 2 3 5 6 0 0 4 4 0 0 1 1 1 3 0 0 0 1 0 0 2 1 0 1 1 0 0 0 0 0 0 -1 0 0 0 -1 -1 -1 1 0 0 -1 "
        "0 0 -2 0 -3 -4 -1 0 -1 0 0 0 -1 0 -2 -3 -5 -6 0 0 -4 4 2 3 5 6 0 0 4 0 0 0 1 1 1 3 0 0 0 1 "
        "0 0 2 1 0 1 1 0 0 0 0 0 0 -1 0 0 0 0 -1 -1 1 0 0 -1 0 -1 -2 0 -3 -4 -1 0 -1 0 0 0 -1 0 -2 "
        "-3 -5 -6 0 0 -4 0 2 3 5 6 0 0 4 4 0 0 1 1 1 3 0 0 0 1 0 0 2 1 0 1 1 0 0 0 0 0 0 -1 0 0 0 0 "
        "-1 -1 1 0 0 -1 0 -1 -2 0 -3 -4 -1 0 -1 0 0 0 -1 0 -2 -3 -5 -6 0 0 -4 0 0 0 0 0 0",
        &set, &flags);
    const SearchAnswer answer = Search(set, flags, 1, 1);
    // Pair holds the destination first and the origin second.
    EXPECT_EQ(answer.Pair[0], 87);
    EXPECT_EQ(answer.Pair[1], 85);
    EXPECT_EQ(answer.Kind, MOVE_CASTLE);
    // The trial position of the root: king on 87, rook from 88 to 86, castling fields set.
    Board board;
    CopyBoard(board, set.Current);
    PositionFlags trial = flags;
    AppliedMove move;
    // The caller fills in Kind before ApplyMove, which then moves the rook as well as the king and
    // reports the gain in the same struct.
    move.Kind = MOVE_CASTLE;
    ApplyMove(board, &trial, {-1, 85, 87, &TRIAL_GAINS, 5}, &move);
    EXPECT_EQ(board[87], -6);
    EXPECT_EQ(board[86], -4);
    EXPECT_EQ(board[88], 0);
    EXPECT_EQ(board[85], 0);
    // The castling gain is multiplied by the depth passed as the last field: 50 * 5 = 250.
    EXPECT_EQ(move.Gain, 50 * 5);
    // The parsed flags were all 0. A castled king has given up both sides, so the long field is
    // set too although the king went short.
    EXPECT_EQ(trial.NoCastleLongNegative, 1);
    EXPECT_EQ(trial.NoCastleShortNegative, 1);
}

TEST(Search, OutcomeIsZeroUpToTenMillionEitherWayInclusive) {
    // The limits themselves still count as 0. One point beyond gives 1 on the negative side and 2
    // on the positive side.
    const std::pair<int32_t, int32_t> cases[] = {
        {-10000001, 1}, {-10000000, 0}, {0, 0}, {10000000, 0}, {10000001, 2},
    };
    for (const auto& [score, outcome] : cases) EXPECT_EQ(OutcomeOfScore(score), outcome) << score;
}

TEST(Search, NoMarkedMoveReportsNoMove) {
    // The computer's king on 88 is shut in by its own pawns and a guarded rook; the pawns are
    // blocked and have nothing to take.
    BoardSet set;
    // The pawn on 68 stops the one on 78 and guards the rook on 77. That rook stops the pawn on 87
    // and is guarded along its column by the rook on 17 as well.
    MakePosition(&set, {{11, 6}, {17, 4}, {68, 1}, {77, 4}, {78, -1}, {87, -1}, {88, -6}});
    PositionFlags flags{0, 0, 0, 0, 0, 1};
    SetSearchLevel(1);
    testing::internal::CaptureStderr();
    const ComputerChoice choice = ChooseComputerMove({set, flags});
    EXPECT_FALSE(choice.Found);
    // The score line is written even when there was nothing to search.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "     score          0\n");
    EXPECT_EQ(GetRootMoveCount(), 0);
    // The squares are -1 here, so a caller has to check Found before using them as board indexes.
    // The outcome cannot tell this case apart, as it is 0 for ordinary moves too.
    EXPECT_EQ(choice.Move.To, -1);
    EXPECT_EQ(choice.Move.From, -1);
    EXPECT_EQ(choice.Move.Kind, MOVE_QUIET);
    EXPECT_EQ(choice.Outcome, 0);
}

TEST(Search, FixedSeedGivesTheSameMoveEveryRun) {
    // A position with pawns about to promote, so that the lines draw from rand().
    BoardSet set;
    MakePosition(&set, {{15, 6}, {27, -1}, {22, -1}, {72, 1}, {63, 5}, {85, -6}, {44, -5}, {31, 4}});
    const PositionFlags flags{1, 1, 1, 1, 0, 0};
    const SearchAnswer first = Search(set, flags, 3, 12345);
    // Copied because the next search replaces the global root list.
    const std::vector<RootMove> roots(GetRootMoves(), GetRootMoves() + GetRootMoveCount());
    for (int32_t run = 0; run < 3; ++run) {
        const SearchAnswer again = Search(set, flags, 3, 12345);
        EXPECT_EQ(again.Pair[0], first.Pair[0]);
        EXPECT_EQ(again.Pair[1], first.Pair[1]);
        EXPECT_EQ(again.Kind, first.Kind);
        EXPECT_EQ(again.NextRandom, first.NextRandom);
        ASSERT_EQ(GetRootMoveCount(), int32_t(roots.size()));
        for (size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(GetRootMoves()[i].Score, roots[i].Score);
    }
    // The promotions drew: the run consumed random numbers.
    std::srand(12345);
    // After reseeding, the first rand() is the value NextRandom would hold if the search had drawn
    // nothing, so a different value shows that it drew.
    EXPECT_NE(first.NextRandom, std::rand());
}

TEST(Search, MoreThanOneHundredTwentyNineRootMoves) {
    BoardSet set;
    MakePosition(&set, {{11, 6}, {88, -6}, {31, -5}, {34, -5}, {37, -5}, {52, -5}, {55, -5},
                        {58, -5}, {73, -5}, {76, -5}});
    const PositionFlags flags{0, 0, 0, 0, 0, 0};
    Search(set, flags, 1, 9);
    // Proves that the position really passes this count before the comparison below, which runs
    // the search again with its own seed.
    EXPECT_GT(GetRootMoveCount(), 129);
    ExpectSameAsWholeCopySearch(set, flags, 1, "queens");
}

TEST(Search, AKingSteppingOntoItsSidesSecondKingIsScoredAsOnWholeCopies) {
    // The probe accepts two kings of a side. A safe king may then "step" onto the other one
    // (the cell keeps the king's code), and the trial position holds one king fewer.
    BoardSet set;
    MakePosition(&set, {{73, 6}, {84, 6}, {48, 1}, {85, -6}, {65, -4}, {88, -4}});
    ExpectSameAsWholeCopySearch(set, PositionFlags{0, 0, 0, 0, 0, 0}, 1, "player's kings");
}

// ---- The line ----------------------------------------------------------------------------

TEST(Line, StartsWithThePlayerAtDepthPliesMinusOne) {
    // The player's rook takes the computer's last piece in the first ply (d = 4 at level 1):
    // 10000 x 4 in the trial and again when played; the computer then has no move.
    BoardSet set;
    MakePosition(&set, {{11, 6}, {18, 4}, {28, -1}});
    const PositionFlags flags{1, 1, 1, 1, 0, 0};
    // Set to the number of plies. The first ply already works at one less, which is why the gain
    // above uses 4 and not 5.
    SearchDepth = 5;
    // The line adds its gains to this global, so a value left by an earlier line would end up in
    // the result.
    LineScore = 0;
    SimulatePositivePly({set, flags});
    // Gains of the player's side are subtracted, as the score is kept from the computer's view.
    EXPECT_EQ(LineScore, -80000);
    // A side without a move ends the line, so the remaining three plies are not played.
    EXPECT_EQ(SearchDepth, 3);  // the player's ply and the computer's empty one
}

TEST(Line, RunsAllItsPliesDownToDepthZero) {
    BoardSet set;
    MakePosition(&set, {{11, 6}, {88, -6}});
    const PositionFlags flags{1, 1, 1, 1, 0, 0};
    // One ply is the shortest line. By the rule of five plies per level, 5 and 25 belong to levels
    // 1 and 5.
    for (int32_t plies : {1, 5, 25}) {
        SearchDepth = plies;
        LineScore = 0;
        SimulatePositivePly({set, flags});
        EXPECT_EQ(SearchDepth, 0);
        EXPECT_EQ(LineScore, 0);  // lone kings far apart gain nothing
    }
}

TEST(Line, TakingTheKingAtDepthZeroStillGainsThreeThousand) {
    BoardSet set;
    MakePosition(&set, {{11, 6}, {18, 4}, {88, -6}});
    const PositionFlags flags{1, 1, 1, 1, 0, 0};
    // With one ply the capture happens at depth 0, where gains multiplied by the depth are 0. What
    // is left is the fixed bonus for the king.
    SearchDepth = 1;
    LineScore = 0;
    SimulatePositivePly({set, flags});
    EXPECT_EQ(LineScore, -3000);
    // The same for the computer's side.
    MakePosition(&set, {{11, 6}, {81, -4}, {88, -6}});
    // Both globals were changed by the first line and must be set again. The mirrored capture, 81
    // to 11, then gives the same amount with the opposite sign.
    SearchDepth = 1;
    LineScore = 0;
    SimulateNegativePly({set, flags});
    EXPECT_EQ(LineScore, 3000);
}

}  // namespace

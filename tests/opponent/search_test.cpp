// The search against its literal form, and the cases that fix its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "opponent/opponent.h"
#include "opponent/search_internal.h"
#include "tests/opponent/reference_search.h"
#include "tests/opponent/test_positions.h"

namespace {

struct SearchAnswer {
    SquareIndex Pair[2];
    int32_t Kind;
    int32_t Outcome;
    bool Moved;
    int32_t NextRandom;  // the first rand() after the search: the draws it made must match
};

SearchAnswer Search(const BoardSet& set, const PositionFlags& flags, int32_t level,
                    unsigned seed) {
    SetSearchLevel(level);
    std::srand(seed);
    BoardSet copy = set;
    PositionFlags f = flags;
    SearchAnswer answer;
    testing::internal::CaptureStderr();
    answer.Moved = ChooseComputerMove(answer.Pair, &copy, &f, &answer.Outcome);
    testing::internal::GetCapturedStderr();
    answer.NextRandom = std::rand();
    answer.Kind = f.PositiveInCheck;
    return answer;
}

void ExpectSameAsReference(const BoardSet& set, const PositionFlags& flags, int32_t level,
                           const std::string& what) {
    const SearchAnswer answer = Search(set, flags, level, 77);
    std::srand(77);
    const ReferenceResult expected = ReferenceChoose(&set, &flags, level);
    const int32_t expectedNext = std::rand();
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
    ASSERT_EQ(answer.NextRandom, expectedNext) << what;
}

TEST(SearchMatchesLiteralForm, PlayedPositions) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        uint32_t state = seed * 104729u;
        BoardSet set;
        PositionFlags flags;
        PlayedPosition(&set, &flags, &state, 1 + 2 * (seed % 30));
        ExpectSameAsReference(set, flags, 1 + seed % 2, "played " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

TEST(SearchMatchesLiteralForm, ScatteredPositions) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        uint32_t state = seed * 15485863u;
        BoardSet set;
        PositionFlags flags;
        RandomPosition(&set, &flags, &state, 15 + seed % 25);
        ExpectSameAsReference(set, flags, 1, "scattered " + std::to_string(seed));
        if (HasFatalFailure()) return;
    }
}

}  // namespace

// The search's quick forms of the rules' marking against the rules' own operations.
#include <gtest/gtest.h>

#include "opponent/quick_marking.h"
#include "tests/opponent/test_positions.h"

namespace {

// The rules' marks of one piece on a clean copy, read back as the quick form's bit sets.
PieceTargets RulesTargets(const BoardSet& set, const PositionFlags& flags, SquareIndex square,
                          int32_t kingMode) {
    Board work;
    CopyBoard(work, set.Current);
    const PieceCode piece = work[square];
    const int32_t sign = piece > 0 ? 1 : -1;
    const int32_t* ownPast = sign > 0 ? set.PositivePast : set.NegativePast;
    const int32_t* enemyPast = sign > 0 ? set.NegativePast : set.PositivePast;
    MarkPieceMoves(work, piece * sign == PIECE_KING ? enemyPast : ownPast, square, piece, &flags,
                   kingMode);
    PieceTargets targets{0, 0, 0, 0};
    for (SquareIndex t = 11; t <= 88; ++t) {
        if (!IsPlayableSquare(t) || work[t] * sign < 10) continue;
        targets.All |= TABLES.Bit[t];
        if (set.Current[t] != EMPTY) targets.Captures |= TABLES.Bit[t];
        if (work[t] * sign == MARK_EN_PASSANT || work[t] * sign == MARK_CASTLE)
            targets.Special |= TABLES.Bit[t];
    }
    return targets;
}

void ExpectSameTargets(const BoardSet& set, const PositionFlags& flags, uint32_t seed) {
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || set.Current[s] == EMPTY) continue;
        const int32_t sign = set.Current[s] > 0 ? 1 : -1;
        for (int32_t mode : {KING_MARK_SAFE, KING_MARK_PLAIN}) {
            const PieceTargets expected = RulesTargets(set, flags, s, mode);
            Board board;
            CopyBoard(board, set.Current);
            const PieceTargets quick =
                FindPieceTargets(board, sign > 0 ? set.PositivePast : set.NegativePast,
                                 sign > 0 ? set.NegativePast : set.PositivePast, s, &flags, mode);
            ASSERT_EQ(quick.All, expected.All) << "seed " << seed << " square " << s;
            ASSERT_EQ(quick.Captures, expected.Captures) << "seed " << seed << " square " << s;
            ASSERT_EQ(quick.Special, expected.Special) << "seed " << seed << " square " << s;
            for (SquareIndex c = 0; c < BOARD_CELLS; ++c) ASSERT_EQ(board[c], set.Current[c]);
        }
    }
    for (int32_t which : {0, 1}) {
        const int32_t sign = which == 1 ? 1 : -1;
        EXPECT_EQ(IsKingAttackedQuick(set.Current, sign, FindPiece(set.Current, sign * PIECE_KING)),
                  IsKingAttacked(which, &set))
            << "seed " << seed;
    }
}

TEST(QuickMarking, MatchesTheRulesOnScatteredPositions) {
    int64_t fallbacks = SafetyFallbackCount;
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        uint32_t state = seed;
        BoardSet set;
        PositionFlags flags;
        RandomPosition(&set, &flags, &state, 10 + seed % 50);
        ExpectSameTargets(set, flags, seed);
        if (HasFatalFailure()) return;
    }
    // The full marking of the enemy pieces must have been compared too, not only the shortcuts.
    EXPECT_GT(SafetyFallbackCount - fallbacks, 100);
}

TEST(QuickMarking, MatchesTheRulesOnPlayedPositions) {
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        uint32_t state = seed * 7919u;
        BoardSet set;
        PositionFlags flags;
        PlayedPosition(&set, &flags, &state, 4 + seed % 60);
        ExpectSameTargets(set, flags, seed);
        if (HasFatalFailure()) return;
    }
}

}  // namespace

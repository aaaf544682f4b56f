// The search's quick forms of the rules' marking against the rules' own operations.
#include <gtest/gtest.h>

#include "opponent/king_safety.h"
#include "opponent/quick_marking.h"
#include "tests/opponent/test_positions.h"
#include "tests/support/test_random.h"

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
    // The past layer depends on the piece: a king is marked with the enemy's layer, the other
    // pieces with their own side's. Passing the wrong one would make the expected sets differ from
    // the rules.
    MarkPieceMoves(work, piece * sign == PIECE_KING ? enemyPast : ownPast, square, piece, &flags,
                   kingMode);
    PieceTargets targets{0, 0, 0, 0};
    for (SquareIndex t = 11; t <= 88; ++t) {
        // A mark carries the mover's sign and a size of at least 10, so multiplying by sign finds
        // marks of either side with one test and skips ordinary pieces, whose codes end at 6.
        if (!IsPlayableSquare(t) || work[t] * sign < 10) continue;
        targets.All |= TABLES.Bit[t];
        // A mark replaces what stood on the cell, so occupancy is read from the unmarked set. An
        // en passant destination is empty and therefore counts as Special but not as a capture.
        if (set.Current[t] != EMPTY) targets.Captures |= TABLES.Bit[t];
        if (work[t] * sign == MARK_EN_PASSANT || work[t] * sign == MARK_CASTLE)
            targets.Special |= TABLES.Bit[t];
    }
    return targets;
}

// The ASSERT lines leave only this function, not the test that called it. Callers must check
// HasFatalFailure() after each call, or they would run on through the remaining seeds.
void ExpectSameTargets(const BoardSet& set, const PositionFlags& flags, uint32_t seed) {
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || set.Current[s] == EMPTY) continue;
        const int32_t sign = set.Current[s] > 0 ? 1 : -1;
        for (int32_t mode : {KING_MARK_SAFE, KING_MARK_PLAIN}) {
            const PieceTargets expected = RulesTargets(set, flags, s, mode);
            Board board;
            // The quick form gets its own copy so that the loop below can prove it leaves every
            // cell as it found it, including those outside the playable squares.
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
        // FindPiece gives a negative square when the side has no king, and that value is passed on
        // unfiltered, so the quick test has to agree with the rules in that case too.
        EXPECT_EQ(IsKingAttackedQuick(set.Current, sign, FindPiece(set.Current, sign * PIECE_KING)),
                  IsKingAttacked(which, &set))
            << "seed " << seed;
    }
}

TEST(QuickMarking, MatchesTheRulesOnScatteredPositions) {
    // The counter is global and may already have been raised by other tests, so only its growth
    // during this one is measured.
    int64_t fallbacks = SafetyFallbackCount;
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        uint32_t state = seed;
        BoardSet set;
        PositionFlags flags;
        // The last argument runs from 10 to 59: seed 49 gives 59 and seed 50 gives 10 again. The
        // state starts from the seed alone, so a seed named in a failure message rebuilds the same
        // position.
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
        // Here the last argument runs from 4 (seed 60) to 63 (seed 59).
        PlayedPosition(&set, &flags, &state, 4 + seed % 60);
        ExpectSameTargets(set, flags, seed);
        if (HasFatalFailure()) return;
    }
}

// A piece other than a king finds the same destinations whatever stands outside its Look.
TEST(QuickMarking, CellsOutsideTheLookDoNotMatter) {
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        uint32_t state = seed * 31u;
        BoardSet set;
        PositionFlags flags;
        RandomPosition(&set, &flags, &state, 10 + seed % 50);
        for (SquareIndex s = 11; s <= 88; ++s) {
            const int32_t piece = set.Current[s];
            if (!IsPlayableSquare(s) || piece == EMPTY || piece == 6 || piece == -6) continue;
            const int32_t* past = piece > 0 ? set.PositivePast : set.NegativePast;
            // Both past arguments get the mover's own layer, the one the rules use for pieces
            // other than kings. Kings are skipped above because their destinations can depend on
            // attackers anywhere on the board.
            const PieceTargets before = FindPieceTargets(set.Current, past, past, s, &flags, 1);
            Board changed;
            CopyBoard(changed, set.Current);
            for (int32_t n = 0; n < 6; ++n) {
                // Up to six cells outside Look get a code from -6 to 6, so pieces of both sides,
                // kings included, may appear or vanish. The cast comes before the subtraction
                // because an unsigned 0 - 6 would wrap around.
                const SquareIndex c = TABLES.Square[NextTestRandom(&state) % 64];
                if (c != s && (before.Look & TABLES.Bit[c]) == 0)
                    changed[c] = int32_t(NextTestRandom(&state) % 13) - 6;
            }
            const PieceTargets after = FindPieceTargets(changed, past, past, s, &flags, 1);
            ASSERT_EQ(after.All, before.All) << "seed " << seed << " square " << s;
            ASSERT_EQ(after.Captures, before.Captures) << "seed " << seed << " square " << s;
            ASSERT_EQ(after.Special, before.Special) << "seed " << seed << " square " << s;
        }
    }
}

// After a move of one of the king's own pieces (which may take an enemy piece), the updated
// safety test gives what a fresh one gives.
TEST(QuickMarking, KingSafetyUpdatedAfterAMoveMatchesAFreshTest) {
    int32_t compared = 0;
    for (uint32_t seed = 1; seed <= 6000; ++seed) {
        uint32_t state = seed * 613u;
        BoardSet set;
        PositionFlags flags;
        if (seed % 2) RandomPosition(&set, &flags, &state, 10 + seed % 50);
        else PlayedPosition(&set, &flags, &state, 4 + seed % 50);
        // Seeds divisible by three test the negative king, the others the positive one.
        const int32_t sign = seed % 3 == 0 ? -1 : 1;
        const SquareIndex king = FindPiece(set.Current, sign * PIECE_KING);
        if (king < 0) continue;
        const int32_t* ownPast = sign > 0 ? set.PositivePast : set.NegativePast;
        const int32_t* enemyPast = sign > 0 ? set.NegativePast : set.PositivePast;
        KingSafety safety;
        // Computed once on the position before any move. Each move below starts again from this
        // same result, so updates never build on one another.
        FindKingSafety(set.Current, enemyPast, king, &flags, &safety);
        for (SquareIndex from = 11; from <= 88; ++from) {
            const int32_t piece = set.Current[from] * sign;
            // Only pieces 1 to 5 of the king's own side move. The king stays where it is, which
            // keeps the square in king valid for the fresh test.
            if (!IsPlayableSquare(from) || piece < 1 || piece > 5) continue;
            const PieceTargets moves = FindPieceTargets(set.Current, ownPast, enemyPast, from, &flags, 1);
            // Clearing the lowest set bit each round visits each destination once: 1100 becomes
            // 1000, then 0.
            for (uint64_t bits = moves.All; bits; bits &= bits - 1) {
                const SquareIndex to = LowestSquare(bits);
                Board board;
                CopyBoard(board, set.Current);
                PositionFlags after = flags;
                // This set has to name each cell that differs from the position safety was built
                // on, since the update learns of the move through it.
                uint64_t changed = TABLES.Bit[from] | TABLES.Bit[to];
                board[to] = board[from];
                board[from] = EMPTY;
                if (moves.Special & TABLES.Bit[to]) {
                    // With kings excluded, a special move is en passant, and the taken pawn stands
                    // one row behind the destination. A positive pawn landing on 62 clears 52, a
                    // negative one landing on 32 clears 42.
                    board[to - sign * 10] = EMPTY;
                    changed |= TABLES.Bit[to - sign * 10];
                }
                if (piece == PIECE_ROOK && from == (sign > 0 ? 11 : 81))
                    (sign > 0 ? after.NoCastleLongPositive : after.NoCastleLongNegative) = 1;
                const PieceTargets updated = UpdateKingSafety(board, enemyPast, &after, safety, changed);
                // Both tests get the same board and the same changed flags, so a difference can
                // come only from the update.
                const PieceTargets fresh = FindPieceTargets(board, ownPast, enemyPast, king, &after, 1);
                ASSERT_EQ(updated.All, fresh.All) << "seed " << seed << " move " << from << "-" << to;
                ASSERT_EQ(updated.Captures, fresh.Captures) << "seed " << seed;
                ASSERT_EQ(updated.Special, fresh.Special) << "seed " << seed;
                ++compared;
            }
        }
    }
    // Positions without the king are skipped silently, so this makes sure that enough moves were
    // really compared.
    EXPECT_GT(compared, 10000);
}

}  // namespace

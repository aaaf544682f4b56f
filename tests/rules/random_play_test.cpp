// Many games of random moves through the match's helpers: the board model's invariants hold
// after every move, and the king operations agree with a step-by-step reading of their rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "rules/board_tables.h"
#include "tests/rules/board_fixture.h"

namespace {

// ---- Reference king operations: every copy whole, every scan complete ------------------

uint8_t ReferencePlainKing(int32_t* board, SquareIndex square, int32_t sign) {
    // Enemy marks count as enemies here: a positive king may step on any cell at or below zero.
    // The negative test has to name OFF_BOARD because that value would otherwise pass as a
    // positive cell.
    uint8_t result = 0;
    for (int32_t step : KING_STEPS) {
        int32_t& cell = board[square + step];
        if (sign > 0 ? cell <= 0 : (cell >= 0 && cell != OFF_BOARD)) {
            cell = sign * 60;
            result = 1;
        }
    }
    return result;
}

// All enemies mark the same board in ascending square order, and the order matters: a later
// piece's ray stops at a mark of its own side, as it would at an own piece. Both kings are handled
// by the plain operation, so a safe king test never calls another one.
void ReferenceEnemiesMark(int32_t* work, const int32_t* past, int32_t enemySign) {
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s)) continue;
        const int32_t v = work[s];
        if (!IsSidePiece(v, enemySign)) continue;
        if (v == 6 || v == -6) ReferencePlainKing(work, s, enemySign);
        else MarkPieceMoves(work, past, s, v, nullptr, KING_MARK_PLAIN);
    }
}

uint8_t ReferenceSafeKing(int32_t* board, const int32_t* past, SquareIndex square,
                          const PositionFlags& flags, int32_t sign) {
    // The board receives marks during the loop, so each trial starts again from this untouched
    // copy.
    Board saved, work;
    CopyBoard(saved, board);
    uint8_t result = 0;
    for (int32_t step : KING_STEPS) {
        const SquareIndex t = square + step;
        CopyBoard(work, saved);
        // When the step is closed, by an own piece or the border, the king stays at home in the
        // copy. The check after the marking then finds no king on t and writes nothing.
        if (sign > 0 ? work[t] <= 0 : (work[t] >= 0 && work[t] != OFF_BOARD)) {
            work[square] = 0;
            work[t] = sign * 6;
        }
        ReferenceEnemiesMark(work, past, -sign);
        // An enemy able to reach t would have overwritten the king with its mark, so an intact
        // king means the step is safe.
        if (work[t] == sign * 6) {
            board[t] = sign * 60;
            result = 1;
        }
    }
    // For castling the enemies mark once more with the king at home. A cell that must be free then
    // has to be exactly 0, which rules out occupied and enemy-marked cells in one test.
    CopyBoard(work, saved);
    ReferenceEnemiesMark(work, past, -sign);
    const int32_t inCheck = sign > 0 ? flags.PositiveInCheck : flags.NegativeInCheck;
    const int32_t noCastle[2] = {sign > 0 ? flags.NoCastleLongPositive : flags.NoCastleLongNegative,
                                 sign > 0 ? flags.NoCastleShortPositive : flags.NoCastleShortNegative};
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w) {
        const CastlingWing& wing = CastlingWingsOf(sign)[w];
        bool free = true;
        for (int32_t i = 0; i < wing.FreeCount; ++i) free = free && work[wing.MustBeFree[i]] == 0;
        // The corner is read from the saved board because an enemy mark may already have replaced
        // the rook in the working copy.
        if (noCastle[w] == 0 && inCheck == 0 && saved[wing.RookCorner] == sign * 4 && free) {
            board[wing.Destination] = sign * 160;
            result = 1;
        }
    }
    return result;
}

uint8_t ReferenceKingAttacked(int32_t which, const BoardSet& set) {
    const int32_t sign = which == 1 ? 1 : -1;
    const SquareIndex k = FindPiece(set.Current, sign * 6);
    // A board without this king answers 0, so the comparison also works once a king is gone.
    if (k < 0) return 0;
    Board work;
    CopyBoard(work, set.Current);
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s)) continue;
        const int32_t v = work[s];
        if (!IsSidePiece(v, -sign)) continue;
        // An attacker is given the past layer of its own side, which its pawns need to recognise
        // en passant.
        const int32_t* past = v > 0 ? set.PositivePast : set.NegativePast;
        const uint8_t marked = (v == 6 || v == -6) ? ReferencePlainKing(work, s, -sign)
                                                   : MarkPieceMoves(work, past, s, v, nullptr, 0);
        if (!marked) continue;
        // Pieces are at most 6 in size and marks at least 10, so a large value on the king's
        // square means this piece reached it.
        if (work[k] >= 10 || work[k] <= -10) return 1;
        // Each attacker marks a fresh board, so no piece is blocked by another's marks. A piece
        // that marked nothing left the board unchanged and needs no copy.
        CopyBoard(work, set.Current);
    }
    return 0;
}

// ---- Random play ------------------------------------------------------------------------

struct CandidateMove {
    SquareIndex From, To;
    int32_t Kind;
};

// Every marked move of the computer, found the way the search finds its root moves.
std::vector<CandidateMove> ComputerMoves(const BoardSet& set, const PositionFlags& flags) {
    std::vector<CandidateMove> moves;
    // A king that is the computer's last piece is marked in plain mode, so it may also step onto
    // attacked squares.
    const int32_t mode = CountSidePieces(set.Current, -1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
    for (SquareIndex s = 11; s <= 88; ++s) {
        const int32_t v = IsPlayableSquare(s) ? set.Current[s] : 0;
        if (v > -1 || v < -6) continue;
        Board work;
        CopyBoard(work, set.Current);
        // The king gets the other side's past layer, since its safe test lets the positive pieces
        // move; the computer's other pieces use their own.
        const int32_t* past = v == -6 ? set.PositivePast : set.NegativePast;
        if (!MarkPieceMoves(work, past, s, v, &flags, mode)) continue;
        // The copy holds marks of this one piece only. The en passant value -110 is tested before
        // the occupied cell because its target is empty and would otherwise count as a plain move
        // of kind 0.
        for (SquareIndex t = 11; t <= 88; ++t)
            if (IsPlayableSquare(t) && work[t] <= -10)
                moves.push_back({s, t, work[t] == -110 ? 2 : work[t] == -160 ? 3 : set.Current[t] > 0 ? 1 : 0});
    }
    return moves;
}

bool KingGone(const int32_t* current) {
    return FindPiece(current, 6) < 0 || FindPiece(current, -6) < 0;
}

// A failed ASSERT leaves only this helper, so callers must ask HasFatalFailure before playing on.
void ExpectInvariants(const BoardSet& set, const MoveInFlight& m, int32_t ply) {
    ASSERT_TRUE(BorderIntact(set.Current)) << ply;
    ASSERT_TRUE(BorderIntact(set.PositivePast)) << ply;
    ASSERT_TRUE(BorderIntact(set.NegativePast)) << ply;
    ASSERT_TRUE(BorderIntact(m.Marks)) << ply;
    for (SquareIndex s = 11; s <= 88; ++s)
        if (IsPlayableSquare(s)) {
            ASSERT_LE(std::abs(set.Current[s]), 6) << "a mark in Current on " << s;
        }
    ASSERT_EQ(ChangedCells(set.Current, m.Marks), CellMap{}) << "the marks equal Current " << ply;
}

// The king operations of this file's reading against the rules' own, on this position.
void ExpectKingOperationsAgree(const BoardSet& set, const PositionFlags& flags) {
    for (int32_t sign : {+1, -1}) {
        const SquareIndex k = FindPiece(set.Current, sign * 6);
        ASSERT_EQ(IsKingAttacked(sign > 0 ? 1 : 0, &set), ReferenceKingAttacked(sign > 0 ? 1 : 0, set));
        if (k < 0) continue;
        // The past layer belongs to the enemy, whose moves decide which steps are safe.
        const int32_t* past = sign > 0 ? set.NegativePast : set.PositivePast;
        Board mine, reference;
        CopyBoard(mine, set.Current);
        CopyBoard(reference, set.Current);
        const uint8_t a = sign > 0 ? MarkKingMovesPositive(mine, past, k, &flags, KING_MARK_SAFE)
                                   : MarkKingMovesNegative(mine, past, k, &flags, KING_MARK_SAFE);
        const uint8_t b = ReferenceSafeKing(reference, past, k, flags, sign);
        ASSERT_EQ(a, b);
        // Comparing whole boards catches a mark on a wrong square even when both results are 1.
        ASSERT_EQ(ChangedCells(reference, mine), CellMap{}) << "king on " << k;
    }
}

// One game; returns the number of half-moves played.
int32_t PlayRandomGame(unsigned seed, int32_t maxPlies, int32_t* castlings) {
    // Every later choice, including those inside MakeRandomPlayerMove, draws from this one
    // sequence, so a failing seed can be replayed on the same C library.
    srand(seed);
    Position position;
    BoardSet& set = position.Boards;
    PositionFlags& flags = position.Flags;
    SetStartPosition(&set);
    flags = {};
    MoveInFlight m = NoMoveInFlight();
    LoadMarks(&m, set.Current);
    int32_t side = 1;
    for (int32_t ply = 0; ply < maxPlies; ++ply) {
        ExpectKingOperationsAgree(set, flags);
        if (::testing::Test::HasFatalFailure()) return ply;
        const bool animate = rand() % 4 != 0;
        const int32_t piecesBefore[2] = {CountSidePieces(set.Current, 1), CountSidePieces(set.Current, -1)};
        const PositionFlags flagsBefore = flags;
        if (side == 1) {
            LoadMarks(&m, set.Current);
            if (!MakeRandomPlayerMove(&position, &m, animate)) return ply;
            LandBegunMove(set.Current, &m);
            if (ResolvePromotion(set.Current, &m)) {
                // Picks a promotion piece from 2 to 5. The marks must be loaded again afterwards,
                // or they would still differ from Current on this square.
                set.Current[m.To] = 2 + rand() % 4;
                LoadMarks(&m, set.Current);
            }
        } else {
            const std::vector<CandidateMove> moves = ComputerMoves(set, flags);
            if (moves.empty()) return ply;
            const CandidateMove& move = moves[rand() % moves.size()];
            flags.PositiveInCheck = move.Kind;  // as the search leaves it until the finish
            BeginComputerMove(&position, &m, {move.From, move.To, move.Kind}, animate);
            // The snapshot keeps the player's pawns where they stand before the reply. If one then
            // goes from 23 to 43, the past still shows it on 23, which is what allows en passant.
            CopyBoard(set.NegativePast, set.Current);
            LandBegunMove(set.Current, &m);
            ResolvePromotion(set.Current, &m);
        }
        *castlings += m.Kind == MOVE_CASTLE || (m.Kind == MOVE_PLACE && (m.Piece == 6 || m.Piece == -6) &&
                                                std::abs(m.To - m.From) == 2);
        // Pieces are only ever taken: a rook never appears from nowhere.
        EXPECT_LE(CountSidePieces(set.Current, 1), piecesBefore[0]) << "seed " << seed << " ply " << ply;
        EXPECT_LE(CountSidePieces(set.Current, -1), piecesBefore[1]) << "seed " << seed << " ply " << ply;
        // A lost castling right never comes back, so these fields may rise but not fall.
        EXPECT_GE(flags.NoCastleLongPositive, flagsBefore.NoCastleLongPositive);
        EXPECT_GE(flags.NoCastleShortNegative, flagsBefore.NoCastleShortNegative);
        ExpectInvariants(set, m, ply);
        // A taken king ends the game before FinishMove. The move was played, hence ply + 1, while
        // a side without a move returns ply.
        if (::testing::Test::HasFatalFailure() || KingGone(set.Current)) return ply + 1;
        // Clears the move kind left in PositiveInCheck, which would otherwise look like a check
        // and forbid castling.
        flags.NegativeInCheck = flags.PositiveInCheck = 0;
        FinishMove(&position, &m, side == 1);
        side = OtherSide(side);
        ExpectInvariants(set, m, ply);
        if (::testing::Test::HasFatalFailure()) return ply + 1;
    }
    return maxPlies;
}

TEST(RandomPlay, InvariantsHoldAndKingOperationsMatchTheirReading) {
    int32_t plies = 0, castlings = 0;
    for (unsigned seed = 1; seed <= 150 && !HasFatalFailure(); ++seed)
        plies += PlayRandomGame(seed, 300, &castlings);
    // An average of more than 33 half-moves over 150 games, so the test cannot pass on games that
    // end almost at once.
    EXPECT_GT(plies, 5000);
    EXPECT_GT(castlings, 0) << "the games should include castling";
}

}  // namespace

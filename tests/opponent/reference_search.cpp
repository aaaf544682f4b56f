// The search written step by step on whole working copies, with the rules' own operations.
#include "tests/opponent/reference_search.h"

#include "rules/board_tables.h"

#include <cstdlib>
#include <cstring>

// Plies left on the current line, shared by the whole recursion. ReferenceChoose sets it again for
// each root, since a line that ends early leaves it above zero.
static int32_t RefDepth = 0;
// Sum of the replies' contributions as the negative side sees them; it must be zeroed before each
// root.
static int32_t RefLine = 0;

// Pawns read their own side's past, kings hand the enemy's past to the enemy pawns.
static uint8_t MarkAny(int32_t* work, const int32_t* ownPast, const int32_t* enemyPast,
                       SquareIndex s, const PositionFlags* flags, int32_t kingMode) {
    // Tested before the call, because marking changes the board it is given.
    const bool king = work[s] == 6 || work[s] == -6;
    return MarkPieceMoves(work, king ? enemyPast : ownPast, s, work[s], flags, kingMode);
}

// Marks one piece at a time and adds up its destinations, captures and hits on the enemy king.
// View 0 scores the positive side, view 1 the negative side.
int32_t ReferenceEvaluate(int32_t view, const BoardSet* set, const PositionFlags* flags,
                          int32_t depth) {
    const int32_t sign = view == 1 ? -1 : 1;
    const SquareIndex k = FindPiece(set->Current, -sign * 6);
    // A missing enemy king outweighs everything else and does not scale with depth.
    if (k < 0) return 1000000;
    const int32_t* ownPast = sign > 0 ? set->PositivePast : set->NegativePast;
    const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
    Board w;
    CopyBoard(w, set->Current);
    int32_t p = 0, m = 0, t = 0, a = 0;
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || !IsSidePiece(w[s], sign)) continue;
        // A zero result means that nothing was marked, so the board needs no restoring before the
        // next piece.
        if (!MarkAny(w, ownPast, enemyPast, s, flags, KING_MARK_SAFE)) continue;
        ++p;
        if (w[k] >= 10 || w[k] <= -10) ++a;
        for (SquareIndex c = 11; c <= 88; ++c) {
            if (!IsPlayableSquare(c) || (w[c] < 10 && w[c] > -10)) continue;
            ++m;
            if (set->Current[c] != 0) ++t;
        }
        // Without this, marks of one piece would be counted again for the next, and marked enemy
        // pieces would block or attract moves wrongly.
        CopyPlayableCells(w, set->Current);
    }
    // Ten movable pieces with 20 quiet destinations at depth 5 give (6000 + 2500) * 5 = 42500. The
    // bonus for attacking the king is not scaled, so it still counts at depth 0.
    return (300 * m + 450 * t + 250 * p) * depth + 100000 * a;
}

struct RefMove {
    SquareIndex From, To;
    // Kind is 0 for a plain move, 1 for a capture, 2 for en passant and 3 for castling.
    int32_t Kind, Score;
};

// Carries out a trial (or, with played, the chosen) move on board a and flags h; returns its gain.
static int32_t RefCarryOut(int32_t* a, PositionFlags* h, int32_t sign, SquareIndex from,
                           SquareIndex to, int32_t* kind, int32_t d, bool played) {
    int32_t gain = 0;
    int32_t& noLong = sign > 0 ? h->NoCastleLongPositive : h->NoCastleLongNegative;
    int32_t& noShort = sign > 0 ? h->NoCastleShortPositive : h->NoCastleShortNegative;
    // Castling rights are settled while the piece is still on its starting square; after the move
    // below that cell is empty.
    if (a[from] == sign * 6) noLong = noShort = 1;
    if (a[from] == sign * 4 && from == CastlingWingsOf(sign)[WING_LONG].RookCorner) noLong = 1;
    if (a[from] == sign * 4 && from == CastlingWingsOf(sign)[WING_SHORT].RookCorner) noShort = 1;
    if (sign > 0 ? a[to] < 0 : (a[to] > 0 && a[to] != 99)) {
        *kind = 1;
        gain += 10000 * d;
    }
    a[to] = a[from];
    a[from] = 0;
    // En passant arrives on an empty square, so the capture test above did not change its kind.
    // The played form earns a tenth of the trial bonus, as castling and promotion do, while an
    // ordinary capture earns the same in both.
    if (*kind == 2) {
        gain += (played ? 20 : 200) * d;
        a[to - sign * 10] = 0;
    }
    if (*kind == 3) {
        gain += (played ? 5 : 50) * d;
        if (const CastlingWing* wing = CastlingWingTo(sign, to)) {
            a[wing->RookCorner] = 0;
            a[wing->RookTo] = sign * 4;
        }
    }
    if (SquareRow(to) == (sign > 0 ? 8 : 1) && a[to] == sign) {
        gain += (played ? 30 : 300) * d;
        // Each promotion draws once from rand(), in trials and again when the chosen move is
        // played, so the final piece can differ from the one that was scored. Adding or reordering
        // draws would break agreement with the search.
        a[to] = sign > 0 ? 2 + std::rand() % 4 : -2 - std::rand() % 4;
    }
    return gain;
}

static void RefPly(int32_t sign, const BoardSet* set, const PositionFlags* flags) {
    if (RefDepth == 0) return;
    // The weight is the count after the decrement: five plies give 4, 3, 2, 1 and 0. In the last
    // ply only the king terms still count.
    const int32_t d = --RefDepth;
    const int32_t* ownPast = sign > 0 ? set->PositivePast : set->NegativePast;
    const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
    BoardSet trial;  // Current: A; own past: the given Current; enemy past: handed down
    CopyBoard(trial.Current, set->Current);
    // The mover's past becomes the board before its move, which the marking of later moves reads.
    CopyBoard(sign > 0 ? trial.PositivePast : trial.NegativePast, set->Current);
    CopyBoard(sign > 0 ? trial.NegativePast : trial.PositivePast, enemyPast);
    int32_t* a = trial.Current;
    Board w;
    CopyBoard(w, a);
    PositionFlags h = *flags;
    const SquareIndex enemyKing = FindPiece(a, -sign * 6);
    const int32_t own = CountSidePieces(a, sign);
    // Gains and evaluations are never negative, so the first move always beats -1. Equal scores
    // keep the earlier move in square order.
    RefMove best = {-1, -1, -1, -1};
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || !IsSidePiece(w[s], sign)) continue;
        // A side with one piece left is marked in the plain king mode.
        if (MarkAny(w, ownPast, enemyPast, s, &h, own == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE)) {
            for (SquareIndex t = 11; t <= 88; ++t) {
                if (!IsPlayableSquare(t) || w[t] * sign < 10) continue;
                int32_t gain = t == enemyKing ? 3000 : 0;
                int32_t kind = w[t] * sign == 110 ? 2 : w[t] * sign == 160 ? 3 : 0;
                gain += RefCarryOut(a, &h, sign, s, t, &kind, d, false);
                (sign > 0 ? h.NegativeInCheck : h.PositiveInCheck) = IsKingAttacked(sign < 0, &trial);
                const int32_t e = ReferenceEvaluate(sign > 0 ? 0 : 1, &trial, &h, d);
                if (gain + e > best.Score) best = {s, t, kind, gain + e};
                // Board and flags go back together, so every trial starts from the same position.
                CopyPlayableCells(a, set->Current);
                h = *flags;
            }
        }
        CopyBoard(w, a);
    }
    // With no move the line ends here and deeper plies add nothing.
    if (best.From < 0) return;
    int32_t kind = best.Kind;
    // Trial and played gains are both kept. Without a promotion the two evaluations cancel in the
    // contribution: a capture at weight 4 leaves 40000 + 40000, castling 200 + 20.
    best.Score += RefCarryOut(a, &h, sign, best.From, best.To, &kind, d, true);
    (sign > 0 ? h.NegativeInCheck : h.PositiveInCheck) = IsKingAttacked(sign < 0, &trial);
    const int32_t e = ReferenceEvaluate(sign > 0 ? 0 : 1, &trial, &h, d);
    const int32_t contribution = best.Score - e;
    RefPly(-sign, &trial, &h);
    // The positive side's gains lower the root's score, the negative side's raise it.
    RefLine += sign > 0 ? -contribution : contribution;
}

// Lists all moves of the negative side first, then scores each on fresh copies with a full line of
// replies. Best refers to the finished list.
ReferenceResult ReferenceChoose(const BoardSet* set, const PositionFlags* flags, int32_t level) {
    const int32_t plies = level * 5;
    ReferenceResult result;
    result.Best = -1;
    const PositionFlags f = *flags;
    Board w;
    CopyBoard(w, set->Current);
    const SquareIndex playerKing = FindPiece(set->Current, 6);
    const int32_t count = CountSidePieces(set->Current, -1);
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || set->Current[s] >= 0) continue;
        if (MarkAny(w, set->NegativePast, set->NegativePast, s, &f,
                    count == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE)) {
            for (SquareIndex t = 11; t <= 88; ++t) {
                if (!IsPlayableSquare(t) || w[t] > -10) continue;
                // Roots are stored by ascending origin and then destination, and this order also
                // settles ties.
                result.Roots.push_back({s, t, w[t] == -110 ? 2 : w[t] == -160 ? 3 : 0,
                                        t == playerKing ? 300000 : 0});
            }
        }
        CopyPlayableCells(w, set->Current);
    }
    for (RootMove& root : result.Roots) {
        RefDepth = plies;
        RefLine = 0;
        BoardSet s;
        CopyBoard(s.Current, set->Current);
        CopyBoard(s.NegativePast, set->Current);
        CopyBoard(s.PositivePast, set->PositivePast);
        PositionFlags g = f;
        // Rights are changed in the copy made for this root, so the next root starts with the
        // given flags.
        if (s.Current[root.From] == -6) g.NoCastleLongNegative = g.NoCastleShortNegative = 1;
        if (s.Current[root.From] == -4 && root.From == CastlingWingsOf(-1)[WING_LONG].RookCorner)
            g.NoCastleLongNegative = 1;
        if (s.Current[root.From] == -4 && root.From == CastlingWingsOf(-1)[WING_SHORT].RookCorner)
            g.NoCastleShortNegative = 1;
        if (s.Current[root.To] > 0) {
            // A capture replaces the kind taken from the mark, and the caller sees the changed
            // value in Roots.
            root.Kind = 1;
            root.Score += 10000 * plies;
        }
        s.Current[root.To] = s.Current[root.From];
        s.Current[root.From] = 0;
        if (root.Kind == 2) {
            root.Score += 200 * plies;
            // Negative pawns move towards lower rows, so the taken pawn is one row above: arriving
            // on 33 clears 43.
            s.Current[root.To + 10] = 0;
        }
        if (root.Kind == 3) {
            root.Score += 50 * plies;
            if (const CastlingWing* wing = CastlingWingTo(-1, root.To)) {
                s.Current[wing->RookCorner] = 0;
                s.Current[wing->RookTo] = -4;
            }
        }
        if (SquareRow(root.To) == 1 && s.Current[root.To] == -1) {
            root.Score += 300 * plies;
            s.Current[root.To] = -2 - std::rand() % 4;
        }
        // Set after the whole move, promotion included, so that the evaluation and the replies
        // receive the final check state.
        g.PositiveInCheck = IsKingAttacked(1, &s);
        root.Score += ReferenceEvaluate(1, &s, &g, plies);
        RefPly(1, &s, &g);
        root.Score += RefLine;
    }
    // The strict comparison keeps the first of equal scores, and an empty list leaves Best at -1.
    for (size_t i = 0; i < result.Roots.size(); ++i)
        if (result.Best < 0 || result.Roots[i].Score > result.Roots[result.Best].Score)
            result.Best = static_cast<int32_t>(i);
    return result;
}

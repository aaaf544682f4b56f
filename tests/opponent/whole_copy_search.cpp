// The search written step by step on whole working copies, with the rules' own operations.
#include "tests/opponent/whole_copy_search.h"

#include "rules/board_tables.h"

#include <cstdlib>
#include <cstring>

// Chooses the computer's move and scores positions by copying whole boards and marking moves on
// them. ChooseOnWholeCopies lists the root moves, carries each out on a fresh trial position and
// adds its bonuses, its evaluation and the gains of one line of replies. PlyOnCopies plays that
// line: it tries a side's moves through CarryOutOnCopy, plays the best one and calls itself for
// the other side. LineDepth and LineGains are shared by the calls of a line and reset before each
// root. Promotions draw from rand(), so the order of trials is part of the result.
static int32_t LineDepth = 0;  // plies left in the line
static int32_t LineGains = 0;  // the computer's gains minus the player's

// Pawns read their own side's past, kings hand the enemy's past to the enemy pawns.
static uint8_t MarkAny(int32_t* work, const int32_t* ownPast, const int32_t* enemyPast,
                       SquareIndex s, const PositionFlags* flags, int32_t kingMode) {
    const bool king = work[s] == 6 || work[s] == -6;
    return MarkPieceMoves(work, king ? enemyPast : ownPast, s, work[s], flags, kingMode);
}

int32_t EvaluateOnWholeCopy(int32_t view, const BoardSet* set, const PositionFlags* flags,
                            int32_t depth) {
    const int32_t sign = view == 1 ? -1 : 1;
    const SquareIndex enemyKing = FindPiece(set->Current, -sign * 6);
    if (enemyKing < 0) return 1000000;
    const int32_t* ownPast = sign > 0 ? set->PositivePast : set->NegativePast;
    const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
    Board work;
    CopyBoard(work, set->Current);
    int32_t moving = 0, marked = 0, takes = 0, attackers = 0;
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || !IsSidePiece(work[s], sign)) continue;
        if (!MarkAny(work, ownPast, enemyPast, s, flags, KING_MARK_SAFE)) continue;
        ++moving;
        // A mark on the enemy king's cell means this piece could take it. A piece counts once
        // here, and its 100000 stays outside the depth factor.
        if (work[enemyKing] >= 10 || work[enemyKing] <= -10) ++attackers;
        for (SquareIndex c = 11; c <= 88; ++c) {
            if (!IsPlayableSquare(c) || (work[c] < 10 && work[c] > -10)) continue;
            ++marked;
            // Occupancy is read from set, since work holds a mark there. An occupied target is
            // thus worth 750 per depth, 300 as a target and 450 as a take, while an en passant
            // square is empty and gets the 300 alone.
            if (set->Current[c] != 0) ++takes;
        }
        // Wipes this piece's marks, which the next piece would otherwise count as its own.
        CopyPlayableCells(work, set->Current);
    }
    return (300 * marked + 450 * takes + 250 * moving) * depth + 100000 * attackers;
}

struct CopyMove {
    SquareIndex From, To;
    int32_t Kind, Score;
};

// Carries out a trial (or, with played, the chosen) move on the board and flags; returns its
// gain.
static int32_t CarryOutOnCopy(int32_t* board, PositionFlags* flags, int32_t sign, SquareIndex from,
                              SquareIndex to, int32_t* kind, int32_t depth, bool played) {
    int32_t gain = 0;
    int32_t& noLong = sign > 0 ? flags->NoCastleLongPositive : flags->NoCastleLongNegative;
    int32_t& noShort = sign > 0 ? flags->NoCastleShortPositive : flags->NoCastleShortNegative;
    // The castling fields are settled before the piece leaves from, because afterwards that cell
    // is empty and the tests would fail.
    if (board[from] == sign * 6) noLong = noShort = 1;
    const CastlingWing* wings = CastlingWingsOf(sign);
    if (board[from] == sign * 4 && from == wings[WING_LONG].RookCorner) noLong = 1;
    if (board[from] == sign * 4 && from == wings[WING_SHORT].RookCorner) noShort = 1;
    // The border value 99 is positive too, so the negative side has to rule it out. kind comes in
    // as 0, 2 or 3 and turns into 1 on a capture.
    if (sign > 0 ? board[to] < 0 : (board[to] > 0 && board[to] != 99)) {
        *kind = 1;
        gain += 10000 * depth;
    }
    board[to] = board[from];
    board[from] = 0;
    if (*kind == 2) {
        gain += (played ? 20 : 200) * depth;
        // The pawn taken stands one row behind the target: with sign 1 and to 64 it is on 54.
        board[to - sign * 10] = 0;
    }
    if (*kind == 3) {
        gain += (played ? 5 : 50) * depth;
        if (const CastlingWing* wing = CastlingWingTo(sign, to)) {
            board[wing->RookCorner] = 0;
            board[wing->RookTo] = sign * 4;
        }
    }
    if (SquareRow(to) == (sign > 0 ? 8 : 1) && board[to] == sign) {
        gain += (played ? 30 : 300) * depth;
        // The piece is drawn anew on each call, 2 to 5 with the side's sign. A promotion that is
        // tried and then played draws twice and may end as two different pieces.
        board[to] = sign > 0 ? 2 + std::rand() % 4 : -2 - std::rand() % 4;
    }
    return gain;
}

static void PlyOnCopies(int32_t sign, const BoardSet* set, const PositionFlags* flags) {
    if (LineDepth == 0) return;
    // The depth is lowered before use, so a line of 5 plies scores them at 4, 3, 2, 1 and 0.
    const int32_t depth = --LineDepth;
    const int32_t* ownPast = sign > 0 ? set->PositivePast : set->NegativePast;
    const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
    // Current: the board played on; own past: the given Current; enemy past: handed down.
    BoardSet trial;
    CopyBoard(trial.Current, set->Current);
    CopyBoard(sign > 0 ? trial.PositivePast : trial.NegativePast, set->Current);
    CopyBoard(sign > 0 ? trial.NegativePast : trial.PositivePast, enemyPast);
    int32_t* board = trial.Current;
    Board work;
    CopyBoard(work, board);
    PositionFlags trialFlags = *flags;
    const SquareIndex enemyKing = FindPiece(board, -sign * 6);
    const int32_t own = CountSidePieces(board, sign);
    // Gains and evaluations do not go below 0, so a score of -1 loses to the first move tried,
    // even one worth 0.
    CopyMove best = {-1, -1, -1, -1};
    for (SquareIndex from = 11; from <= 88; ++from) {
        if (!IsPlayableSquare(from) || !IsSidePiece(work[from], sign)) continue;
        const int32_t kingMode = own == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
        if (MarkAny(work, ownPast, enemyPast, from, &trialFlags, kingMode)) {
            for (SquareIndex to = 11; to <= 88; ++to) {
                if (!IsPlayableSquare(to) || work[to] * sign < 10) continue;
                // This bonus has no depth factor, so taking the king counts even in the last ply;
                // CarryOutOnCopy adds the capture itself.
                int32_t gain = to == enemyKing ? 3000 : 0;
                int32_t kind = work[to] * sign == 110 ? 2 : work[to] * sign == 160 ? 3 : 0;
                gain += CarryOutOnCopy(board, &trialFlags, sign, from, to, &kind, depth, false);
                (sign > 0 ? trialFlags.NegativeInCheck : trialFlags.PositiveInCheck) =
                    IsKingAttacked(sign < 0, &trial);
                const int32_t evaluation =
                    EvaluateOnWholeCopy(sign > 0 ? 0 : 1, &trial, &trialFlags, depth);
                // Strictly greater, so the first of several equal moves is kept.
                if (gain + evaluation > best.Score) best = {from, to, kind, gain + evaluation};
                // Takes the trial back. The flags return as well, or castling fields set by one
                // move would reach the marks and scores of the next.
                CopyPlayableCells(board, set->Current);
                trialFlags = *flags;
            }
        }
        CopyBoard(work, board);
    }
    // Without a move the line ends here: nothing is added and the other side gets no reply.
    if (best.From < 0) return;
    int32_t kind = best.Kind;
    best.Score += CarryOutOnCopy(board, &trialFlags, sign, best.From, best.To, &kind, depth, true);
    (sign > 0 ? trialFlags.NegativeInCheck : trialFlags.PositiveInCheck) =
        IsKingAttacked(sign < 0, &trial);
    const int32_t evaluation = EvaluateOnWholeCopy(sign > 0 ? 0 : 1, &trial, &trialFlags, depth);
    // Unless the move promotes, the played board equals the trial's, so the evaluations cancel and
    // the two gains remain: a capture at depth 4 gives 40000 + 40000 = 80000. After a promotion
    // the second draw can leave a difference.
    const int32_t contribution = best.Score - evaluation;
    PlyOnCopies(-sign, &trial, &trialFlags);
    LineGains += sign > 0 ? -contribution : contribution;
}

WholeCopyChoice ChooseOnWholeCopies(const BoardSet* set, const PositionFlags* flags,
                                    int32_t level) {
    const int32_t plies = level * 5;
    WholeCopyChoice result;
    result.Best = -1;
    const PositionFlags matchFlags = *flags;
    Board work;
    CopyBoard(work, set->Current);
    const SquareIndex playerKing = FindPiece(set->Current, 6);
    const int32_t count = CountSidePieces(set->Current, -1);
    for (SquareIndex from = 11; from <= 88; ++from) {
        if (!IsPlayableSquare(from) || set->Current[from] >= 0) continue;
        // At the root the computer's own past goes in for pawns and king alike, unlike in
        // PlyOnCopies, where a king gets the enemy's.
        if (MarkAny(work, set->NegativePast, set->NegativePast, from, &matchFlags,
                    count == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE)) {
            for (SquareIndex to = 11; to <= 88; ++to) {
                if (!IsPlayableSquare(to) || work[to] > -10) continue;
                result.Roots.push_back({from, to, work[to] == -110 ? 2 : work[to] == -160 ? 3 : 0,
                                        to == playerKing ? 300000 : 0});
            }
        }
        CopyPlayableCells(work, set->Current);
    }
    // The list is complete before the first trial, so rand() is drawn in root order: a root's own
    // promotion first, then those of its line.
    for (RootMove& root : result.Roots) {
        LineDepth = plies;
        LineGains = 0;
        BoardSet trial;
        CopyBoard(trial.Current, set->Current);
        CopyBoard(trial.NegativePast, set->Current);
        CopyBoard(trial.PositivePast, set->PositivePast);
        PositionFlags trialFlags = matchFlags;
        const CastlingWing* wings = CastlingWingsOf(-1);
        if (trial.Current[root.From] == -6)
            trialFlags.NoCastleLongNegative = trialFlags.NoCastleShortNegative = 1;
        if (trial.Current[root.From] == -4 && root.From == wings[WING_LONG].RookCorner)
            trialFlags.NoCastleLongNegative = 1;
        if (trial.Current[root.From] == -4 && root.From == wings[WING_SHORT].RookCorner)
            trialFlags.NoCastleShortNegative = 1;
        if (trial.Current[root.To] > 0) {
            root.Kind = 1;
            root.Score += 10000 * plies;
        }
        trial.Current[root.To] = trial.Current[root.From];
        trial.Current[root.From] = 0;
        if (root.Kind == 2) {
            root.Score += 200 * plies;
            // The computer moves toward row 1, so a target of 34 clears the pawn on 44.
            trial.Current[root.To + 10] = 0;
        }
        if (root.Kind == 3) {
            // A root move earns the trial rates alone, with no second gain for being played.
            root.Score += 50 * plies;
            if (const CastlingWing* wing = CastlingWingTo(-1, root.To)) {
                trial.Current[wing->RookCorner] = 0;
                trial.Current[wing->RookTo] = -4;
            }
        }
        if (SquareRow(root.To) == 1 && trial.Current[root.To] == -1) {
            root.Score += 300 * plies;
            trial.Current[root.To] = -2 - std::rand() % 4;
        }
        trialFlags.PositiveInCheck = IsKingAttacked(1, &trial);
        // The root is evaluated at the full number of plies, 5 at level 1, while the player's
        // first reply counts at 4.
        root.Score += EvaluateOnWholeCopy(1, &trial, &trialFlags, plies);
        PlyOnCopies(1, &trial, &trialFlags);
        root.Score += LineGains;
    }
    // A later root wins only with a higher score, so the first of equals is chosen; an empty list
    // leaves Best at -1.
    for (size_t i = 0; i < result.Roots.size(); ++i)
        if (result.Best < 0 || result.Roots[i].Score > result.Roots[result.Best].Score)
            result.Best = static_cast<int32_t>(i);
    return result;
}

// One ply of a line: the side to move tries every marked move, plays the one whose gain and
// evaluation add up highest, and hands the position to the other side.
#include "opponent/opponent.h"
#include "opponent/quick_marking.h"
#include "opponent/search_internal.h"
#include "rules/board_tables.h"

#include <cstdlib>

static constexpr int32_t GAIN_KING_IN_LINE = 3000;

void ApplyMove(int32_t* board, PositionFlags* flags, const MoveToApply& play, AppliedMove* move) {
    const int32_t sign = play.Sign, depth = play.Depth;
    const SquareIndex from = play.From, to = play.To;
    const MoveGains& gains = *play.Gains;
    move->Changed[0] = from;
    move->Changed[1] = to;
    move->ChangedCount = 2;
    move->Promoted = false;
    move->Gain = 0;
    KeepCastlingFields(board, flags, sign, from);
    const int32_t target = board[to] * sign;
    if (target < 0) {  // an enemy piece; the border never stands on a destination
        move->Kind = MOVE_CAPTURE;
        move->Gain += gains.Capture * depth;
    }
    board[to] = board[from];
    board[from] = EMPTY;
    if (move->Kind == MOVE_EN_PASSANT) {
        move->Gain += gains.EnPassant * depth;
        const SquareIndex taken = to - sign * 10;
        board[taken] = EMPTY;
        move->Changed[move->ChangedCount++] = taken;
    } else if (move->Kind == MOVE_CASTLE) {
        move->Gain += gains.Castle * depth;
        const CastlingWing* wings = CastlingWingsOf(sign);
        const CastlingWing& wing = wings[to == wings[WING_LONG].Destination ? WING_LONG : WING_SHORT];
        const SquareIndex rookFrom = wing.RookCorner, rookTo = wing.RookTo;
        board[rookFrom] = EMPTY;
        board[rookTo] = sign * PIECE_ROOK;
        move->Changed[move->ChangedCount++] = rookFrom;
        move->Changed[move->ChangedCount++] = rookTo;
    }
    if (SquareRow(to) == (sign > 0 ? 8 : 1) && board[to] == sign * PIECE_PAWN) {
        move->Gain += gains.Promotion * depth;
        board[to] = sign * (PIECE_KNIGHT + SearchRandomNumber() % 4);  // knight to queen
        move->Promoted = true;
    }
}

void UndoMove(int32_t* board, const int32_t* before, const AppliedMove& move) {
    for (int32_t i = 0; i < move.ChangedCount; ++i) board[move.Changed[i]] = before[move.Changed[i]];
}

// The side's move chosen in a ply, with what its trial found.
struct PlyChoice {
    SquareIndex From, To;
    int32_t Kind, Score;
    int32_t Evaluation;
};

// Moves the entry of the piece list from one square to another; returns its bit.
static inline uint64_t ReplaceSquare(SquareIndex* pieces, int32_t count, SquareIndex from,
                                     SquareIndex to) {
    for (int32_t i = 0; i < count; ++i)
        if (pieces[i] == from) {
            pieces[i] = to;
            return uint64_t{1} << i;
        }
    return 0;
}

// EvaluateSide on a trial position, listing the side's pieces anew.
static int32_t EvaluateTrialAfresh(int32_t* board, const int32_t* moverPast, const int32_t* enemyPast,
                                   const PositionFlags* flags, SquareIndex enemyKing, int32_t sign) {
    SquareIndex pieces[64];
    const int32_t count = ListSidePieces(board, sign, pieces);
    return EvaluateSide({board, moverPast, enemyPast, flags, enemyKing, pieces, count});
}

// Tries every marked move of the side on a copy of the given position and returns the best.
static PlyChoice ChooseLineMove(int32_t sign, const Position& position, int32_t depth,
                                int32_t* work) {
    const PositionFlags* flags = &position.Flags;
    const int32_t* given = position.Boards.Current;
    const int32_t* ownPast = OwnPastOf(position.Boards, sign);
    const int32_t* enemyPast = EnemyPastOf(position.Boards, sign);
    const SquareIndex enemyKing = FindPiece(given, -sign * PIECE_KING);
    SquareIndex pieces[64];
    const int32_t count = ListSidePieces(given, sign, pieces);
    const int32_t kingMode = count == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
    EvaluationBase base;
    PrepareEvaluation({work, given, enemyPast, flags, enemyKing, pieces, count}, &base);
    uint64_t attackLook;
    const uint8_t attacked = IsKingAttackedQuick(work, -sign, enemyKing, &attackLook);
    PlyChoice best = {-1, -1, -1, -1, 0};
    for (int32_t i = 0; i < count; ++i) {
        const SquareIndex from = pieces[i];
        // The king's safe moves are the evaluation's safety test of this very position.
        const PieceTargets targets =
            i == base.KingIndex && kingMode == KING_MARK_SAFE
                ? CombineKingSafety(base.King)
                : FindPieceTargets(work, ownPast, enemyPast, from, flags, kingMode);
        const int32_t specialKind = work[from] * sign == PIECE_PAWN ? MOVE_EN_PASSANT : MOVE_CASTLE;
        for (uint64_t bits = targets.All; bits != 0; bits &= bits - 1) {
            const SquareIndex to = LowestSquare(bits);
            PositionFlags trial = *flags;
            AppliedMove move;
            // Only a king "stepping" onto a second king of its side lands on its own piece.
            const bool ontoOwnPiece = work[to] * sign > 0;
            move.Kind = (targets.Special & TABLES.Bit[to]) ? specialKind : MOVE_QUIET;
            ApplyMove(work, &trial, {sign, from, to, &TRIAL_GAINS, depth}, &move);
            const int32_t gain = move.Gain + (to == enemyKing ? GAIN_KING_IN_LINE : 0);
            const SquareIndex kingNow = to == enemyKing ? FindPiece(work, -sign * PIECE_KING)
                                                        : enemyKing;
            uint64_t moved = uint64_t{1} << i, changed = 0;
            for (int32_t c = 0; c < move.ChangedCount; ++c) changed |= TABLES.Bit[move.Changed[c]];
            // The check test reads only the cells around the enemy king and along its lines.
            InCheckOf(trial, -sign) = kingNow == enemyKing && (attackLook & changed) == 0
                                             ? attacked
                                             : IsKingAttackedQuick(work, -sign, kingNow);
            pieces[i] = to;
            if (move.Kind == MOVE_CASTLE)
                moved |= ReplaceSquare(pieces, count, move.Changed[2], move.Changed[3]);
            // The piece list then holds the square twice, so the side is counted afresh.
            const int32_t e =
                ontoOwnPiece
                    ? EvaluateTrialAfresh(work, given, enemyPast, &trial, kingNow, sign)
                    : EvaluateAfterMove({work, given, enemyPast, &trial, kingNow, pieces, count},
                                        base, changed, moved);
            if (move.Kind == MOVE_CASTLE) ReplaceSquare(pieces, count, move.Changed[3], move.Changed[2]);
            pieces[i] = from;
            if (gain + e > best.Score) best = {from, to, move.Kind, gain + e, e};
            UndoMove(work, given, move);
        }
    }
    return best;
}

// One ply for the side of the sign; see SimulatePositivePly and SimulateNegativePly.
static void SimulatePly(int32_t sign, const Position& position) {
    if (SearchDepth == 0) return;
    const int32_t depth = --SearchDepth;
    Position next;
    CopyBoard(next.Boards.Current, position.Boards.Current);
    PlyChoice best = ChooseLineMove(sign, position, depth, next.Boards.Current);
    if (best.From < 0) return;  // no marked move: the line ends here
    int32_t* ownPast = OwnPastOf(next.Boards, sign);
    int32_t* enemyPast = EnemyPastOf(next.Boards, sign);
    CopyBoard(ownPast, OwnPastOf(position.Boards, sign));
    CopyPlayableCells(ownPast, position.Boards.Current);
    CopyBoard(enemyPast, EnemyPastOf(position.Boards, sign));
    next.Flags = position.Flags;
    AppliedMove move;
    move.Kind = best.Kind;
    ApplyMove(next.Boards.Current, &next.Flags, {sign, best.From, best.To, &PLAY_GAINS, depth}, &move);
    best.Score += move.Gain;
    const SquareIndex enemyKing = FindPiece(next.Boards.Current, -sign * PIECE_KING);
    InCheckOf(next.Flags, -sign) = IsKingAttackedQuick(next.Boards.Current, -sign, enemyKing);
    // Without a new promotion draw the position is the trial's, and so is its evaluation.
    int32_t evaluation = best.Evaluation;
    if (move.Promoted) {
        SquareIndex pieces[64];
        const int32_t count = ListSidePieces(next.Boards.Current, sign, pieces);
        evaluation = EvaluateSide({next.Boards.Current, ownPast, enemyPast, &next.Flags,
                                   enemyKing, pieces, count});
    }
    const int32_t contribution = best.Score - evaluation;
    SimulatePly(-sign, next);
    LineScore += sign > 0 ? -contribution : contribution;
}

void SimulatePositivePly(const Position& position) {
    SimulatePly(1, position);
}

void SimulateNegativePly(const Position& position) {
    SimulatePly(-1, position);
}

// What the parts of the search share: the evaluation on a position the search is working on.
#pragma once
#include <cstdint>

#include "opponent/king_safety.h"
#include "rules/rules.h"

// One side's pieces on a board the search owns, as the evaluation reads them: the board is
// changed during the king's safety test and restored; Pieces lists the squares of the side's
// pieces (any order); EnemyKing is the first square of the enemy king in the scan, -1 when
// it is gone.
struct SideView {
    int32_t* Board;
    const int32_t* MoverPast;
    const int32_t* EnemyPast;
    const PositionFlags* Flags;
    SquareIndex EnemyKing;
    const SquareIndex* Pieces;
    int32_t PieceCount;
};

// EvaluatePosition for the side of the sign (the side that has just moved).
int32_t EvaluateSide(const SideView& side);

// What the evaluation found for each piece of a ply's position before any trial move, so that
// a trial only counts again the pieces whose cells it changed (and the kings, always).
struct PieceCounts {
    int32_t Marked, Takes, Moving, Attackers;
};
struct EvaluationBase {
    SquareIndex EnemyKing;
    int32_t KingIndex;  // the entry of the side's king in the piece list, -1 when none
    KingSafety King;
    PieceCounts Sum;  // over the pieces other than kings
    PieceCounts Counts[64];
    uint64_t Look[64];
    uint64_t Kings;         // bit i: entry i of the piece list is a king
    uint64_t Watchers[64];  // for each cell's bit, the entries whose Look holds the cell
};

// Counts the pieces of the position (the trials' past layers already in place).
void PrepareEvaluation(const SideView& side, EvaluationBase* base);

// EvaluateSide after a move that changed the cells in changed; movedPieces has bit i set for
// every entry of Pieces that now stands on another square.
int32_t EvaluateAfterMove(const SideView& side, const EvaluationBase& base, uint64_t changed,
                          uint64_t movedPieces);

// The squares of the side's pieces in scan order; returns how many.
int32_t ListSidePieces(const int32_t* board, int32_t sign, SquareIndex* pieces);

// The gains of carrying out a move, as multipliers of the depth: a trial, and the move a
// ply plays (which adds on top of the trial's gains already in its score).
struct MoveGains {
    int32_t Capture;
    int32_t EnPassant;
    int32_t Castle;
    int32_t Promotion;
};
constexpr MoveGains TRIAL_GAINS = {10000, 200, 50, 300};
constexpr MoveGains PLAY_GAINS = {10000, 20, 5, 30};

// A move carried out on a search board, with the cells it changed so that it can be undone.
struct AppliedMove {
    // in: MOVE_QUIET, MOVE_EN_PASSANT or MOVE_CASTLE from the mark; out: MOVE_CAPTURE when it
    // took a piece
    int32_t Kind;
    int32_t Gain;         // what carrying it out gained
    SquareIndex Changed[4];  // From, To, and the pawn taken en passant or the rook's two cells
    int32_t ChangedCount;
    bool Promoted;
};

// A move of the side of the sign to carry out, with the gains it counts at the depth.
struct MoveToApply {
    int32_t Sign;
    SquareIndex From;
    SquareIndex To;
    const MoveGains* Gains;
    int32_t Depth;
};

// Carries out the side's move on board and flags: castling fields, capture, en passant,
// the castling rook, and a promotion drawn from the search's random source.
void ApplyMove(int32_t* board, PositionFlags* flags, const MoveToApply& play, AppliedMove* move);

// Puts back the cells the move changed from the board it started on.
void UndoMove(int32_t* board, const int32_t* before, const AppliedMove& move);

// The outcome the match shows for the best score (OUTCOME_NORMAL and so on).
int32_t OutcomeOfScore(int32_t score);

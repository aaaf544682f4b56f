// The position evaluation: the activity of the side that has just moved, weighted by the
// depth still to play in the line, plus a large bonus for every attacker of the enemy king.
#include "opponent/opponent.h"
#include "opponent/quick_marking.h"
#include "opponent/search_internal.h"

static constexpr int32_t SCORE_KING_GONE = 1000000;
static constexpr int32_t WEIGHT_MARKED = 300;
static constexpr int32_t WEIGHT_TAKES = 450;
static constexpr int32_t WEIGHT_PIECE = 250;
static constexpr int32_t WEIGHT_KING_ATTACKER = 100000;

int32_t ListSidePieces(const int32_t* board, int32_t sign, SquareIndex* pieces) {
    int32_t count = 0;
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s) {
            const int32_t value = board[s] * sign;
            if (value >= 1 && value <= 6) pieces[count++] = s;
        }
    return count;
}

// Each piece marks on a clean copy, so its destinations alone give its share of the counts.
int32_t EvaluateSide(int32_t* board, const int32_t* moverPast, const int32_t* enemyPast,
                     const PositionFlags* flags, SquareIndex enemyKing,
                     const SquareIndex* pieces, int32_t pieceCount) {
    if (enemyKing < 0) return SCORE_KING_GONE;
    const uint64_t kingBit = TABLES.Bit[enemyKing];
    int32_t moving = 0, marked = 0, takes = 0, attackers = 0;
    for (int32_t i = 0; i < pieceCount; ++i) {
        const PieceTargets targets =
            FindPieceTargets(board, moverPast, enemyPast, pieces[i], flags, KING_MARK_SAFE);
        if (targets.All == 0) continue;
        ++moving;
        if (targets.All & kingBit) ++attackers;
        marked += __builtin_popcountll(targets.All);
        takes += __builtin_popcountll(targets.Captures);
    }
    return (WEIGHT_MARKED * marked + WEIGHT_TAKES * takes + WEIGHT_PIECE * moving) * SearchDepth +
           WEIGHT_KING_ATTACKER * attackers;
}

int32_t EvaluatePosition(int32_t view, const BoardSet* set, const PositionFlags* flags) {
    const int32_t sign = view == 1 ? -1 : 1;
    Board board;
    CopyBoard(board, set->Current);
    SquareIndex pieces[64];
    const int32_t count = ListSidePieces(board, sign, pieces);
    const int32_t* moverPast = sign > 0 ? set->PositivePast : set->NegativePast;
    const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
    return EvaluateSide(board, moverPast, enemyPast, flags, FindPiece(board, -sign * PIECE_KING),
                        pieces, count);
}

// The position evaluation: the activity of the side that has just moved, weighted by the
// depth still to play in the line, plus a large bonus for every attacker of the enemy king.
#include "opponent/opponent.h"
#include "opponent/quick_marking.h"
#include "opponent/search_internal.h"
#include "rules/board_tables.h"

// Stands in for the whole weighted sum, so neither the depth nor the piece counts alter it.
static constexpr int32_t SCORE_KING_GONE = 1000000;
static constexpr int32_t WEIGHT_MARKED = 300;
static constexpr int32_t WEIGHT_TAKES = 450;
static constexpr int32_t WEIGHT_PIECE = 250;
static constexpr int32_t WEIGHT_KING_ATTACKER = 100000;
// In EvaluationBase this marks a piece without stored counts, which therefore has nothing to
// subtract later.
static constexpr uint64_t LOOK_EVERYTHING = ~uint64_t{0};

// Squares come out in ascending order, and the buffer must have room for every piece found. The
// evaluation uses an index in this list as a bit number in 64-bit masks.
int32_t ListSidePieces(const int32_t* board, int32_t sign, SquareIndex* pieces) {
    int32_t count = 0;
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s) {
            if (IsSidePiece(board[s], sign)) pieces[count++] = s;
        }
    return count;
}

// A factor of -1 takes a piece's earlier share out again.
static inline void AddCounts(PieceCounts* sum, const PieceCounts& counts, int32_t factor) {
    sum->Marked += factor * counts.Marked;
    sum->Takes += factor * counts.Takes;
    sum->Moving += factor * counts.Moving;
    sum->Attackers += factor * counts.Attackers;
}

// A piece adds at most one to Moving and one to Attackers, however many destinations it has.
static inline PieceCounts CountTargets(const PieceTargets& targets, uint64_t kingBit) {
    if (targets.All == 0) return PieceCounts{0, 0, 0, 0};
    return PieceCounts{CountBits(targets.All), CountBits(targets.Captures), 1,
                       (targets.All & kingBit) != 0 ? 1 : 0};
}

// Each piece marks on a clean copy, so its destinations alone give its share of the counts.
static inline PieceCounts CountPiece(int32_t* board, const int32_t* moverPast,
                                     const int32_t* enemyPast, const PositionFlags* flags,
                                     SquareIndex square, uint64_t kingBit, uint64_t* look) {
    const PieceTargets targets =
        FindPieceTargets(board, moverPast, enemyPast, square, flags, KING_MARK_SAFE);
    *look = targets.Look;
    return CountTargets(targets, kingBit);
}

// Only the activity grows with the depth. At SearchDepth 2, with 3 marked cells, 1 capture, 1
// moving piece and 1 attacker, the score is (900 + 450 + 250) * 2 + 100000 = 103200.
static inline int32_t ScoreOf(const PieceCounts& sum) {
    return (WEIGHT_MARKED * sum.Marked + WEIGHT_TAKES * sum.Takes + WEIGHT_PIECE * sum.Moving) *
               SearchDepth +
           WEIGHT_KING_ATTACKER * sum.Attackers;
}

int32_t EvaluateSide(const SideView& side) {
    // This must precede the table lookup, which a negative square would index out of range.
    if (side.EnemyKing < 0) return SCORE_KING_GONE;
    const uint64_t kingBit = TABLES.Bit[side.EnemyKing];
    PieceCounts sum{0, 0, 0, 0};
    uint64_t look;
    for (int32_t i = 0; i < side.PieceCount; ++i)
        AddCounts(&sum, CountPiece(side.Board, side.MoverPast, side.EnemyPast, side.Flags,
                                   side.Pieces[i], kingBit, &look), 1);
    return ScoreOf(sum);
}

// Counts the side once before the trial moves, so that EvaluateAfterMove can correct the sum
// instead of rebuilding it. Watchers turns each piece's Look around: for a cell, it holds the bits
// of the pieces whose count depends on that cell.
void PrepareEvaluation(const SideView& side, EvaluationBase* base) {
    int32_t* board = side.Board;
    const SquareIndex* pieces = side.Pieces;
    base->Sum = PieceCounts{0, 0, 0, 0};
    base->EnemyKing = side.EnemyKing;
    base->KingIndex = -1;
    base->Kings = 0;
    for (uint64_t& watchers : base->Watchers) watchers = 0;
    // Counts and Look stay unset here; EvaluateAfterMove returns before reading them when there
    // was no enemy king.
    if (side.EnemyKing < 0) return;
    const uint64_t kingBit = TABLES.Bit[side.EnemyKing];
    for (int32_t i = 0; i < side.PieceCount; ++i) {
        // Kings read the whole board and the flags: they are counted anew every time, the
        // first one from the parts of its safety test that the move left alone.
        if (board[pieces[i]] == PIECE_KING || board[pieces[i]] == -PIECE_KING) {
            base->Look[i] = LOOK_EVERYTHING;
            base->Kings |= uint64_t{1} << i;
            if (base->KingIndex >= 0) continue;
            base->KingIndex = i;
            FindKingSafety(board, side.EnemyPast, pieces[i], side.Flags, &base->King);
            continue;
        }
        // No king gets this far, so the flags are passed as null.
        base->Counts[i] = CountPiece(board, side.MoverPast, side.EnemyPast, nullptr, pieces[i],
                                     kingBit, &base->Look[i]);
        AddCounts(&base->Sum, base->Counts[i], 1);
        for (uint64_t bits = base->Look[i]; bits != 0; bits &= bits - 1)
            base->Watchers[__builtin_ctzll(bits)] |= uint64_t{1} << i;
    }
}

// The list must keep the order it had in PrepareEvaluation, with moved pieces already on their new
// squares, because the bits in movedPieces and Watchers are list indices.
int32_t EvaluateAfterMove(const SideView& side, const EvaluationBase& base, uint64_t changed,
                          uint64_t movedPieces) {
    // The stored attacker counts refer to the old king square, so they are useless once that king
    // is taken.
    if (side.EnemyKing != base.EnemyKing) return EvaluateSide(side);
    if (side.EnemyKing < 0) return SCORE_KING_GONE;
    int32_t* board = side.Board;
    const SquareIndex* pieces = side.Pieces;
    const uint64_t kingBit = TABLES.Bit[side.EnemyKing];
    PieceCounts sum = base.Sum;
    // The mask also removes duplicates: a piece that watches two changed cells sets one bit and is
    // replaced in the sum once.
    uint64_t look, affected = movedPieces | base.Kings;
    for (uint64_t cells = changed; cells != 0; cells &= cells - 1)
        affected |= base.Watchers[__builtin_ctzll(cells)];
    for (; affected != 0; affected &= affected - 1) {
        const int32_t i = __builtin_ctzll(affected);
        const bool moved = (movedPieces >> i & 1) != 0;
        // The stored safety parts belong to the king's old square, so a moved king is tested in
        // full and one that stayed reuses the parts the move did not touch. Its share is only
        // added, since the base sum contains no king.
        if (i == base.KingIndex) {
            // The move takes enemy pieces only on changed cells and adds none.
            const PieceTargets targets =
                moved ? FindSafeKingTargets(board, side.EnemyPast, pieces[i], side.Flags,
                                            WithoutCells(base.King.Enemies, changed))
                      : UpdateKingSafety(board, side.EnemyPast, side.Flags, base.King, changed);
            AddCounts(&sum, CountTargets(targets, kingBit), 1);
            continue;
        }
        // A further king has no stored counts and skips the subtraction; any other piece gives up
        // its old share before the new one goes in.
        if (base.Look[i] != LOOK_EVERYTHING) AddCounts(&sum, base.Counts[i], -1);
        AddCounts(&sum, CountPiece(board, side.MoverPast, side.EnemyPast, side.Flags, pieces[i],
                                   kingBit, &look), 1);
    }
    return ScoreOf(sum);
}

// View 1 scores the side with negative codes, any other value the positive side.
int32_t EvaluatePosition(int32_t view, const Position& position) {
    const int32_t sign = view == 1 ? -1 : 1;
    Board board;
    // Counting takes a writable board, while the position is const.
    CopyBoard(board, position.Boards.Current);
    SquareIndex pieces[64];
    const int32_t count = ListSidePieces(board, sign, pieces);
    return EvaluateSide({board, OwnPastOf(position.Boards, sign), EnemyPastOf(position.Boards, sign),
                         &position.Flags, FindPiece(board, -sign * PIECE_KING), pieces, count});
}

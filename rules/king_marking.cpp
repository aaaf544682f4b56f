// King marking (plain and safe, with castling) and the check test, both of which let the
// enemy pieces mark by their codes.
#include "rules/board_tables.h"
#include "rules/rules.h"

static inline uint8_t MarkKingPlain(int32_t* board, SquareIndex square, int32_t sign) {
    uint8_t result = 0;
    for (int32_t i = 0; i < 8; ++i) {
        int32_t& cell = board[square + KING_STEPS[i]];
        if (KingMayEnter(cell, sign)) {
            cell = sign * MARK_KING;
            result = 1;
        }
    }
    return result;
}

// Lets every piece of the enemy side mark on work, scanning 11..88. With a watched cell it
// stops as soon as that cell holds a mark: enemy marks never overwrite each other, so the
// cell cannot be cleared again and the rest of the scan cannot change the answer.
static inline void MarkEnemies(int32_t* work, const int32_t* past, int32_t enemySign,
                               SquareIndex watched) {
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s) {
            const int32_t value = work[s];
            if (!IsSidePiece(value, enemySign)) continue;
            if (MarkPiecePlainly(work, past, s, value) && watched >= 0 && work[watched] * enemySign >= 10)
                return;
        }
}

static inline bool WingIsUnattacked(const int32_t* work, const CastlingWing& wing) {
    for (int32_t i = 0; i < wing.FreeCount; ++i)
        if (work[wing.MustBeFree[i]] != EMPTY) return false;
    return true;
}

// Which castling destinations the king has: the wing's squares must be free in the Board and
// unmarked once every enemy piece has marked on a copy of it. Marks never write 0, so a square
// that is not free on entry cannot read 0 afterwards; the enemy scan runs only when a wing may pass.
// Writes the destinations into castleTo and returns how many (0 to 2, long first).
static int32_t FindCastling(const int32_t* board, const int32_t* past, const PositionFlags* flags,
                            int32_t sign, SquareIndex castleTo[2]) {
    if (!flags) return 0;
    const CastlingWing& longWing = CastlingWingsOf(sign)[WING_LONG];
    const CastlingWing& shortWing = CastlingWingsOf(sign)[WING_SHORT];
    const bool mayLong = WingMayCastle(board, *flags, sign, WING_LONG);
    const bool mayShort = WingMayCastle(board, *flags, sign, WING_SHORT);
    if (!mayLong && !mayShort) return 0;
    Board work;
    CopyBoard(work, board);
    MarkEnemies(work, past, -sign, -1);
    int32_t count = 0;
    if (mayLong && WingIsUnattacked(work, longWing)) castleTo[count++] = longWing.Destination;
    if (mayShort && WingIsUnattacked(work, shortWing)) castleTo[count++] = shortWing.Destination;
    return count;
}

// Safe steps: the king is put on each destination of a copy taken on entry and kept only
// where no enemy mark reaches it. The marks are written after all eight trials, which reads
// the same as trials on a copy of the entry Board. Marking never writes a border cell, so
// after the first trial only the 64 playable cells need restoring.
static uint8_t MarkKingSafe(int32_t* board, const int32_t* past, SquareIndex square,
                            const PositionFlags* flags, int32_t sign) {
    const int32_t king = sign * PIECE_KING;
    SquareIndex safe[8];
    int32_t safeCount = 0;
    Board work;
    bool workReady = false;
    for (int32_t i = 0; i < 8; ++i) {
        const SquareIndex t = square + KING_STEPS[i];
        const bool enters = KingMayEnter(board[t], sign);
        // Without the king on it, t keeps the king's code only if it held it already.
        if (!enters && board[t] != king) continue;
        if (workReady) CopyPlayableCells(work, board);
        else CopyBoard(work, board);
        workReady = true;
        if (enters) {
            work[square] = EMPTY;
            work[t] = king;
        }
        MarkEnemies(work, past, -sign, t);
        if (work[t] == king) safe[safeCount++] = t;
    }
    SquareIndex castleTo[2];
    const int32_t castleCount = FindCastling(board, past, flags, sign, castleTo);
    // Steps first, castling last: a castling mark wins on a square both would mark.
    for (int32_t i = 0; i < safeCount; ++i) board[safe[i]] = sign * MARK_KING;
    for (int32_t i = 0; i < castleCount; ++i) board[castleTo[i]] = sign * MARK_CASTLE;
    return (safeCount > 0 || castleCount > 0) ? 1 : 0;
}

uint8_t MarkKingMovesPositive(int32_t* board, const int32_t* past, SquareIndex square,
                              const PositionFlags* flags, int32_t mode) {
    if (mode == KING_MARK_SAFE) return MarkKingSafe(board, past, square, flags, +1);
    return MarkKingPlain(board, square, +1);
}

uint8_t MarkKingMovesNegative(int32_t* board, const int32_t* past, SquareIndex square,
                              const PositionFlags* flags, int32_t mode) {
    if (mode == KING_MARK_SAFE) return MarkKingSafe(board, past, square, flags, -1);
    return MarkKingPlain(board, square, -1);
}

// Each enemy piece marks on a clean copy of Current; the first whose marks reach the
// king's cell answers yes. Only playable cells are ever marked, so restoring them is enough.
uint8_t IsKingAttacked(int32_t which, const BoardSet* set) {
    const int32_t sign = which == 1 ? +1 : -1;
    const SquareIndex k = FindPiece(set->Current, sign * PIECE_KING);
    if (k < 0) return 0;
    Board work;
    CopyBoard(work, set->Current);
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s) {
            const int32_t value = work[s];
            if (!IsSidePiece(value, -sign)) continue;
            const int32_t* past = OwnPastOf(*set, value > 0 ? +1 : -1);
            if (!MarkPiecePlainly(work, past, s, value)) continue;
            if (work[k] >= 10 || work[k] <= -10) return 1;
            CopyPlayableCells(work, set->Current);
        }
    return 0;
}

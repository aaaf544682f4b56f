// The safe king's moves: the eight steps and castling, each decided from the cells around it
// whenever that is certain, and by the rules' own marking of every enemy piece otherwise.
#include "opponent/king_safety.h"

#include "rules/board_tables.h"

int64_t SafetyFallbackCount = 0;

// ---- Tables ----------------------------------------------------------------------------

static constexpr uint64_t LOOK_EVERYTHING = ~uint64_t{0};

// ---- What the enemy marks --------------------------------------------------------------

enum : int32_t { REACH_NONE = 0, REACH_MAYBE = 1, REACH_CERTAIN = 2 };

EnemySets FindEnemySets(const int32_t* board, int32_t enemySign) {
    EnemySets sets{0, 0, 0, 0, 0};
    for (int32_t bit = 0; bit < 64; ++bit) {
        const uint64_t b = uint64_t{1} << bit;
        switch (board[TABLES.Square[bit]] * enemySign) {
        case PIECE_PAWN: sets.Pawns |= b; break;
        case PIECE_KNIGHT: sets.Knights |= b; break;
        case PIECE_BISHOP: sets.Diagonal |= b; break;
        case PIECE_ROOK: sets.Straight |= b; break;
        case PIECE_QUEEN: sets.Straight |= b; sets.Diagonal |= b; break;
        case PIECE_KING: sets.Kings |= b; break;
        default: break;
        }
    }
    return sets;
}

// Whether some enemy piece below the scan position limit could mark the empty cell c on a
// clean copy (a pawn by any of its moves), reading the board along the lines that hold a
// candidate slider; look receives the cells read.
static bool EnemyBelowMayMark(const int32_t* board, SquareIndex c, int32_t sign,
                              const EnemySets& enemies, uint64_t below, uint64_t* look) {
    if ((TABLES.KnightBits[c] & enemies.Knights & below) != 0 ||
        (TABLES.NeighbourBits[c] & enemies.Kings & below) != 0)
        return true;
    // Enemy pawns move towards the side's back row: from c + sign * 10, c + sign * 20 and,
    // taking en passant, from c + sign * 10 +- 1.
    const SquareIndex from = c + sign * 10, far = c + sign * 20;
    uint64_t pawns = TABLES.Bit[from] | TABLES.Bit[from - 1] | TABLES.Bit[from + 1];
    if (far >= 0 && far < BOARD_CELLS) pawns |= TABLES.Bit[far];
    if ((pawns & enemies.Pawns & below) != 0) return true;
    const int32_t enemy = -sign;
    for (int32_t i = 0; i < 8; ++i) {
        const bool straight = (i & 1) != 0;
        const uint64_t candidates = (straight ? enemies.Straight : enemies.Diagonal) & below;
        if ((TABLES.RayBits[c][i] & candidates) == 0) continue;
        const int32_t step = KING_STEPS[i];
        SquareIndex t = c + step;
        while (board[t] == EMPTY) {
            *look |= TABLES.Bit[t];
            t += step;
        }
        *look |= TABLES.Bit[t];
        const int32_t value = board[t];
        if ((TABLES.Bit[t] & below) != 0 &&
            (value == enemy * PIECE_QUEEN || value == enemy * (straight ? PIECE_ROOK : PIECE_BISHOP)))
            return true;
    }
    return false;
}

// Whether the enemy pieces of the side, marking one after another on one copy of the board,
// can reach cell x: a cell holding the side's king, or an empty castling cell on a back row.
// Each enemy piece reaches at most the cells it marks on a clean copy, and knights, kings,
// pawns and sliders next to x reach x whatever was marked before them. A slider further away
// is stopped only by a mark on a cell between, written by an enemy piece earlier in the scan;
// when no such piece could mark any of those cells it reaches x, otherwise the answer is
// MAYBE. On the cells asked about, a pawn reaches x only by a capture or a single step: its
// double step and en passant lead to the middle rows. look receives x, the enemy pieces
// found and every cell read along the lines walked.
static int32_t EnemyReach(const int32_t* board, SquareIndex x, int32_t sign,
                          const EnemySets& enemies, uint64_t* look) {
    *look |= TABLES.Bit[x];
    const uint64_t knights = TABLES.KnightBits[x] & enemies.Knights;
    const uint64_t kings = TABLES.NeighbourBits[x] & enemies.Kings;
    // Enemy pawns take towards the side's back row, and step there onto an empty cell.
    const SquareIndex from = x + sign * 10;
    const uint64_t pawnCells = board[x] != EMPTY ? TABLES.Bit[from - 1] | TABLES.Bit[from + 1]
                                                 : TABLES.Bit[from];
    const uint64_t pawns = pawnCells & enemies.Pawns;
    if (knights | kings | pawns) {
        *look |= knights | kings | pawns;
        return REACH_CERTAIN;
    }
    const int32_t enemy = -sign;
    int32_t reach = REACH_NONE;
    for (int32_t i = 0; i < 8; ++i) {
        const bool straight = (i & 1) != 0;  // the odd king steps are along rows and columns
        if ((TABLES.RayBits[x][i] & (straight ? enemies.Straight : enemies.Diagonal)) == 0)
            continue;
        const int32_t step = KING_STEPS[i];
        uint64_t between = 0;
        SquareIndex t = x + step;
        while (board[t] == EMPTY) {
            between |= TABLES.Bit[t];
            t += step;
        }
        *look |= between | TABLES.Bit[t];
        const int32_t value = board[t];
        const bool slider = value == enemy * PIECE_QUEEN ||
                            value == enemy * (straight ? PIECE_ROOK : PIECE_BISHOP);
        if (!slider) continue;
        if (between == 0) return REACH_CERTAIN;
        const uint64_t below = TABLES.Bit[t] - 1;
        bool blockable = false;
        for (uint64_t cells = between; cells != 0 && !blockable; cells &= cells - 1)
            blockable = EnemyBelowMayMark(board, LowestSquare(cells), sign, enemies, below, look);
        if (!blockable) return REACH_CERTAIN;
        reach = REACH_MAYBE;
    }
    return reach;
}

// The rules' own way: all enemy pieces mark in scan order on one copy. With watched >= 0 it
// stops once that cell holds a mark, which no later mark can undo.
static void MarkAllEnemies(int32_t* work, const int32_t* enemyPast, int32_t sign,
                           SquareIndex watched) {
    ++SafetyFallbackCount;
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s) {
            const int32_t value = work[s];
            if (!IsSidePiece(value, -sign)) continue;
            if (MarkPiecePlainly(work, enemyPast, s, value) && watched >= 0 &&
                (work[watched] >= 10 || work[watched] <= -10))
                return;
        }
}

static bool EnemiesMarkCell(const int32_t* board, const int32_t* enemyPast, SquareIndex x,
                            int32_t sign, const EnemySets& enemies, uint64_t* look) {
    const int32_t reach = EnemyReach(board, x, sign, enemies, look);
    if (reach != REACH_MAYBE) return reach == REACH_CERTAIN;
    *look = LOOK_EVERYTHING;
    Board work;
    CopyBoard(work, board);
    MarkAllEnemies(work, enemyPast, sign, x);
    return work[x] >= 10 || work[x] <= -10;
}

// ---- The king's parts ------------------------------------------------------------------

// REACH_NONE when no cell of the wing can be marked, REACH_CERTAIN when one surely is.
static int32_t WingReach(const int32_t* board, const CastlingWing& wing, int32_t sign,
                         const EnemySets& enemies, uint64_t* look) {
    int32_t reach = REACH_NONE;
    for (int32_t i = 0; i < wing.FreeCount; ++i) {
        const int32_t r = EnemyReach(board, wing.MustBeFree[i], sign, enemies, look);
        if (r == REACH_CERTAIN) return REACH_CERTAIN;
        if (r == REACH_MAYBE) reach = REACH_MAYBE;
    }
    return reach;
}

// Castling reads the flags, both wings' corners and cells, and what the enemy reaches there.
static void FindCastlingPart(const int32_t* board, const int32_t* enemyPast,
                             const PositionFlags* flags, int32_t sign, const EnemySets& enemies,
                             PieceTargets* part) {
    *part = PieceTargets{0, 0, 0, 0};
    if (!flags) return;
    const CastlingWing* wings = CastlingWingsOf(sign);
    bool unsure = false;
    int32_t reach[2];
    for (int32_t w = 0; w < 2; ++w) {
        part->Look |= TABLES.Bit[wings[w].RookCorner];
        for (int32_t i = 0; i < wings[w].FreeCount; ++i) part->Look |= TABLES.Bit[wings[w].MustBeFree[i]];
        const bool may = WingMayCastle(board, *flags, sign, w);
        reach[w] = may ? WingReach(board, wings[w], sign, enemies, &part->Look) : REACH_CERTAIN;
        unsure = unsure || reach[w] == REACH_MAYBE;
    }
    if (unsure) {
        part->Look = LOOK_EVERYTHING;
        Board work;
        CopyBoard(work, board);
        MarkAllEnemies(work, enemyPast, sign, -1);
        for (int32_t w = 0; w < 2; ++w) {
            if (reach[w] != REACH_MAYBE) continue;
            reach[w] = REACH_NONE;
            for (int32_t i = 0; i < wings[w].FreeCount; ++i)
                if (work[wings[w].MustBeFree[i]] != EMPTY) reach[w] = REACH_CERTAIN;
        }
    }
    for (int32_t w = 0; w < 2; ++w) {
        if (reach[w] != REACH_NONE) continue;
        part->All |= TABLES.Bit[wings[w].Destination];
        part->Special |= TABLES.Bit[wings[w].Destination];
    }
}

// One safe step: the king is put on the destination and kept there when no enemy mark
// reaches it. The king's own square is read as empty.
static void FindStepPart(int32_t* board, const int32_t* enemyPast, SquareIndex square,
                         int32_t step, int32_t sign, const EnemySets& enemies, PieceTargets* part) {
    *part = PieceTargets{0, 0, 0, 0};
    const int32_t king = sign * PIECE_KING;
    const SquareIndex t = square + step;
    const int32_t value = board[t], onSquare = board[square];
    part->Look = TABLES.Bit[t] | TABLES.Bit[square];
    const bool enters = KingMayEnter(value, sign);
    if (!enters && value != king) return;  // t keeps the king's code only if it held it
    if (enters) {
        board[square] = EMPTY;
        board[t] = king;
    }
    // A king that enters takes whatever enemy piece stood on t.
    const bool marked = EnemiesMarkCell(board, enemyPast, t, sign,
                                        WithoutCells(enemies, TABLES.Bit[t]), &part->Look);
    board[square] = onSquare;
    board[t] = value;
    if (marked) return;
    part->All = TABLES.Bit[t];
    if (value != EMPTY) part->Captures = TABLES.Bit[t];
}

static inline void AddPart(PieceTargets* targets, const PieceTargets& part) {
    targets->All |= part.All;
    targets->Captures |= part.Captures;
    targets->Special |= part.Special;
}

void FindKingSafety(int32_t* board, const int32_t* enemyPast, SquareIndex square,
                    const PositionFlags* flags, KingSafety* safety) {
    const int32_t sign = board[square] > 0 ? 1 : -1;
    safety->Square = square;
    safety->Enemies = FindEnemySets(board, -sign);
    for (int32_t i = 0; i < 8; ++i)
        FindStepPart(board, enemyPast, square, KING_STEPS[i], sign, safety->Enemies,
                     &safety->Part[i]);
    FindCastlingPart(board, enemyPast, flags, sign, safety->Enemies, &safety->Part[8]);
    safety->NoCastleLong = safety->NoCastleShort = safety->InCheck = -1;
    if (!flags) return;
    safety->NoCastleLong = NoCastleOf(*flags, sign, WING_LONG);
    safety->NoCastleShort = NoCastleOf(*flags, sign, WING_SHORT);
    safety->InCheck = InCheckOf(*flags, sign);
}

PieceTargets UpdateKingSafety(int32_t* board, const int32_t* enemyPast, const PositionFlags* flags,
                              const KingSafety& safety, uint64_t changed) {
    const SquareIndex square = safety.Square;
    const int32_t sign = board[square] > 0 ? 1 : -1;
    PieceTargets targets{0, 0, 0, LOOK_EVERYTHING};
    PieceTargets part;
    const EnemySets enemies = WithoutCells(safety.Enemies, changed);
    for (int32_t i = 0; i < 8; ++i) {
        if ((safety.Part[i].Look & changed) == 0) {
            AddPart(&targets, safety.Part[i]);
            continue;
        }
        FindStepPart(board, enemyPast, square, KING_STEPS[i], sign, enemies, &part);
        AddPart(&targets, part);
    }
    const bool sameFlags =
        flags && safety.InCheck == InCheckOf(*flags, sign) &&
        safety.NoCastleLong == NoCastleOf(*flags, sign, WING_LONG) &&
        safety.NoCastleShort == NoCastleOf(*flags, sign, WING_SHORT);
    if (sameFlags && (safety.Part[8].Look & changed) == 0) {
        AddPart(&targets, safety.Part[8]);
    } else {
        FindCastlingPart(board, enemyPast, flags, sign, enemies, &part);
        AddPart(&targets, part);
    }
    return targets;
}

// Safe steps, then castling, whose mark replaces a step mark on the same cell.
PieceTargets FindSafeKingTargets(int32_t* board, const int32_t* enemyPast, SquareIndex square,
                                 const PositionFlags* flags, const EnemySets& enemies) {
    const int32_t sign = board[square] > 0 ? 1 : -1;
    PieceTargets targets{0, 0, 0, LOOK_EVERYTHING};
    PieceTargets part;
    for (int32_t i = 0; i < 8; ++i) {
        FindStepPart(board, enemyPast, square, KING_STEPS[i], sign, enemies, &part);
        AddPart(&targets, part);
    }
    FindCastlingPart(board, enemyPast, flags, sign, enemies, &part);
    AddPart(&targets, part);
    return targets;
}

PieceTargets CombineKingSafety(const KingSafety& safety) {
    PieceTargets targets{0, 0, 0, LOOK_EVERYTHING};
    for (const PieceTargets& part : safety.Part) AddPart(&targets, part);
    return targets;
}

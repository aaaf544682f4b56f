// Test positions: piece lists, random scatterings and positions reached by random play.
#include "tests/opponent/test_positions.h"

#include <cstdlib>

#include "tests/support/test_random.h"

// Fills a BoardSet and its flags from a piece list, from text, by scattering pieces or by playing
// moves. Squares are numbered row * 10 + column, so playable cells lie within 11..88, inside a
// border. The random builders draw from the caller's state, so adding or reordering a draw changes
// the positions that follow. In played positions a side's past layer holds the board before that
// side's last move, which is how an enemy pawn's double step shows.
static void ClearBoard(int32_t* board) {
    for (SquareIndex s = 0; s < BOARD_CELLS; ++s) board[s] = IsPlayableSquare(s) ? EMPTY : OFF_BOARD;
}

// Pairs are applied in order, so a repeated square keeps its last piece.
void MakePosition(BoardSet* set, std::initializer_list<std::pair<SquareIndex, PieceCode>> pieces) {
    ClearBoard(set->Current);
    for (const auto& [square, piece] : pieces) set->Current[square] = piece;
    CopyBoard(set->PositivePast, set->Current);
    CopyBoard(set->NegativePast, set->Current);
}

void ParsePosition(const char* text, BoardSet* set, PositionFlags* flags) {
    int32_t* layers[3] = {set->Current, set->PositivePast, set->NegativePast};
    char* end = nullptr;
    for (int32_t* layer : layers) {
        ClearBoard(layer);
        for (int32_t bit = 0; bit < 64; ++bit) {
            // Bit 0 gives 11, bit 10 gives (1 + 1) * 10 + 2 + 1 = 23 and bit 63 gives 88. Once the
            // text runs out, strtol yields 0 for the rest.
            layer[(bit / 8 + 1) * 10 + bit % 8 + 1] = int32_t(std::strtol(text, &end, 10));
            text = end;
        }
    }
    // Walks the flags as six consecutive int32_t, so the struct's field order is part of the text
    // format.
    int32_t* fields = &flags->NoCastleLongPositive;
    for (int32_t i = 0; i < 6; ++i) {
        fields[i] = int32_t(std::strtol(text, &end, 10));
        text = end;
    }
}

void RandomPosition(BoardSet* set, PositionFlags* flags, uint32_t* state, int32_t density) {
    static const PieceCode PIECES[] = {1, 1, 1, 1, 2, 3, 4, 5, -1, -1, -1, -1, -2, -3, -4, -5};
    ClearBoard(set->Current);
    for (SquareIndex s = 11; s <= 88; ++s) {
        // density is a percentage; border squares are skipped before a number is drawn.
        if (!IsPlayableSquare(s) || int32_t(NextTestRandom(state) % 100) >= density) continue;
        set->Current[s] = PIECES[NextTestRandom(state) % 16];
    }
    // Rooks on their corners make castling possible often enough to be tested.
    for (SquareIndex corner : {11, 18, 81, 88})
        if (NextTestRandom(state) % 3 == 0) set->Current[corner] = corner < 50 ? 4 : -4;
    for (int32_t sign : {1, -1}) {
        if (NextTestRandom(state) % 8 == 0) continue;  // now and then a king is missing
        const SquareIndex home = sign > 0 ? 15 : 85;
        SquareIndex s = home;
        if (NextTestRandom(state) % 2) s = 11 + NextTestRandom(state) % 78;
        // 11 + n % 78 spans 11..88 but also hits border cells such as 19 or 20.
        if (!IsPlayableSquare(s)) s = home;
        set->Current[s] = sign * PIECE_KING;
        // Now and then a second king, which the probe accepts and the search must handle.
        const SquareIndex extra = 11 + NextTestRandom(state) % 78;
        if (NextTestRandom(state) % 16 == 0 && IsPlayableSquare(extra)) set->Current[extra] = sign * PIECE_KING;
    }
    CopyBoard(set->PositivePast, set->Current);
    CopyBoard(set->NegativePast, set->Current);
    // Past layers that show pawns on their start rows beside the enemy's pawns.
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s)) continue;
        // A negative pawn on 53 with 63 empty may have come from 73, so the positive side's past
        // shows it there.
        if (SquareRow(s) == 5 && set->Current[s] == -1 && set->Current[s + 10] == EMPTY &&
            NextTestRandom(state) % 2) {
            set->PositivePast[s] = EMPTY;
            set->PositivePast[s + 20] = -1;
        }
        if (SquareRow(s) == 4 && set->Current[s] == 1 && set->Current[s - 10] == EMPTY &&
            NextTestRandom(state) % 2) {
            set->NegativePast[s] = EMPTY;
            set->NegativePast[s - 20] = 1;
        }
    }
    int32_t* fields = &flags->NoCastleLongPositive;
    for (int32_t i = 0; i < 6; ++i) fields[i] = NextTestRandom(state) % 4 == 0;
}

// One random move of the side: a random piece with a marked target, carried out plainly.
static bool RandomMove(BoardSet* set, PositionFlags* flags, int32_t sign, uint32_t* state) {
    for (int32_t attempt = 0; attempt < 200; ++attempt) {
        const SquareIndex from = 11 + NextTestRandom(state) % 78;
        if (!IsPlayableSquare(from)) continue;
        const PieceCode piece = set->Current[from];
        if (piece * sign < 1 || piece * sign > 6) continue;
        Board work;
        CopyBoard(work, set->Current);
        const int32_t* ownPast = sign > 0 ? set->PositivePast : set->NegativePast;
        const int32_t* enemyPast = sign > 0 ? set->NegativePast : set->PositivePast;
        // Pawns need their own side's past for en passant; a king needs the enemy's, because its
        // safety test hands it to the enemy pawns. Skipping a zero result keeps count above 0 for
        // the modulo below.
        if (!MarkPieceMoves(work, piece * sign == 1 ? ownPast : enemyPast, from, piece, flags,
                            KING_MARK_SAFE))
            continue;
        SquareIndex targets[64];
        int32_t count = 0;
        for (SquareIndex t = 11; t <= 88; ++t)
            if (IsPlayableSquare(t) && work[t] * sign >= 10) targets[count++] = t;
        const SquareIndex to = targets[NextTestRandom(state) % count];
        // Must come before Current changes, or the past would already contain this move.
        CopyBoard(sign > 0 ? set->PositivePast : set->NegativePast, set->Current);
        int32_t* c = set->Current;
        // The captured pawn stands one row behind the target: a positive pawn landing on 66
        // removes 56.
        if (work[to] * sign == MARK_EN_PASSANT) c[to - sign * 10] = EMPTY;
        if (work[to] * sign == MARK_CASTLE) {
            const bool isLong = to % 10 == 3;
            // For a king landing on 17 the rook goes from 18 to 16; for 83 it goes from 81 to 84.
            c[to - to % 10 + (isLong ? 1 : 8)] = EMPTY;
            c[to - to % 10 + (isLong ? 4 : 6)] = sign * PIECE_ROOK;
        }
        if (piece == sign * PIECE_KING) {
            (sign > 0 ? flags->NoCastleLongPositive : flags->NoCastleLongNegative) = 1;
            (sign > 0 ? flags->NoCastleShortPositive : flags->NoCastleShortNegative) = 1;
        }
        c[to] = piece;
        c[from] = EMPTY;
        if (piece == sign && SquareRow(to) == (sign > 0 ? 8 : 1)) c[to] = sign * PIECE_QUEEN;
        return true;
    }
    return false;
}

void PlayedPosition(BoardSet* set, PositionFlags* flags, uint32_t* state, int32_t moves) {
    SetStartPosition(set);
    *flags = PositionFlags{0, 0, 0, 0, 0, 0};
    for (int32_t i = 0; i < moves; ++i) {
        const int32_t sign = i % 2 == 0 ? 1 : -1;
        // A missing king ends play early, so fewer than the requested moves may be made.
        if (FindPiece(set->Current, PIECE_KING) < 0 || FindPiece(set->Current, -PIECE_KING) < 0)
            break;
        if (!RandomMove(set, flags, sign, state)) break;
    }
}

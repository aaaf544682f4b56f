// The match's move helpers: select and mark a piece, begin the player's, the random and the
// computer's move, resolve a promotion, and finish a move with the check test.
#include <cstdlib>

#include "platform/sound/sound.h"
#include "rules/board_tables.h"
#include "rules/rules.h"

// ---- Move state, shared with the match's animation ---------------------------------
SquareIndex MoveFrom = -1;
SquareIndex MoveTo = -1;
PieceCode MovingPiece = 0;
PieceCode CapturedPiece = 0;
int32_t MoveKind = MOVE_QUIET;
int32_t MoveAnimationOn = 1;

static constexpr SoundSlot SOUND_CHECK = 5;

void LoadMarkBoard(const int32_t* board) {
    CopyBoard(MarkBoard, board);
}

// The king mode of the player's own king: plain when it is the player's only piece.
static int32_t PositiveKingMode(const int32_t* current) {
    return CountSidePieces(current, +1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
}

// Marks a positive piece's moves on MarkBoard the way the selection and the random move do.
static uint8_t MarkPositivePiece(SquareIndex square, PieceCode piece, const BoardSet* set,
                                 const PositionFlags* flags, int32_t kingMode) {
    const int32_t* past = piece == PIECE_KING ? set->NegativePast : set->PositivePast;
    return MarkPieceMoves(MarkBoard, past, square, piece, flags, kingMode);
}

uint8_t MarkMovesFromSquare(SquareIndex square, const BoardSet* set, const PositionFlags* flags) {
    if (!IsPlayableSquare(square)) return 0;
    const PieceCode piece = MarkBoard[square];
    uint8_t result = 0;
    if (piece >= PIECE_PAWN && piece <= PIECE_QUEEN) {
        result = MarkPositivePiece(square, piece, set, flags, KING_MARK_SAFE);
    } else if (piece == PIECE_KING) {
        result = MarkPositivePiece(square, piece, set, flags, KING_MARK_SAFE);
        // A lone king is also given its plain steps, so it can always move.
        if (PositiveKingMode(set->Current) == KING_MARK_PLAIN)
            result |= MarkPositivePiece(square, piece, set, flags, KING_MARK_PLAIN);
    } else if (IsSidePiece(piece, -1)) {
        const int32_t* past = piece == -PIECE_KING ? set->PositivePast : set->NegativePast;
        result = MarkPieceMoves(MarkBoard, past, square, piece, flags, KING_MARK_SAFE);
    }
    if (result) {
        MoveFrom = square;
        MovingPiece = piece;
    }
    return result;
}

// The side's castling fields at the start of one of its moves from origin: a missing corner
// rook, a moving king or a rook leaving its corner ends castling on that wing for good.
static void UpdateCastlingFields(const int32_t* current, SquareIndex origin, int32_t sign,
                                 PositionFlags* flags) {
    const CastlingWing* wings = CastlingWingsOf(sign);
    int32_t* noCastle[2] = {sign > 0 ? &flags->NoCastleLongPositive : &flags->NoCastleLongNegative,
                            sign > 0 ? &flags->NoCastleShortPositive : &flags->NoCastleShortNegative};
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w) {
        const SquareIndex corner = wings[w].RookCorner;
        if (current[corner] != sign * PIECE_ROOK) *noCastle[w] = 1;
        if (current[origin] == sign * PIECE_KING) *noCastle[w] = 1;
        if (current[origin] == sign * PIECE_ROOK && origin == corner) *noCastle[w] = 1;
    }
}

// The castling rook of the side's king landing on MoveTo, taken from its corner or put down.
static void LiftCastlingRook(int32_t* current, int32_t sign) {
    if (const CastlingWing* wing = CastlingWingTo(sign, MoveTo)) current[wing->RookCorner] = EMPTY;
}
static void DropCastlingRook(int32_t* current, int32_t sign) {
    if (const CastlingWing* wing = CastlingWingTo(sign, MoveTo)) current[wing->RookTo] = sign * PIECE_ROOK;
}

// Lifts the player's piece for the move MoveFrom -> MoveTo (CapturedPiece already taken up),
// removes an en passant victim or the castling rook, and reloads MarkBoard.
static void LiftPlayerMove(int32_t* current) {
    const int32_t mark = MarkBoard[MoveTo];
    current[MoveTo] = EMPTY;
    current[MoveFrom] = EMPTY;
    MoveKind = CapturedPiece != EMPTY ? MOVE_CAPTURE : MOVE_QUIET;
    if (mark == MARK_EN_PASSANT) {
        MoveKind = MOVE_EN_PASSANT;
        current[MoveTo - 10] = EMPTY;
        CapturedPiece = -PIECE_PAWN;
    }
    if (mark == MARK_CASTLE) {
        MoveKind = MOVE_CASTLE;
        LiftCastlingRook(current, +1);
    }
    if (MoveAnimationOn == 0) {
        if (MoveKind == MOVE_CASTLE) DropCastlingRook(current, +1);
        MoveKind = MOVE_PLACE;
    }
    LoadMarkBoard(current);
}

uint8_t BeginPlayerMove(int32_t* current, SquareIndex target, PositionFlags* flags) {
    if (!IsPlayableSquare(target) || !IsPlayableSquare(MoveFrom)) return 0;
    if (MarkBoard[target] < 10) return 0;
    UpdateCastlingFields(current, MoveFrom, +1, flags);
    MoveTo = target;
    CapturedPiece = current[target];
    LiftPlayerMove(current);
    return 1;
}

// Tries the player's piece on the square: its marks land on MarkBoard when it has a move.
static uint8_t TryRandomPiece(SquareIndex square, const BoardSet* set, const PositionFlags* flags,
                              int32_t kingMode) {
    const PieceCode piece = MarkBoard[square];
    if (!IsSidePiece(piece, +1)) return 0;
    return MarkPositivePiece(square, piece, set, flags, kingMode);
}

// Whether any of the player's pieces has a move; MarkBoard is left as it was.
static bool PlayerHasAMove(const BoardSet* set, const PositionFlags* flags, int32_t kingMode) {
    Board saved;
    CopyBoard(saved, MarkBoard);
    bool found = false;
    for (int32_t row = 1; row <= 8 && !found; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8 && !found; ++s)
            if (TryRandomPiece(s, set, flags, kingMode)) found = true;
    LoadMarkBoard(saved);
    return found;
}

bool MakeRandomPlayerMove(BoardSet* set, PositionFlags* flags) {
    const int32_t kingMode = PositiveKingMode(set->Current);
    // Without this the draws below would never end when no piece can move.
    if (!PlayerHasAMove(set, flags, kingMode)) return false;
    SquareIndex square;
    for (;;) {
        const int32_t row = rand() % 8 + 1;
        const int32_t column = rand() % 8 + 1;
        square = MakeSquare(row, column);
        if (TryRandomPiece(square, set, flags, kingMode)) break;
    }
    MoveFrom = square;
    MovingPiece = MarkBoard[square];
    MoveTo = -1;
    for (int32_t row = 1; row <= 8 && MoveTo < 0; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s)
            if (MarkBoard[s] >= 10) {
                MoveTo = s;
                break;
            }
    CapturedPiece = set->Current[MoveTo];
    CopyBoard(set->PositivePast, set->Current);
    UpdateCastlingFields(set->Current, MoveFrom, +1, flags);
    LiftPlayerMove(set->Current);
    return true;
}

void BeginComputerMove(int32_t* current, const SquareIndex* movePair, PositionFlags* flags) {
    const SquareIndex destination = movePair[0], origin = movePair[1];
    // A pair that names no move on the board (the search found none) begins nothing.
    if (!IsPlayableSquare(destination) || !IsPlayableSquare(origin)) return;
    UpdateCastlingFields(current, origin, -1, flags);
    MoveFrom = origin;
    MovingPiece = current[origin];
    MoveTo = destination;
    CapturedPiece = current[destination];
    MoveKind = flags->PositiveInCheck;
    flags->NegativeInCheck = 0;
    if (MoveKind == MOVE_EN_PASSANT) {
        current[MoveTo + 10] = EMPTY;
        CapturedPiece = PIECE_PAWN;
    }
    if (MoveKind == MOVE_CASTLE) LiftCastlingRook(current, -1);
    current[MoveTo] = EMPTY;
    current[MoveFrom] = EMPTY;
    if (MoveAnimationOn == 0) {
        if (MoveKind == MOVE_CASTLE) DropCastlingRook(current, -1);
        MoveKind = MOVE_PLACE;
    }
    LoadMarkBoard(current);
}

void PlaceCastlingRook(int32_t* current) {
    DropCastlingRook(current, +1);
    DropCastlingRook(current, -1);
}

void LandBegunMove(int32_t* current) {
    if (MoveKind == MOVE_CASTLE) PlaceCastlingRook(current);
    if (IsPlayableSquare(MoveTo)) current[MoveTo] = MovingPiece;
    if (IsPlayableSquare(MoveFrom)) current[MoveFrom] = EMPTY;
    LoadMarkBoard(current);
}

int32_t ResolvePromotion(int32_t* current) {
    const int32_t row = SquareRow(MoveTo), column = SquareColumn(MoveTo);
    if (!IsPlayableSquare(MoveTo) || (row != 1 && row != 8)) return PROMOTION_NONE;
    if (current[80 + column] == PIECE_PAWN) return PROMOTION_CHOOSE;
    if (current[10 + column] == -PIECE_PAWN) {
        current[10 + column] = -(PIECE_KNIGHT + rand() % 4);  // knight to queen
        LoadMarkBoard(current);
    }
    return PROMOTION_NONE;
}

// The check test: the moved piece marks its moves on MarkBoard; a mark on the enemy king's
// cell is a check. A check uncovered by the move is not seen.
static bool MovedPieceGivesCheck(bool playerMoved, const BoardSet* set, const PositionFlags* flags) {
    const SquareIndex king = FindPiece(MarkBoard, playerMoved ? -PIECE_KING : PIECE_KING);
    if (!IsPlayableSquare(MoveTo)) return false;
    const PieceCode piece = MarkBoard[MoveTo];
    const int32_t* past = piece > 0 ? set->PositivePast : set->NegativePast;
    MarkPieceMoves(MarkBoard, past, MoveTo, piece, flags, KING_MARK_PLAIN);
    return king >= 0 && (MarkBoard[king] >= 10 || MarkBoard[king] <= -10);
}

void FinishMove(int32_t* sideToMove, int32_t playerSide, BoardSet* set, PositionFlags* flags) {
    const bool playerMoved = *sideToMove == playerSide;
    if (MovedPieceGivesCheck(playerMoved, set, flags)) {
        SoundPlay(SOUND_CHECK, 0);
        if (playerMoved) flags->NegativeInCheck = 1;
        else flags->PositiveInCheck = 1;
    }
    LoadMarkBoard(set->Current);
    if (*sideToMove == SIDE_FIRST || *sideToMove == SIDE_SECOND) *sideToMove = OtherSide(*sideToMove);
    MoveFrom = -1;
    MoveTo = -1;
}

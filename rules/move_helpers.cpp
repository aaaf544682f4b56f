// The match's move helpers: select and mark a piece, begin the player's, the random and the
// computer's move, resolve a promotion, and finish a move with the check test.
#include <cstdlib>

#include "rules/board_tables.h"
#include "rules/rules.h"

void LoadMarks(MoveInFlight* move, const int32_t* board) {
    CopyBoard(move->Marks, board);
}

// The king mode of the player's own king: plain when it is the player's only piece.
static int32_t PositiveKingMode(const int32_t* current) {
    return CountSidePieces(current, +1) == 1 ? KING_MARK_PLAIN : KING_MARK_SAFE;
}

// Marks a piece's moves on Marks the way the selection and the random move do: a king reads
// the enemy's past, the other pieces their own side's.
static uint8_t MarkSidePiece(SquareIndex square, PieceCode piece, const Position& position,
                             MoveInFlight* move, int32_t kingMode) {
    const int32_t sign = piece > 0 ? +1 : -1;
    const int32_t* past = piece * sign == PIECE_KING ? EnemyPastOf(position.Boards, sign)
                                                     : OwnPastOf(position.Boards, sign);
    return MarkPieceMoves(move->Marks, past, square, piece, &position.Flags, kingMode);
}

uint8_t MarkMovesFromSquare(SquareIndex square, const Position& position, MoveInFlight* move) {
    if (!IsPlayableSquare(square)) return 0;
    const PieceCode piece = move->Marks[square];
    uint8_t result = 0;
    if (piece >= PIECE_PAWN && piece <= PIECE_QUEEN) {
        result = MarkSidePiece(square, piece, position, move, KING_MARK_SAFE);
    } else if (piece == PIECE_KING) {
        result = MarkSidePiece(square, piece, position, move, KING_MARK_SAFE);
        // A lone king is also given its plain steps, so it can always move.
        if (PositiveKingMode(position.Boards.Current) == KING_MARK_PLAIN)
            result |= MarkSidePiece(square, piece, position, move, KING_MARK_PLAIN);
    } else if (IsSidePiece(piece, -1)) {
        result = MarkSidePiece(square, piece, position, move, KING_MARK_SAFE);
    }
    if (result) {
        move->From = square;
        move->Piece = piece;
    }
    return result;
}

// The side's castling fields at the start of one of its moves from origin: besides a moving
// king or rook, a missing corner rook ends castling on that wing for good.
static void UpdateCastlingFields(const int32_t* current, SquareIndex origin, int32_t sign,
                                 PositionFlags* flags) {
    const CastlingWing* wings = CastlingWingsOf(sign);
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w)
        if (current[wings[w].RookCorner] != sign * PIECE_ROOK) NoCastleOf(*flags, sign, w) = 1;
    KeepCastlingFields(current, flags, sign, origin);
}

// The castling rook of the side's king landing on kingTo, taken from its corner or put down.
static void LiftCastlingRook(int32_t* current, int32_t sign, SquareIndex kingTo) {
    if (const CastlingWing* wing = CastlingWingTo(sign, kingTo)) current[wing->RookCorner] = EMPTY;
}
static void DropCastlingRook(int32_t* current, int32_t sign, SquareIndex kingTo) {
    if (const CastlingWing* wing = CastlingWingTo(sign, kingTo)) current[wing->RookTo] = sign * PIECE_ROOK;
}

// Lifts the side's piece for the move From -> To (Captured already taken up), removes an en
// passant victim or the castling rook; without the animation the rook is put down at once.
static void LiftMove(int32_t* current, MoveInFlight* move, int32_t sign, bool animate) {
    if (move->Kind == MOVE_EN_PASSANT) {
        current[move->To - sign * 10] = EMPTY;
        move->Captured = -sign * PIECE_PAWN;
    }
    if (move->Kind == MOVE_CASTLE) LiftCastlingRook(current, sign, move->To);
    current[move->To] = EMPTY;
    current[move->From] = EMPTY;
    if (!animate) {
        if (move->Kind == MOVE_CASTLE) DropCastlingRook(current, sign, move->To);
        move->Kind = MOVE_PLACE;
    }
    LoadMarks(move, current);
}

// The player's move kind from its mark and its capture.
static int32_t PlayerMoveKind(const MoveInFlight& move) {
    const int32_t mark = move.Marks[move.To];
    if (mark == MARK_EN_PASSANT) return MOVE_EN_PASSANT;
    if (mark == MARK_CASTLE) return MOVE_CASTLE;
    return move.Captured != EMPTY ? MOVE_CAPTURE : MOVE_QUIET;
}

uint8_t BeginPlayerMove(Position* position, MoveInFlight* move, SquareIndex target, bool animate) {
    if (!IsPlayableSquare(target) || !IsPlayableSquare(move->From)) return 0;
    if (move->Marks[target] < 10) return 0;
    int32_t* current = position->Boards.Current;
    UpdateCastlingFields(current, move->From, +1, &position->Flags);
    move->To = target;
    move->Captured = current[target];
    move->Kind = PlayerMoveKind(*move);
    LiftMove(current, move, +1, animate);
    return 1;
}

// Tries the player's piece on the square: its marks land on Marks when it has a move.
static uint8_t TryRandomPiece(SquareIndex square, const Position& position, MoveInFlight* move,
                              int32_t kingMode) {
    const PieceCode piece = move->Marks[square];
    if (!IsSidePiece(piece, +1)) return 0;
    return MarkSidePiece(square, piece, position, move, kingMode);
}

// Whether any of the player's pieces has a move; Marks is left as it was.
static bool PlayerHasAMove(const Position& position, MoveInFlight* move, int32_t kingMode) {
    Board saved;
    CopyBoard(saved, move->Marks);
    bool found = false;
    for (int32_t row = 1; row <= 8 && !found; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8 && !found; ++s)
            if (TryRandomPiece(s, position, move, kingMode)) found = true;
    LoadMarks(move, saved);
    return found;
}

// The first marked square in scan order, -1 when there is none.
static SquareIndex FirstMarkedSquare(const int32_t* marks) {
    for (int32_t row = 1; row <= 8; ++row)
        for (SquareIndex s = row * 10 + 1; s <= row * 10 + 8; ++s)
            if (marks[s] >= 10) return s;
    return -1;
}

bool MakeRandomPlayerMove(Position* position, MoveInFlight* move, bool animate) {
    const int32_t kingMode = PositiveKingMode(position->Boards.Current);
    // Without this the draws below would never end when no piece can move.
    if (!PlayerHasAMove(*position, move, kingMode)) return false;
    SquareIndex square;
    for (;;) {
        const int32_t row = rand() % 8 + 1;
        const int32_t column = rand() % 8 + 1;
        square = MakeSquare(row, column);
        if (TryRandomPiece(square, *position, move, kingMode)) break;
    }
    int32_t* current = position->Boards.Current;
    move->From = square;
    move->Piece = move->Marks[square];
    move->To = FirstMarkedSquare(move->Marks);
    move->Captured = current[move->To];
    move->Kind = PlayerMoveKind(*move);
    CopyBoard(position->Boards.PositivePast, current);
    UpdateCastlingFields(current, move->From, +1, &position->Flags);
    LiftMove(current, move, +1, animate);
    return true;
}

void BeginComputerMove(Position* position, MoveInFlight* move, const ChosenMove& chosen,
                       bool animate) {
    if (!IsPlayableSquare(chosen.To) || !IsPlayableSquare(chosen.From)) return;
    int32_t* current = position->Boards.Current;
    UpdateCastlingFields(current, chosen.From, -1, &position->Flags);
    move->From = chosen.From;
    move->Piece = current[chosen.From];
    move->To = chosen.To;
    move->Captured = current[chosen.To];
    move->Kind = chosen.Kind;
    position->Flags.NegativeInCheck = 0;
    LiftMove(current, move, -1, animate);
}

void PlaceCastlingRook(int32_t* current, SquareIndex kingTo) {
    DropCastlingRook(current, +1, kingTo);
    DropCastlingRook(current, -1, kingTo);
}

void LandBegunMove(int32_t* current, MoveInFlight* move) {
    if (move->Kind == MOVE_CASTLE) PlaceCastlingRook(current, move->To);
    if (IsPlayableSquare(move->To)) current[move->To] = move->Piece;
    if (IsPlayableSquare(move->From)) current[move->From] = EMPTY;
    LoadMarks(move, current);
}

bool ResolvePromotion(int32_t* current, MoveInFlight* move) {
    const int32_t row = SquareRow(move->To), column = SquareColumn(move->To);
    if (!IsPlayableSquare(move->To) || (row != 1 && row != 8)) return false;
    if (current[80 + column] == PIECE_PAWN) return true;
    if (current[10 + column] == -PIECE_PAWN) {
        current[10 + column] = -(PIECE_KNIGHT + rand() % 4);  // knight to queen
        LoadMarks(move, current);
    }
    return false;
}

// The check test: the moved piece marks its moves on Marks; a mark on the enemy king's cell
// is a check. A check uncovered by the move is not seen.
static bool MovedPieceGivesCheck(bool playerMoved, const Position& position, MoveInFlight* move) {
    const SquareIndex king = FindPiece(move->Marks, playerMoved ? -PIECE_KING : PIECE_KING);
    if (!IsPlayableSquare(move->To)) return false;
    const PieceCode piece = move->Marks[move->To];
    const int32_t* past = OwnPastOf(position.Boards, piece > 0 ? +1 : -1);
    MarkPieceMoves(move->Marks, past, move->To, piece, &position.Flags, KING_MARK_PLAIN);
    return king >= 0 && (move->Marks[king] >= 10 || move->Marks[king] <= -10);
}

bool FinishMove(Position* position, MoveInFlight* move, bool playerMoved) {
    const bool check = MovedPieceGivesCheck(playerMoved, *position, move);
    if (check) InCheckOf(position->Flags, playerMoved ? -1 : +1) = 1;
    LoadMarks(move, position->Boards.Current);
    move->From = -1;
    move->To = -1;
    return check;
}

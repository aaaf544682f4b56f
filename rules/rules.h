// Chess rules: the board model, move marking, king safety and the match's move helpers.
#pragma once
#include <cstdint>

// ---- Board model -----------------------------------------------------------

using PieceCode = int32_t;    // sign = side (+ player, - computer), magnitude = kind
using SquareIndex = int32_t;  // row * 10 + column
using Board = int32_t[100];   // 10 x 10 mailbox, border cells hold OFF_BOARD

constexpr int32_t OFF_BOARD = 99;
constexpr int32_t EMPTY = 0;
constexpr int32_t BOARD_CELLS = 100;

enum : int32_t {
    PIECE_PAWN = 1, PIECE_KNIGHT = 2, PIECE_BISHOP = 3,
    PIECE_ROOK = 4, PIECE_QUEEN = 5, PIECE_KING = 6,
};

// Marks written by the marking operations; the negative side writes the negated value.
enum : int32_t {
    MARK_PAWN = 10, MARK_KNIGHT = 20, MARK_BISHOP = 30, MARK_ROOK = 40,
    MARK_QUEEN = 50, MARK_KING = 60, MARK_EN_PASSANT = 110, MARK_CASTLE = 160,
    MARK_PROMOTION = 1110,
};

// The position and the two earlier positions read by the en passant tests,
// stored contiguously so that layer k starts 100 * k cells after Current.
struct BoardSet {
    Board Current;
    Board PositivePast;
    Board NegativePast;
};
static_assert(sizeof(BoardSet) == 300 * sizeof(int32_t), "layers must be contiguous");

struct PositionFlags {
    int32_t NoCastleLongPositive;
    int32_t NoCastleLongNegative;
    int32_t NoCastleShortPositive;
    int32_t NoCastleShortNegative;
    int32_t NegativeInCheck;
    int32_t PositiveInCheck;
};
static_assert(sizeof(PositionFlags) == 6 * sizeof(int32_t), "six fields in order");

#define MG_B OFF_BOARD
inline constexpr Board START_POSITION = {
    MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B,
    MG_B, 4,    2,    3,    5,    6,    3,    2,    4,    MG_B,
    MG_B, 1,    1,    1,    1,    1,    1,    1,    1,    MG_B,
    MG_B, 0,    0,    0,    0,    0,    0,    0,    0,    MG_B,
    MG_B, 0,    0,    0,    0,    0,    0,    0,    0,    MG_B,
    MG_B, 0,    0,    0,    0,    0,    0,    0,    0,    MG_B,
    MG_B, 0,    0,    0,    0,    0,    0,    0,    0,    MG_B,
    MG_B, -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   MG_B,
    MG_B, -4,   -2,   -3,   -5,   -6,   -3,   -2,   -4,   MG_B,
    MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B, MG_B,
};
#undef MG_B

inline int32_t SquareRow(SquareIndex s) { return s / 10; }
inline int32_t SquareColumn(SquareIndex s) { return s % 10; }
inline SquareIndex MakeSquare(int32_t row, int32_t column) { return row * 10 + column; }
inline bool IsPlayableSquare(SquareIndex s) {
    return s >= 11 && s <= 88 && s % 10 >= 1 && s % 10 <= 8;
}

void CopyBoard(int32_t* to, const int32_t* from);          // all 100 cells
void CopyPlayableCells(int32_t* to, const int32_t* from);  // the 64 cells of rows/columns 1..8
void SetStartPosition(BoardSet* set);                     // all three layers := START_POSITION
int32_t CountSidePieces(const int32_t* board, int32_t sign);  // pieces of one side on the 64 cells
SquareIndex FindPiece(const int32_t* board, PieceCode piece); // first square 11..88 holding it, or -1

// ---- Move marking (one piece's moves written as marks into a Board) -----------
// Each returns 1 when it wrote at least one mark, else 0.

uint8_t MarkPawnMovesPositive(int32_t* board, const int32_t* past, SquareIndex square);
uint8_t MarkKnightMovesPositive(int32_t* board, SquareIndex square);
uint8_t MarkBishopMovesPositive(int32_t* board, SquareIndex square);
uint8_t MarkRookMovesPositive(int32_t* board, SquareIndex square);
uint8_t MarkQueenMovesPositive(int32_t* board, SquareIndex square);
uint8_t MarkPawnMovesNegative(int32_t* board, const int32_t* past, SquareIndex square);
uint8_t MarkKnightMovesNegative(int32_t* board, SquareIndex square);
uint8_t MarkBishopMovesNegative(int32_t* board, SquareIndex square);
uint8_t MarkRookMovesNegative(int32_t* board, SquareIndex square);
uint8_t MarkQueenMovesNegative(int32_t* board, SquareIndex square);

enum : int32_t { KING_MARK_PLAIN = 0, KING_MARK_SAFE = 1 };

uint8_t MarkKingMovesPositive(int32_t* board, const int32_t* past, SquareIndex square,
                              const PositionFlags* flags, int32_t mode);
uint8_t MarkKingMovesNegative(int32_t* board, const int32_t* past, SquareIndex square,
                              const PositionFlags* flags, int32_t mode);

// One piece's marks by its code, kings by their plain steps: the inner step of every attack
// test. 0 for anything that is not a piece.
uint8_t MarkPiecePlainly(int32_t* board, const int32_t* past, SquareIndex square, PieceCode piece);

// Marks the moves of the piece code on the square with its operation: pawns with the given past
// Board, kings with the flags and the mode (no castling without flags). 0 for anything that
// is not a piece.
uint8_t MarkPieceMoves(int32_t* board, const int32_t* past, SquareIndex square, PieceCode piece,
                       const PositionFlags* flags, int32_t kingMode);

// which: 1 = the positive king, 0 = the negative king. A missing king is not attacked.
uint8_t IsKingAttacked(int32_t which, const BoardSet* set);

// ---- Match move helpers --------------------------------------------------------

// The two side numbers; side 1 moves first.
enum : int32_t { SIDE_FIRST = 1, SIDE_SECOND = 2 };
inline int32_t OtherSide(int32_t side) { return side == SIDE_FIRST ? SIDE_SECOND : SIDE_FIRST; }

enum : int32_t {
    MOVE_PLACE = -1, MOVE_QUIET = 0, MOVE_CAPTURE = 1, MOVE_EN_PASSANT = 2, MOVE_CASTLE = 3,
};

// A position: the three layers and the six fields.
struct Position {
    BoardSet Boards;
    PositionFlags Flags;
};

// The move being made, from the selection that marks it to its finish. Kind is MOVE_PLACE
// for a move put down at once, without its animation.
struct MoveInFlight {
    SquareIndex From;     // -1 for none
    SquareIndex To;       // -1 for none
    PieceCode Piece;
    PieceCode Captured;
    int32_t Kind;
    Board Marks;          // the selected piece's marks; equals Current between moves
};
// No move and the start position's cells in Marks, as at program start.
constexpr MoveInFlight NoMoveInFlight() {
    MoveInFlight move = {-1, -1, 0, 0, MOVE_QUIET, {}};
    for (int32_t i = 0; i < BOARD_CELLS; ++i) move.Marks[i] = START_POSITION[i];
    return move;
}
// The start position in all three layers, no castling or check field set.
constexpr Position StartingPosition() {
    Position position = {};
    for (int32_t i = 0; i < BOARD_CELLS; ++i)
        position.Boards.Current[i] = position.Boards.PositivePast[i] = position.Boards.NegativePast[i] =
            START_POSITION[i];
    return position;
}

// The computer's move as the search chose it: its MoveKind from the mark it was found on.
struct ChosenMove {
    SquareIndex From;
    SquareIndex To;
    int32_t Kind;
};

void LoadMarks(MoveInFlight* move, const int32_t* board);
// Marks the moves of the piece on the square into Marks and takes it up as the moving piece
// when it has one.
uint8_t MarkMovesFromSquare(SquareIndex square, const Position& position, MoveInFlight* move);
// Begins the marked move of the taken-up piece to target; without animate it is put down at once.
uint8_t BeginPlayerMove(Position* position, MoveInFlight* move, SquareIndex target, bool animate);
// Returns false (and changes nothing) when no piece of the player has a move.
bool MakeRandomPlayerMove(Position* position, MoveInFlight* move, bool animate);
// A move that names no square on the board (the search found none) begins nothing.
void BeginComputerMove(Position* position, MoveInFlight* move, const ChosenMove& chosen,
                       bool animate);
// Puts a castling king's rook on its new square, as chosen by the king's destination (13, 17,
// 83, 87).
void PlaceCastlingRook(int32_t* current, SquareIndex kingTo);
// Lands the begun move: the rook of a castling (again, if it is down already), the moving
// piece on To, From emptied; then Marks := current.
void LandBegunMove(int32_t* current, MoveInFlight* move);
// True when the player's pawn has reached row 8 and the player chooses its piece; the
// computer's pawn is promoted here at random.
bool ResolvePromotion(int32_t* current, MoveInFlight* move);
// The check test of the moved piece, which sets the enemy's check field; the move is then
// over. Returns whether the move gave check.
bool FinishMove(Position* position, MoveInFlight* move, bool playerMoved);

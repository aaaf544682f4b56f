// Chess notation of the game's moves: the move log, the on-screen move list, PGN and its saving.
#pragma once
#include <cstdint>
#include <string>

#include "rules/rules.h"

// ---- Squares ----------------------------------------------------------------------------
// The game's board is standard chess's as it stands: column 1 is the a-file, column 8 the h-file
// (seen from the player's camera, column 1 is on the left), row r is rank r. Row 1 is the back
// row of the positive pieces, so the positive pieces (the player's, the light ones) are White
// and the negative pieces (the computer's) are Black; square 11 is a1, 15 e1, 85 e8, 88 h8.
// START_POSITION is standard chess's start position (queens on the d-file, kings on e1 and
// e8), so a game needs a set-up position in PGN only when Black (the computer) moves first.

constexpr int32_t SQUARE_NAME_SIZE = 3;  // "e4" and its terminating zero

// The algebraic name of a playable square ("a1" .. "h8"); "-" for any other index.
void SquareName(SquareIndex square, char out[SQUARE_NAME_SIZE]);

// ---- The move log ------------------------------------------------------------------------

// One move as it was played. Kind is the move's real kind (MOVE_QUIET, MOVE_CAPTURE,
// MOVE_EN_PASSANT or MOVE_CASTLE), never MOVE_PLACE: the animation switch does not change it.
struct MoveRecord {
    SquareIndex From;
    SquareIndex To;
    PieceCode Piece;      // the piece that moved, as it stood on From
    PieceCode Captured;   // what was taken (for en passant the pawn), 0 when nothing
    int32_t Kind;
    PieceCode Promotion;  // the piece a pawn became on the last row, 0 when none
    int32_t GaveCheck;    // 1 when the game's own check test found check after the move
    int32_t ByMoveClock;  // 1 when the move clock made the move at random
    int32_t Side;         // the side number (1 or 2) that moved
};

// 1024 plies, 512 moves each side: far longer than a game against the clocks runs. A move past
// the end is not kept: AppendMove refuses it and counts it in Dropped, the game goes on, and
// the list and the PGN show the first MOVE_LOG_CAPACITY plies and say that more were played.
constexpr int32_t MOVE_LOG_CAPACITY = 1024;

struct MoveLog {
    Board Start;  // the position before the first move
    MoveRecord Moves[MOVE_LOG_CAPACITY];
    int32_t Count;
    int32_t Dropped;
};

// An empty log for a game that begins at the position.
void StartMoveLog(MoveLog* log, const int32_t* start);
// false (and Dropped counts it) when the log is full.
bool AppendMove(MoveLog* log, const MoveRecord& move);

// The record of a move from the position before it (Current before the move's helper ran):
// the piece, what it takes and the kind, with castling and en passant read from the board.
MoveRecord BeginMoveRecord(const int32_t* before, SquareIndex from, SquareIndex to, int32_t side,
                           bool byMoveClock);
// Completes it once the move is finished: the promotion from the landed position (after the
// player's choice or the computer's random piece) and the check found by FinishMove in flags
// (a move that takes a king gives none).
void FinishMoveRecord(MoveRecord* move, const int32_t* after, const PositionFlags* flags);

// Plays a recorded move on a board: the piece (or its promotion) onto To, the en passant pawn
// and the castling rook as the game moves them.
void ApplyMoveRecord(int32_t* board, const MoveRecord& move);

// ---- The move list (on screen) -----------------------------------------------------------
// Standard algebraic notation with the game's own view of the moves: disambiguation by the
// game's move marking, "+" from the game's check test, a king capture written as a capture,
// and a move that the move clock made at random marked with a trailing "?!".

constexpr int32_t MOVE_TEXT_SIZE = 16;  // "exd8=Q+?!" and longer fit
constexpr int32_t MOVE_LINE_SIZE = 40;  // "512. Qd4xe5+?! Qd4xe5+?!"

struct MoveListLine {
    char Text[MOVE_LINE_SIZE];
};

// The text of the log's move number index (0 is the first ply); "" past the end.
void MoveListText(const MoveLog* log, int32_t index, char out[MOVE_TEXT_SIZE]);
// The last lines of the list, numbered pairs ("12. Nf3 Nc6", "1. ... e5" when Black moved
// first), the latest move on the last line; one more line says when moves were not kept.
// Returns how many lines it wrote, at most maxLines, oldest first.
int32_t MoveListLastLines(const MoveLog* log, MoveListLine* lines, int32_t maxLines);

// ---- Standard chess, for the PGN ---------------------------------------------------------

constexpr int32_t CHESS_MOVES_CAPACITY = 256;  // no position has more legal moves

// A position of standard chess on the game's mailbox: Mover is +1 for White, -1 for Black.
struct ChessPosition {
    Board Cells;
    int32_t Mover;
    int32_t Castling[2][2];  // [White, Black][WING_LONG, WING_SHORT]: 1 while the right stands
    SquareIndex EnPassant;   // the square a double step just passed over, -1 for none
};

struct ChessMove {
    SquareIndex From;
    SquareIndex To;
    PieceCode Promotion;  // the new piece's code (with its side's sign), 0 for none
};

// The position at the start of a game from the board: castling rights where king and rook
// stand on their start squares, no en passant.
ChessPosition ChessPositionFromBoard(const int32_t* board, int32_t mover);
// Whether the side's king (sign +1 White, -1 Black) is attacked; a missing king is not.
bool IsChessKingInCheck(const ChessPosition* position, int32_t sign);
// Every legal move of the side to move; returns the count.
int32_t ListLegalMoves(const ChessPosition* position, ChessMove moves[CHESS_MOVES_CAPACITY]);
// Plays a move (legal or not) and hands the turn over.
void PlayChessMove(ChessPosition* position, const ChessMove& move);
// The FEN of the position (half-move clock 0, the given move number).
std::string ChessPositionFen(const ChessPosition* position, int32_t moveNumber);

// ---- PGN ---------------------------------------------------------------------------------

enum : int32_t {
    GAME_END_NONE = 0,           // still going (saved during play)
    GAME_END_KING_CAPTURED = 1,
    GAME_END_RESIGNED = 2,
    GAME_END_TIME_FORFEIT = 3,
};

struct CalendarTime {
    int32_t Year, Month, Day, Hour, Minute, Second;
};

// What a PGN says about the game beside its moves. The clock fields are the settings at the
// start of the game (the match counts the game clock's seconds down in place).
struct PgnGameInfo {
    int32_t PlayerSide;       // 1: the player (White) moved first; 2: the computer (Black) did
    int32_t ComputerLevel;    // 1 to 5
    int32_t ClockEnabled[2];  // CLOCK_GAME, CLOCK_MOVE
    int32_t ClockSeconds[2];
    int32_t Winner;           // side number, 0 while the game runs
    int32_t Ending;           // GAME_END_...
    CalendarTime Date;        // when the game was played
};

// The whole game as PGN text: the seven tags, TimeControl, Termination, SetUp and FEN when the
// start is not standard chess's (as when Black moves first); the moves in SAN as standard
// chess gives them until the first move it does not allow, then a comment with the rest in
// coordinate form and why it stopped; the game's result.
std::string WriteGamePgn(const MoveLog* log, const PgnGameInfo* info);

// ---- Saving ------------------------------------------------------------------------------

constexpr int32_t SAVE_PATH_SIZE = 512;
constexpr int32_t SAVE_REASON_SIZE = 48;

struct SaveResult {
    bool Saved;
    char Path[SAVE_PATH_SIZE];      // the file written, when Saved
    char Reason[SAVE_REASON_SIZE];  // why not ("folder not writable", "disk full", ...)
};

// The local time now.
CalendarTime LocalCalendarTime();
// Writes the text to "Games/YYYY-MM-DD-HHMMSS.pgn" under the folder (Games/ made when missing),
// "-2", "-3" ... added rather than overwriting a file. The file appears whole or not at all.
SaveResult SaveGameText(const char* folder, const std::string& text, const CalendarTime& when);
// The game as PGN, saved so.
SaveResult SaveGamePgn(const char* folder, const MoveLog* log, const PgnGameInfo* info,
                       const CalendarTime& when);

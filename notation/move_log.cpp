// The move log: square names, the records of played moves and replaying them on a board.
#include <cstdlib>
#include <cstring>

#include "notation/notation.h"
#include "rules/board_tables.h"

void SquareName(SquareIndex square, char out[SQUARE_NAME_SIZE]) {
    if (!IsPlayableSquare(square)) {
        std::strcpy(out, "-");
        return;
    }
    out[0] = static_cast<char>('a' + SquareColumn(square) - 1);
    out[1] = static_cast<char>('0' + SquareRow(square));
    out[2] = '\0';
}

void StartMoveLog(MoveLog* log, const int32_t* start) {
    CopyBoard(log->Start, start);
    log->Count = 0;
    log->Dropped = 0;
}

bool AppendMove(MoveLog* log, const MoveRecord& move) {
    if (log->Count >= MOVE_LOG_CAPACITY) {
        ++log->Dropped;
        return false;
    }
    log->Moves[log->Count++] = move;
    return true;
}

MoveRecord BeginMoveRecord(const int32_t* before, SquareIndex from, SquareIndex to, int32_t side,
                           bool byMoveClock) {
    MoveRecord move = {};
    move.From = from;
    move.To = to;
    move.Piece = IsPlayableSquare(from) ? before[from] : 0;
    move.Captured = IsPlayableSquare(to) ? before[to] : 0;
    move.Kind = move.Captured != EMPTY ? MOVE_CAPTURE : MOVE_QUIET;
    move.Side = side;
    move.ByMoveClock = byMoveClock ? 1 : 0;
    const int32_t sign = move.Piece > 0 ? +1 : -1;
    const int32_t kind = std::abs(move.Piece);
    // A king's two-column step is castling, a pawn's sideways step onto an empty square en passant.
    if (kind == PIECE_KING && std::abs(to - from) == 2 && CastlingWingTo(sign, to)) move.Kind = MOVE_CASTLE;
    if (kind == PIECE_PAWN && SquareColumn(to) != SquareColumn(from) && move.Captured == EMPTY) {
        move.Kind = MOVE_EN_PASSANT;
        move.Captured = -sign * PIECE_PAWN;
    }
    return move;
}

void FinishMoveRecord(MoveRecord* move, const int32_t* after, const PositionFlags* flags) {
    const int32_t lastRow = move->Piece > 0 ? 8 : 1;
    const bool pawn = move->Piece == PIECE_PAWN || move->Piece == -PIECE_PAWN;
    if (pawn && IsPlayableSquare(move->To) && SquareRow(move->To) == lastRow && after[move->To] != move->Piece)
        move->Promotion = after[move->To];
    move->GaveCheck = (move->Piece > 0 ? flags->NegativeInCheck : flags->PositiveInCheck) == 1 ? 1 : 0;
    // A move that takes a king ends the game before any check test; the flags then still hold
    // the last test's answer, or the computer's move kind.
    if (std::abs(move->Captured) == PIECE_KING) move->GaveCheck = 0;
}

void ApplyMoveRecord(int32_t* board, const MoveRecord& move) {
    if (!IsPlayableSquare(move.From) || !IsPlayableSquare(move.To)) return;
    const int32_t sign = move.Piece > 0 ? +1 : -1;
    board[move.From] = EMPTY;
    if (move.Kind == MOVE_EN_PASSANT) board[move.To - 10 * sign] = EMPTY;
    if (move.Kind == MOVE_CASTLE)
        if (const CastlingWing* wing = CastlingWingTo(sign, move.To)) {
            board[wing->RookCorner] = EMPTY;
            board[wing->RookTo] = sign * PIECE_ROOK;
        }
    board[move.To] = move.Promotion != 0 ? move.Promotion : move.Piece;
}

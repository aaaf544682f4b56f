// Standard chess on the game's mailbox, just enough for the PGN: legal moves, check and the
// FEN of a position. The game's own rules stay in rules/; these are the ones other software reads.
#include <cstdlib>

#include "notation/notation.h"
#include "rules/board_tables.h"

namespace {

// How the pieces from the knight up move: a table of steps, walked once or as rays; knights
// have jumps of their own, bounded by rows and columns like the game's.
struct PieceMoves {
    const int32_t* Steps;
    int32_t Count;
    bool Slides;
};
constexpr PieceMoves PIECE_MOVES[7] = {
    {nullptr, 0, false},   {nullptr, 0, false},  {nullptr, 0, false}, {BISHOP_RAYS, 4, true},
    {ROOK_RAYS, 4, true},  {KING_STEPS, 8, true}, {KING_STEPS, 8, false},
};

int32_t SideIndex(int32_t sign) { return sign > 0 ? 0 : 1; }

// The knight jumps from the square that stay on the board; returns how many.
int32_t KnightTargets(SquareIndex square, SquareIndex out[8]) {
    int32_t count = 0;
    for (const auto& jump : KNIGHT_JUMPS) {
        const int32_t r = SquareRow(square) + jump[0], c = SquareColumn(square) + jump[1];
        if (r >= 1 && r <= 8 && c >= 1 && c <= 8) out[count++] = MakeSquare(r, c);
    }
    return count;
}

bool IsSquareAttacked(const int32_t* cells, SquareIndex square, int32_t by) {
    if (cells[square - 10 * by - 1] == by * PIECE_PAWN || cells[square - 10 * by + 1] == by * PIECE_PAWN)
        return true;
    SquareIndex jumps[8];
    for (int32_t i = 0, n = KnightTargets(square, jumps); i < n; ++i)
        if (cells[jumps[i]] == by * PIECE_KNIGHT) return true;
    // Every mover's steps read backwards from the square: the first piece met is the attacker.
    for (int32_t kind = PIECE_BISHOP; kind <= PIECE_KING; ++kind) {
        const PieceMoves& moves = PIECE_MOVES[kind];
        for (int32_t i = 0; i < moves.Count; ++i) {
            SquareIndex t = square + moves.Steps[i];
            if (moves.Slides)
                while (cells[t] == EMPTY) t += moves.Steps[i];
            if (cells[t] == by * kind) return true;
        }
    }
    return false;
}

// A square the mover may land on: empty, or an enemy piece that is not the king.
bool MayLand(int32_t value, int32_t sign) {
    return value == EMPTY || (IsEnemyValue(value, sign) && value != -sign * PIECE_KING);
}

struct MoveList {
    ChessMove* Moves;
    int32_t Count;
};

void Add(MoveList* list, SquareIndex from, SquareIndex to, PieceCode promotion = 0) {
    if (list->Count < CHESS_MOVES_CAPACITY) list->Moves[list->Count++] = {from, to, promotion};
}

// A pawn's move, as four moves when it reaches the last row.
void AddPawnMove(MoveList* list, SquareIndex from, SquareIndex to, int32_t sign) {
    if (SquareRow(to) != (sign > 0 ? 8 : 1)) return Add(list, from, to);
    for (int32_t kind = PIECE_QUEEN; kind >= PIECE_KNIGHT; --kind) Add(list, from, to, sign * kind);
}

void AddPawnMoves(const ChessPosition* p, MoveList* list, SquareIndex from, int32_t sign) {
    const SquareIndex one = from + 10 * sign;
    if (p->Cells[one] == EMPTY) {
        AddPawnMove(list, from, one, sign);
        if (SquareRow(from) == (sign > 0 ? 2 : 7) && p->Cells[one + 10 * sign] == EMPTY)
            Add(list, from, one + 10 * sign);
    }
    for (SquareIndex to : {one - 1, one + 1}) {
        if (p->Cells[to] != EMPTY && p->Cells[to] != OFF_BOARD && MayLand(p->Cells[to], sign))
            AddPawnMove(list, from, to, sign);
        if (to == p->EnPassant) Add(list, from, to);
    }
}

void AddPieceMoves(const ChessPosition* p, MoveList* list, SquareIndex from, int32_t sign) {
    const int32_t kind = std::abs(p->Cells[from]);
    if (kind == PIECE_PAWN) return AddPawnMoves(p, list, from, sign);
    if (kind == PIECE_KNIGHT) {
        SquareIndex jumps[8];
        for (int32_t i = 0, n = KnightTargets(from, jumps); i < n; ++i)
            if (MayLand(p->Cells[jumps[i]], sign)) Add(list, from, jumps[i]);
        return;
    }
    const PieceMoves& moves = PIECE_MOVES[kind];
    for (int32_t i = 0; i < moves.Count; ++i)
        for (SquareIndex t = from + moves.Steps[i]; p->Cells[t] != OFF_BOARD; t += moves.Steps[i]) {
            if (MayLand(p->Cells[t], sign)) Add(list, from, t);
            if (p->Cells[t] != EMPTY || !moves.Slides) break;
        }
}

// Castling: the right, the rook in its corner, the squares between free, and the king's
// square, the square it passes and the one it lands on unattacked.
void AddCastling(const ChessPosition* p, MoveList* list, int32_t sign) {
    const SquareIndex king = sign > 0 ? 15 : 85;
    if (p->Cells[king] != sign * PIECE_KING || IsSquareAttacked(p->Cells, king, -sign)) return;
    for (int32_t w = WING_LONG; w <= WING_SHORT; ++w) {
        const CastlingWing& wing = CastlingWingsOf(sign)[w];
        if (!p->Castling[SideIndex(sign)][w] || p->Cells[wing.RookCorner] != sign * PIECE_ROOK) continue;
        bool free = true;
        for (int32_t i = 0; i < wing.FreeCount; ++i) free = free && p->Cells[wing.MustBeFree[i]] == EMPTY;
        const SquareIndex passed = (king + wing.Destination) / 2;
        if (free && !IsSquareAttacked(p->Cells, passed, -sign) && !IsSquareAttacked(p->Cells, wing.Destination, -sign))
            Add(list, king, wing.Destination);
    }
}

}  // namespace

ChessPosition ChessPositionFromBoard(const int32_t* board, int32_t mover) {
    ChessPosition p = {};
    CopyBoard(p.Cells, board);
    p.Mover = mover > 0 ? +1 : -1;
    for (int32_t sign : {+1, -1})
        for (int32_t w = WING_LONG; w <= WING_SHORT; ++w)
            p.Castling[SideIndex(sign)][w] = board[sign > 0 ? 15 : 85] == sign * PIECE_KING &&
                                             board[CastlingWingsOf(sign)[w].RookCorner] == sign * PIECE_ROOK;
    p.EnPassant = -1;
    return p;
}

bool IsChessKingInCheck(const ChessPosition* position, int32_t sign) {
    const SquareIndex king = FindPiece(position->Cells, sign * PIECE_KING);
    return king >= 0 && IsSquareAttacked(position->Cells, king, -sign);
}

void PlayChessMove(ChessPosition* p, const ChessMove& move) {
    const PieceCode piece = p->Cells[move.From];
    const int32_t sign = piece > 0 ? +1 : -1;
    const int32_t kind = std::abs(piece);
    if (kind == PIECE_PAWN && move.To == p->EnPassant) p->Cells[move.To - 10 * sign] = EMPTY;
    if (kind == PIECE_KING && std::abs(move.To - move.From) == 2)
        if (const CastlingWing* wing = CastlingWingTo(sign, move.To)) {
            p->Cells[wing->RookCorner] = EMPTY;
            p->Cells[wing->RookTo] = sign * PIECE_ROOK;
        }
    p->Cells[move.To] = move.Promotion != 0 ? move.Promotion : piece;
    p->Cells[move.From] = EMPTY;
    p->EnPassant = kind == PIECE_PAWN && std::abs(move.To - move.From) == 20 ? (move.From + move.To) / 2 : -1;
    // A king that moves loses both rights; a move from or onto a corner loses that wing's.
    for (int32_t s : {+1, -1})
        for (int32_t w = WING_LONG; w <= WING_SHORT; ++w) {
            const SquareIndex corner = CastlingWingsOf(s)[w].RookCorner;
            if (move.From == corner || move.To == corner || (piece == s * PIECE_KING)) p->Castling[SideIndex(s)][w] = 0;
        }
    p->Mover = -p->Mover;
}

int32_t ListLegalMoves(const ChessPosition* position, ChessMove moves[CHESS_MOVES_CAPACITY]) {
    ChessMove candidates[CHESS_MOVES_CAPACITY];
    MoveList list = {candidates, 0};
    const int32_t sign = position->Mover;
    for (SquareIndex s = 11; s <= 88; ++s)
        if (IsPlayableSquare(s) && IsSidePiece(position->Cells[s], sign)) AddPieceMoves(position, &list, s, sign);
    AddCastling(position, &list, sign);
    int32_t count = 0;
    for (int32_t i = 0; i < list.Count; ++i) {
        ChessPosition after = *position;
        PlayChessMove(&after, candidates[i]);
        if (!IsChessKingInCheck(&after, sign)) moves[count++] = candidates[i];
    }
    return count;
}

std::string ChessPositionFen(const ChessPosition* p, int32_t moveNumber) {
    static constexpr char LETTERS[7] = {'1', 'p', 'n', 'b', 'r', 'q', 'k'};
    std::string fen;
    for (int32_t row = 8; row >= 1; --row) {
        int32_t empty = 0;
        for (int32_t column = 1; column <= 8; ++column) {
            const int32_t v = p->Cells[MakeSquare(row, column)];
            if (v == EMPTY || std::abs(v) > PIECE_KING) {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            const char letter = LETTERS[std::abs(v)];
            fen += v > 0 ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
        if (row > 1) fen += '/';
    }
    fen += p->Mover > 0 ? " w " : " b ";
    const char* rights[2][2] = {{"Q", "K"}, {"q", "k"}};
    const size_t before = fen.size();
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t w = WING_SHORT; w >= WING_LONG; --w)
            if (p->Castling[side][w]) fen += rights[side][w];
    if (fen.size() == before) fen += '-';
    char square[SQUARE_NAME_SIZE];
    SquareName(p->EnPassant, square);
    fen += std::string(" ") + square + " 0 " + std::to_string(moveNumber);
    return fen;
}

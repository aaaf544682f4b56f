// Standard chess on the mailbox: move counts of well-known positions to a few plies (which
// every rule of move generation shows in), check, mate and stalemate, and FEN.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "notation/notation.h"
#include "rules/board_tables.h"

namespace {

// The position a FEN describes (no check of the text: the tests' own FENs are well formed).
ChessPosition FromFen(const std::string& fen) {
    ChessPosition p = {};
    CopyBoard(p.Cells, START_POSITION);
    const char* c = fen.c_str();
    for (int32_t row = 8; row >= 1; --row, ++c)
        for (int32_t column = 1; column <= 8; ++c) {
            if (std::isdigit(static_cast<unsigned char>(*c))) {
                for (int32_t n = *c - '0'; n > 0; --n) p.Cells[MakeSquare(row, column++)] = EMPTY;
                continue;
            }
            const int32_t kind = static_cast<int32_t>(std::strchr(" pnbrqk", std::tolower(*c)) - " pnbrqk");
            p.Cells[MakeSquare(row, column++)] = std::isupper(static_cast<unsigned char>(*c)) ? kind : -kind;
        }
    p.Mover = *c == 'w' ? +1 : -1;
    c += 2;
    for (; *c != ' '; ++c) {
        if (*c == 'K') p.Castling[0][WING_SHORT] = 1;
        if (*c == 'Q') p.Castling[0][WING_LONG] = 1;
        if (*c == 'k') p.Castling[1][WING_SHORT] = 1;
        if (*c == 'q') p.Castling[1][WING_LONG] = 1;
    }
    ++c;
    p.EnPassant = *c == '-' ? -1 : MakeSquare(c[1] - '0', c[0] - 'a' + 1);
    return p;
}

int64_t Perft(const ChessPosition& position, int32_t depth) {
    ChessMove moves[CHESS_MOVES_CAPACITY];
    const int32_t count = ListLegalMoves(&position, moves);
    if (depth == 1) return count;
    int64_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        ChessPosition next = position;
        PlayChessMove(&next, moves[i]);
        total += Perft(next, depth - 1);
    }
    return total;
}

struct PerftCase {
    const char* Fen;
    std::vector<int64_t> Counts;  // for depths 1, 2, ...
};

// Castling through and out of check, en passant with its pins, promotions, discovered checks.
TEST(ChessRules, MoveCountsOfKnownPositions) {
    const PerftCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", {48, 2039, 97862}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", {6, 264, 9467}},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", {44, 1486, 62379}},
    };
    for (const PerftCase& c : cases) {
        const ChessPosition position = FromFen(c.Fen);
        for (size_t d = 0; d < c.Counts.size(); ++d)
            EXPECT_EQ(Perft(position, static_cast<int32_t>(d + 1)), c.Counts[d]) << c.Fen << " depth " << d + 1;
    }
}

TEST(ChessRules, CheckMateAndStalemate) {
    ChessMove moves[CHESS_MOVES_CAPACITY];
    const ChessPosition mate = FromFen("r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4");
    EXPECT_TRUE(IsChessKingInCheck(&mate, -1));
    EXPECT_EQ(ListLegalMoves(&mate, moves), 0);
    const ChessPosition stalemate = FromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_FALSE(IsChessKingInCheck(&stalemate, -1));
    EXPECT_EQ(ListLegalMoves(&stalemate, moves), 0);
    // A missing king is never in check: the game's boards lose kings.
    ChessPosition kingless = FromFen("8/8/8/8/8/8/8/q6K b - - 0 1");
    EXPECT_TRUE(IsChessKingInCheck(&kingless, +1));
    EXPECT_FALSE(IsChessKingInCheck(&kingless, -1));
    // A king is never taken, even where the other side left it en prise.
    kingless.Mover = -1;
    for (int32_t i = 0, n = ListLegalMoves(&kingless, moves); i < n; ++i) EXPECT_NE(moves[i].To, 18);
}

TEST(ChessRules, FenOfTheGamesBoard) {
    const ChessPosition start = ChessPositionFromBoard(START_POSITION, +1);
    EXPECT_EQ(ChessPositionFen(&start, 1), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    ChessPosition after = start;
    PlayChessMove(&after, {25, 45, 0});  // e2e4
    EXPECT_EQ(ChessPositionFen(&after, 1), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    PlayChessMove(&after, {81, 61, 0});  // a8a6: the rook leaves its corner
    PlayChessMove(&after, {15, 25, 0});  // e1e2: the king moves
    EXPECT_EQ(ChessPositionFen(&after, 2), "1nbqkbnr/pppppppp/r7/8/4P3/8/PPPPKPPP/RNBQ1BNR b k - 0 2");
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1"}) {
        const ChessPosition p = FromFen(fen);
        EXPECT_EQ(ChessPositionFen(&p, 1), fen);
    }
}

}  // namespace

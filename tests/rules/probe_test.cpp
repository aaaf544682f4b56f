// The probe's protocol, spoken through a pipe to the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rules/board_fixture.h"
#include "tests/support/probe_pipe.h"

namespace {

using Lines = ProbeLines;

// The cell of a square in a list of 64 cells.
int32_t CellOf(const std::vector<int32_t>& cells, SquareIndex square) {
    // Square 11 maps to index 0, 42 to (4-1)*8+2-1 = 25 and 88 to 63, the row-by-row order Cells64
    // writes. A list cut short makes at() throw, so the test fails instead of reading past the
    // end.
    return cells.at((square / 10 - 1) * 8 + square % 10 - 1);
}

// Every number brings its own leading space, so layers and flags can be joined without separators
// and the line never ends in a blank.
std::string Cells64(const int32_t* board) {
    std::string text;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column)
            text += ' ' + std::to_string(board[row * 10 + column]);
    return text;
}

// A "position" line with the three layers equal and the given flags.
std::string PositionLine(const Placement& pieces, const PositionFlags& flags = {}) {
    Board board;
    BuildBoard(board, pieces);
    std::string line = "position" + Cells64(board) + Cells64(board) + Cells64(board);
    // This order fixes where the tests find the flags in a "show" answer: three layers fill
    // indexes 0 to 191, the four castling fields 192 to 195, NegativeInCheck is 196 and
    // PositiveInCheck 197.
    for (int32_t field : {flags.NoCastleLongPositive, flags.NoCastleLongNegative, flags.NoCastleShortPositive,
                          flags.NoCastleShortNegative, flags.NegativeInCheck, flags.PositiveInCheck})
        line += ' ' + std::to_string(field);
    return line;
}

std::string StartShow() {
    BoardSet set;
    SetStartPosition(&set);
    return "position" + Cells64(set.Current) + Cells64(set.PositivePast) + Cells64(set.NegativePast) +
           " 0 0 0 0 0 0";
}

TEST(Probe, PositionRoundTripsAndCommentsAreSilent) {
    const PositionFlags flags = {1, 0, 1, 0, 1, 3};
    const std::string position = PositionLine({{15, 6}, {85, -6}, {44, -5}, {23, 1}}, flags);
    // Eight lines go in and five answers come back, because the empty line, the line of blanks and
    // the comment get none. The first "show" also proves that the probe begins in the start
    // position without being told to.
    const Lines lines = RunProbe("show\n\n   \n# a comment\n" + position + "\nshow\nstartpos\nshow\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], StartShow());
    EXPECT_EQ(lines[1], "ok");
    EXPECT_EQ(lines[2], position);
    EXPECT_EQ(lines[3], "ok");
    EXPECT_EQ(lines[4], StartShow());
}

TEST(Probe, MalformedCommandsAnswerErrorAndChangeNothing) {
    std::string tooShort = PositionLine({{15, 6}});
    // Cuts the last field together with its space, leaving 197 numbers where a full line has 198.
    tooShort.erase(tooShort.rfind(' '));
    std::string badCell = PositionLine({{15, 7}});
    // The entries cover unknown words, missing or surplus arguments, text in place of numbers and
    // values out of range. 4294967296 is 2^32, one more than an unsigned 32-bit seed can hold.
    const char* bad[] = {
        "bogus", "show 1", "startpos now", "mark", "mark 10", "mark 44 45", "mark x",
        "markop 0 44", "markop 7 44", "markop 4 90", "markop 4 44 safe", "markop 4",
        "attacked", "attacked 2", "attacked 1 0", "random", "random -1", "random 4294967296",
        "random 1x", "move 22", "move 22 32 6", "move 22 32 1", "move 22 99", "move 22 32 5 1",
        "quit now",
    };
    std::string script;
    for (const char* line : bad) script += std::string(line) + "\n";
    script += tooShort + "\n" + badCell + "\nshow\n";
    const Lines lines = RunProbe(script);
    // Three more than the table: the short position, the position with cell value 7, and the
    // closing "show".
    ASSERT_EQ(lines.size(), std::size(bad) + 3);
    // The bound leaves out the last answer, which belongs to "show". rfind with position 0 can
    // match only at the beginning, so it works as a prefix test.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("error ", 0), 0u) << (i < std::size(bad) ? bad[i] : "position") << ": "
                                                   << lines[i];
    EXPECT_EQ(lines.back(), StartShow());
}

TEST(Probe, MarkAndMarkop) {
    const Lines lines = RunProbe(
        "mark 82\n"                   // the computer's knight: -20 on 61 and 63
        "mark 11\n"                   // the rook has no move
        "markop 2 11\n"               // a knight's jumps from the rook's square
        + PositionLine({{11, 6}, {28, -4}, {33, -2}, {88, -6}, {66, 1}}) +
        "\nmarkop 6 11\nmarkop 6 11 0\nmarkop 6 11 5\nmarkop -4 28\n");
    ASSERT_EQ(lines.size(), 8u);
    std::vector<int32_t> knight = ProbeNumbers(lines[0], 2);
    EXPECT_EQ(lines[0].substr(0, 7), "mark 1 ");
    EXPECT_EQ(CellOf(knight, 61), -20);
    EXPECT_EQ(CellOf(knight, 63), -20);
    EXPECT_EQ(CellOf(knight, 82), -2);
    EXPECT_EQ(ProbeNumbers(lines[1], 1).at(0), 0);
    std::vector<int32_t> start = ProbeNumbers(StartShow(), 1);
    // Only the Current layer is kept, since a "mark" answer carries 64 cells after its result.
    start.resize(64);
    EXPECT_EQ(ProbeNumbers(lines[1], 2), start) << "unchanged";
    std::vector<int32_t> jumps = ProbeNumbers(lines[2], 2);
    EXPECT_EQ(ProbeNumbers(lines[2], 1).at(0), 1);
    EXPECT_EQ(CellOf(jumps, 32), 20);
    // The jump from 11 to 23 meets the side's own pawn, which stays 1, while the empty 32 becomes
    // 20. The rook on 11 keeps its 4 although a knight's operation started there.
    EXPECT_EQ(CellOf(jumps, 23), 1);
    EXPECT_EQ(CellOf(jumps, 11), 4);
    EXPECT_EQ(lines[3], "ok");
    // The king on 11 can step to 12, 21 and 22. The knight on 33 covers 12 and 21, the rook on 28
    // sweeps row 2 down to 21, so safe mode finds nothing where plain mode marks 12.
    EXPECT_EQ(ProbeNumbers(lines[4], 1).at(0), 0) << "safe: every neighbour is attacked";
    EXPECT_EQ(ProbeNumbers(lines[5], 1).at(0), 1) << "plain";
    EXPECT_EQ(CellOf(ProbeNumbers(lines[5], 2), 12), 60);
    EXPECT_EQ(ProbeNumbers(lines[6], 1).at(0), 1) << "any mode but 1 is plain";
    EXPECT_EQ(CellOf(ProbeNumbers(lines[7], 2), 21), -40);
}

TEST(Probe, AttackedAndRandom) {
    // The pawn on 55 captures towards row 4 and so hits the king on 44. In the second position the
    // pawn on 21 is blocked by 31, the rook on 18 covers 12 and the knight on 34 covers 22, which
    // leaves the positive side without a move.
    const Lines lines = RunProbe(PositionLine({{44, 6}, {55, -1}, {88, -6}}) + "\nattacked 1\nattacked 0\n" +
                                 PositionLine({{11, 6}, {21, 1}, {31, -1}, {18, -4}, {34, -2}, {88, -6}}) +
                                 "\nrandom 3\nstartpos\nrandom 5\nrandom 5\nshow\n");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "attacked 1");
    EXPECT_EQ(lines[2], "attacked 0");
    EXPECT_EQ(lines[4], "random none");

    // The same draws in this process give the same move.
    Position position;
    SetStartPosition(&position.Boards);
    position.Flags = {};
    MoveInFlight move = NoMoveInFlight();
    // The seed must equal the argument of "random 5". The expected squares are computed here
    // because rand's sequence differs between C libraries.
    srand(5);
    ASSERT_TRUE(MakeRandomPlayerMove(&position, &move, true));
    const std::string expected = "random " + std::to_string(move.From) + ' ' + std::to_string(move.To);
    EXPECT_EQ(lines[6], expected);
    EXPECT_EQ(lines[7], expected) << "random works on copies";
    EXPECT_EQ(lines[8], StartShow());
}

TEST(Probe, MovesArePlayedAsTheMatchPlaysThem) {
    const Lines lines = RunProbe(
        "move 22 42\nshow\n"
        "move 12 24\nmove 11 21\nmove 44 54\n"  // onto its own piece, a blocked rook, an empty origin
        + PositionLine({{15, 6}, {18, 4}, {72, 1}, {44, 4}, {85, -6}, {81, -4}}) +
        "\nmove 15 17\nshow\nmove 72 81 3\nshow\nmove 44 45\nshow\nmove 45 85\n");
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "move 0 0 5 0");
    std::vector<int32_t> shown = ProbeNumbers(lines[1], 1);
    EXPECT_EQ(CellOf(shown, 42), 1);
    EXPECT_EQ(CellOf(shown, 22), 0);
    // The second block of 64 cells is PositivePast. The moved pawn is on neither 22 nor 42 there.
    std::vector<int32_t> positivePast(shown.begin() + 64, shown.begin() + 128);
    EXPECT_EQ(CellOf(positivePast, 22), 0) << "taken after the lift";
    EXPECT_EQ(CellOf(positivePast, 42), 0);
    EXPECT_EQ(lines[2], "error move not allowed");
    EXPECT_EQ(lines[3], "error move not allowed");
    EXPECT_EQ(lines[4], "error move not allowed");
    EXPECT_EQ(lines[5], "ok");

    EXPECT_EQ(lines[6], "move 3 0 5 0") << "short castling";
    shown = ProbeNumbers(lines[7], 1);
    EXPECT_EQ(CellOf(shown, 15), 0);
    EXPECT_EQ(CellOf(shown, 16), 4);
    EXPECT_EQ(CellOf(shown, 17), 6);
    EXPECT_EQ(CellOf(shown, 18), 0);
    // Indexes 192 and 194 are the long and short castling fields of the positive side.
    EXPECT_EQ(shown[192] + shown[194], 2) << "both positive castling fields set";

    EXPECT_EQ(lines[8], "move 1 -4 2 0") << "capture and promotion to the chosen bishop";
    shown = ProbeNumbers(lines[9], 1);
    EXPECT_EQ(CellOf(shown, 81), 3);
    EXPECT_EQ(CellOf(shown, 72), 0);
    EXPECT_EQ(shown[196], 0) << "the bishop on 81 does not see the king";

    EXPECT_EQ(lines[10], "move 0 0 5 0");
    shown = ProbeNumbers(lines[11], 1);
    // From 45 the rook looks up column 5 through the empty 55, 65 and 75 to the king on 85; from
    // 44 it did not.
    EXPECT_EQ(shown[196], 1) << "the rook on 45 gives check";
    EXPECT_EQ(lines[12], "move 1 -6 5 1") << "the king is taken: the game is over";
}

TEST(Probe, EndsOnQuitOrEndOfInput) {
    // Begins at -1 so that a status RunProbe never filled in cannot pass for a clean exit with 0.
    int status = -1;
    Lines lines = RunProbe("show\nquit\nshow\n", &status);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(status, 0);
    // The command has no line end, so the probe must still carry out a last line that stops at end
    // of input.
    lines = RunProbe("startpos", &status);
    EXPECT_EQ(lines, Lines{"ok"});
    EXPECT_EQ(status, 0);
}

}  // namespace

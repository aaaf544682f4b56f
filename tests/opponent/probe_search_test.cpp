// The probe's search commands, spoken through a pipe to the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "opponent/opponent.h"
#include "tests/opponent/test_positions.h"
#include "tests/support/probe_pipe.h"

namespace {

using Lines = ProbeLines;

// "position" and the 198 numbers of a set with the given pieces and flags.
std::string PositionLine(std::initializer_list<std::pair<SquareIndex, PieceCode>> pieces,
                         const char* flags = "0 0 0 0 0 0") {
    BoardSet set;
    MakePosition(&set, pieces);
    std::string line = "position";
    // Cells go out row by row, so bit 10 becomes square (10 / 8 + 1) * 10 + 10 % 8 + 1 = 23. The
    // layer order puts Current at number 0, PositivePast at 64, NegativePast at 128 and the flags
    // at 192, and the tests below rely on these offsets.
    for (const int32_t* layer : {set.Current, set.PositivePast, set.NegativePast})
        for (int32_t bit = 0; bit < 64; ++bit)
            line += ' ' + std::to_string(layer[(bit / 8 + 1) * 10 + bit % 8 + 1]);
    return line + ' ' + flags + '\n';
}

int32_t CellOf(const std::vector<int32_t>& cells, SquareIndex square) {
    // Reverses the order used in PositionLine: square 52 gives (5 - 1) * 8 + 2 - 1 = 33. The
    // result belongs to whichever layer the vector starts with, and at() throws if the reply held
    // too few numbers.
    return cells.at((square / 10 - 1) * 8 + square % 10 - 1);
}

TEST(ProbeSearch, EvalAnswersTheEvaluationAndRefusesBadArguments) {
    // Depth 0 answers 0 because the start position's score is multiplied by the depth. The last
    // three requests have a view above 1, a negative depth and no depth, and each must still get
    // exactly one reply line.
    const Lines lines = RunProbe("eval 0 1\neval 1 0\neval 2 1\neval 0 -1\neval 0\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "eval 8500");
    EXPECT_EQ(lines[1], "eval 0");
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(lines[i].rfind("error ", 0), 0u) << lines[i];
}

TEST(ProbeSearch, SearchAnswersTheBestMoveAndTheRootList) {
    const Lines lines = RunProbe("search 1 5\nsearch 6 1\nsearch 1 -3\n");
    ASSERT_EQ(lines.size(), 1u + 1u + 20u + 1u + 2u);
    // The same search in this process.
    BoardSet set;
    SetStartPosition(&set);
    PositionFlags flags{0, 0, 0, 0, 0, 0};
    SetSearchLevel(1);
    // The seed must equal the second argument of the probe's "search 1 5" and be set just before
    // the search, or the two runs could draw different numbers.
    std::srand(5);
    testing::internal::CaptureStderr();
    const ComputerChoice choice = ChooseComputerMove({set, flags});
    testing::internal::GetCapturedStderr();
    // The best line names the destination before the origin, while the root lines below name the
    // origin first.
    const SquareIndex pair[2] = {choice.Move.To, choice.Move.From};
    const int32_t outcome = choice.Outcome;
    const RootMove& best = GetRootMoves()[GetBestRootIndex()];
    EXPECT_EQ(lines[0], "best " + std::to_string(pair[0]) + ' ' + std::to_string(pair[1]) + ' ' +
                            std::to_string(choice.Move.Kind) + ' ' +
                            std::to_string(best.Score) + ' ' + std::to_string(outcome));
    EXPECT_EQ(lines[1], "roots 20");
    for (int32_t i = 0; i < 20; ++i) {
        const RootMove& root = GetRootMoves()[i];
        EXPECT_EQ(lines[2 + i], "root " + std::to_string(root.From) + ' ' + std::to_string(root.To) +
                                    ' ' + std::to_string(root.Kind) + ' ' +
                                    std::to_string(root.Score));
    }
    // The measured time differs between runs, so only the leading word is compared.
    EXPECT_EQ(lines[22].rfind("time ", 0), 0u);
    EXPECT_EQ(lines[23].rfind("error ", 0), 0u);
    EXPECT_EQ(lines[24].rfind("error ", 0), 0u);
}

TEST(ProbeSearch, ComputerMovesArePlayedAsTheMatchPlaysThem) {
    // A double step (NegativePast then shows the pawn lifted), a refused move, castling, and
    // a promotion that gives check.
    const std::string script =
        "move 72 52\nshow\nmove 72 42\n" +
        PositionLine({{11, 6}, {22, -1}, {85, -6}, {88, -4}, {48, 1}}, "1 0 1 0 0 0") +
        "move 85 87\nshow\nmove 22 12\nshow\n";
    const Lines lines = RunProbe(script);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "move 0 0 5 0");
    std::vector<int32_t> cells = ProbeNumbers(lines[1], 1);
    EXPECT_EQ(CellOf(cells, 52), -1);
    EXPECT_EQ(CellOf(cells, 72), 0);
    // NegativePast is the third block of 64 numbers. Copying it out lets CellOf use the same
    // squares as for Current.
    const std::vector<int32_t> negativePast(cells.begin() + 128, cells.begin() + 192);
    EXPECT_EQ(CellOf(negativePast, 72), 0);
    EXPECT_EQ(CellOf(negativePast, 52), 0);
    EXPECT_EQ(lines[2], "error move not allowed");
    EXPECT_EQ(lines[3], "ok");
    EXPECT_EQ(lines[4], "move 3 0 5 0");
    cells = ProbeNumbers(lines[5], 1);
    EXPECT_EQ(CellOf(cells, 87), -6);
    EXPECT_EQ(CellOf(cells, 86), -4);
    EXPECT_EQ(CellOf(cells, 88), 0);
    EXPECT_EQ(CellOf(cells, 85), 0);
    // The position was sent with 0 in this field, so the 1 can only come from the castling move.
    EXPECT_EQ(cells[192 + 3], 1);  // NoCastleShortNegative
    EXPECT_EQ(lines[6], "move 0 0 5 0");
    cells = ProbeNumbers(lines[7], 1);
    const int32_t promoted = CellOf(cells, 12);
    EXPECT_TRUE(promoted <= -2 && promoted >= -5) << promoted;
    // A rook or queen on 12 attacks the king on 11; a knight or bishop does not.
    EXPECT_EQ(cells[192 + 5], promoted <= -4 ? 1 : 0);
}

TEST(ProbeSearch, BenchReportsEveryPositionAndASummary) {
    const std::string file =
        WriteProbeTempFile("# two positions\n" + PositionLine({{11, 6}, {81, -4}, {88, -6}}) +
                      PositionLine({{15, 6}, {85, -6}, {44, 5}, {55, -5}}));
    const Lines lines = RunProbe("bench " + file + " 1\nbench " + file + " 9\nbench /nonexistent/x\n");
    // The probe has answered by now, and removing the file before the assertions cleans it up even
    // when one of them ends the test.
    std::remove(file.c_str());
    ASSERT_EQ(lines.size(), 5u);
    // The numbers are destination 11, origin 81, kind 1 and the score 300000 + 10000 * 5 + 1000000
    // for taking the king. The "#" line is not counted, since the first position is number 1.
    EXPECT_EQ(lines[0].rfind("bench 1 level 1 best 11 81 1 1350000 median ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("bench 2 level 1 best ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("summary level 1 median ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("error ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("error ", 0), 0u);
}

}  // namespace

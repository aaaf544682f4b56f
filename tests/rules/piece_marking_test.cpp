// Marking of pawns, knights, bishops, rooks and queens: which cells get which mark.
#include <gtest/gtest.h>

#include "tests/rules/board_fixture.h"

namespace {

struct PieceCase {
    const char* Name;
    bool FromStart;     // start from START_POSITION instead of an empty board
    Placement Pieces;   // placed on that board
    bool OwnPast;       // pawns: past Board given separately instead of the board itself
    Placement Past;     // placed on an empty past Board
    PieceCode Op;       // operation chosen by this code, whatever stands on the square
    SquareIndex Square;
    uint8_t Result;
    Placement Marks;    // every cell the call changes, with its new value
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.Name; }

const PieceCase PIECE_CASES[] = {
    {"PawnDoubleStepFromRow2", false, {{23, 1}}, false, {}, 1, 23, 1, {{33, 10}, {43, 10}}},
    {"PawnBlockedOnRow3GetsNoForwardMark", false, {{23, 1}, {33, -2}}, false, {}, 1, 23, 0, {}},
    {"PawnBlockedOnRow4StepsOnce", false, {{23, 1}, {43, -2}}, false, {}, 1, 23, 1, {{33, 10}}},
    {"PawnCapturesLeftThenRight", false, {{44, 1}, {53, -3}, {55, -5}, {54, 2}}, false, {}, 1, 44, 1,
     {{53, 10}, {55, 10}}},
    {"PawnNeverCapturesTheBorder", false, {{21, 1}, {31, 3}}, false, {}, 1, 21, 0, {}},
    {"PawnPromotesStraightAndByCapture", false, {{72, 1}, {81, -4}, {83, -2}}, false, {}, 1, 72, 1,
     {{82, 1110}, {81, 1110}, {83, 1110}}},
    {"NegativePawnPromotesOnRow1", false, {{27, -1}, {16, 2}}, false, {}, -1, 27, 1,
     {{17, -1110}, {16, -1110}}},
    {"NegativePawnDoubleStepFromRow7", false, {{75, -1}}, false, {}, -1, 75, 1, {{65, -10}, {55, -10}}},
    {"NegativePawnNeverCapturesTheBorder", false, {{38, -1}, {28, 4}}, false, {}, -1, 38, 0, {}},
    {"EnPassantWhenThePastShowsTheDoubleStep", false, {{54, 1}, {55, -1}}, true, {{75, -1}}, 1, 54, 1,
     {{64, 10}, {65, 110}}},
    {"NoEnPassantWhenThePawnStoodThereBefore", false, {{54, 1}, {55, -1}}, true, {{55, -1}}, 1, 54, 1,
     {{64, 10}}},
    {"NoEnPassantOntoAnOccupiedCell", false, {{54, 1}, {55, -1}, {65, -2}}, true, {{75, -1}}, 1, 54, 1,
     {{64, 10}, {65, 10}}},
    {"EnPassantOnBothSides", false, {{54, 1}, {53, -1}, {55, -1}, {64, 3}}, true, {{73, -1}, {75, -1}},
     1, 54, 1, {{63, 110}, {65, 110}}},
    {"NegativeEnPassant", false, {{44, -1}, {43, 1}}, true, {{23, 1}}, -1, 44, 1,
     {{34, -10}, {33, -110}}},
    {"KnightOn11", false, {{11, 2}}, false, {}, 2, 11, 1, {{23, 20}, {32, 20}}},
    {"KnightOn88", false, {{88, 2}}, false, {}, 2, 88, 1, {{67, 20}, {76, 20}}},
    {"NegativeKnightSparesItsOwnAndTakesEnemies", false, {{88, -2}, {67, -1}, {76, 3}}, false, {}, -2, 88,
     1, {{76, -20}}},
    {"NegativeKnightInTheStartPosition", true, {}, false, {}, -2, 82, 1, {{61, -20}, {63, -20}}},
    {"RookOn11InTheStartPositionMarksNothing", true, {}, false, {}, 4, 11, 0, {}},
    {"BishopStopsBeforeOwnAndOnEnemy", false, {{44, 3}, {66, 1}, {22, -1}}, false, {}, 3, 44, 1,
     {{53, 30}, {62, 30}, {71, 30}, {55, 30}, {33, 30}, {22, 30}, {35, 30}, {26, 30}, {17, 30}}},
    {"NegativeRookTakesAndStops", false, {{44, -4}, {47, 5}, {24, -1}}, false, {}, -4, 44, 1,
     {{54, -40}, {64, -40}, {74, -40}, {84, -40}, {34, -40}, {43, -40}, {42, -40}, {41, -40},
      {45, -40}, {46, -40}, {47, -40}}},
    // On a shared working copy an enemy mark is captured, an own mark ends the ray unmarked.
    {"RookCapturesAnEnemyMarkButNotAnOwnOne", false, {{44, 4}, {46, -30}, {64, 20}}, false, {}, 4, 44, 1,
     {{45, 40}, {46, 40}, {54, 40}, {34, 40}, {24, 40}, {14, 40}, {43, 40}, {42, 40}, {41, 40}}},
    {"PawnDoesNotStepOntoAMarkButCapturesOne", false, {{23, 1}, {33, -60}, {34, -10}}, false, {}, 1, 23,
     1, {{34, 10}}},
    {"QueenConvertsOtherPiecesBishopMarks", false, {{88, 5}, {12, 30}, {13, 40}, {14, -30}, {78, 1},
                                                    {87, 1}}, false, {}, 5, 88, 1,
     {{77, 50}, {66, 50}, {55, 50}, {44, 50}, {33, 50}, {22, 50}, {11, 50}, {12, 50}, {13, 50}}},
};

class PieceMarking : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceMarking, WritesExactlyTheExpectedMarks) {
    const PieceCase& c = GetParam();
    Board board, before, past;
    if (c.FromStart) BuildFromStart(board, c.Pieces);
    else BuildBoard(board, c.Pieces);
    if (c.OwnPast) BuildBoard(past, c.Past);
    else CopyBoard(past, board);
    CopyBoard(before, board);
    Board pastBefore;
    CopyBoard(pastBefore, past);
    const uint8_t result = MarkPieceMoves(board, past, c.Square, c.Op, nullptr, KING_MARK_SAFE);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(ChangedCells(before, board), Cells(c.Marks));
    EXPECT_TRUE(ChangedCells(pastBefore, past).empty()) << "the past Board is only read";
}

INSTANTIATE_TEST_SUITE_P(Table, PieceMarking, ::testing::ValuesIn(PIECE_CASES),
                         [](const ::testing::TestParamInfo<PieceCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(PieceMarkingCounts, RookOn44MarksFourteenSquares) {
    for (int32_t sign : {+1, -1}) {
        Board board;
        BuildBoard(board, {{44, sign * 4}});
        EXPECT_EQ(MarkPieceMoves(board, board, 44, sign * 4, nullptr, 1), 1);
        EXPECT_EQ(CountValue(board, sign * 40), 14);
        EXPECT_EQ(board[44], sign * 4);
    }
}

TEST(PieceMarkingCounts, QueenOn44LeavesOnlyQueenMarks) {
    for (int32_t sign : {+1, -1}) {
        Board board;
        BuildBoard(board, {{44, sign * 5}});
        EXPECT_EQ(MarkPieceMoves(board, board, 44, sign * 5, nullptr, 1), 1);
        EXPECT_EQ(CountValue(board, sign * 50), 27);
        EXPECT_EQ(CountValue(board, sign * 30), 0);
        EXPECT_EQ(CountValue(board, sign * 40), 0);
        EXPECT_TRUE(BorderIntact(board));
    }
}

// The operation is chosen by the caller, not by what stands on the square.
TEST(PieceMarkingCounts, OperationIgnoresTheCellItStartsFrom) {
    Board board;
    BuildBoard(board, {});
    EXPECT_EQ(MarkKnightMovesPositive(board, 11), 1);
    EXPECT_EQ(board[11], EMPTY);
    EXPECT_EQ(board[23], 20);
}

// In the start position no piece's marks may reach the border or its own cell,
// and every piece without a move leaves the Board untouched.
TEST(PieceMarkingCounts, StartPositionMovesOfEveryPiece) {
    int32_t movers = 0;
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || START_POSITION[s] == EMPTY) continue;
        Board board;
        CopyBoard(board, START_POSITION);
        PositionFlags flags = {};
        const uint8_t result = MarkPieceMoves(board, START_POSITION, s, START_POSITION[s], &flags, 1);
        EXPECT_TRUE(BorderIntact(board)) << s;
        EXPECT_EQ(board[s], START_POSITION[s]) << s;
        if (!result) {
            EXPECT_TRUE(ChangedCells(START_POSITION, board).empty()) << s;
        }
        movers += result;
    }
    EXPECT_EQ(movers, 20);  // sixteen pawns and four knights
}

}  // namespace

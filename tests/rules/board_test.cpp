/*
 * Fixes the board layout that the rules rely on: ten cells to a row, so row r, column c is cell r
 * * 10 + c, with an off-board ring around the 64 playable cells. A new game must fill all three
 * layers with this position.
 */
#include <gtest/gtest.h>

#include "rules/rules.h"

TEST(Board, NewGameLayersEqualTheStartPosition) {
    BoardSet set;
    SetStartPosition(&set);
    for (int i = 0; i < BOARD_CELLS; ++i) {
        EXPECT_EQ(set.Current[i], START_POSITION[i]);
        EXPECT_EQ(set.PositivePast[i], START_POSITION[i]);
        EXPECT_EQ(set.NegativePast[i], START_POSITION[i]);
    }
    EXPECT_EQ(FindPiece(set.Current, 6), 15);
    EXPECT_EQ(FindPiece(set.Current, -6), 85);
    // The layers are reachable from the first at offsets of 100 and 200 cells.
    EXPECT_EQ(&set.Current[0] + 100, &set.PositivePast[0]);
    EXPECT_EQ(&set.Current[0] + 200, &set.NegativePast[0]);
}

TEST(Board, StartPositionBorderAndRows) {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        // Cell 19 is row 1, column 9 and so border, while 11 and 88 are playable corners.
        bool border = i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9;
        if (border) EXPECT_EQ(START_POSITION[i], OFF_BOARD) << i;
        else EXPECT_LT(std::abs(START_POSITION[i]), 10) << i;
    }
    const int backRow[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(START_POSITION[10 + c], backRow[c - 1]);
        EXPECT_EQ(START_POSITION[20 + c], 1);
        EXPECT_EQ(START_POSITION[70 + c], -1);
        EXPECT_EQ(START_POSITION[80 + c], -backRow[c - 1]);
        for (int r = 3; r <= 6; ++r) EXPECT_EQ(START_POSITION[r * 10 + c], 0);
    }
}

TEST(Board, CopyPlayableCellsLeavesTheBorder) {
    Board to;
    // The 7 marks cells as unwritten: one that still holds it afterwards was skipped by the copy.
    for (int& cell : to) cell = 7;
    CopyPlayableCells(to, START_POSITION);
    EXPECT_EQ(to[0], 7);
    EXPECT_EQ(to[19], 7);
    EXPECT_EQ(to[11], 4);
    EXPECT_EQ(to[88], -4);
    EXPECT_EQ(CountSidePieces(START_POSITION, 1), 16);
    EXPECT_EQ(CountSidePieces(START_POSITION, -1), 16);
}

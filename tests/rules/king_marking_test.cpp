// King marking in both modes, castling, and the check test.
#include <gtest/gtest.h>

#include "tests/rules/board_fixture.h"

namespace {

struct KingCase {
    const char* Name;
    bool FromStart;
    Placement Pieces;
    PositionFlags Flags;
    PieceCode King;  // 6 or -6: which operation
    SquareIndex Square;
    int32_t Mode;
    uint8_t Result;
    Placement Marks;
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const KingCase& c, std::ostream* os) { *os << c.Name; }

constexpr PositionFlags NO_FLAGS = {0, 0, 0, 0, 0, 0};
constexpr PositionFlags POSITIVE_IN_CHECK = {0, 0, 0, 0, 0, 1};
constexpr PositionFlags NO_SHORT_POSITIVE = {0, 0, 1, 0, 0, 0};

const KingCase KING_CASES[] = {
    {"StartPositionPositiveSafe", true, {}, NO_FLAGS, 6, 15, KING_MARK_SAFE, 0, {}},
    {"StartPositionPositivePlain", true, {}, NO_FLAGS, 6, 15, KING_MARK_PLAIN, 0, {}},
    {"StartPositionNegativeSafe", true, {}, NO_FLAGS, -6, 85, KING_MARK_SAFE, 0, {}},
    {"StartPositionNegativePlain", true, {}, NO_FLAGS, -6, 85, KING_MARK_PLAIN, 0, {}},
    {"ShortCastlingWithSixteenAndSeventeenFree", true, {{16, 0}, {17, 0}}, NO_FLAGS, 6, 15,
     KING_MARK_SAFE, 1, {{16, 60}, {17, 160}}},
    {"NoCastlingWhileInCheck", true, {{16, 0}, {17, 0}}, POSITIVE_IN_CHECK, 6, 15, KING_MARK_SAFE, 1,
     {{16, 60}}},
    {"NoCastlingOnceTheFieldIsSet", true, {{16, 0}, {17, 0}}, NO_SHORT_POSITIVE, 6, 15, KING_MARK_SAFE,
     1, {{16, 60}}},
    // The corner rook was taken by a knight that does not attack 16 or 17.
    {"NoCastlingWithoutTheOwnRookOnTheCorner", true, {{16, 0}, {17, 0}, {18, -2}}, NO_FLAGS, 6, 15,
     KING_MARK_SAFE, 1, {{16, 60}}},
    {"NoCastlingWithTheCornerEmpty", true, {{16, 0}, {17, 0}, {18, 0}}, NO_FLAGS, 6, 15, KING_MARK_SAFE,
     1, {{16, 60}}},
    {"NoCastlingOverAnAttackedSquare", true, {{16, 0}, {17, 0}, {27, 0}, {37, -4}}, NO_FLAGS, 6, 15,
     KING_MARK_SAFE, 1, {{16, 60}}},
    {"LongCastlingWithTwelveToFourteenFree", true, {{12, 0}, {13, 0}, {14, 0}}, NO_FLAGS, 6, 15,
     KING_MARK_SAFE, 1, {{14, 60}, {13, 160}}},
    {"LongCastlingNeedsTwelveFree", true, {{13, 0}, {14, 0}}, NO_FLAGS, 6, 15, KING_MARK_SAFE, 1,
     {{14, 60}}},
    // A bishop on 78 sweeps 67..12: only 12 of the long castling squares is attacked.
    {"LongCastlingNeedsTwelveUnattacked", false, {{11, 4}, {15, 6}, {18, 4}, {78, -3}, {85, -6}},
     NO_FLAGS, 6, 15, KING_MARK_SAFE, 1,
     {{14, 60}, {24, 60}, {25, 60}, {26, 60}, {16, 60}, {17, 160}}},
    {"NegativeCastlesBothWays", false, {{81, -4}, {85, -6}, {88, -4}, {15, 6}}, NO_FLAGS, -6, 85,
     KING_MARK_SAFE, 1,
     {{74, -60}, {75, -60}, {76, -60}, {86, -60}, {84, -60}, {83, -160}, {87, -160}}},
    {"PlainKingOnTheCornerStaysOnTheBoard", false, {{11, 6}}, NO_FLAGS, 6, 11, KING_MARK_PLAIN, 1,
     {{21, 60}, {22, 60}, {12, 60}}},
    {"PlainNegativeKingOnTheCornerStaysOnTheBoard", false, {{88, -6}, {77, 2}}, NO_FLAGS, -6, 88,
     KING_MARK_PLAIN, 1, {{87, -60}, {77, -60}, {78, -60}}},
    {"EveryNeighbourAttackedSafe", false, {{11, 6}, {28, -4}, {33, -2}}, NO_FLAGS, 6, 11,
     KING_MARK_SAFE, 0, {}},
    {"EveryNeighbourAttackedPlain", false, {{11, 6}, {28, -4}, {33, -2}}, NO_FLAGS, 6, 11,
     KING_MARK_PLAIN, 1, {{21, 60}, {22, 60}, {12, 60}}},
    // The king's own square is emptied for each trial, so stepping back along the rook's line is unsafe.
    {"NoRetreatAlongTheAttackingLine", false, {{44, 6}, {48, -4}}, NO_FLAGS, 6, 44, KING_MARK_SAFE, 1,
     {{53, 60}, {54, 60}, {55, 60}, {35, 60}, {34, 60}, {33, 60}}},
    {"KingTakesAnUnguardedPiece", false, {{44, 6}, {55, -3}, {85, -6}}, NO_FLAGS, 6, 44,
     KING_MARK_SAFE, 1, {{53, 60}, {54, 60}, {55, 60}, {45, 60}, {35, 60}, {34, 60}, {43, 60}}},
    // The enemy king marks plainly inside the test, so the kings never stand side by side.
    {"KingsKeepApart", false, {{44, 6}, {64, -6}}, NO_FLAGS, 6, 44, KING_MARK_SAFE, 1,
     {{45, 60}, {35, 60}, {34, 60}, {33, 60}, {43, 60}}},
    // A pawn guards its diagonals, not the square in front of it.
    {"PawnGuardsDiagonalsNotItsStep", false, {{33, -6}, {32, 1}, {18, 6}}, NO_FLAGS, -6, 33,
     KING_MARK_SAFE, 1, {{42, -60}, {44, -60}, {34, -60}, {24, -60}, {23, -60}, {22, -60}, {32, -60}}},
    // Marks accumulate in the safety test: the bishop's mark on 42 ends the rook's ray,
    // so 12 counts as safe although the rook alone would reach it.
    {"EarlierMarksHideLaterAttacks", false, {{23, 6}, {33, -3}, {82, -4}, {85, -6}}, NO_FLAGS, 6, 23,
     KING_MARK_SAFE, 1, {{32, 60}, {33, 60}, {34, 60}, {14, 60}, {13, 60}, {12, 60}}},
};

class KingMarking : public ::testing::TestWithParam<KingCase> {};

TEST_P(KingMarking, WritesExactlyTheExpectedMarks) {
    const KingCase& c = GetParam();
    Board board, before, past;
    if (c.FromStart) BuildFromStart(board, c.Pieces);
    else BuildBoard(board, c.Pieces);
    CopyBoard(before, board);
    CopyBoard(past, board);
    const PositionFlags flags = c.Flags;
    const uint8_t result = c.King > 0
        ? MarkKingMovesPositive(board, past, c.Square, &flags, c.Mode)
        : MarkKingMovesNegative(board, past, c.Square, &flags, c.Mode);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(ChangedCells(before, board), Cells(c.Marks));
    EXPECT_TRUE(BorderIntact(board));
}

INSTANTIATE_TEST_SUITE_P(Table, KingMarking, ::testing::ValuesIn(KING_CASES),
                         [](const ::testing::TestParamInfo<KingCase>& info) {
                             return std::string(info.param.Name);
                         });

// Any mode other than 1 marks plainly.
TEST(KingModes, AnyModeButOneIsPlain) {
    for (int32_t mode : {0, 2, -1, 7}) {
        Board board;
        BuildBoard(board, {{11, 6}, {28, -4}, {33, -2}});
        EXPECT_EQ(MarkKingMovesPositive(board, board, 11, &NO_FLAGS, mode), 1) << mode;
        EXPECT_EQ(board[12], 60) << mode;
    }
}

// Enemy pawns get the past Board given to the king operation. The en passant mark of the
// pawn on 54 lands on 65 and ends the rook's ray from 68 there, so 64 is safe only when
// the past shows the negative pawn's double step from 75.
TEST(KingModes, PastBoardReachesTheEnemyPawns) {
    Board board, doubleStep;
    BuildBoard(board, {{73, -6}, {54, 1}, {55, -1}, {68, 4}});
    BuildBoard(doubleStep, {{73, -6}, {54, 1}, {75, -1}, {68, 4}});
    Board withPast, withoutPast;
    CopyBoard(withPast, board);
    CopyBoard(withoutPast, board);
    EXPECT_EQ(MarkKingMovesNegative(withPast, doubleStep, 73, &NO_FLAGS, KING_MARK_SAFE), 1);
    EXPECT_EQ(MarkKingMovesNegative(withoutPast, board, 73, &NO_FLAGS, KING_MARK_SAFE), 1);
    EXPECT_EQ(withPast[64], -60);
    EXPECT_EQ(withoutPast[64], 0);
}

struct AttackCase {
    const char* Name;
    Placement Pieces;
    int32_t Which;
    uint8_t Result;
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.Name; }

const AttackCase ATTACK_CASES[] = {
    {"ByAPawnsDiagonal", {{44, 6}, {55, -1}}, 1, 1},
    {"NotByAPawnsStep", {{44, 6}, {54, -1}}, 1, 0},
    {"NegativeKingByAPawnsDiagonal", {{55, -6}, {44, 1}}, 0, 1},
    {"NegativeKingNotByAPawnsStep", {{55, -6}, {45, 1}}, 0, 0},
    {"ByAKnight", {{15, 6}, {34, -2}}, 1, 1},
    {"ByARookAlongTheRow", {{15, 6}, {11, -4}}, 1, 1},
    {"NotThroughAnotherPiece", {{15, 6}, {11, -4}, {13, 2}}, 1, 0},
    {"ByTheEnemyKing", {{44, 6}, {55, -6}}, 1, 1},
    {"NotByOwnPieces", {{44, 6}, {55, 1}, {45, 4}}, 1, 0},
    // Each enemy piece marks on a clean copy: the bishop's marks do not hide the rook.
    {"EveryPieceOnACleanCopy", {{12, 6}, {33, -3}, {82, -4}}, 1, 1},
    {"MissingKingIsNotAttacked", {{44, -4}, {55, -5}}, 1, 0},
    {"MissingNegativeKingIsNotAttacked", {{44, 4}}, 0, 0},
    {"StartPosition", {}, 1, 0},
};

class KingAttack : public ::testing::TestWithParam<AttackCase> {};

TEST_P(KingAttack, AnswersAndLeavesTheSetUnchanged) {
    const AttackCase& c = GetParam();
    BoardSet set;
    SetStartPosition(&set);
    if (!c.Pieces.empty()) BuildBoard(set.Current, c.Pieces);
    BoardSet before = set;
    EXPECT_EQ(IsKingAttacked(c.Which, &set), c.Result);
    EXPECT_EQ(ChangedCells(before.Current, set.Current), CellMap{});
}

INSTANTIATE_TEST_SUITE_P(Table, KingAttack, ::testing::ValuesIn(ATTACK_CASES),
                         [](const ::testing::TestParamInfo<AttackCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace

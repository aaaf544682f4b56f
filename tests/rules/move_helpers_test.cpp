// The match's move helpers: selection, the three ways a move begins, promotion and the finish.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/rules/board_fixture.h"

namespace {

// Every test starts from program-start move state and a new game.
class MoveHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        M = NoMoveInFlight();
        SetStartPosition(&Set);
        Flags = PositionFlags{};
        LoadMarks(&M, Set.Current);
    }

    // Puts a position on the board (all three layers) and reloads M.Marks.
    void Place(const Placement& pieces, bool fromStart = false) {
        if (fromStart) BuildFromStart(Set.Current, pieces);
        else BuildBoard(Set.Current, pieces);
        CopyBoard(Set.PositivePast, Set.Current);
        CopyBoard(Set.NegativePast, Set.Current);
        LoadMarks(&M, Set.Current);
    }

    // The computer's move as the match begins it: the pair (destination, origin) and its kind.
    void BeginComputer(const SquareIndex pair[2], int32_t kind) {
        BeginComputerMove(&P, &M, {pair[1], pair[0], kind}, Animate);
    }

    Position P;
    MoveInFlight M;
    bool Animate = true;
    BoardSet& Set = P.Boards;
    PositionFlags& Flags = P.Flags;
};

TEST_F(MoveHelpers, ComputerKnightCanBeSelectedButNeverMoved) {
    EXPECT_EQ(MarkMovesFromSquare(82, P, &M), 1);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), Cells({{61, -20}, {63, -20}}));
    EXPECT_EQ(M.From, 82);
    EXPECT_EQ(M.Piece, -2);
    const BoardSet before = Set;
    for (SquareIndex target = 0; target < BOARD_CELLS; ++target)
        EXPECT_EQ(BeginPlayerMove(&P, &M, target, Animate), 0) << target;
    EXPECT_EQ(ChangedCells(before.Current, Set.Current), CellMap{});
    EXPECT_EQ(Flags.NoCastleLongPositive + Flags.NoCastleShortPositive, 0);
    EXPECT_EQ(M.To, -1);
}

TEST_F(MoveHelpers, SelectionWithoutAMoveChangesNothing) {
    for (SquareIndex square : {11, 14, 15, 44, 0, 9, 99, -5, 150}) {
        EXPECT_EQ(MarkMovesFromSquare(square, P, &M), 0) << square;
        EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{}) << square;
        EXPECT_EQ(M.From, -1) << square;
    }
}

// The lone king gets its safe marks and then its plain ones on the same M.Marks.
TEST_F(MoveHelpers, LoneKingIsMarkedSafelyThenPlainly) {
    Place({{44, 6}, {48, -4}, {88, -6}});
    EXPECT_EQ(MarkMovesFromSquare(44, P, &M), 1);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks),
              Cells({{53, 60}, {54, 60}, {55, 60}, {45, 60}, {35, 60}, {34, 60}, {33, 60}, {43, 60}}));

    // Every neighbour attacked: the plain marking alone gives the moves.
    Place({{11, 6}, {28, -4}, {33, -2}, {88, -6}});
    EXPECT_EQ(MarkMovesFromSquare(11, P, &M), 1);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), Cells({{21, 60}, {22, 60}, {12, 60}}));

    // With a second piece the king is marked safely only.
    Place({{11, 6}, {28, -4}, {33, -2}, {88, -6}, {66, 1}});
    EXPECT_EQ(MarkMovesFromSquare(11, P, &M), 0);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
}

// Border cells, marks and the computer's pieces do not count as the player's pieces.
TEST_F(MoveHelpers, OnlyPieceCountsThePlayersCodesOnThePlayableCells) {
    Place({{11, 6}, {28, -4}, {33, -2}, {88, -6}, {66, -1}});
    EXPECT_EQ(MarkMovesFromSquare(11, P, &M), 1);
    EXPECT_EQ(M.Marks[12], 60);
}

TEST_F(MoveHelpers, NegativeSelectionsAreMarkedSafely) {
    // The negative king on 85 cannot step onto 74..76, which the rook on 71 sweeps.
    Place({{85, -6}, {71, 4}, {15, 6}, {84, -5}, {86, -3}});
    EXPECT_EQ(MarkMovesFromSquare(85, P, &M), 0);
    EXPECT_EQ(MarkMovesFromSquare(71, P, &M), 1);
}

struct CastlingFieldCase {
    const char* Name;
    Placement Changes;  // on the start position
    SquareIndex From, To;
    // Expected NoCastleLongPositive and NoCastleShortPositive once the move has begun; 1 rules
    // that castling out.
    int32_t Long, Short;
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const CastlingFieldCase& c, std::ostream* os) { *os << c.Name; }

// A change to 0 empties a cell to give the piece room. In the last two rows a pawn moves, yet a
// field is set because the player's rook is no longer on its corner: the corners are looked at on
// every move, whichever piece makes it.
const CastlingFieldCase CASTLING_FIELD_CASES[] = {
    {"KingMoveSetsBoth", {{25, 0}}, 15, 25, 1, 1},
    {"RookFrom11SetsLong", {{21, 0}}, 11, 31, 1, 0},
    {"RookFrom18SetsShort", {{28, 0}}, 18, 38, 0, 1},
    {"PawnMoveSetsNothing", {}, 22, 32, 0, 0},
    {"AnyMoveAfterTheRookOn18WasTaken", {{18, -2}}, 22, 32, 0, 1},
    {"AnyMoveAfterTheRookOn11Moved", {{11, 0}, {31, 4}}, 27, 47, 1, 0},
};

// MoveHelpers already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CastlingFields : public MoveHelpers, public ::testing::WithParamInterface<CastlingFieldCase> {};

TEST_P(CastlingFields, BeginPlayerMoveSetsThem) {
    const CastlingFieldCase& c = GetParam();
    Place(c.Changes, true);
    ASSERT_EQ(MarkMovesFromSquare(c.From, P, &M), 1);
    ASSERT_EQ(BeginPlayerMove(&P, &M, c.To, Animate), 1);
    EXPECT_EQ(Flags.NoCastleLongPositive, c.Long);
    EXPECT_EQ(Flags.NoCastleShortPositive, c.Short);
    EXPECT_EQ(Flags.NoCastleLongNegative + Flags.NoCastleShortNegative, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CastlingFields, ::testing::ValuesIn(CASTLING_FIELD_CASES),
                         [](const ::testing::TestParamInfo<CastlingFieldCase>& info) {
                             // gtest accepts only letters, digits and underscores here and wants
                             // each name once per suite, so the Name fields must keep to that.
                             return std::string(info.param.Name);
                         });

TEST_F(MoveHelpers, BeginPlayerMoveLiftsAndRecords) {
    Place({{24, 3}, {57, -2}, {15, 6}, {85, -6}});
    ASSERT_EQ(MarkMovesFromSquare(24, P, &M), 1);
    EXPECT_EQ(BeginPlayerMove(&P, &M, 25, Animate), 0) << "not a bishop square";
    EXPECT_EQ(Set.Current[24], 3);
    ASSERT_EQ(BeginPlayerMove(&P, &M, 57, Animate), 1);
    EXPECT_EQ(M.From, 24);
    EXPECT_EQ(M.To, 57);
    EXPECT_EQ(M.Piece, 3);
    EXPECT_EQ(M.Captured, -2);
    EXPECT_EQ(M.Kind, MOVE_CAPTURE);
    EXPECT_EQ(Set.Current[24], 0);
    EXPECT_EQ(Set.Current[57], 0);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
}

TEST_F(MoveHelpers, PlayersEnPassant) {
    for (int32_t animate : {1, 0}) {
        SetUp();
        Animate = animate;
        Place({{55, 1}, {56, -1}, {15, 6}, {85, -6}});
        Set.PositivePast[56] = 0;
        Set.PositivePast[76] = -1;
        ASSERT_EQ(MarkMovesFromSquare(55, P, &M), 1);
        EXPECT_EQ(M.Marks[66], 110);
        ASSERT_EQ(BeginPlayerMove(&P, &M, 66, Animate), 1);
        EXPECT_EQ(Set.Current[56], 0) << "the computer's pawn below the destination is gone";
        EXPECT_EQ(Set.Current[55], 0);
        EXPECT_EQ(M.Captured, -1);
        EXPECT_EQ(M.Kind, animate ? MOVE_EN_PASSANT : MOVE_PLACE);
    }
}

// The computer's knight takes the rook on 18 without touching 16 or 17; the castling fields
// are only brought up to date when the player's next move begins, so castling must also
// look for the rook itself, or the move would delete the knight and conjure a rook on 16.
TEST_F(MoveHelpers, NoCastlingAfterTheCornerRookWasTaken) {
    Place({{15, 6}, {18, 4}, {37, -2}, {85, -6}, {24, 1}, {25, 1}, {26, 1}, {14, 5}});
    Flags.PositiveInCheck = MOVE_CAPTURE;
    const SquareIndex capture[2] = {18, 37};
    BeginComputer(capture, Flags.PositiveInCheck);
    LandBegunMove(Set.Current, &M);
    Flags.NegativeInCheck = Flags.PositiveInCheck = 0;
    FinishMove(&P, &M, false);
    ASSERT_EQ(Flags.NoCastleShortPositive, 0);
    EXPECT_EQ(MarkMovesFromSquare(15, P, &M), 1);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), Cells({{16, 60}}));
    EXPECT_EQ(BeginPlayerMove(&P, &M, 17, Animate), 0);
    EXPECT_EQ(Set.Current[18], -2);
}

struct CastleCase {
    const char* Name;
    Placement Changes;
    SquareIndex To;
    int32_t Animate;
    Placement After;  // cells of Current after the move began
    int32_t Kind;
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const CastleCase& c, std::ostream* os) { *os << c.Name; }

// The king is off the board in all four cases, and its destination stays empty until the move
// lands. With the animation the rook is lifted too; without it the rook already stands on its new
// cell, 16 for short and 14 for long castling.
const CastleCase CASTLE_CASES[] = {
    {"ShortAnimated", {{16, 0}, {17, 0}}, 17, 1, {{15, 0}, {16, 0}, {17, 0}, {18, 0}}, MOVE_CASTLE},
    {"ShortPlaced", {{16, 0}, {17, 0}}, 17, 0, {{15, 0}, {16, 4}, {17, 0}, {18, 0}}, MOVE_PLACE},
    {"LongAnimated", {{12, 0}, {13, 0}, {14, 0}}, 13, 1, {{11, 0}, {13, 0}, {14, 0}, {15, 0}}, MOVE_CASTLE},
    {"LongPlaced", {{12, 0}, {13, 0}, {14, 0}}, 13, 0, {{11, 0}, {13, 0}, {14, 4}, {15, 0}}, MOVE_PLACE},
};

class PlayerCastling : public MoveHelpers, public ::testing::WithParamInterface<CastleCase> {};

TEST_P(PlayerCastling, LiftsKingAndRook) {
    const CastleCase& c = GetParam();
    Animate = c.Animate;
    Place(c.Changes, true);
    ASSERT_EQ(MarkMovesFromSquare(15, P, &M), 1);
    ASSERT_EQ(M.Marks[c.To], 160);
    ASSERT_EQ(BeginPlayerMove(&P, &M, c.To, Animate), 1);
    for (const auto& cell : c.After) EXPECT_EQ(Set.Current[cell.first], cell.second) << cell.first;
    EXPECT_EQ(M.Kind, c.Kind);
    EXPECT_EQ(M.Piece, 6);
    EXPECT_EQ(Flags.NoCastleLongPositive, 1);
    EXPECT_EQ(Flags.NoCastleShortPositive, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerCastling, ::testing::ValuesIn(CASTLE_CASES),
                         [](const ::testing::TestParamInfo<CastleCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(MoveHelpers, PromotionTargetIsAcceptedAndThePlayerChooses) {
    Place({{72, 1}, {15, 6}, {85, -6}});
    ASSERT_EQ(MarkMovesFromSquare(72, P, &M), 1);
    EXPECT_EQ(M.Marks[82], 1110);
    ASSERT_EQ(BeginPlayerMove(&P, &M, 82, Animate), 1);
    EXPECT_EQ(M.Kind, MOVE_QUIET);
    LandBegunMove(Set.Current, &M);  // the animation lands the pawn as a pawn
    BoardSet landed = Set;
    EXPECT_EQ(ResolvePromotion(Set.Current, &M), true);
    EXPECT_EQ(ChangedCells(landed.Current, Set.Current), CellMap{});
}

TEST_F(MoveHelpers, ComputerPawnPromotesToAKnightBishopRookOrQueen) {
    bool seen[4] = {};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Place({{12, -1}, {15, 6}, {85, -6}});
        M.To = 12;
        srand(seed);
        EXPECT_EQ(ResolvePromotion(Set.Current, &M), false);
        srand(seed);
        const int32_t expected = -2 - (rand() % 4);
        EXPECT_EQ(Set.Current[12], expected);
        EXPECT_EQ(M.Marks[12], expected) << "M.Marks is reloaded";
        seen[-Set.Current[12] - 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(MoveHelpers, ResolvePromotionLeavesOtherMovesAlone) {
    Place({{12, -4}, {44, 1}, {85, -6}, {88, 1}});
    for (SquareIndex to : {44, 12, 85, 88, -1}) {
        M.To = to;
        srand(3);
        BoardSet before = Set;
        EXPECT_EQ(ResolvePromotion(Set.Current, &M), to == 88) << to;
        EXPECT_EQ(ChangedCells(before.Current, Set.Current), CellMap{}) << to;
    }
}

TEST_F(MoveHelpers, BeginComputerMoveQuietAndCapture) {
    Set.Current[34] = 2;
    LoadMarks(&M, Set.Current);
    Flags.NegativeInCheck = 1;
    Flags.PositiveInCheck = MOVE_QUIET;
    const SquareIndex quiet[2] = {57, 77};
    BeginComputer(quiet, Flags.PositiveInCheck);
    EXPECT_EQ(M.From, 77);
    EXPECT_EQ(M.To, 57);
    EXPECT_EQ(M.Piece, -1);
    EXPECT_EQ(M.Captured, 0);
    EXPECT_EQ(M.Kind, MOVE_QUIET);
    EXPECT_EQ(Flags.NegativeInCheck, 0);
    EXPECT_EQ(Set.Current[77], 0);
    EXPECT_EQ(Flags.NoCastleLongNegative + Flags.NoCastleShortNegative, 0);

    Flags.PositiveInCheck = MOVE_CAPTURE;
    const SquareIndex capture[2] = {34, 82};  // the helper trusts the search's pair
    Set.Current[57] = -1;
    BeginComputer(capture, Flags.PositiveInCheck);
    EXPECT_EQ(M.Captured, 2);
    EXPECT_EQ(M.Kind, MOVE_CAPTURE);
    EXPECT_EQ(Set.Current[34], 0);
    EXPECT_EQ(Set.Current[82], 0);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
}

TEST_F(MoveHelpers, ComputersEnPassantAndCastling) {
    for (int32_t animate : {1, 0}) {
        SetUp();
        Animate = animate;
        Place({{44, -1}, {43, 1}, {81, -4}, {85, -6}, {88, -4}, {15, 6}});
        Flags.PositiveInCheck = MOVE_EN_PASSANT;
        const SquareIndex enPassant[2] = {33, 44};
        BeginComputer(enPassant, Flags.PositiveInCheck);
        EXPECT_EQ(Set.Current[43], 0);
        EXPECT_EQ(M.Captured, 1);
        EXPECT_EQ(M.Kind, animate ? MOVE_EN_PASSANT : MOVE_PLACE);

        Flags.PositiveInCheck = MOVE_CASTLE;
        const SquareIndex castle[2] = {87, 85};
        BeginComputer(castle, Flags.PositiveInCheck);
        EXPECT_EQ(Set.Current[85], 0);
        EXPECT_EQ(Set.Current[88], 0);
        EXPECT_EQ(Set.Current[86], animate ? 0 : -4);
        EXPECT_EQ(Set.Current[81], -4);
        EXPECT_EQ(M.Kind, animate ? MOVE_CASTLE : MOVE_PLACE);
        EXPECT_EQ(Flags.NoCastleLongNegative, 1);
        EXPECT_EQ(Flags.NoCastleShortNegative, 1);
    }
}

TEST_F(MoveHelpers, ComputersCastlingFields) {
    Flags.PositiveInCheck = MOVE_QUIET;
    Set.Current[71] = 0;
    const SquareIndex rookMove[2] = {61, 81};
    BeginComputer(rookMove, Flags.PositiveInCheck);
    EXPECT_EQ(Flags.NoCastleLongNegative, 1);
    EXPECT_EQ(Flags.NoCastleShortNegative, 0);

    PositionFlags other = {};
    SetStartPosition(&Set);
    Set.Current[88] = 2;  // the rook on 88 was taken
    const SquareIndex pawnMove[2] = {62, 72};
    Position withOther = {Set, other};
    BeginComputerMove(&withOther, &M, {pawnMove[1], pawnMove[0], MOVE_QUIET}, Animate);
    other = withOther.Flags;
    EXPECT_EQ(other.NoCastleLongNegative, 0);
    EXPECT_EQ(other.NoCastleShortNegative, 1);
}

TEST_F(MoveHelpers, ComputerPairOffTheBoardBeginsNothing) {
    const SquareIndex none[2] = {-1, -1};
    const BoardSet before = Set;
    BeginComputer(none, Flags.PositiveInCheck);
    EXPECT_EQ(ChangedCells(before.Current, Set.Current), CellMap{});
    EXPECT_EQ(M.From, -1);
}

struct FinishCase {
    const char* Name;
    Placement Pieces;  // the position after the move has landed
    SquareIndex To;
    int32_t Side;      // side that has just moved; the player is side 1
    // Expected after the call. Only the king of the side that did not move can be reported in
    // check.
    int32_t NegativeInCheck, PositiveInCheck;
};
// Test names show the case name, not the bytes of the record.
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.Name; }

// Check is looked for from the piece on To alone. The rook on 45 sees 85 across 55, 65 and 75, and
// the queen on 48 sees 15 across 37 and 26.
const FinishCase FINISH_CASES[] = {
    {"PlayersRookGivesCheck", {{15, 6}, {45, 4}, {85, -6}}, 45, 1, 1, 0},
    {"PlayersKnightGivesCheck", {{15, 6}, {64, 2}, {85, -6}}, 64, 1, 1, 0},
    {"PlayersPawnGivesCheck", {{15, 6}, {74, 1}, {85, -6}}, 74, 1, 1, 0},
    {"QuietPlayersMove", {{15, 6}, {44, 4}, {85, -6}}, 44, 1, 0, 0},
    // The bishop came from 35 and uncovered the rook on 25, which now sees 85.
    {"DiscoveredCheckIsNotDetected", {{11, 6}, {25, 4}, {46, 3}, {85, -6}}, 46, 1, 0, 0},
    {"ComputersQueenGivesCheck", {{15, 6}, {48, -5}, {85, -6}}, 48, 2, 0, 1},
    {"ComputersKingBesideTheKing", {{15, 6}, {26, -6}}, 26, 2, 0, 1},
    {"KingGoneNoCheck", {{45, 4}, {85, -6}}, 45, 2, 0, 0},
};

class FinishMoveTable : public MoveHelpers, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishMoveTable, ChecksFlipsAndClears) {
    const FinishCase& c = GetParam();
    Place(c.Pieces);
    M.From = 11;
    M.To = c.To;
    EXPECT_EQ(FinishMove(&P, &M, c.Side == 1), c.NegativeInCheck + c.PositiveInCheck > 0);
    EXPECT_EQ(Flags.NegativeInCheck, c.NegativeInCheck);
    EXPECT_EQ(Flags.PositiveInCheck, c.PositiveInCheck);
    EXPECT_EQ(M.From, -1);
    EXPECT_EQ(M.To, -1);
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
}

INSTANTIATE_TEST_SUITE_P(Table, FinishMoveTable, ::testing::ValuesIn(FINISH_CASES),
                         [](const ::testing::TestParamInfo<FinishCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(MoveHelpers, FinishMoveWithThePlayerOnSideTwo) {
    Place({{15, 6}, {45, 4}, {85, -6}});
    M.To = 45;
    // The player is side 2 and has just moved.
    EXPECT_TRUE(FinishMove(&P, &M, true));
    EXPECT_EQ(Flags.NegativeInCheck, 1);
}

// A position in which the player's several pieces have no move at all.
TEST_F(MoveHelpers, RandomMoveWithoutAnyMoveReportsNone) {
    Place({{11, 6}, {21, 1}, {31, -1}, {18, -4}, {34, -2}, {88, -6}});
    const BoardSet before = Set;
    srand(7);
    const int first = rand();
    srand(7);
    EXPECT_FALSE(MakeRandomPlayerMove(&P, &M, Animate));
    EXPECT_EQ(rand(), first) << "no number was drawn";
    EXPECT_EQ(ChangedCells(before.Current, Set.Current), CellMap{});
    EXPECT_EQ(ChangedCells(before.PositivePast, Set.PositivePast), CellMap{});
    EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
    EXPECT_EQ(M.From, -1);
    EXPECT_EQ(Flags.NoCastleLongPositive + Flags.NoCastleShortPositive, 0);
}

// In the start position only the pawns and the knights can move. The draws are row, then
// column, two numbers per square, until a movable piece is hit; the destination is the
// piece's lowest marked square.
TEST_F(MoveHelpers, RandomMoveDrawsRowThenColumn) {
    for (unsigned seed : {1u, 2u, 5u, 99u, 12345u}) {
        SetUp();
        srand(seed);
        SquareIndex expectedFrom = -1;
        int draws = 0;
        while (expectedFrom < 0) {
            const int row = rand() % 8 + 1;
            const int column = rand() % 8 + 1;
            draws += 2;
            const SquareIndex s = row * 10 + column;
            if (row == 2 || s == 12 || s == 17) expectedFrom = s;
        }
        const int next = rand();
        const SquareIndex expectedTo = expectedFrom == 12 ? 31 : expectedFrom == 17 ? 36 : expectedFrom + 10;

        srand(seed);
        ASSERT_TRUE(MakeRandomPlayerMove(&P, &M, Animate));
        EXPECT_EQ(rand(), next) << "exactly " << draws << " draws";
        EXPECT_EQ(M.From, expectedFrom) << seed;
        EXPECT_EQ(M.To, expectedTo) << seed;
        EXPECT_EQ(M.Piece, START_POSITION[expectedFrom]);
        EXPECT_EQ(M.Captured, 0);
        EXPECT_EQ(M.Kind, MOVE_QUIET);
        EXPECT_EQ(Set.Current[expectedFrom], 0);
        EXPECT_EQ(ChangedCells(START_POSITION, Set.PositivePast), CellMap{}) << "taken before the lift";
        EXPECT_EQ(ChangedCells(Set.Current, M.Marks), CellMap{});
    }
}

// A lone king is marked plainly, so it moves even when every neighbour is attacked.
TEST_F(MoveHelpers, RandomMoveOfALoneKing) {
    Place({{11, 6}, {28, -4}, {33, -2}, {88, -6}});
    srand(4);
    ASSERT_TRUE(MakeRandomPlayerMove(&P, &M, Animate));
    EXPECT_EQ(M.From, 11);
    EXPECT_EQ(M.To, 12);
    EXPECT_EQ(Flags.NoCastleLongPositive, 1);
    EXPECT_EQ(Flags.NoCastleShortPositive, 1);
}

// The destination is the first marked square: 13 for a king that may castle long.
TEST_F(MoveHelpers, RandomKingMoveTakesTheLowestMark) {
    for (unsigned seed = 1; seed < 400; ++seed) {
        SetUp();
        Place({{11, 4}, {15, 6}, {85, -6}, {16, 3}, {24, 1}, {25, 1}, {26, 1}});
        srand(seed);
        ASSERT_TRUE(MakeRandomPlayerMove(&P, &M, Animate));
        if (M.From != 15) continue;
        EXPECT_EQ(M.To, 13);
        EXPECT_EQ(M.Kind, MOVE_CASTLE);
        EXPECT_EQ(Set.Current[11], 0);
        return;
    }
    FAIL() << "no seed drew the king";
}

}  // namespace

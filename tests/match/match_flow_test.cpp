// The turn flow: the think counter, selection and cancel, the past layers, the buttons on
// either side's turn, the cursor, the king capture test and the reset.
#include <cstring>

#include "tests/match/match_fixture.h"

namespace {

using MatchFlowTest = MatchTest;

// The frame of the computer's turn (counted from 1) in which its move begins.
int32_t FrameOfComputerMove() {
    for (int32_t frame = 1; frame <= 20; ++frame) {
        Frame();
        if (MatchState == MATCH_MOVING) return frame;
        EXPECT_EQ(MatchState, MATCH_TURN);
    }
    return -1;
}

TEST_F(MatchFlowTest, ComputerMovesInTheEleventhFrameWithOneView) {
    StartMatch(2, 0);
    ASSERT_EQ(Cameras[1].Up.Y, 0.0f);  // never placed yet
    EXPECT_EQ(FrameOfComputerMove(), 11);
    EXPECT_EQ(Cameras[1].Up.Y, 1.0f);  // placed also with one view: part of the rand() order
    EXPECT_EQ(ThinkCounter, 0);
    // NegativePast shows the position with the computer's piece lifted.
    EXPECT_TRUE(SameBoard(MatchBoards.NegativePast, MatchBoards.Current));
    EXPECT_EQ(MatchBoards.Current[MoveFrom], EMPTY);
    EXPECT_EQ(CursorSquare, MoveTo);
    EXPECT_EQ(SelectedSquare, MoveFrom);
}

TEST_F(MatchFlowTest, ComputerMovesInTheThirdFrameWithFourViews) {
    StartMatch(2, 1);
    EXPECT_EQ(FrameOfComputerMove(), 3);
    EXPECT_EQ(ThinkCounter, 0);
}

// The landing is drawn in every view but changes the state once, in the last view: after
// that frame the move still waits for its finish.
TEST_F(MatchFlowTest, LandingIsHandledInTheLastOfFourViews) {
    StartMatch(2, 1);
    ASSERT_EQ(FrameOfComputerMove(), 3);
    const SquareIndex to = MoveTo;
    const PieceCode piece = MovingPiece;
    for (int32_t frame = 0; frame < 100 && MatchState == MATCH_MOVING; ++frame) {
        ScriptNow += 100;
        Frame();
    }
    EXPECT_EQ(MatchState, MATCH_AFTER_MOVE);
    EXPECT_EQ(SideToMove, 1);
    EXPECT_EQ(MatchBoards.Current[to], piece);
    Frame();
    EXPECT_EQ(MatchState, MATCH_TURN);
    EXPECT_EQ(SideToMove, 2);
    EXPECT_EQ(SelectedSquare, -1);
    EXPECT_EQ(CursorSquare, to);
}

TEST_F(MatchFlowTest, PlayerMoveLiftsThePieceAndRefreshesPositivePast) {
    StartMatch(1, 1);
    PlayMove(12, 33);
    EXPECT_EQ(MatchState, MATCH_MOVING);
    EXPECT_EQ(MatchBoards.Current[12], EMPTY);
    EXPECT_TRUE(SameBoard(MatchBoards.PositivePast, MatchBoards.Current));
    EXPECT_EQ(MoveClockRunning, 0);
    ASSERT_TRUE(WaitForPlayerTurn());
    EXPECT_EQ(MatchBoards.Current[33], PIECE_KNIGHT);
}

TEST_F(MatchFlowTest, ComputerPieceShowsItsMarksButTakesNoTarget) {
    StartMatch(1, 0);
    TapCursorTo(72);
    Tap(KEY_DECISION);
    EXPECT_EQ(SelectedSquare, 72);
    EXPECT_EQ(MarkBoard[62], -MARK_PAWN);  // drawn in the computer's texture
    EXPECT_EQ(MarkBoard[52], -MARK_PAWN);
    TapCursorTo(62);
    Tap(KEY_DECISION);
    EXPECT_EQ(MatchState, MATCH_TURN);
    EXPECT_TRUE(SameBoard(MatchBoards.Current, START_POSITION));
    EXPECT_EQ(SelectedSquare, 72);
    Tap(KEY_CANCEL);
    EXPECT_EQ(SelectedSquare, -1);
    EXPECT_TRUE(SameBoard(MarkBoard, MatchBoards.Current));
}

TEST_F(MatchFlowTest, DecisionOnAnUnmarkedSquareKeepsTheSelection) {
    StartMatch(1, 0);
    PlayMove(12, 45);  // a knight cannot go there
    EXPECT_EQ(MatchState, MATCH_TURN);
    EXPECT_EQ(SelectedSquare, 12);
    TapCursorTo(44);
    Tap(KEY_DECISION);
    EXPECT_EQ(SelectedSquare, 12);
    TapCursorTo(31);
    Tap(KEY_DECISION);
    EXPECT_EQ(MatchState, MATCH_MOVING);
}

TEST_F(MatchFlowTest, SelectionOfAPieceWithoutMovesIsRefused) {
    StartMatch(1, 0);
    TapCursorTo(11);
    Tap(KEY_DECISION);  // the rook is shut in
    EXPECT_EQ(SelectedSquare, -1);
    TapCursorTo(44);
    Tap(KEY_DECISION);  // nothing there
    EXPECT_EQ(SelectedSquare, -1);
}

TEST_F(MatchFlowTest, ComputerTurnIgnoresTheCursorButNotTheOtherButtons) {
    StartMatch(2, 0);
    Frame();  // the search puts the cursor on its destination
    const SquareIndex cursor = CursorSquare, origin = SelectedSquare;
    Tap(DIK_UP);
    Tap(KEY_DECISION);
    Tap(KEY_CANCEL);
    EXPECT_EQ(MatchState, MATCH_TURN);
    EXPECT_EQ(SideToMove, 1);
    EXPECT_EQ(CursorSquare, cursor);
    EXPECT_EQ(SelectedSquare, origin);
    Frame({KEY_HELP2});
    EXPECT_NE(Cameras[0].Eye.Y, 7.0f);
    Frame({KEY_HELP5});
    EXPECT_EQ(Cameras[0].Eye.Y, 7.0f);
    EXPECT_EQ(Cameras[0].Eye.Z, -6.5f);
    Tap(KEY_HELP6);
    EXPECT_EQ(MoveAnimationOn, 0);
    Tap(KEY_HELP7);
    EXPECT_EQ(Winner, 1);  // the player's side is 2: the computer's is 1
}

TEST_F(MatchFlowTest, ResignationAfterAWonGameShowsTheLoss) {
    StartMatch(1, 0);
    Winner = 1;
    MatchState = MATCH_OVER;
    Tap(KEY_HELP7);
    EXPECT_EQ(Winner, 2);
}

TEST_F(MatchFlowTest, AnimationToggleHoldsForLaterMoves) {
    StartMatch(1, 0);
    Tap(KEY_HELP6);
    EXPECT_EQ(MoveAnimationOn, 0);
    PlayMove(12, 33);
    // Placed at once: the move has landed by the next frame, with no sound.
    EXPECT_EQ(MatchBoards.Current[33], PIECE_KNIGHT);
    EXPECT_NE(MatchState, MATCH_MOVING);
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    Tap(KEY_HELP6);
    EXPECT_EQ(MoveAnimationOn, 1);
}

TEST_F(MatchFlowTest, ToggleDuringAMoveKeepsItsAnimation) {
    StartMatch(1, 0);
    PlayMove(12, 33);
    ASSERT_EQ(MoveKind, MOVE_QUIET);
    Tap(KEY_HELP6);
    EXPECT_EQ(MoveAnimationOn, 0);
    EXPECT_EQ(MoveKind, MOVE_QUIET);
    EXPECT_EQ(MatchState, MATCH_MOVING);
    ResetMatch();
    EXPECT_EQ(MoveAnimationOn, 0);  // kept for the next game
}

// A held direction moves once, then after 300 ms in every frame. The repeat reading's delay
// restarts on every frame with nothing held, also while the computer thinks.
TEST_F(MatchFlowTest, FirstTapAfterALongComputerTurnMovesOnce) {
    StartMatch(2, 0);
    MoveAnimationOn = 0;
    Frame();          // the search
    ScriptNow = 5000;  // took five seconds
    ASSERT_TRUE(WaitForPlayerTurn());
    const SquareIndex cursor = CursorSquare;
    ASSERT_GT(SquareRow(cursor), 3);  // where the computer's piece landed
    Frame({DIK_DOWN});
    Frame({DIK_DOWN});
    Frame({DIK_DOWN});
    EXPECT_EQ(CursorSquare, cursor - 10);
    ScriptNow += 300;
    Frame({DIK_DOWN});
    EXPECT_EQ(CursorSquare, cursor - 20);
}

struct CursorCase {
    const char* Name;
    SquareIndex From;
    ButtonMask Directions;
    SquareIndex To;
};
const CursorCase CURSOR_CASES[] = {
    {"DownAtRow1", 11, BUTTON_DOWN, 11},
    {"LeftAtColumn1", 11, BUTTON_LEFT, 11},
    {"UpAtRow8", 88, BUTTON_UP, 88},
    {"RightAtColumn8", 88, BUTTON_RIGHT, 88},
    {"UpAndRight", 11, BUTTON_UP | BUTTON_RIGHT, 22},
    {"DownAndLeft", 55, BUTTON_DOWN | BUTTON_LEFT, 44},
    {"AllFourCancel", 55, BUTTON_UP | BUTTON_DOWN | BUTTON_LEFT | BUTTON_RIGHT, 55},
    {"UpFromRow7", 74, BUTTON_UP, 84},
    {"RightAtRow8Column7", 87, BUTTON_UP | BUTTON_RIGHT, 88},
};
class MoveCursorTest : public testing::TestWithParam<CursorCase> {};
TEST_P(MoveCursorTest, StopsAtTheEdges) {
    CursorSquare = GetParam().From;
    MoveCursor(GetParam().Directions);
    EXPECT_EQ(CursorSquare, GetParam().To);
}
INSTANTIATE_TEST_SUITE_P(Cases, MoveCursorTest, testing::ValuesIn(CURSOR_CASES),
                         [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.Name); });

struct KingCase {
    const char* Name;
    std::vector<PlacedPiece> Kings;
    int32_t PlayerSide;
    bool Captured;
    int32_t Winner;
};
class DetectKingCaptureTest : public testing::TestWithParam<KingCase> {};
TEST_P(DetectKingCaptureTest, FindsTheMissingKing) {
    Board board;
    CopyBoard(board, START_POSITION);
    board[15] = board[85] = EMPTY;
    for (const PlacedPiece& king : GetParam().Kings) board[king.Square] = king.Piece;
    MatchSettings.PlayerSide = GetParam().PlayerSide;
    Winner = 0;
    EXPECT_EQ(DetectKingCapture(board), GetParam().Captured);
    EXPECT_EQ(Winner, GetParam().Winner);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectKingCaptureTest,
    testing::Values(KingCase{"BothKings", {{15, 6}, {85, -6}}, 1, false, 0},
                    KingCase{"OnlyThePlayersKingSide1", {{15, 6}}, 1, true, 1},
                    KingCase{"OnlyThePlayersKingSide2", {{44, 6}}, 2, true, 2},
                    KingCase{"OnlyTheComputersKingSide1", {{85, -6}}, 1, true, 2},
                    KingCase{"OnlyTheComputersKingSide2", {{11, -6}}, 2, true, 1},
                    KingCase{"KingOnTheBorderIsNotCounted", {{15, 6}, {85, -6}, {9, 6}}, 1, false, 0}),
    [](const testing::TestParamInfo<KingCase>& info) { return std::string(info.param.Name); });

TEST(ResetMatchTest, ResetsTheGameAndKeepsTheToggleAndTheRandomCameras) {
    MatchSettings.PlayerSide = 1;
    MatchBoards.Current[44] = -5;
    MatchBoards.PositivePast[44] = 3;
    MatchFlags = {1, 1, 1, 1, 1, 1};
    SearchOutcome = 2;
    SideToMove = 2;
    Winner = 2;
    BoardStyle = PieceStyle = 1;
    SelectedSquare = 33;
    CursorSquare = 55;
    Cameras[0].Eye = {1, 2, 3};
    Cameras[2].Eye = {4, 5, 6};
    MatchState = MATCH_OVER;
    ThinkCounter = 4;
    MoveClockRunning = 1;
    MoveAnimationOn = 0;
    AnimationStarted = 1;
    ResetMatch();
    EXPECT_TRUE(SameBoard(MatchBoards.Current, START_POSITION));
    EXPECT_TRUE(SameBoard(MatchBoards.PositivePast, START_POSITION));
    EXPECT_TRUE(SameBoard(MatchBoards.NegativePast, START_POSITION));
    const PositionFlags none = {};
    EXPECT_EQ(std::memcmp(&MatchFlags, &none, sizeof none), 0);
    EXPECT_EQ(SearchOutcome, 0);
    EXPECT_EQ(SideToMove, 1);
    EXPECT_EQ(Winner, 0);
    EXPECT_EQ(BoardStyle, 0);
    EXPECT_EQ(PieceStyle, 0);
    EXPECT_EQ(SelectedSquare, -1);
    EXPECT_EQ(CursorSquare, 11);
    EXPECT_EQ(std::memcmp(&Cameras[0], &PLAYER_CAMERA_START, sizeof(Camera)), 0);
    EXPECT_EQ(Cameras[2].Eye.X, 4.0f);
    EXPECT_EQ(MatchState, MATCH_TURN);
    EXPECT_EQ(ThinkCounter, 0);
    EXPECT_EQ(MoveClockRunning, 0);
    EXPECT_EQ(MoveAnimationOn, 0);
    EXPECT_EQ(AnimationStarted, 0);
}

// Read before any test runs: the values the program starts with.
const SquareIndex CURSOR_AT_START = CursorPair[0];
const SquareIndex SELECTION_AT_START = CursorPair[1];
const int32_t SIDE_AT_START = SideToMove;

TEST(MatchStartTest, FirstMatchOfTheRunStartsOnSquare22) {
    EXPECT_EQ(CURSOR_AT_START, 22);
    EXPECT_EQ(SELECTION_AT_START, -1);
    EXPECT_EQ(SIDE_AT_START, 1);
    EXPECT_EQ(&SelectedSquare, &CursorSquare + 1);  // one pair, destination first
}

}  // namespace

// The turn flow: the think counter, selection and cancel, the past layers, the buttons on
// either side's turn, the cursor, the king capture test and the reset.
#include <cstring>

#include "tests/match/match_fixture.h"

namespace {

using MatchFlowTest = MatchTest;

// The frame of the computer's turn (counted from 1) in which its move begins.
int32_t FrameOfComputerMove() {
    // Twenty frames leave room beyond the eleven that one view takes. ScriptNow is not advanced,
    // so the result depends on the number of frames alone; -1 means that no move began.
    for (int32_t frame = 1; frame <= 20; ++frame) {
        Frame();
        if (CurrentGame.State == MATCH_MOVING) return frame;
        EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    }
    return -1;
}

// The player has side 2, so the computer's turn starts with the first frame after StartMatch.
TEST_F(MatchFlowTest, ComputerMovesInTheEleventhFrameWithOneView) {
    StartMatch(2, 0);
    ASSERT_EQ(MatchCamera(1).Up.Y, 0.0f);  // never placed yet
    EXPECT_EQ(FrameOfComputerMove(), 11);
    EXPECT_EQ(MatchCamera(1).Up.Y, 1.0f);  // placed also with one view: part of the rand() order
    EXPECT_EQ(CurrentGame.ThinkCounter, 0);
    // NegativePast shows the position with the computer's piece lifted.
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.NegativePast, CurrentGame.Now.Boards.Current));
    // The moving piece is off the board until it lands; meanwhile only CurrentGame.Move holds it.
    EXPECT_EQ(CurrentGame.Now.Boards.Current[CurrentGame.Move.From], EMPTY);
    EXPECT_EQ(CurrentGame.Cursor, CurrentGame.Move.To);  // the cursor follows the computer's move
    EXPECT_EQ(CurrentGame.ComputerMove.From, CurrentGame.Move.From);
    EXPECT_EQ(CurrentGame.ComputerMove.To, CurrentGame.Move.To);
    EXPECT_EQ(CurrentGame.Selected, -1);  // which is not a selection
}

// The same frame numbers, 3 here and 11 with one view, are the ones in which a computer without a
// move passes its turn in match_faults_test.cpp.
TEST_F(MatchFlowTest, ComputerMovesInTheThirdFrameWithFourViews) {
    StartMatch(2, 1);
    EXPECT_EQ(FrameOfComputerMove(), 3);
    EXPECT_EQ(CurrentGame.ThinkCounter, 0);
}

// The landing is drawn in every view but changes the state once, in the last view: after
// that frame the move still waits for its finish.
TEST_F(MatchFlowTest, LandingIsHandledInTheLastOfFourViews) {
    StartMatch(2, 1);
    ASSERT_EQ(FrameOfComputerMove(), 3);
    const SquareIndex to = CurrentGame.Move.To;
    const PieceCode piece = CurrentGame.Move.Piece;
    // Leaves the loop right after the frame in which the piece lands, so the checks below see the
    // state before another frame can finish the move.
    for (int32_t frame = 0; frame < 100 && CurrentGame.State == MATCH_MOVING; ++frame) {
        ScriptNow += 100;
        Frame();
    }
    EXPECT_EQ(CurrentGame.State, MATCH_AFTER_MOVE);
    // The computer, side 1, is still to move after the landing; the turn passes to side 2 only in
    // the next frame, together with the return to MATCH_TURN.
    EXPECT_EQ(CurrentGame.SideToMove, 1);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[to], piece);
    Frame();
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.SideToMove, 2);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_EQ(CurrentGame.Cursor, to);
}

// The player's move refreshes PositivePast, as the computer's refreshes NegativePast in the test
// with one view.
TEST_F(MatchFlowTest, PlayerMoveLiftsThePieceAndRefreshesPositivePast) {
    StartMatch(1, 1);
    PlayMove(12, 33);
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
    EXPECT_EQ(CurrentGame.Now.Boards.Current[12], EMPTY);
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.PositivePast, CurrentGame.Now.Boards.Current));
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    ASSERT_TRUE(WaitForPlayerTurn());
    // The wait runs through the computer's reply as well, so the knight must also survive that.
    // The fixed seed in StartMatch makes the reply the same on every run.
    EXPECT_EQ(CurrentGame.Now.Boards.Current[33], PIECE_KNIGHT);
}

// The marks of a computer's piece are negative, so they can be shown without being accepted as
// targets: DECISION on 62 leaves the board and the selection as they were.
TEST_F(MatchFlowTest, ComputerPieceShowsItsMarksButTakesNoTarget) {
    StartMatch(1, 0);
    TapCursorTo(72);
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.Selected, 72);
    EXPECT_EQ(CurrentGame.Move.Marks[62], -MARK_PAWN);  // drawn in the computer's texture
    EXPECT_EQ(CurrentGame.Move.Marks[52], -MARK_PAWN);
    TapCursorTo(62);
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, START_POSITION));
    EXPECT_EQ(CurrentGame.Selected, 72);
    Tap(KEY_CANCEL);
    EXPECT_EQ(CurrentGame.Selected, -1);
    // Cancelling also reloads the scratch board, so no mark of the dropped piece stays behind.
    EXPECT_TRUE(SameBoard(CurrentGame.Move.Marks, CurrentGame.Now.Boards.Current));
}

TEST_F(MatchFlowTest, DecisionOnAnUnmarkedSquareKeepsTheSelection) {
    StartMatch(1, 0);
    PlayMove(12, 45);  // a knight cannot go there
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.Selected, 12);
    TapCursorTo(44);
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.Selected, 12);
    // Two rows up and one column left of 12, a knight's move. The selection that survived both
    // refusals can still be used without taking the piece up again.
    TapCursorTo(31);
    Tap(KEY_DECISION);
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
}

// The rook on 11 has its own pieces on 12 and 21. A piece without a target is not taken up, just
// like an empty square.
TEST_F(MatchFlowTest, SelectionOfAPieceWithoutMovesIsRefused) {
    StartMatch(1, 0);
    TapCursorTo(11);
    Tap(KEY_DECISION);  // the rook is shut in
    EXPECT_EQ(CurrentGame.Selected, -1);
    TapCursorTo(44);
    Tap(KEY_DECISION);  // nothing there
    EXPECT_EQ(CurrentGame.Selected, -1);
}

TEST_F(MatchFlowTest, ComputerTurnIgnoresTheCursorButNotTheOtherButtons) {
    StartMatch(2, 0);
    Frame();  // the search puts the cursor on its destination
    const SquareIndex cursor = CurrentGame.Cursor, origin = CurrentGame.Selected;
    Tap(DIK_UP);
    Tap(KEY_DECISION);
    Tap(KEY_CANCEL);
    // Seven frames have been played, one alone and three taps of two, so the computer's move, due
    // in the eleventh, has not begun.
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.SideToMove, 1);
    EXPECT_EQ(CurrentGame.Cursor, cursor);
    EXPECT_EQ(CurrentGame.Selected, origin);
    Frame({KEY_HELP2});
    EXPECT_NE(MatchCamera(0).Eye.Y, 7.0f);
    Frame({KEY_HELP5});
    EXPECT_EQ(MatchCamera(0).Eye.Y, 7.0f);
    EXPECT_EQ(MatchCamera(0).Eye.Z, -6.5f);
    Tap(KEY_HELP6);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 0);
    Tap(KEY_HELP7);
    EXPECT_EQ(CurrentGame.Winner, 1);  // the player's side is 2: the computer's is 1
}

// The finished game is set by hand. Resigning gives the game to the other side even when a winner
// already stands, so the player on side 1 turns a win into a win for side 2.
TEST_F(MatchFlowTest, ResignationAfterAWonGameShowsTheLoss) {
    StartMatch(1, 0);
    CurrentGame.Winner = 1;
    CurrentGame.State = MATCH_OVER;
    Tap(KEY_HELP7);
    EXPECT_EQ(CurrentGame.Winner, 2);
}

TEST_F(MatchFlowTest, AnimationToggleHoldsForLaterMoves) {
    StartMatch(1, 0);
    Tap(KEY_HELP6);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 0);
    PlayMove(12, 33);
    // Placed at once: the move has landed by the next frame, with no sound.
    EXPECT_EQ(CurrentGame.Now.Boards.Current[33], PIECE_KNIGHT);
    EXPECT_NE(CurrentGame.State, MATCH_MOVING);
    // The slide sound belongs to the animation, so a move placed at once must not start it.
    EXPECT_FALSE(SoundIsPlaying(SOUND_SLIDE));
    Tap(KEY_HELP6);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 1);
}

// The toggle decides how later moves begin. One already under way keeps its phase and stays in
// MATCH_MOVING.
TEST_F(MatchFlowTest, ToggleDuringAMoveKeepsItsAnimation) {
    StartMatch(1, 0);
    PlayMove(12, 33);
    ASSERT_EQ(CurrentGame.AnimationPhase, MOVE_QUIET);
    Tap(KEY_HELP6);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 0);
    EXPECT_EQ(CurrentGame.AnimationPhase, MOVE_QUIET);
    EXPECT_EQ(CurrentGame.State, MATCH_MOVING);
    ResetMatch();
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 0);  // kept for the next game
}

// A held direction moves once, then after 300 ms in every frame. The repeat reading's delay
// restarts on every frame with nothing held, also while the computer thinks.
TEST_F(MatchFlowTest, FirstTapAfterALongComputerTurnMovesOnce) {
    StartMatch(2, 0);
    // Without animations the computer's move lands at once and the wait below stays short.
    ProgramRun.MoveAnimationOn = 0;
    Frame();          // the search
    ScriptNow = 5000;  // took five seconds
    ASSERT_TRUE(WaitForPlayerTurn());
    const SquareIndex cursor = CurrentGame.Cursor;
    // Two steps down follow, so the cursor must start high enough: from row 4 it ends on row 2 and
    // never meets the edge at row 1, which would hide a step.
    ASSERT_GT(SquareRow(cursor), 3);  // where the computer's piece landed
    // ScriptNow is the same in all three frames, so the held key counts once: one row down, which
    // is 10 less.
    Frame({DIK_DOWN});
    Frame({DIK_DOWN});
    Frame({DIK_DOWN});
    EXPECT_EQ(CurrentGame.Cursor, cursor - 10);
    // The delay has now run out since the press, and the key still held gives one more step, 20
    // below the start in all.
    ScriptNow += 300;
    Frame({DIK_DOWN});
    EXPECT_EQ(CurrentGame.Cursor, cursor - 20);
}

// Directions is a mask, so one case can hold several directions at once.
struct CursorCase {
    const char* Name;
    SquareIndex From;
    ButtonMask Directions;
    SquareIndex To;
};
// Rows count in tens and columns in ones, so up with right takes 11 to 22. Opposite directions
// cancel out. Each axis stops by itself: from 87, up is refused at row 8 while right still leads
// to 88.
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
// MoveCursor needs no scene or input, only the cursor in CurrentGame, so these cases do without
// MatchTest's folder and sounds.
class MoveCursorTest : public testing::TestWithParam<CursorCase> {};
TEST_P(MoveCursorTest, StopsAtTheEdges) {
    CurrentGame.Cursor = GetParam().From;
    MoveCursor(GetParam().Directions);
    EXPECT_EQ(CurrentGame.Cursor, GetParam().To);
}
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MoveCursorTest, testing::ValuesIn(CURSOR_CASES),
                         [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.Name); });

// Kings lists what is put on a starting board whose own two kings have been removed. Captured is
// the expected return value and Winner the side expected in CurrentGame, 0 for none.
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
    // Cleared first because the winner is global: a value left by an earlier case would spoil the
    // check where both kings stand.
    CurrentGame.Winner = 0;
    EXPECT_EQ(DetectKingCapture(board), GetParam().Captured);
    EXPECT_EQ(CurrentGame.Winner, GetParam().Winner);
}
// The player's king is 6 and the computer's -6 whichever side the player has. The side whose king
// remains wins: with the player on side 2, a lone 6 gives 2 and a lone -6 gives 1. In the last
// case the extra king on the border cell 9 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetectKingCaptureTest,
    testing::Values(KingCase{"BothKings", {{15, 6}, {85, -6}}, 1, false, 0},
                    KingCase{"OnlyThePlayersKingSide1", {{15, 6}}, 1, true, 1},
                    KingCase{"OnlyThePlayersKingSide2", {{44, 6}}, 2, true, 2},
                    KingCase{"OnlyTheComputersKingSide1", {{85, -6}}, 1, true, 2},
                    KingCase{"OnlyTheComputersKingSide2", {{11, -6}}, 2, true, 1},
                    KingCase{"KingOnTheBorderIsNotCounted", {{15, 6}, {85, -6}, {9, 6}}, 1, false, 0}),
    [](const testing::TestParamInfo<KingCase>& info) { return std::string(info.param.Name); });

// Each field is first given a value that differs from the one expected after the reset, since a
// field that ResetMatch left alone could otherwise pass. The animation toggle and camera 2 are the
// opposite case: their changed values must survive.
TEST(ResetMatchTest, ResetsTheGameAndKeepsTheToggleAndTheRandomCameras) {
    MatchSettings.PlayerSide = 1;
    CurrentGame.Now.Boards.Current[44] = -5;
    CurrentGame.Now.Boards.PositivePast[44] = 3;
    CurrentGame.Now.Flags = {1, 1, 1, 1, 1, 1};
    CurrentGame.SearchOutcome = 2;
    CurrentGame.SideToMove = 2;
    CurrentGame.Winner = 2;
    CurrentGame.BoardStyle = CurrentGame.PieceStyle = 1;
    CurrentGame.Selected = 33;
    CurrentGame.Cursor = 55;
    MatchCamera(0).Eye = {1, 2, 3};
    MatchCamera(2).Eye = {4, 5, 6};
    CurrentGame.State = MATCH_OVER;
    CurrentGame.ThinkCounter = 4;
    CurrentGame.MoveClockRunning = 1;
    ProgramRun.MoveAnimationOn = 0;
    CurrentGame.AnimationStarted = 1;
    ResetMatch();
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.Current, START_POSITION));
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.PositivePast, START_POSITION));
    EXPECT_TRUE(SameBoard(CurrentGame.Now.Boards.NegativePast, START_POSITION));
    const PositionFlags none = {};
    // All flags return to zero, unlike SetPosition, which sets the first four to rule out
    // castling.
    EXPECT_EQ(std::memcmp(&CurrentGame.Now.Flags, &none, sizeof none), 0);
    EXPECT_EQ(CurrentGame.SearchOutcome, 0);
    EXPECT_EQ(CurrentGame.SideToMove, 1);
    EXPECT_EQ(CurrentGame.Winner, 0);
    EXPECT_EQ(CurrentGame.BoardStyle, 0);
    EXPECT_EQ(CurrentGame.PieceStyle, 0);
    EXPECT_EQ(CurrentGame.Selected, -1);
    EXPECT_EQ(CurrentGame.Cursor, 11);
    EXPECT_EQ(std::memcmp(&MatchCamera(0), &PLAYER_CAMERA_START, sizeof(Camera)), 0);
    EXPECT_EQ(MatchCamera(2).Eye.X, 4.0f);
    EXPECT_EQ(CurrentGame.State, MATCH_TURN);
    EXPECT_EQ(CurrentGame.ThinkCounter, 0);
    EXPECT_EQ(CurrentGame.MoveClockRunning, 0);
    EXPECT_EQ(ProgramRun.MoveAnimationOn, 0);
    EXPECT_EQ(CurrentGame.AnimationStarted, 0);
}

// Read before any test runs: the values the program starts with.
const SquareIndex CURSOR_AT_START = CurrentGame.Cursor;
const SquareIndex SELECTION_AT_START = CurrentGame.Selected;
const int32_t SIDE_AT_START = CurrentGame.SideToMove;

// The cursor starts the program on 22, whereas ResetMatch puts it on 11. The values are taken into
// constants outside the test because its body may run after others that have already reset or
// played a match.
TEST(MatchStartTest, FirstMatchOfTheRunStartsOnSquare22) {
    EXPECT_EQ(CURSOR_AT_START, 22);
    EXPECT_EQ(SELECTION_AT_START, -1);
    EXPECT_EQ(SIDE_AT_START, 1);
}

}  // namespace

/*
 * Plays the match through its real frames: scripted keys and a scripted clock go in, and tests
 * read the result from the match's globals. PlayMove is built from TapCursorTo and Tap, and each
 * tap is two calls of Frame. StartMatch has to come first, since Frame runs the match only while
 * its scene is current. Of the helpers only WaitForPlayerTurn advances ScriptNow, so taps take no
 * scripted time.
 */
#include "tests/match/match_fixture.h"

#include <unistd.h>

#include <cstdlib>

void MatchTest::SetUp() {
    TempDirectoryTest::SetUp();
    ASSERT_EQ(symlink(MARROWGATE_DATA_DIR, "Data"), 0);
    StartScriptedInput(INPUT_KEYBOARD);
    StartSound(nullptr);
    LoadSound(SOUND_PLAIN, "Data/Sound/se00.wav", SOUND_LEAVE);  // the title leaves it there
    SetDefaultMatchSettings();
    // Each test starts from a new game, also when they share one process.
    ResetMatch();
    // ResetMatch keeps the random cameras and the animation toggle, so both are put back by hand.
    for (int32_t camera = 1; camera < CAMERA_COUNT; ++camera) Cameras[camera] = {};
    MoveAnimationOn = 1;
    GameClockStarted = 0;
}

void MatchTest::TearDown() {
    StopSound();
    TempDirectoryTest::TearDown();
}

void StartMatch(int32_t playerSide, int32_t fourViews) {
    MatchSettings.PlayerSide = playerSide;
    MatchSettings.FourViewDisplay = fourViews;
    DisableEmptyClocks();
    CurrentScene = SCENE_MATCH_INIT;
    MatchInit();
    ASSERT_EQ(CurrentScene, SCENE_MATCH);
    // Seeded after MatchInit, so numbers drawn during set-up cannot shift the sequence the frames
    // see.
    srand(7);  // the same game on every run
}

void Frame(std::initializer_list<int> keys) {
    HoldKeys(std::vector<int>(keys));
    // Once the match has been left the other scenes' frames only poll.
    if (CurrentScene == SCENE_MATCH) MatchLoop();
    else PollInput();
}

void Tap(int key) {
    Frame({key});
    Frame();
}

void TapCursorTo(SquareIndex square) {
    // Rows first, then columns: 11 to 33 is UP, UP, RIGHT, RIGHT. The longest way is 7 + 7 = 14
    // taps, so 16 suffice.
    for (int32_t steps = 0; steps < 16 && CursorSquare != square; ++steps) {
        if (SquareRow(CursorSquare) < SquareRow(square)) Tap(DIK_UP);
        else if (SquareRow(CursorSquare) > SquareRow(square)) Tap(DIK_DOWN);
        else if (SquareColumn(CursorSquare) < SquareColumn(square)) Tap(DIK_RIGHT);
        else Tap(DIK_LEFT);
    }
    ASSERT_EQ(CursorSquare, square);
}

bool WaitForPlayerTurn(int32_t maxFrames) {
    for (int32_t frame = 0; frame < maxFrames; ++frame) {
        // Tested before the frame, so a turn that is already the player's returns without playing
        // one.
        if (Winner != 0) return true;
        if (MatchState == MATCH_TURN && SideToMove == MatchSettings.PlayerSide) return true;
        ScriptNow += 100;
        Frame();
    }
    return false;
}

void PlayMove(SquareIndex from, SquareIndex to) {
    TapCursorTo(from);
    Tap(KEY_DECISION);
    ASSERT_EQ(SelectedSquare, from);
    TapCursorTo(to);
    Tap(KEY_DECISION);
}

void SetPosition(std::initializer_list<PlacedPiece> pieces) {
    Board board;
    // The copy supplies the border cells; only the 64 playable squares are emptied below.
    CopyBoard(board, START_POSITION);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) board[MakeSquare(row, column)] = EMPTY;
    for (const PlacedPiece& placed : pieces) board[placed.Square] = placed.Piece;
    CopyBoard(MatchBoards.Current, board);
    CopyBoard(MatchBoards.PositivePast, board);
    CopyBoard(MatchBoards.NegativePast, board);
    MatchFlags = {1, 1, 1, 1, 0, 0};
    LoadMarkBoard(board);
}

std::vector<SquareIndex> PlayerTargets(SquareIndex square) {
    std::vector<SquareIndex> targets;
    const SquareIndex from = MoveFrom;
    const PieceCode piece = MovingPiece;
    // Piece codes stay within -6 to 6 and the computer's marks are negative, so 10 or more is a
    // player's mark.
    if (MarkMovesFromSquare(square, &MatchBoards, &MatchFlags))
        for (SquareIndex s = 11; s <= 88; ++s)
            if (IsPlayableSquare(s) && MarkBoard[s] >= 10) targets.push_back(s);
    // This also wipes the marks of a piece selected at the time.
    LoadMarkBoard(MatchBoards.Current);
    MoveFrom = from;
    MovingPiece = piece;
    return targets;
}

bool SameBoard(const int32_t* a, const int32_t* b) {
    for (int32_t i = 0; i < BOARD_CELLS; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The match tests' fixture and the helpers that play frames of the real scenes.
#include "tests/match/match_fixture.h"

#include <cstdlib>

// The order matters: the sound file's path is relative, so the play folder has to be entered
// first, and the sound service is started before a sound is loaded into it.
void MatchTest::SetUp() {
    ASSERT_TRUE(EnterPlayFolder(&Place, "marrowgate-match-test", MARROWGATE_DATA_DIR));
    Directory = Place.Folder;
    StartScriptedInput(INPUT_KEYBOARD);
    StartSound(nullptr);
    LoadSound(SOUND_PLAIN, "Data/Sound/se00.wav", SOUND_LEAVE);  // the title leaves it there
    SetDefaultMatchSettings();
    // Each test starts from a new game, also when they share one process.
    ResetMatch();
    // ResetMatch restores only camera 0. The others are cleared here because a flow test expects
    // camera 1 not to have been placed yet.
    for (int32_t camera = 1; camera < CAMERA_COUNT; ++camera) MatchCamera(camera) = {};
    // ResetMatch keeps this toggle, so a test that switched animations off would otherwise pass
    // that on to the next.
    ProgramRun.MoveAnimationOn = 1;
    ProgramRun.GameClockStarted = 0;
}

void MatchTest::TearDown() {
    StopSound();
    TempDirectoryTest::TearDown();
}

// Seeding comes after MatchInit, so numbers drawn during the set-up do not shift the game that
// follows.
void StartMatch(int32_t playerSide, int32_t fourViews) {
    MatchSettings.PlayerSide = playerSide;
    MatchSettings.FourViewDisplay = fourViews;
    DisableEmptyClocks();
    CurrentScene = SCENE_MATCH_INIT;
    MatchInit();
    ASSERT_EQ(CurrentScene, SCENE_MATCH);
    srand(7);  // the same game on every run
}

// The list replaces the keys held before, and an empty one releases them all. Time stands still
// here; a caller that needs it to pass advances ScriptNow first.
void Frame(std::initializer_list<int> keys) {
    HoldKeys(std::vector<int>(keys));
    // Once the match has been left the other scenes' frames only poll.
    if (CurrentScene == SCENE_MATCH) MatchLoop();
    else PollInput();
}

// The second frame releases the key, so a following Tap of the same key is a new press. Tests that
// count frames must count two for each Tap.
void Tap(int key) {
    Frame({key});
    Frame();
}

// Goes to the row first and then along it: from 12 to 33 by way of 22 and 32. The longest way is 7
// rows and 7 columns, 14 taps, so 16 steps are enough. While the computer is to move the cursor
// stays put and the assertion fails.
void TapCursorTo(SquareIndex square) {
    for (int32_t steps = 0; steps < 16 && CurrentGame.Cursor != square; ++steps) {
        if (SquareRow(CurrentGame.Cursor) < SquareRow(square)) Tap(DIK_UP);
        else if (SquareRow(CurrentGame.Cursor) > SquareRow(square)) Tap(DIK_DOWN);
        else if (SquareColumn(CurrentGame.Cursor) < SquareColumn(square)) Tap(DIK_RIGHT);
        else Tap(DIK_LEFT);
    }
    ASSERT_EQ(CurrentGame.Cursor, square);
}

// The state is tested before each frame, so no frame is played when it is already the player's
// turn. A pending promotion choice does not end this wait; WaitForPlayerChoice is for that.
bool WaitForPlayerTurn(int32_t maxFrames) {
    for (int32_t frame = 0; frame < maxFrames; ++frame) {
        if (CurrentGame.Winner != 0) return true;
        if (CurrentGame.State == MATCH_TURN && CurrentGame.SideToMove == MatchSettings.PlayerSide) return true;
        ScriptNow += 100;
        Frame();
    }
    return false;
}

bool WaitForPlayerChoice(int32_t maxFrames) {
    for (int32_t frame = 0; frame < maxFrames && CurrentGame.State != MATCH_PROMOTION; ++frame) {
        if (CurrentGame.Winner != 0) return true;
        if (CurrentGame.State == MATCH_TURN && CurrentGame.SideToMove == MatchSettings.PlayerSide) return true;
        ScriptNow += 100;
        Frame();
    }
    return CurrentGame.State == MATCH_PROMOTION;
}

// Returns with the move just begun, not landed, when animations are on. A target that is not
// marked leaves the piece selected and the state unchanged, which some tests use on purpose.
void PlayMove(SquareIndex from, SquareIndex to) {
    TapCursorTo(from);
    Tap(KEY_DECISION);
    ASSERT_EQ(CurrentGame.Selected, from);
    TapCursorTo(to);
    Tap(KEY_DECISION);
}

// Starting from START_POSITION keeps the border cells around the 64 squares that are then emptied.
// Side to move, cursor, selection and log stay as they were.
void SetPosition(std::initializer_list<PlacedPiece> pieces) {
    Board board;
    CopyBoard(board, START_POSITION);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) board[MakeSquare(row, column)] = EMPTY;
    for (const PlacedPiece& placed : pieces) board[placed.Square] = placed.Piece;
    CopyBoard(CurrentGame.Now.Boards.Current, board);
    CopyBoard(CurrentGame.Now.Boards.PositivePast, board);
    CopyBoard(CurrentGame.Now.Boards.NegativePast, board);
    CurrentGame.Now.Flags = {1, 1, 1, 1, 0, 0};
    LoadMarks(&CurrentGame.Move, board);
}

// Works on the game's own scratch move, then reloads its marks from the board and puts From and
// Piece back. Marks of a piece already selected are therefore lost. Piece codes go up to 6, so a
// cell of 10 or more is a target.
std::vector<SquareIndex> PlayerTargets(SquareIndex square) {
    std::vector<SquareIndex> targets;
    const SquareIndex from = CurrentGame.Move.From;
    const PieceCode piece = CurrentGame.Move.Piece;
    if (MarkMovesFromSquare(square, CurrentGame.Now, &CurrentGame.Move))
        for (SquareIndex s = 11; s <= 88; ++s)
            if (IsPlayableSquare(s) && CurrentGame.Move.Marks[s] >= 10) targets.push_back(s);
    LoadMarks(&CurrentGame.Move, CurrentGame.Now.Boards.Current);
    CurrentGame.Move.From = from;
    CurrentGame.Move.Piece = piece;
    return targets;
}

bool SameBoard(const int32_t* a, const int32_t* b) {
    for (int32_t i = 0; i < BOARD_CELLS; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The computer's pieces are negative, so the negated code is the gain: 4 for a rook, 6 for the
// king, 0 for an empty square. On equal gains the first one found stays.
Choice ChoosePlayerMove(std::mt19937* random) {
    std::vector<Choice> all;
    Choice best;
    int32_t bestGain = 0;
    for (SquareIndex s = 11; s <= 88; ++s) {
        if (!IsPlayableSquare(s) || CurrentGame.Now.Boards.Current[s] <= 0) continue;
        for (SquareIndex target : PlayerTargets(s)) {
            all.push_back({s, target});
            const int32_t gain = -CurrentGame.Now.Boards.Current[target];
            if (gain > bestGain) {
                bestGain = gain;
                best = {s, target};
            }
        }
    }
    // An empty list must return here, as the modulo below would divide by zero.
    if (bestGain > 0 || all.empty()) return best;
    return all[(*random)() % all.size()];
}

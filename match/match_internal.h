// The match's own state and the steps its frame is made of. The state is two records, one
// for the whole run and one for one game, which ResetMatch replaces with a fresh one.
#pragma once
#include <cstdint>
#include <random>

#include "frontend/frontend.h"
#include "notation/notation.h"
#include "platform/platform.h"
#include "rules/rules.h"

// ---- States and constants ------------------------------------------------------

enum : int32_t {
    MATCH_TURN = 0,
    MATCH_MOVING = 1,
    MATCH_PROMOTION = 2,
    MATCH_AFTER_MOVE = 5,
    MATCH_OVER = 10,
};
constexpr int32_t THINK_DELAY = 10;
constexpr int32_t PROMOTION_FIRST = PIECE_KNIGHT;
constexpr int32_t PROMOTION_LAST = PIECE_QUEEN;
constexpr int32_t CAMERA_COUNT = 4;
constexpr int32_t VIEW_COUNT = 5;  // view 0 alone, or views 1 to 4
// The views of one frame, chosen at its start.
struct ViewRange {
    int32_t First, Last;
};

struct Camera {
    Vector3 Eye;
    Vector3 At;
    Vector3 Up;
};
// Camera 0 at program start and after ResetMatch.
constexpr Camera PLAYER_CAMERA_START = {{0.0f, 7.0f, -6.5f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};

// ---- The match's state (match_state.cpp), by lifetime ------------------------------

// The cursor's square in the first game of a run and in every later one.
constexpr SquareIndex FIRST_GAME_CURSOR = 22;
constexpr SquareIndex LATER_GAME_CURSOR = 11;

// The short line that says where a game was saved, or why it could not be.
constexpr int32_t SAVE_NOTICE_SIZE = SAVE_PATH_SIZE + 32;
constexpr uint32_t SAVE_NOTICE_TIME = 2000;  // milliseconds on the screen
struct SaveNotice {
    int32_t Shown;
    uint32_t Since;
    char Text[SAVE_NOTICE_SIZE];
};

// What the match keeps for the whole program run.
struct MatchRun {
    Matrix Projection;
    // Cameras 1 to 3, placed at random on every computer turn; camera 0 is the game's.
    Camera ThinkingCameras[CAMERA_COUNT - 1];
    int32_t MoveAnimationOn;  // HELP6's switch: moves animated, or put down at once
    // The game clock's last one-second step, taken at its first tick in the run.
    int32_t GameClockStarted;
    uint32_t GameClockLastTick;
    // The hint's search draws its numbers here, never from rand().
    std::minstd_rand HintRandom;
    int32_t SaveGames;  // every finished game saved as PGN (--save-games)
    SaveNotice Notice;
};

// What a saved game says about its start: the settings as they stood when it began (the
// match counts the game clock's seconds down in place).
struct GameStart {
    int32_t PlayerSide;
    int32_t ComputerLevel;
    int32_t ClockEnabled[CLOCK_COUNT];
    int32_t ClockSeconds[CLOCK_COUNT];
};

// A point a take-back returns to: the game as it stood on the player's turn before one of the
// player's moves. The log is not copied: the moves after the point are only cut off.
struct TakeBackPoint {
    Position Now;
    int32_t SideToMove;
    SquareIndex Cursor;  // on the piece that then moved
    int32_t SearchOutcome;
    int32_t LogCount;
    int32_t LogDropped;
};
// The latest points are kept; a game taken back this far cannot go further back.
constexpr int32_t TAKE_BACK_DEPTH = 128;
struct TakeBackTable {
    TakeBackPoint Points[TAKE_BACK_DEPTH];  // a ring, the latest at (Top - 1) % TAKE_BACK_DEPTH
    int32_t Top;
    int32_t Kept;
};

// The move the hint shows, and how far: 0 nothing shown, 1 the piece, 2 its destination.
struct HintShown {
    int32_t Step;
    SquareIndex From;
    SquareIndex To;
};

// What lives for one game: a plain value, so that a saved copy is the whole game.
struct MatchGame {
    Position Now;
    MoveInFlight Move;
    int32_t SideToMove;
    int32_t Winner;
    SquareIndex Cursor;
    SquareIndex Selected;     // -1 for none
    int32_t PromotionChoice;  // the piece shown raised in MATCH_PROMOTION
    int32_t State;
    int32_t ThinkCounter;
    // The computer's search of this turn: its move, whether it found one (without one the
    // turn passes back), and the outcome the side panel shows.
    ChosenMove ComputerMove;
    int32_t ComputerMoveFound;
    int32_t SearchOutcome;
    int32_t MoveClockRunning;
    uint32_t MoveClockStart;
    int32_t BoardStyle;
    int32_t PieceStyle;
    Camera PlayerCamera;  // camera 0
    // The current animation phase (a MoveKind) and its start, taken at the first call for a move.
    int32_t AnimationPhase;
    int32_t AnimationStarted;
    uint32_t AnimationStart;
    GameStart Start;
    // The move under way, recorded when it begins and logged once it is finished.
    MoveRecord PendingMove;
    MoveLog Log;
    HintShown Hint;
    TakeBackTable TakeBacks;
    int32_t Ending;     // how the game ended, GAME_END_...
    int32_t AutoSaved;  // 1 once --save-games has saved the finished game
};

// A new game, its cursor on the square.
constexpr MatchGame NewGame(SquareIndex cursor) {
    MatchGame game = {StartingPosition(), NoMoveInFlight(), SIDE_FIRST, 0, cursor, -1,
                      PROMOTION_FIRST, MATCH_TURN, 0, {-1, -1, MOVE_QUIET}, 0, 0, 0, 0, 0, 0,
                      PLAYER_CAMERA_START, MOVE_QUIET, 0, 0, {}, {}, {}, {0, -1, -1}, {}, GAME_END_NONE, 0};
    for (int32_t i = 0; i < BOARD_CELLS; ++i) game.Log.Start[i] = START_POSITION[i];
    return game;
}

extern MatchRun ProgramRun;
extern MatchGame CurrentGame;

// Camera 0 is the player's of the game, cameras 1 to 3 the run's.
Camera& MatchCamera(int32_t index);

// ---- Sound slots the match plays -------------------------------------------------

constexpr SoundSlot SOUND_LEAVE = 1;    // the cancel sound the title loaded
constexpr SoundSlot SOUND_SLIDE = 3;    // a sliding piece or castling rook, placed in 3D
constexpr SoundSlot SOUND_CAPTURE = 4;  // a shrinking captured piece, placed in 3D
constexpr SoundSlot SOUND_CHECK = 5;

// ---- Turn flow (match_flow.cpp, match_buttons.cpp, match_reset.cpp) -------------

// The player's side and the computer's, from the settings.
int32_t PlayerSide();
int32_t ComputerSide();
bool IsPlayerTurn();
// One pass of the state machine, run after each view's board and pieces.
void RunMatchPass(int32_t view);
// The move clock ran out: a random move for the player, when there is one.
void MakeClockMove();
bool DetectKingCapture(const int32_t* board);
void ToggleMoveAnimation();
// The begun move goes into its animation, which starts in the phase of its kind.
void StartMoving();
void ResetMatch();
// The buttons and the click of one frame, read after PollInput; a click acts through the
// views the frame was drawn with.
void HandleMatchButtons(ViewRange views);
// The buttons the frame's click presses; a click on the board first moves the cursor to the
// square, one on a promotion piece first makes it the choice.
ButtonMask MatchClickButtons(ViewRange views);

// ---- The move log (game_log.cpp) ---------------------------------------------------

// The settings the game begins with, kept for its PGN.
void RecordGameStart();
// The move just begun from the position before (Current before its helper ran), by the side
// to move; byMoveClock for the clock's random move.
void RecordBegunMove(const int32_t* before, bool byMoveClock);
// The begun move is over (its promotion and check known): it goes into the log.
void LogFinishedMove();

// ---- Take-back and hint (take_back.cpp, hint.cpp) -------------------------------

// The game as it stands before the player's move, its cursor still to be set.
TakeBackPoint PointBeforePlayerMove();
// The player's move has begun from the point: it is kept, its cursor on the move's origin.
void KeepTakeBackPoint(TakeBackPoint point);
// Back to the latest point: the player's last move and the computer's reply are undone.
void TakeBackMove();
// The first call puts the cursor on the piece the computer's search would move for the
// player, the second selects it and puts the cursor on its destination.
void ShowHint();
// Chooses the player's move by the computer's search at level 5 on the mirrored position,
// from the player's marked moves; false when there is none.
bool ChooseHintMove(const Position& position, ChosenMove* move);

// ---- Saving the game (game_save.cpp) -------------------------------------------

// The game so far as PGN under Games/ in the working folder, with the line that says so.
void SaveCurrentGame();
// With --save-games, a finished game is saved once, when its last move is over or, at the
// latest, when the player leaves it.
void KeepFinishedGame(bool leaving);
// The game has ended so: the winner and the PGN's termination.
void EndGame(int32_t winner, int32_t ending);
// The save's line, for its two seconds.
void DrawSaveNotice();

// ---- Cursor (cursor.cpp) ----------------------------------------------------------

void MoveCursor(ButtonMask directions);

// ---- Clocks (clocks.cpp) ----------------------------------------------------------

void TickGameClock();
// Draws the move clock's hand; true when the time for the move is up.
bool TickMoveClock();
// The hand's angle on the screen (radians) after elapsed of limit milliseconds.
float MoveClockHandAngle(int32_t elapsed, int32_t limit);

// ---- Move animation and promotion display (animation.cpp, promotion_choice.cpp) ---

// What one call of the animation draws: a shrinking captured piece, a sliding rook, and the
// moving piece, each as a mesh slot with its texture, scale and world position.
struct AnimatedPiece {
    bool Shown;
    MeshSlot Mesh;
    TextureSlot Skin;
    float Scale;
    Vector3 At;
};
struct AnimationFrame {
    AnimatedPiece Captured;
    AnimatedPiece Rook;
    AnimatedPiece Moving;
    bool Landed;
};
// Advances the begun move by the timer (phases, sounds, the rook's landing and the move's
// landing on current) and says what to draw in this call.
AnimationFrame AdvanceMoveAnimation(int32_t* current);
// Draws one call's pieces; returns true when the move has landed in it.
bool AnimateMove(int32_t* current, int32_t pieceStyle);

constexpr int32_t PROMOTION_CHOICES = PROMOTION_LAST - PROMOTION_FIRST + 1;
struct PromotionPiece {
    MeshSlot Mesh;
    float Angle;  // about the y axis
    Vector3 At;
};
// The four pieces of the choice at the timer reading now.
void PlacePromotionPieces(int32_t choice, uint32_t now, PromotionPiece pieces[PROMOTION_CHOICES]);
// The piece of the row under the back-buffer point in the view that shows it, EMPTY for none.
PieceCode PromotionChoiceAt(ViewRange views, int32_t choice, int32_t x, int32_t y);
// Draws the row of choices and writes the chosen piece onto the move's destination.
void ShowPromotionChoice(int32_t choice, int32_t pieceStyle, int32_t* current);

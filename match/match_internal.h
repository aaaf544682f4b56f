// The match's own variables and the steps its frame is made of. The variables live for the
// whole run; ResetMatch prepares them for the next game.
#pragma once
#include <cstdint>

#include "frontend/frontend.h"
#include "platform/platform.h"
#include "rules/rules.h"

// ---- States and constants ------------------------------------------------------

enum : int32_t {
    MATCH_TURN = 0,
    MATCH_MOVING = 1,
    MATCH_PROMOTION = PROMOTION_CHOOSE,  // 2
    MATCH_AFTER_MOVE = PROMOTION_NONE,   // 5
    MATCH_OVER = 10,
};
constexpr int32_t THINK_DELAY = 10;
constexpr int32_t PROMOTION_FIRST = PIECE_KNIGHT;
constexpr int32_t PROMOTION_LAST = PIECE_QUEEN;
constexpr int32_t CAMERA_COUNT = 4;
constexpr int32_t VIEW_COUNT = 5;  // view 0 alone, or views 1 to 4

struct Camera {
    Vector3 Eye;
    Vector3 At;
    Vector3 Up;
};
// Camera 0 at program start and after ResetMatch.
constexpr Camera PLAYER_CAMERA_START = {{0.0f, 7.0f, -6.5f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};

// ---- The match's variables (match_state.cpp) -----------------------------------

extern BoardSet MatchBoards;
extern PositionFlags MatchFlags;
extern int32_t SideToMove;
extern int32_t Winner;
// CursorSquare and SelectedSquare, in this order: also the computer's move pair
// (destination first, origin second).
extern SquareIndex CursorPair[2];
inline SquareIndex& CursorSquare = CursorPair[0];
inline SquareIndex& SelectedSquare = CursorPair[1];  // -1 for none; the piece choice in MATCH_PROMOTION
extern int32_t MatchState;
extern int32_t ThinkCounter;
extern int32_t SearchOutcome;
extern int32_t MoveClockRunning;
extern int32_t BoardStyle;
extern int32_t PieceStyle;
extern Camera Cameras[CAMERA_COUNT];
extern Matrix MatchProjection;
// Whether the computer's search of this turn found a move; without one the turn passes back.
extern int32_t ComputerMoveFound;
// The start of the current animation phase, taken at the first call for a move.
extern int32_t AnimationStarted;
extern uint32_t AnimationStart;
// The game clock's last one-second step; taken at its first tick in the run.
extern int32_t GameClockStarted;
extern uint32_t GameClockLastTick;
extern uint32_t MoveClockStart;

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
void ResetMatch();
// The buttons of one frame, read after PollInput.
void HandleMatchButtons();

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
// Draws the row of choices and writes the chosen piece onto the move's destination.
void ShowPromotionChoice(int32_t choice, int32_t pieceStyle, int32_t* current);

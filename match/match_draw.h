// The match's drawing steps, called by the frame in its order. Each draws into the current
// view or, for the overlays, the full window; none changes the game.
#pragma once
#include <cstdint>

#include "match/match_internal.h"

// ---- Texture and mesh slots the match draws from --------------------------------

enum : TextureSlot {
    TEXTURE_FONT = 0,
    TEXTURE_CLOCK_DIGITS = 1,
    TEXTURE_FRAME = 3,
    TEXTURE_FACE = 4,
    TEXTURE_DIAL = 5,
    TEXTURE_HAND = 6,
    TEXTURE_MINI_BOARD = 7,
    TEXTURE_MINI_PIECES = 8,
    TEXTURE_BOARD_ODD = 9,    // squares whose row plus column is odd
    TEXTURE_BOARD_EVEN = 10,
    TEXTURE_PLAYER_PIECES = 11,
    TEXTURE_COMPUTER_PIECES = 12,
    TEXTURE_JUDGMENT = 13,
    TEXTURE_RED = 14,         // cursor mesh, nothing selected
    TEXTURE_BLUE = 15,        // cursor mesh, a piece selected
    TEXTURE_YELLOW = 16,      // cursor square
    TEXTURE_GREEN = 17,       // selected square and marked destinations
    TEXTURE_RULE = 18,        // promotion panel
};
enum : MeshSlot { MESH_CURSOR = 0 };  // pieces use the slot of their kind, 1 to 6

// ---- 3D board view (board_view.cpp, cameras.cpp, board_styles.cpp) --------------

struct ViewPlace {
    Viewport Area;
    int32_t CameraIndex;
};
// View 0 alone over the left 600 pixels, or views 1 to 4 as its quarters.
extern const ViewPlace ViewLayout[VIEW_COUNT];
constexpr Viewport WHOLE_WINDOW_OVERLAY = {0, 0, 800, 600, 0.0f, 0.1f};

// Viewport of the view and its camera's matrices. A camera that cannot be looked through
// (eye on its target, or up along the line of sight) gets a view that shows nothing, so the
// view stays black for as long as the camera stands there; the result is false then.
bool SetUpMatchView(int32_t view);
// False when the camera's look-at matrix would not be finite.
bool IsCameraUsable(const Camera& camera);
void DrawBoardSquares(int32_t boardStyle);
void DrawPieces(const int32_t* board, int32_t pieceStyle);
// Every material of the slot's mesh with the caller's texture and world transform.
void DrawMeshSlot(MeshSlot slot);
// World transform := translation to the centre of the square at the height y.
void PlaceOnSquare(SquareIndex square, float y);
// Cameras 1 to 3 at random, at the start of every computer turn.
void PlaceRandomCameras();
void ThrowPlayerCamera();    // HELP2 held: camera 0 gets a random eye
void RestorePlayerCamera();  // HELP5 held: camera 0's eye back to (0, 7, -6.5)
void RerollBoardStyle();
void RerollPieceStyle();

// ---- Cursor and marks (cursor_draw.cpp) -----------------------------------------

void DrawCursorSquare(SquareIndex square);  // yellow
void DrawMarkSquare(SquareIndex square);    // green
void DrawCursorMesh(SquareIndex square);    // in the caller's texture
void DrawMoveMarks();

// ---- Side panel, 2D board, texts and judgment -----------------------------------

void DrawSidePanel(int32_t outcome);
void DrawMiniBoard(const int32_t* board);
void DrawMatchTexts();
void DrawJudgment(int32_t playerSide, int32_t winner);

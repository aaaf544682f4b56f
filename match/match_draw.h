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

// The board in the world: one square cell of Cell units per square in the plane y = PlaneY,
// the square of row r and column c centred at x = (c - Middle) cells, z = (r - Middle) cells.
struct BoardLayout {
    float PlaneY;
    float Cell;
    float Middle;
};
constexpr BoardLayout BOARD_LAYOUT = {0.0f, 1.0f, 4.5f};
// The centre of the square's cell, at height y.
Vector3 SquareCentre(SquareIndex square, float y);
// The square whose cell holds the board point (x, z); -1 off the board.
SquareIndex SquareAtBoardPoint(float x, float z);

// The view and projection matrices the view is drawn with; false for a camera that shows
// nothing (the view matrix then moves the world out of sight).
bool GetMatchViewMatrices(int32_t view, Matrix* look, Matrix* projection);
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

// ---- Picking: back-buffer points through the views (picking.cpp) ------------------

// The points Origin + t Direction for t from 0 (on the near plane) to 1 (on the far plane).
struct PickRay {
    Vector3 Origin;
    Vector3 Direction;
};
enum : int32_t { AXIS_X = 0, AXIS_Y = 1, AXIS_Z = 2 };
// The view of the frame whose area holds the point, -1 for none.
int32_t ViewAtPoint(ViewRange views, int32_t x, int32_t y);
// The ray through the centre of the point's pixel in the view, carried back through the
// matrices the view is drawn with; false outside the view and for a view drawn black.
bool ViewRayAt(int32_t view, int32_t x, int32_t y, PickRay* ray);
// Where the ray meets the plane on which the axis has the value, between the near and the far
// plane; false when it does not.
bool RayMeetsPlane(const PickRay& ray, int32_t axis, float value, Vector3* point);
// The square whose board cell lies under the point in the view that shows it; -1 for none.
SquareIndex PickBoardSquare(ViewRange views, int32_t x, int32_t y);

// ---- Cursor and marks (cursor_draw.cpp) -----------------------------------------

void DrawCursorSquare(SquareIndex square);  // yellow
void DrawMarkSquare(SquareIndex square);    // green
void DrawCursorMesh(SquareIndex square);    // in the caller's texture
void DrawMoveMarks(const int32_t* marks);  // a mark board such as MarkBoard
// A thin frame of the colour just inside the square's edges.
void DrawSquareOutline(SquareIndex square, const ColorValue& color);

// ---- Side panel, 2D board, texts and judgment -----------------------------------

void DrawSidePanel(int32_t outcome);
void DrawMiniBoard(const int32_t* board);
// The square whose cell of the 2D board holds the back-buffer point; -1 for none.
SquareIndex MiniBoardSquareAt(int32_t x, int32_t y);
// A frame of the ARGB colour just inside the square's cell of the 2D board; between
// BeginPanelDrawing and EndPanelDrawing.
void DrawMiniBoardOutline(SquareIndex square, uint32_t color);
void DrawMatchTexts();
void DrawJudgment(int32_t playerSide, int32_t winner);
// Whether the back-buffer point lies on the judgment's plate.
bool IsOnJudgment(int32_t x, int32_t y);

// The move clock's hand turned by angle radians (the sprite of clocks.cpp).
void DrawMoveClockHand(float angle);

// ---- The move list and the last move (move_list_panel.cpp), while F2 or Tab has them on ----

bool MoveListShown();
// The last move's two squares outlined in the current view.
void DrawLastMoveSquares();
// The panel of the game's moves over the top of the 3D view, and the last move's squares
// outlined on the 2D board.
void DrawMoveListOverlay();

// ---- Loading (warm_up.cpp) ------------------------------------------------------

// Draws each kind of match frame once where no one sees it, so that the driver's shader
// variants are built while the match loads; nothing of the game changes.
void WarmUpMatchFrames();

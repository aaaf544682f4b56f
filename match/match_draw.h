// The match's drawing steps, called by the frame in its order. Each draws into the current
// view or, for the overlays, the full window; none changes the game.
#pragma once
#include <cstdint>

#include "match/match_internal.h"

// ---- 3D board view (board_view.cpp) ---------------------------------------------

// Viewport of the view (0 alone, 1 to 4 in the four-view layout) and its camera's matrices.
void SetUpMatchView(int32_t view);
void DrawBoardSquares(int32_t boardStyle);
void DrawPieces(const int32_t* board, int32_t pieceStyle);
// Every material of the slot's mesh with the caller's texture and world transform.
void DrawMeshSlot(MeshSlot slot);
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

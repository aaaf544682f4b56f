// The shapes of the cursor and the six chess pieces. Every piece stands on y = -0.45 (the board
// when the game draws it at height 0.45) and keeps within a radius of 0.4 of its axis.
#pragma once
#include "tools/assetgen/meshes_build.h"

constexpr float PIECE_BASE_Y = -0.45f;

MeshModel BuildCursor();
MeshModel BuildPawn();
MeshModel BuildKnight();
MeshModel BuildBishop();
MeshModel BuildRook();
MeshModel BuildQueen();
MeshModel BuildKing();

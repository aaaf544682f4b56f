// The generated Data folder the asset tests read, and the meshes they expect in it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

inline const std::string DATA = MARROWGATE_DATA_DIR;

struct MeshCase {
    const char* Path;
    const char* Model;  // what the slot draws
    int Slot;
    uint32_t Materials;
    int Rank;        // height order among the pieces, 0 for the cursor
    int AtTheStart;  // how many the board holds at the start, the cursor once
};

// Slot k draws PieceCode k; slots 2, 3 and 4 come from "rook.x", "knight.x" and "bishop.x".
inline const MeshCase MESH_CASES[] = {
    {"Xfile/corsor.x", "cursor", 0, 1, 0, 1}, {"Xfile/pawn.x", "pawn", 1, 1, 1, 16},
    {"Xfile/rook.x", "knight", 2, 2, 3, 4},   {"Xfile/knight.x", "bishop", 3, 1, 4, 4},
    {"XFile/bishop.x", "rook", 4, 1, 2, 4},   {"XFile/queen.x", "queen", 5, 1, 5, 2},
    {"XFile/king.x", "king", 6, 2, 6, 2},
};

// The software renderer's time goes on triangles: a piece stays under this many, and the
// start position (drawn up to four times a frame) under the second figure.
inline constexpr size_t PIECE_TRIANGLE_BUDGET = 1600;
inline constexpr size_t START_POSITION_TRIANGLE_BUDGET = 30000;

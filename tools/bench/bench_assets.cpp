// The heavy piece mesh: a body of revolution of 1,000 triangles in the text .x format.
#include <cmath>
#include <cstdio>

#include "platform/graphics/graphics.h"
#include "tools/bench/bench.h"

// Writes a lathe-shaped mesh to a file, then loads that one file into six mesh slots. Positions,
// triangle indices and texture coordinates come from the same ring-by-column grid, so all three
// loops must keep the same order and counts. The file has to be closed before the first load,
// because closing flushes the buffered text.
constexpr int32_t LATHE_SEGMENTS = 25;
constexpr int32_t LATHE_RINGS = 21;  // 2 x 25 x 20 = 1000 triangles

// A piece-like body of revolution, radius varying with height, in the text .x format.
static bool WriteLatheMesh(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    // One extra column repeats the seam position at the full turn, so texture u can reach 1 there
    // while column 0 keeps 0; this gives 26 x 21 = 546 vertices.
    int32_t columns = LATHE_SEGMENTS + 1;
    std::fprintf(file, "xof 0303txt 0032\nMesh Piece {\n %d;\n", columns * LATHE_RINGS);
    for (int32_t ring = 0; ring < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < columns; ++s) {
            float h = float(ring) / (LATHE_RINGS - 1), a = 6.2831853f * float(s) / LATHE_SEGMENTS;
            // The radius stays at or above 0.35 - 0.2 - 0.05 = 0.1, so no ring collapses to a
            // point.
            float r = 0.35f - 0.2f * h + 0.05f * std::sin(h * 12.0f);
            bool last = ring == LATHE_RINGS - 1 && s == columns - 1;
            std::fprintf(file, " %f;%f;%f;%s\n", r * std::cos(a), h * 0.9f - 0.45f, r * std::sin(a),
                         last ? ";" : ",");
        }
    int32_t faces = 2 * LATHE_SEGMENTS * (LATHE_RINGS - 1);
    std::fprintf(file, " %d;\n", faces);
    int32_t written = 0;
    for (int32_t ring = 0; ring + 1 < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < LATHE_SEGMENTS; ++s) {
            // Each grid cell becomes two triangles with the same winding: ring 0, segment 0 gives
            // 0,26,1 and 1,26,27.
            int32_t a = ring * columns + s, b = a + 1, c = a + columns, d = c + 1;
            ++written;
            // A cell's first triangle is never the last face, so its comma is fixed.
            std::fprintf(file, " 3;%d,%d,%d;,\n", a, c, b);
            ++written;
            std::fprintf(file, " 3;%d,%d,%d;%s\n", b, c, d, written == faces ? ";" : ",");
        }
    std::fprintf(file, " MeshMaterialList { 1; %d;", faces);
    for (int32_t i = 0; i < faces; ++i) std::fprintf(file, " 0%s", i + 1 == faces ? ";;" : ",");
    std::fprintf(file, "\n  Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n }\n");
    std::fprintf(file, " MeshTextureCoords { %d;\n", columns * LATHE_RINGS);
    for (int32_t ring = 0; ring < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < columns; ++s) {
            bool last = ring == LATHE_RINGS - 1 && s == columns - 1;
            std::fprintf(file, " %f;%f;%s\n", float(s) / LATHE_SEGMENTS, float(ring) / (LATHE_RINGS - 1),
                         last ? ";" : ",");
        }
    std::fprintf(file, " }\n}\n");
    return std::fclose(file) == 0;
}

bool LoadHeavyPieces(const std::string& folder) {
    std::string mesh = folder + "/piece.x";
    bool ok = WriteLatheMesh(mesh);
    // The load stands left of && so that every slot is attempted even after an earlier failure.
    for (MeshSlot slot = 1; slot <= 6; ++slot) ok = LoadMesh(mesh.c_str(), slot) && ok;
    return ok;
}

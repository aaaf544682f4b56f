#include <cmath>
#include <cstdio>

#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "tools/render-bench/bench.h"

constexpr int32_t LATHE_SEGMENTS = 25;
// 21 rings bound 20 bands, and each band has 25 four-sided patches of two triangles.
constexpr int32_t LATHE_RINGS = 21;  // 2 x 25 x 20 = 1000 triangles

static Image Checker(int32_t width, int32_t height, uint8_t shade) {
    Image image;
    image.Width = width, image.Height = height;
    image.Pixels.resize(size_t(width) * height * 4);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // Four bytes a pixel, row by row: at width 64, pixel (3, 2) starts at (2 * 64 + 3) * 4
            // = 524. The cast to size_t makes the product wide before it can overflow 32 bits.
            uint8_t* p = image.Pixels.data() + (size_t(y) * width + x) * 4;
            // Squares of 8 by 8 pixels: (0, 0) gives 0 and is dark, (8, 0) gives 1 and is light,
            // (8, 8) gives 2 and is dark again.
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = dark ? 0 : shade, p[1] = uint8_t(shade / 2), p[2] = uint8_t(255 - shade), p[3] = 255;
        }
    return image;
}

// A piece-like body of revolution, radius varying with height, in the text .x format.
static bool WriteLatheMesh(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    // One column more than there are segments: the last repeats the first one's position after a
    // full turn but has texture coordinate 1 instead of 0, so the picture closes at the seam. That
    // makes 26 * 21 = 546 vertices.
    int32_t columns = LATHE_SEGMENTS + 1;
    std::fprintf(file, "xof 0303txt 0032\nMesh Piece {\n %d;\n", columns * LATHE_RINGS);
    for (int32_t ring = 0; ring < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < columns; ++s) {
            float h = float(ring) / (LATHE_RINGS - 1), a = 6.2831853f * float(s) / LATHE_SEGMENTS;
            // The taper runs from 0.35 at the foot to 0.15 at the top and the wave adds or takes
            // at most 0.05, so the radius stays positive.
            float r = 0.35f - 0.2f * h + 0.05f * std::sin(h * 12.0f);
            // In the text format a comma separates list entries and a semicolon ends the list, so
            // the last entry needs its own ending.
            bool last = ring == LATHE_RINGS - 1 && s == columns - 1;
            std::fprintf(file, " %f;%f;%f;%s\n", r * std::cos(a), h * 0.9f - 0.45f, r * std::sin(a),
                         last ? ";" : ",");
        }
    int32_t faces = 2 * LATHE_SEGMENTS * (LATHE_RINGS - 1);
    std::fprintf(file, " %d;\n", faces);
    int32_t written = 0;
    for (int32_t ring = 0; ring + 1 < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < LATHE_SEGMENTS; ++s) {
            // The patch's corners: a and b on this ring, c and d above them on the next. For ring
            // 1 and s 2 they are 28, 29, 54 and 55, giving triangles 28, 54, 29 and 29, 54, 55.
            // The extra column keeps b on the same ring even at the last segment.
            int32_t a = ring * columns + s, b = a + 1, c = a + columns, d = c + 1;
            ++written;
            std::fprintf(file, " 3;%d,%d,%d;,\n", a, c, b);
            // Counted before printing, so the 1000th triangle is the one that equals faces and
            // closes the list.
            ++written;
            std::fprintf(file, " 3;%d,%d,%d;%s\n", b, c, d, written == faces ? ";" : ",");
        }
    std::fprintf(file, " MeshMaterialList { 1; %d;", faces);
    // One material index per face, all 0, because the list holds a single material.
    for (int32_t i = 0; i < faces; ++i) std::fprintf(file, " 0%s", i + 1 == faces ? ";;" : ",");
    std::fprintf(file, "\n  Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n }\n");
    std::fprintf(file, " MeshTextureCoords { %d;\n", columns * LATHE_RINGS);
    // Coordinates belong to vertices by position in the list, so this must run in the same ring
    // and column order as the vertex loop.
    for (int32_t ring = 0; ring < LATHE_RINGS; ++ring)
        for (int32_t s = 0; s < columns; ++s) {
            bool last = ring == LATHE_RINGS - 1 && s == columns - 1;
            std::fprintf(file, " %f;%f;%s\n", float(s) / LATHE_SEGMENTS, float(ring) / (LATHE_RINGS - 1),
                         last ? ";" : ",");
        }
    std::fprintf(file, " }\n}\n");
    // Closing writes out what is still buffered, so a failure at that point also reports the mesh
    // as not written.
    return std::fclose(file) == 0;
}

// The folder must exist and be writable; the pictures and piece.x are left in it.
bool LoadBenchAssets(const std::string& folder) {
    struct Picture {
        TextureSlot Slot;
        int32_t Width, Height;
    };
    // The match's textures at plausible sizes: font, digits, frame, face, dial, hand, 2D
    // board and pieces, board squares, piece skins, judgment and promotion panel.
    const Picture pictures[] = {{0, 256, 256}, {1, 256, 64}, {3, 800, 600}, {4, 256, 256},
                                {5, 140, 120}, {6, 11, 110}, {7, 185, 180}, {8, 128, 128},
                                {9, 64, 64},   {10, 64, 64}, {11, 256, 256}, {12, 256, 256},
                                {13, 256, 256}, {18, 512, 512}};
    bool ok = true;
    for (const Picture& p : pictures) {
        std::string path = folder + "/picture" + std::to_string(p.Slot) + ".png";
        // The call stands before "&& ok" so that it still runs after an earlier failure. The shade
        // differs by slot and fits a byte: slot 18 gives 40 + 198 = 238.
        ok = WriteImagePng(path.c_str(), Checker(p.Width, p.Height, uint8_t(40 + 11 * p.Slot))) && ok;
        ok = LoadTexture(path.c_str(), 255, 0, 0, p.Slot) && ok;
    }
    const int32_t solid[4][3] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}};
    // Numbers 14 to 17, which the picture table leaves free between 13 and 18.
    for (int32_t i = 0; i < 4; ++i) ok = CreateSolidTexture(0, solid[i][0], solid[i][1], solid[i][2], 14 + i) && ok;
    std::string mesh = folder + "/piece.x";
    ok = WriteLatheMesh(mesh) && ok;
    for (MeshSlot slot = 0; slot <= 6; ++slot) ok = LoadMesh(mesh.c_str(), slot) && ok;
    CreateUnitSquare();
    // CreateUnitSquare's outcome is read here, through the pointer it should have set.
    return ok && GetUnitSquare() != nullptr;
}

bool LoadGameAssets(const std::string& root) {
    struct Picture {
        TextureSlot Slot;
        const char* Path;
        int32_t Red, Green, Blue;
    };
    const Picture pictures[] = {
        {0, "Data/Image/font.png", 1, 0, 0},       {1, "Data/Image/timer.png", 0, 0, 0},
        {3, "Data/Image/window.jpg", 255, 0, 0},   {4, "Data/Image/face.jpg", 255, 0, 0},
        {5, "Data/Image/turntimer.png", 0, 0, 0},  {6, "Data/Image/sisin.bmp", 0, 0, 0},
        {7, "Data/Image/2dboard.png", 255, 0, 0},  {8, "Data/Image/2dpiece.png", 255, 0, 0},
        {9, "Data/Image/board1.png", 0, 0, 0},     {10, "Data/Image/board2.png", 0, 0, 0},
        {11, "Data/Image/piece1.png", 0, 0, 0},    {12, "Data/Image/piece2.png", 0, 0, 0},
        {13, "Data/Image/judgment.png", 255, 0, 0}, {18, "Data/Image/rule.png", 0, 0, 0},
    };
    // The position in this table is the mesh slot, so the order matters and the loop below needs
    // all seven entries.
    const char* const meshes[] = {"Data/Xfile/corsor.x", "Data/Xfile/pawn.x", "Data/Xfile/rook.x",
                                  "Data/Xfile/knight.x", "Data/XFile/bishop.x", "Data/XFile/queen.x",
                                  "Data/XFile/king.x"};
    bool ok = true;
    for (const Picture& p : pictures) {
        bool loaded = LoadTexture((root + "/" + p.Path).c_str(), p.Red, p.Green, p.Blue, p.Slot);
        // Names each file that fails, so one run lists everything that could not be loaded.
        if (!loaded) std::fprintf(stderr, "render-bench: cannot load %s\n", p.Path);
        ok = loaded && ok;
    }
    const int32_t solid[4][3] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}};
    for (int32_t i = 0; i < 4; ++i) ok = CreateSolidTexture(0, solid[i][0], solid[i][1], solid[i][2], 14 + i) && ok;
    for (MeshSlot slot = 0; slot <= 6; ++slot) {
        bool loaded = LoadMesh((root + "/" + meshes[slot]).c_str(), slot);
        if (!loaded) std::fprintf(stderr, "render-bench: cannot load %s\n", meshes[slot]);
        ok = loaded && ok;
    }
    CreateUnitSquare();
    return ok && GetUnitSquare() != nullptr;
}

// The player's aids in the 3D view: the lit cursor and mark squares, the cursor mesh and the
// translucent pieces on the selected piece's destinations.
#include <cstdlib>

#include "match/match_draw.h"

constexpr int32_t MARK_SPECIAL_ABOVE = 10;  // |mark / 10| above this: en passant, castle, promotion

static void DrawLitSquare(SquareIndex square, TextureSlot slot) {
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetTexture(0, GetTexture(slot));
    PlaceOnSquare(square, BOARD_LAYOUT.PlaneY);
    DrawUnitSquare(SQUARE_FILLED);
}

void DrawCursorSquare(SquareIndex square) { DrawLitSquare(square, TEXTURE_YELLOW); }

void DrawMarkSquare(SquareIndex square) { DrawLitSquare(square, TEXTURE_GREEN); }

void DrawCursorMesh(SquareIndex square) {
    PlaceOnSquare(square, 1.2f);
    DrawMeshSlot(MESH_CURSOR);
}

static void SetMarkBlend(bool special) {
    DeviceSetRenderState(RENDER_SRCBLEND, special ? BLEND_INVSRCALPHA : BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, special ? BLEND_SRCCOLOR : BLEND_DESTCOLOR);
}

// One cell of the mark board: a translucent piece of the kind that would stand there.
static void DrawMark(SquareIndex square, int32_t mark) {
    DeviceSetTexture(0, GetTexture(mark >= 10 ? TEXTURE_PLAYER_PIECES : TEXTURE_COMPUTER_PIECES));
    int32_t kind = std::abs(mark / 10);
    bool special = kind > MARK_SPECIAL_ABOVE;
    if (special) {
        kind %= 10;
        SetMarkBlend(true);
    }
    if (kind > 0) {
        PlaceOnSquare(square, 0.45f);
        DrawMeshSlot(kind);
        DrawMarkSquare(square);
    }
    if (special) SetMarkBlend(false);
}

void DrawMoveMarks(const int32_t* marks) {
    SetMarkBlend(false);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            SquareIndex square = MakeSquare(row, column);
            DrawMark(square, marks[square]);
        }
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 0);
}

// A frame of four strips just inside the square's edges, a little above the board so that the
// lit squares drawn later on the board's plane leave it showing. Lighting on with no lights
// shows the material's emissive colour, so no texture slot is needed for it.
void DrawSquareOutline(SquareIndex square, const ColorValue& color) {
    constexpr float WIDTH = 0.07f, LIFT = 0.004f;
    const float cell = BOARD_LAYOUT.Cell, edge = (cell - WIDTH) * 0.5f;
    const struct { float X, Z, Width, Depth; } STRIPS[4] = {
        {0.0f, -edge, cell, WIDTH}, {0.0f, edge, cell, WIDTH},
        {-edge, 0.0f, WIDTH, cell - 2.0f * WIDTH}, {edge, 0.0f, WIDTH, cell - 2.0f * WIDTH}};
    Material material = {};
    material.Emissive = color;
    material.Diffuse.A = color.A;
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetTexture(0, nullptr);
    DeviceSetMaterial(&material);
    DeviceSetRenderState(RENDER_LIGHTING, 1);
    const Vector3 centre = SquareCentre(square, BOARD_LAYOUT.PlaneY + LIFT);
    for (const auto& strip : STRIPS) {
        Matrix scale, move, world;
        MatrixScaling(&scale, strip.Width, 1.0f, strip.Depth);
        MatrixTranslation(&move, centre.X + strip.X, centre.Y, centre.Z + strip.Z);
        MatrixMultiply(&world, &scale, &move);
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        DrawUnitSquare(SQUARE_FILLED);
    }
    DeviceSetRenderState(RENDER_LIGHTING, 0);
}

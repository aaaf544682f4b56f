// The player's aids in the 3D view: the lit cursor and mark squares, the cursor mesh and the
// translucent pieces on the selected piece's destinations.
#include <cstdlib>

#include "match/match_draw.h"

constexpr int32_t MARK_SPECIAL_ABOVE = 10;  // |mark / 10| above this: en passant, castle, promotion

static void DrawLitSquare(SquareIndex square, TextureSlot slot) {
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetTexture(0, GetTexture(slot));
    PlaceOnSquare(square, 0.0f);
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

void DrawMoveMarks() {
    SetMarkBlend(false);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            SquareIndex square = MakeSquare(row, column);
            DrawMark(square, MarkBoard[square]);
        }
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 0);
}

/*
 * Draws a fixed imitation of a match frame straight through the graphics layer, without running
 * the match. DrawBenchFrame sets the lasting render states on its first call, then clears, draws
 * the board and pieces once per view, and lays the side panel over the result. The helpers hand
 * state to each other through the device: a texture, transform or vertex format stays in force
 * until another is set, so their order matters. Textures and meshes are fetched by slot number and
 * have to be loaded beforehand.
 */
#include <cstdint>

#include "platform/graphics/graphics.h"
#include "tools/render-bench/bench.h"

struct BenchCamera {
    Vector3 Eye, At, Up;
};

// The player's camera and three of the kind the match places at random.
static const BenchCamera kCameras[4] = {
    {{0, 7, -6.5f}, {0, 1, 0}, {0, 1, 0}},
    {{-4, 5, 3}, {-1, 1, 0}, {0, 1, 0}},
    {{4, 2, -5}, {1, 2, -2}, {-1, 1, 0}},
    {{-2, 6, -4}, {0, 1, 1}, {0, 1, -1}},
};

// Viewport of each view: the single view, then the four quarters.
static const Viewport kViews[5] = {
    {0, 0, 600, 600, 0, 1}, {0, 0, 300, 300, 0, 1}, {300, 0, 300, 300, 0, 1},
    {0, 300, 300, 300, 0, 1}, {300, 300, 300, 300, 0, 1},
};

// The start position's piece kinds by row (1 to 8) and column.
static const int8_t kBackRow[8] = {4, 2, 3, 5, 6, 3, 2, 4};

// View 0 is the full view and shares camera 0 with quarter view 1; views 2 to 4 take cameras 1 to
// 3. The viewport limits later drawing to this view's part of the window.
static void SetUpView(int32_t view, const Matrix& projection) {
    Matrix look;
    const BenchCamera& camera = kCameras[view == 0 ? 0 : view - 1];
    DeviceSetViewport(&kViews[view]);
    MatrixLookAtLH(&look, &camera.Eye, &camera.At, &camera.Up);
    DeviceSetTransform(TRANSFORM_VIEW, &look);
    DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
}

// Draws one subset per material. The texture and world transform are the caller's to set, since
// this changes neither.
static void DrawMeshSlot(MeshSlot slot) {
    MeshEntry entry = GetMeshEntry(slot);
    for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
        DeviceSetMaterial(&entry.Materials[i].Properties);
        MeshDrawSubset(entry.Mesh, i);
    }
}

static void DrawSquareAt(int32_t row, int32_t column, TextureSlot slot) {
    Matrix world;
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetTexture(0, GetTexture(slot));
    // Rows and columns 1 to 8 become -3.5 to 3.5, which centres the board on the origin.
    MatrixTranslation(&world, float(column) - 4.5f, 0, float(row) - 4.5f);
    DeviceSetTransform(TRANSFORM_WORLD, &world);
    DrawUnitSquare(SQUARE_FILLED);
}

static void DrawBoardAndPieces() {
    // Two passes keep squares with the same texture together: odd sums of row and column with slot
    // 9, then even sums with slot 10.
    for (int32_t parity = 1; parity >= 0; --parity)
        for (int32_t row = 8; row >= 1; --row)
            for (int32_t column = 1; column <= 8; ++column)
                if ((row + column) % 2 == parity) DrawSquareAt(row, column, parity ? 9 : 10);
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            // Rows 1 and 8 take the back row, rows 2 and 7 take kind 1, and the rows between give
            // 0 and are skipped. The kind is also the mesh slot.
            int32_t kind = row == 1 || row == 8 ? kBackRow[column - 1] : (row == 2 || row == 7 ? 1 : 0);
            if (!kind) continue;
            Matrix world;
            DeviceSetTexture(0, GetTexture(row <= 2 ? 11 : 12));
            // The lathe mesh that LoadHeavyPieces writes reaches from -0.45 to 0.45 in height, so
            // this lift puts its foot at board level.
            MatrixTranslation(&world, float(column) - 4.5f, 0.45f, float(row) - 4.5f);
            DeviceSetTransform(TRANSFORM_WORLD, &world);
            DrawMeshSlot(kind);
        }
}

static void DrawCursor() {
    Matrix world;
    DrawSquareAt(2, 2, 17);
    DeviceSetTexture(0, GetTexture(15));
    // Column 2 and row 3, raised to 1.2: the mesh hangs over the square that is drawn last in this
    // function.
    MatrixTranslation(&world, 2 - 4.5f, 1.2f, 3 - 4.5f);
    DeviceSetTransform(TRANSFORM_WORLD, &world);
    DrawMeshSlot(0);
    DrawSquareAt(3, 2, 16);
}

static void DrawOverlays() {
    // The viewport spans the whole window again after the last view, and its depth range of 0 to
    // 0.1 puts the panel at the near end of the depth buffer.
    static const Viewport whole = {0, 0, 800, 600, 0.0f, 0.1f};
    DeviceSetViewport(&whole);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
    DeviceSetFVF(FVF_SCREEN_TEX);
    DeviceSetTexture(0, GetTexture(3));
    DrawScreenQuad({600, 0, 800, 600});
    DeviceSetTexture(0, GetTexture(5));
    DrawScreenQuad({630, 220, 770, 340});
    DeviceSetTexture(0, GetTexture(4));
    DrawScreenQuad({620, 20, 780, 180}, {0, 0, 0.5f, 0.5f});
    DeviceSetTexture(0, GetTexture(1));
    // Eight cells, each 23 pixels wide and showing a tenth of the texture's width. Cell 3 covers x
    // 679 to 702 and u 0.3 to 0.4.
    for (int32_t cell = 0; cell < 8; ++cell)
        DrawScreenQuad({610.0f + 23 * cell, 190, 633.0f + 23 * cell, 215},
                       {0.1f * cell, 0, 0.1f * cell + 0.1f, 0.5f});
    DeviceSetTexture(0, GetTexture(7));
    DrawScreenQuad({610, 405, 795, 585});
    DeviceSetTexture(0, GetTexture(8));
    // A small board with row 1 at the bottom: its top edge is at y 554, and row 8 ends up at 407.
    // The row test leaves 32 quads, one for each piece of the start position.
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column)
            if (row <= 2 || row >= 7)
                DrawScreenQuad({598.0f + 22 * column, 554.0f - 21 * (row - 1), 618.0f + 22 * column,
                                574.0f - 21 * (row - 1)},
                               {0.5f, 0.25f, 0.75f, 0.5f});
    DrawBitmapText("CURSOR", 610, 345, 20, 20);
    DrawBitmapText("KNIGHT", 620, 365, 30, 30);
    const Vector2 scaling{0.5f, 1.0f}, centre{5.5f, 55.0f}, move{695, 230};
    SpriteBegin();
    SpriteDraw(GetTexture(6), nullptr, &scaling, &centre, -1.0f, &move, 0xFFFFFFFFu);
    SpriteEnd();
}

void DrawBenchFrame(bool fourViews, bool present) {
    static Matrix projection;
    static bool ready = false;
    if (!ready) {
        // The aspect ratio of 1 fits both the 600 x 600 view and the 300 x 300 quarters, so one
        // projection serves them all.
        MatrixPerspectiveFovLH(&projection, 1.0821041f, 1.0f, 0.1f, 15.0f);
        DeviceSetRenderState(RENDER_LIGHTING, 0);
        DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
        DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
        DeviceSetSamplerState(0, SAMPLER_MINFILTER, FILTER_NONE);
        DeviceSetSamplerState(0, SAMPLER_MAGFILTER, FILTER_NONE);
        DeviceSetSamplerState(0, SAMPLER_MIPFILTER, FILTER_NONE);
        ready = true;
    }
    DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
    // Runs over views 1 to 4 for the quarters, or over view 0 alone.
    for (int32_t view = fourViews ? 1 : 0; view <= (fourViews ? 4 : 0); ++view) {
        SetUpView(view, projection);
        DrawBoardAndPieces();
        if (!fourViews) DrawCursor();
    }
    DrawOverlays();
    DeviceEndScene();
    // With present false the frame is drawn but not shown. A failed present resets the device with
    // its current parameters.
    if (present && !DevicePresent()) DeviceReset(GetPresentParameters());
}

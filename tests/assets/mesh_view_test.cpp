// The generated meshes through the game's renderer: they load into their slots with one subset
// per material, and from the player's camera they read apart and stay inside the view.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/assets/asset_files.h"
#include "tests/support/message_recorder.h"

namespace {

constexpr int VIEW_SIZE = 600;  // the single 3D view of the match
constexpr float FIELD_OF_VIEW = 1.0821041f;

// The match's 3D pass on the game's own device: its render state, projection and player camera.
class MatchView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RecordMessages();
        SDL_Init(SDL_INIT_VIDEO);
        Window = SDL_CreateWindow("asset test", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        Started = Window && StartGraphics(Window, 800, 600);
    }
    static void TearDownTestSuite() {
        if (Started) StopGraphics();
        if (Window) SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        StopRecordingMessages();
    }
    void SetUp() override {
        ASSERT_TRUE(Started);
        for (const MeshCase& c : MESH_CASES) ASSERT_TRUE(LoadMesh((DATA + "/" + c.Path).c_str(), c.Slot)) << c.Path;
        CreateSolidTexture(0, 255, 255, 255, 13);  // white, for silhouettes
        CreateSolidTexture(0, 255, 0, 0, 14);
        if (!LoadTexture((DATA + "/Image/piece1.png").c_str(), 0, 0, 0, 11)) CreateSolidTexture(0, 230, 220, 190, 11);
        if (!LoadTexture((DATA + "/Image/piece2.png").c_str(), 0, 0, 0, 12)) CreateSolidTexture(0, 120, 40, 40, 12);
        if (!LoadTexture((DATA + "/Image/board1.png").c_str(), 0, 0, 0, 9)) CreateSolidTexture(0, 70, 60, 50, 9);
        if (!LoadTexture((DATA + "/Image/board2.png").c_str(), 0, 0, 0, 10)) CreateSolidTexture(0, 150, 140, 120, 10);
        CreateUnitSquare();
    }
    // Clears the view and sets the match's state for the camera at eye looking at at.
    void BeginView(Vector3 eye, Vector3 at) {
        DeviceSetRenderState(RENDER_LIGHTING, 0);
        DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
        DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
        DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
        DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
        DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
        DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
        for (SamplerStateType type : {SAMPLER_MAGFILTER, SAMPLER_MINFILTER, SAMPLER_MIPFILTER})
            DeviceSetSamplerState(0, type, FILTER_NONE);
        Viewport whole = {0, 0, 800, 600, 0.0f, 1.0f}, view = {0, 0, VIEW_SIZE, VIEW_SIZE, 0.0f, 1.0f};
        DeviceSetViewport(&whole);
        DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        DeviceSetViewport(&view);
        DeviceBeginScene();
        Vector3 up = {0.0f, 1.0f, 0.0f};
        Matrix viewMatrix, projection;
        MatrixLookAtLH(&viewMatrix, &eye, &at, &up);
        MatrixPerspectiveFovLH(&projection, FIELD_OF_VIEW, 1.0f, 0.1f, 15.0f);
        DeviceSetTransform(TRANSFORM_VIEW, &viewMatrix);
        DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
    }
    void BeginPlayerView() { BeginView({0.0f, 7.0f, -6.5f}, {0.0f, 1.0f, 0.0f}); }
    // Draws a mesh slot, every material's subset in turn, turned by angle then moved.
    void DrawSlot(int slot, TextureSlot texture, float x, float y, float z, float angle = 0.0f) {
        Matrix turn, move, world;
        MatrixRotationY(&turn, angle);
        MatrixTranslation(&move, x, y, z);
        MatrixMultiply(&world, &turn, &move);
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        DeviceSetTexture(0, GetTexture(texture));
        MeshEntry entry = GetMeshEntry(slot);
        for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
            DeviceSetMaterial(&entry.Materials[i].Properties);
            MeshDrawSubset(entry.Mesh, i);
        }
    }
    // The lit pixels of the 3D view after EndScene.
    std::vector<uint8_t> ViewMask() {
        DeviceEndScene();
        std::vector<uint8_t> frame(800 * 600 * 4), mask(VIEW_SIZE * VIEW_SIZE);
        EXPECT_TRUE(ReadBackFrame(frame.data(), frame.size()));
        for (int y = 0; y < VIEW_SIZE; ++y)
            for (int x = 0; x < VIEW_SIZE; ++x) {
                const uint8_t* p = &frame[(static_cast<size_t>(y) * 800 + x) * 4];
                mask[static_cast<size_t>(y) * VIEW_SIZE + x] = (p[0] | p[1] | p[2]) > 16;
            }
        return mask;
    }
    static bool TouchesEdge(const std::vector<uint8_t>& mask) {
        bool touches = false;
        for (int i = 0; i < VIEW_SIZE; ++i)
            touches = touches || mask[i] || mask[(VIEW_SIZE - 1) * VIEW_SIZE + i] || mask[i * VIEW_SIZE] ||
                      mask[i * VIEW_SIZE + VIEW_SIZE - 1];
        return touches;
    }
    static SDL_Window* Window;
    static bool Started;
};
SDL_Window* MatchView::Window = nullptr;
bool MatchView::Started = false;

// Square (r, c) is centred at x = c - 4.5, z = r - 4.5; pieces stand at y = 0.45.
float SquareX(int column) { return static_cast<float>(column) - 4.5f; }
float SquareZ(int row) { return static_cast<float>(row) - 4.5f; }

TEST_F(MatchView, MeshesLoadIntoTheirSlotsWithOneSubsetPerMaterial) {
    for (const MeshCase& c : MESH_CASES) {
        SCOPED_TRACE(c.Path);
        MeshEntry entry = GetMeshEntry(c.Slot);
        ASSERT_NE(entry.Mesh, nullptr);
        EXPECT_EQ(entry.MaterialCount, c.Materials);
        EXPECT_EQ(entry.Mesh->SubsetCount, c.Materials);
        for (uint32_t i = 0; i < entry.Mesh->SubsetCount; ++i) EXPECT_GT(entry.Mesh->Subsets[i].IndexCount, 0u);
        EXPECT_LE(entry.Mesh->TriangleCount, PIECE_TRIANGLE_BUDGET);
    }
}

TEST_F(MatchView, SilhouettesFromThePlayersCameraReadApart) {
    std::vector<std::vector<uint8_t>> alone(7);
    for (int slot = 1; slot <= 6; ++slot) {
        BeginPlayerView();
        DrawSlot(slot, 13, SquareX(4), 0.45f, SquareZ(3));
        alone[slot] = ViewMask();
        int top = VIEW_SIZE, bottom = -1;
        for (int i = 0; i < VIEW_SIZE * VIEW_SIZE; ++i)
            if (alone[slot][i]) {
                top = std::min(top, i / VIEW_SIZE);
                bottom = std::max(bottom, i / VIEW_SIZE);
            }
        EXPECT_GE(bottom - top, 25) << MESH_CASES[slot].Model;
    }
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < alone[a].size(); ++i) {
                both += alone[a][i] & alone[b][i];
                either += alone[a][i] | alone[b][i];
            }
            EXPECT_LT(static_cast<double>(both) / either, 0.9) << MESH_CASES[a].Model << " and " << MESH_CASES[b].Model;
        }
}

// The start position with the cursor over square 22, as the first match frame shows it; the
// picture is left next to the test (match_start_view.png) for a look.
TEST_F(MatchView, StartPositionAndCursorStayInsideTheView) {
    static const int BACK_ROW[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    auto drawPieces = [&](bool white) {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                int code = r == 1 ? BACK_ROW[c - 1] : r == 2 ? 1 : r == 7 ? -1 : r == 8 ? -BACK_ROW[c - 1] : 0;
                if (code != 0) DrawSlot(std::abs(code), white ? 13 : code > 0 ? 11 : 12, SquareX(c), 0.45f, SquareZ(r));
            }
        DrawSlot(0, white ? 13 : 14, SquareX(2), 1.2f, SquareZ(2));
    };
    BeginPlayerView();
    drawPieces(true);
    EXPECT_FALSE(TouchesEdge(ViewMask()));

    BeginPlayerView();
    DeviceSetFVF(FVF_WORLD_TEX);
    DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            Matrix at;
            MatrixTranslation(&at, SquareX(c), 0.0f, SquareZ(r));
            DeviceSetTransform(TRANSFORM_WORLD, &at);
            DeviceSetTexture(0, GetTexture((r + c) % 2 ? 9 : 10));
            DrawUnitSquare(SQUARE_FILLED);
        }
    drawPieces(false);
    DeviceEndScene();
    EXPECT_TRUE(WriteFramePng("match_start_view.png"));
}

// The promotion choice: knight, bishop, rook and queen turning at height 4 between the camera
// and the board must all be seen whole (promotion_view.png).
TEST_F(MatchView, PromotionChoiceFitsTheView) {
    for (bool white : {true, false}) {
        BeginPlayerView();
        for (int k = 2; k <= 5; ++k) {
            float lift = k == 3 ? 0.2f : 0.0f;
            DrawSlot(k, white ? 13 : 11, 1.4f * static_cast<float>(k - 2) - 2.0f, 4.0f + lift, -2.5f, 0.6f * static_cast<float>(k));
        }
        if (white) {
            EXPECT_FALSE(TouchesEdge(ViewMask()));
        } else {
            DeviceEndScene();
            EXPECT_TRUE(WriteFramePng("promotion_view.png"));
        }
    }
}

}  // namespace

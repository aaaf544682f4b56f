// The device: start-up failures, clear, present with its pacing, and reset.
#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "tests/support/render_fixture.h"
#include "tests/support/message_recorder.h"

// Checks the device at its edges: a start that fails, what survives a reset, how long presents
// take, and what a stop releases. The start-up test runs without a fixture and brings up SDL
// itself, because it needs to call StartGraphics before video is running. The other tests draw
// through the fixture in a fixed order: state, BeginFrame, draws, EndFrame, then ReadFrame, whose
// picture Pixel and CountOther examine. CountOther gives the number of pixels in a rectangle that
// differ from a colour, so 0 means the area is uniform.
TEST(GraphicsStart, FailuresShowTheirMessageAndReturnFalse) {
    RecordMessages();
    EXPECT_FALSE(StartGraphics(nullptr, 800, 600));  // the video system is not running
    // With video running, the second call gets past the first failure and reaches device creation,
    // which the null window makes fail.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    EXPECT_FALSE(StartGraphics(nullptr, 800, 600));  // no window
    SDL_Quit();
    StopRecordingMessages();
    ASSERT_EQ(RecordedMessages.size(), 2u);
    EXPECT_EQ(RecordedMessages[0].Caption, "Error");  // a box without caption gets the default one
    EXPECT_EQ(RecordedMessages[0].Text, "DirectGraphics初期化失敗");
    EXPECT_EQ(RecordedMessages[1].Caption, "Error");
    EXPECT_EQ(RecordedMessages[1].Text, "Direct3Dデバイス生成失敗");
    // With no device, lookups give null and creation reports false.
    EXPECT_EQ(GetTexture(0), nullptr);
    EXPECT_FALSE(CreateSolidTexture(0, 1, 2, 3, 0));
}

TEST_F(RenderTest, ClearCoversTheViewportAndStateSurvivesReset) {
    const PresentParameters* p = GetPresentParameters();
    EXPECT_EQ(p->BackBufferWidth, 800u);
    EXPECT_EQ(p->BackBufferHeight, 600u);
    EXPECT_EQ(p->BackBufferCount, 1u);
    EXPECT_EQ(p->PresentationInterval, 0u);
    ASSERT_TRUE(CreateSolidTexture(0, 40, 50, 60, 9));
    UseFrontEndState();
    BeginFrame();
    const Viewport corner{0, 0, 300, 300, 0, 1};
    DeviceSetViewport(&corner);
    // The colour is packed as alpha, red, green, blue, so 0xFFFF0000 reads back as Rgba{255, 0, 0,
    // 255}.
    DeviceClear(CLEAR_TARGET, 0xFFFF0000u, 1.0f, 0);
    EndFrame();
    ReadFrame("clear_viewport");
    EXPECT_EQ(CountOther(0, 0, 300, 300, Rgba{255, 0, 0, 255}), 0);
    EXPECT_EQ(CountOther(300, 0, 800, 600, Rgba{0, 0, 0, 255}), 0);
    EXPECT_TRUE(DevicePresent());

    // Slot 9 was filled and the front-end state set before this reset; neither is repeated, so the
    // quad below depends on both surviving.
    ASSERT_TRUE(DeviceReset(GetPresentParameters()));
    const Viewport whole{0, 0, 800, 600, 0, 1};
    DeviceSetViewport(&whole);
    BeginFrame();
    DeviceSetTexture(0, GetTexture(9));
    DrawScreenQuad(10, 10, 20, 20);
    EndFrame();
    ReadFrame("after_reset");
    EXPECT_EQ(CountOther(10, 10, 20, 20, Rgba{40, 50, 60, 255}), 0);
    // This point lay in the red corner of the previous frame, so black also shows that nothing of
    // that frame is left.
    EXPECT_EQ(Pixel(25, 25), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(DevicePresent());
}

TEST_F(RenderTest, PresentWaitsOutTheFrameWithoutASwapInterval) {
    SetFramePacing(true);
    EXPECT_TRUE(DevicePresent());
    auto start = std::chrono::steady_clock::now();
    // Ten frames at 1/60 s take about 167 ms; the bound of 150 leaves one frame of slack.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(DevicePresent());
    auto elapsed = std::chrono::steady_clock::now() - start;
    // At most one frame per 1/60 s, whether the driver or the layer does the waiting.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 150);
}

TEST_F(RenderTest, StopReleasesEverySlotAndASmallerWindowStillPresents) {
    ASSERT_TRUE(CreateSolidTexture(0, 1, 2, 3, 0));
    ASSERT_TRUE(CreateSolidTexture(0, 1, 2, 3, 18));
    CreateUnitSquare();
    ASSERT_NE(GetUnitSquare(), nullptr);
    StopGraphics();
    EXPECT_EQ(GetTexture(0), nullptr);
    EXPECT_EQ(GetTexture(18), nullptr);
    EXPECT_EQ(GetUnitSquare(), nullptr);
    EXPECT_EQ(GetMeshEntry(0).Mesh, nullptr);
    EXPECT_FALSE(DevicePresent());

    // The shell shrinks the window by its frame; the back buffer stays 800 by 600.
    SDL_SetWindowSize(Window, 780, 560);
    ASSERT_TRUE(StartGraphics(Window, 800, 600));
    SetFramePacing(false);
    ASSERT_TRUE(CreateSolidTexture(0, 200, 100, 0, 0));
    UseFrontEndState();
    BeginFrame();
    DeviceSetTexture(0, GetTexture(0));
    // The quad ends at (800, 600), outside the 780 by 560 window, so it reads back whole only if
    // the back buffer kept its own size.
    DrawScreenQuad(700, 500, 800, 600);
    EndFrame();
    ReadFrame("smaller_window");
    EXPECT_EQ(CountOther(700, 500, 800, 600, Rgba{200, 100, 0, 255}), 0);
    EXPECT_TRUE(DevicePresent());
}

TEST_F(RenderTest, ANewDeviceDrawsWorldSpaceWithItsIdentityViewAndProjection) {
    // The unit square turned from the x-z plane into x-y covers the middle half of the view,
    // also after a screen quad and after a reset.
    Matrix upright = {};
    // A point (x, y, z) becomes (x, z, y), so the corner (0.5, 0, 0.5) lands at (0.5, 0.5, 0).
    const float rows[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    std::copy(rows, rows + 16, upright.m);
    ASSERT_TRUE(CreateSolidTexture(0, 0, 255, 0, 17));
    CreateUnitSquare();
    for (bool reset : {false, true}) {
        if (reset) {
            ASSERT_TRUE(DeviceReset(GetPresentParameters()));
        }
        UseFrontEndState();
        BeginFrame();
        DeviceSetTexture(0, GetTexture(17));
        DrawScreenQuad(0, 0, 10, 10);
        DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
        DeviceSetFVF(FVF_WORLD_TEX);
        DeviceSetTransform(TRANSFORM_WORLD, &upright);
        DrawUnitSquare(SQUARE_FILLED);
        EndFrame();
        ReadFrame(reset ? "identity_after_reset" : "identity_transforms");
        // Clip coordinates from -0.5 to 0.5 map to x 200 to 600 and y 150 to 450; the check stays
        // two pixels inside those edges.
        EXPECT_EQ(CountOther(202, 152, 598, 448, Rgba{0, 255, 0, 255}), 0) << reset;
        EXPECT_EQ(Pixel(190, 300), (Rgba{0, 0, 0, 255})) << reset;
    }
}

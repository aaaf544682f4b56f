// World-space drawing: the match camera's matrices, the depth test and wireframe.
#include <cmath>

#include "tests/support/render_fixture.h"

namespace {

const Rgba kBlack{0, 0, 0, 255};

// A position in frame pixels, with y growing downwards; fractions are kept until At picks a pixel.
struct ScreenPoint {
    float X, Y;
};

// p * m for a row vector, with m[r * 4 + c] the element of row r and column c.
void RowTimes(const float in[4], const Matrix& m, float out[4]) {
    for (int c = 0; c < 4; ++c) {
        out[c] = 0;
        for (int r = 0; r < 4; ++r) out[c] += in[r] * m.m[r * 4 + c];
    }
}

// Gives each test the camera, the unit square and two solid textures, red in slot 14 and green in
// slot 17. Tests draw through DrawSquare and compare the frame with Project, which works out the
// same transform on the CPU.
class WorldTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The eye is 7 up and 6.5 back, looking along +z and down, so a larger z lies farther away
        // and higher in the picture.
        Vector3 eye{0, 7, -6.5f}, at{0, 1, 0}, up{0, 1, 0};
        MatrixLookAtLH(&View, &eye, &at, &up);
        // The aspect ratio of 1 goes with the square 600 by 600 viewport below; changing one
        // without the other would stretch the picture.
        MatrixPerspectiveFovLH(&Projection, 1.0821041f, 1.0f, 0.1f, 15.0f);
        DeviceSetRenderState(RENDER_LIGHTING, 0);
        DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
        DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
        DeviceSetSamplerState(0, SAMPLER_MINFILTER, FILTER_NONE);
        DeviceSetSamplerState(0, SAMPLER_MAGFILTER, FILTER_NONE);
        const Viewport view{0, 0, 600, 600, 0.0f, 1.0f};
        DeviceSetViewport(&view);
        DeviceSetTransform(TRANSFORM_VIEW, &View);
        DeviceSetTransform(TRANSFORM_PROJECTION, &Projection);
        CreateUnitSquare();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test draws without
        // the square or its textures.
        ASSERT_NE(GetUnitSquare(), nullptr);
        ASSERT_TRUE(CreateSolidTexture(0, 255, 0, 0, 14));
        ASSERT_TRUE(CreateSolidTexture(0, 0, 255, 0, 17));
    }

    // Where the matrices put a world point in the 600 by 600 view, by hand.
    ScreenPoint Project(const Matrix& world, float x, float y, float z) const {
        float p[4] = {x, y, z, 1}, w[4], v[4], c[4];
        RowTimes(p, world, w);
        RowTimes(w, View, v);
        RowTimes(v, Projection, c);
        // Dividing by c[3] gives -1 to 1 across the view, and y is flipped because pixels count
        // downwards: 0.5 in both becomes (450, 150). The point must lie in front of the camera, or
        // the division means nothing.
        return {(c[0] / c[3] + 1) * 300.0f, (1 - c[1] / c[3]) * 300.0f};
    }

    // Sets the stream, vertex format, texture and world matrix on every call, so squares can
    // follow one another in any order. Fill mode, depth test and viewport are left as the test set
    // them.
    void DrawSquare(const Matrix& world, TextureSlot slot, int32_t mode = SQUARE_FILLED) {
        DeviceSetStreamSource(0, GetUnitSquare(), 0, 20);
        DeviceSetFVF(FVF_WORLD_TEX);
        DeviceSetTexture(0, GetTexture(slot));
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        DrawUnitSquare(mode);
    }

    // The cast drops the fraction, which picks the pixel that contains the point: 300.7 reads
    // pixel 300.
    Rgba At(ScreenPoint p) const { return Pixel(int32_t(p.X), int32_t(p.Y)); }

    Matrix View, Projection;
};

}  // namespace

TEST_F(WorldTest, UnitSquaresAppearWhereTheMatricesPlaceThem) {
    Matrix nearLeft, farRight;
    // Rows and columns 1 to 8 are centred on the origin by taking off 4.5, which puts these two
    // squares at -3.5 and 3.5.
    MatrixTranslation(&nearLeft, 1 - 4.5f, 0, 1 - 4.5f);   // row 1, column 1
    MatrixTranslation(&farRight, 8 - 4.5f, 0, 8 - 4.5f);   // row 8, column 8
    BeginFrame();
    DrawSquare(nearLeft, 14);
    DrawSquare(farRight, 17);
    EndFrame();
    ReadFrame("world_squares");
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    const float corners[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    struct Check {
        const Matrix* World;
        Rgba Color;
    };
    for (const Check& check : {Check{&nearLeft, red}, Check{&farRight, green}}) {
        ScreenPoint centre = Project(*check.World, 0, 0, 0);
        EXPECT_EQ(At(centre), check.Color);
        for (const auto& corner : corners) {
            ScreenPoint p = Project(*check.World, corner[0], 0, corner[1]);
            // The unit vector from the corner to the centre, used for steps of 3 pixels. With dx
            // 30 and dy 40 the length is 50 and the step (1.8, 2.4). Staying off the exact corner
            // keeps edge rounding out of the checks.
            float dx = centre.X - p.X, dy = centre.Y - p.Y, length = std::hypot(dx, dy);
            ScreenPoint inside{p.X + 3 * dx / length, p.Y + 3 * dy / length};
            ScreenPoint outside{p.X - 3 * dx / length, p.Y - 3 * dy / length};
            EXPECT_EQ(At(inside), check.Color) << "corner " << corner[0] << "," << corner[1];
            EXPECT_EQ(At(outside), kBlack) << "corner " << corner[0] << "," << corner[1];
        }
    }
    // Row 1 lies nearest the camera at the bottom, column 1 on the left; row 8 is far and small.
    ScreenPoint a = Project(nearLeft, 0, 0, 0), b = Project(farRight, 0, 0, 0);
    EXPECT_LT(a.X, 300);
    EXPECT_GT(a.Y, 300);
    EXPECT_GT(b.X, 300);
    EXPECT_LT(b.Y, a.Y);
    EXPECT_EQ(CountOther(600, 0, 800, 600, kBlack), 0);  // nothing outside the viewport
}

TEST_F(WorldTest, DepthTestHidesTheFartherSquare) {
    Matrix low, high, scale, move;
    // The unit square grows to reach from -4 to 4 in x and z, so it lies behind the whole small
    // square as the camera sees it.
    MatrixScaling(&scale, 8, 8, 8);
    MatrixTranslation(&move, 0, 0, 0);
    MatrixMultiply(&low, &scale, &move);
    MatrixTranslation(&high, 0, 1.5f, 0);  // above the big square: nearer the camera
    struct Case {
        bool NearFirst;
        uint32_t ZEnable;
        Rgba Centre;
    };
    // With the depth test the near green square wins in either order. Without it the last one
    // drawn wins, which is the big red square in the third case.
    const Case cases[] = {{false, ZBUFFER_TRUE, {0, 255, 0, 255}},
                          {true, ZBUFFER_TRUE, {0, 255, 0, 255}},
                          {true, ZBUFFER_FALSE, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        DeviceSetRenderState(RENDER_ZENABLE, c.ZEnable);
        BeginFrame();
        if (c.NearFirst) DrawSquare(high, 17);
        DrawSquare(low, 14);
        if (!c.NearFirst) DrawSquare(high, 17);
        EndFrame();
        ReadFrame(std::string("depth_") + (c.NearFirst ? "near_first" : "far_first") +
                  (c.ZEnable ? "" : "_off"));
        EXPECT_EQ(At(Project(high, 0, 0, 0)), c.Centre) << c.NearFirst << " " << c.ZEnable;
        // 0.4 times 8 puts this point at (3.2, 0, -3.2). Seen from the eye the small square hides
        // only about z 1.1 to 2.4 of the big one, so red must show here in every case.
        EXPECT_EQ(At(Project(low, 0.4f, 0, -0.4f)), (Rgba{255, 0, 0, 255}));
    }
}

TEST_F(WorldTest, EqualDepthPassesSoALitSquareCoversTheSquareUnderIt) {
    Matrix square;
    // x takes the column and z the row, so this is column 2, row 3.
    MatrixTranslation(&square, 2 - 4.5f, 0, 3 - 4.5f);
    BeginFrame();
    DrawSquare(square, 14);
    // The same vertices and matrix give the same depths, so a comparison that let only smaller
    // depths through would leave the square red.
    DrawSquare(square, 17);
    // Overlays in the whole-window viewport with depth range 0 to 0.1, all at z 0.
    const Viewport whole{0, 0, 800, 600, 0.0f, 0.1f};
    DeviceSetViewport(&whole);
    DeviceSetFVF(FVF_SCREEN_TEX);
    DeviceSetTexture(0, GetTexture(14));
    DrawScreenQuad(620, 20, 780, 180);
    DeviceSetTexture(0, GetTexture(17));
    DrawScreenQuad(650, 50, 750, 150);
    EndFrame();
    ReadFrame("equal_depth");
    EXPECT_EQ(At(Project(square, 0, 0, 0)), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(Pixel(700, 100), (Rgba{0, 255, 0, 255}));
    // Between the outer quad's edge at 620 and the inner one's at 650, so the red underneath must
    // still show.
    EXPECT_EQ(Pixel(630, 30), (Rgba{255, 0, 0, 255}));
}

TEST_F(WorldTest, WireframeAndOutlinesDrawEdgesOnlyAndModeTwoNothing) {
    Matrix big;
    MatrixScaling(&big, 5, 5, 5);
    const Rgba red{255, 0, 0, 255};
    // A point off the fan's diagonal, well inside the square.
    auto offDiagonal = [&] { return At(Project(big, 0.25f, 0, 0.25f)); };
    // CountOther counts the pixels that differ from the colour, so taking it from the view's
    // 360000 leaves the red ones.
    auto edgePixels = [&] { return 600 * 600 - CountOther(0, 0, 600, 600, red); };

    BeginFrame();
    DeviceSetRenderState(RENDER_FILLMODE, FILL_WIREFRAME);
    DrawSquare(big, 14, SQUARE_FILLED);
    // Back to solid before the next draws, as the outline and the filled square below rely on it.
    DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
    EndFrame();
    ReadFrame("wireframe");
    EXPECT_EQ(offDiagonal(), kBlack);
    EXPECT_EQ(At(Project(big, 0, 0, 0)), red);  // the fan's diagonal
    EXPECT_GT(edgePixels(), 500);
    // The filled square would cover tens of thousands of pixels, so this bound tells lines from a
    // filled area.
    EXPECT_LT(edgePixels(), 6000);

    BeginFrame();
    DrawSquare(big, 14, SQUARE_OUTLINE);
    EndFrame();
    ReadFrame("outline");
    EXPECT_EQ(offDiagonal(), kBlack);
    // Unlike the wireframe, the outline has no diagonal through the centre.
    EXPECT_EQ(At(Project(big, 0, 0, 0)), kBlack);
    EXPECT_GT(edgePixels(), 500);

    BeginFrame();
    DrawSquare(big, 14, SQUARE_FILLED);
    EndFrame();
    ReadFrame("filled");
    // The point that was black twice is red now, which proves that it lies on the square and that
    // the earlier checks did not miss it.
    EXPECT_EQ(offDiagonal(), red);

    BeginFrame();
    DrawSquare(big, 14, 2);
    EndFrame();
    ReadFrame("mode_two");
    // Checks all 800 by 600 pixels, as a stray line could fall anywhere.
    EXPECT_EQ(CountOther(0, 0, 800, 600, kBlack), 0);
}

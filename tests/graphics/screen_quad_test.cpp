// Screen quads: exact rectangles, the colour key and the blend factors the scenes use.
#include "tests/support/render_fixture.h"

namespace {
const Rgba kBlack{0, 0, 0, 255};
}

TEST_F(RenderTest, ScreenQuadOfASolidTextureLandsOnExactlyItsRectangle) {
    // The last argument is the slot that GetTexture reads back below.
    ASSERT_TRUE(CreateSolidTexture(0, 10, 200, 30, 3));
    UseFrontEndState();
    BeginFrame();
    DeviceSetTexture(0, GetTexture(3));
    DrawScreenQuad(100, 50, 300, 250);
    // The tutorial's list panel: coloured vertices and no texture.
    DeviceSetFVF(FVF_SCREEN_COLOR);
    // Texture 3 is still bound from the quad above, so it is unbound to let the vertex colour show
    // alone. 0xFF0096FF is alpha 255, red 0, green 150, blue 255, the blue expected below.
    DeviceSetTexture(0, nullptr);
    const ColorVertex panel[4] = {{50, 320, 0, 1, 0xFF0096FFu}, {270, 320, 0, 1, 0xFF0096FFu},
                                  {270, 520, 0, 1, 0xFF0096FFu}, {50, 520, 0, 1, 0xFF0096FFu}};
    EXPECT_TRUE(DeviceDrawPrimitiveUP(PRIMITIVE_TRIANGLEFAN, 2, panel, sizeof(ColorVertex)));
    // The front end never sets the cull mode, so the device's default culls counter-clockwise
    // triangles: the scenes' clockwise quads show, the same quad wound the other way does not.
    DeviceSetFVF(FVF_SCREEN_TEX);
    // The panel changed the vertex format, so format and texture are both set again; otherwise the
    // quad could vanish for a reason other than its winding.
    DeviceSetTexture(0, GetTexture(3));
    // Top left, bottom left, bottom right, top right runs counter-clockwise on a screen whose y
    // points down. The rectangle lies apart from the other two, so if it showed it would add to
    // the lit count.
    const ScreenVertex reversed[4] = {{400, 50, 0, 1, 0, 0}, {400, 250, 0, 1, 0, 1},
                                      {600, 250, 0, 1, 1, 1}, {600, 50, 0, 1, 1, 0}};
    EXPECT_TRUE(DeviceDrawPrimitiveUP(PRIMITIVE_TRIANGLEFAN, 2, reversed, sizeof(ScreenVertex)));
    EndFrame();
    ReadFrame("screen_quad");
    const Rgba quad{10, 200, 30, 255}, blue{0, 150, 255, 255};
    EXPECT_EQ(CountOther(100, 50, 300, 250, quad), 0);
    EXPECT_EQ(CountOther(50, 320, 270, 520, blue), 0);
    // The two counts above prove the rectangles are filled; this total proves nothing spills
    // outside them. It must be 200 * 200 + 220 * 200 = 84000 pixels.
    int32_t lit = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) lit += Pixel(x, y) == kBlack ? 0 : 1;
    EXPECT_EQ(lit, 200 * 200 + 220 * 200);
}

TEST_F(RenderTest, ColorKeysMakeOnlyExactlyMatchingTexelsTransparent) {
    const Rgba texels[4] = {{0, 0, 0, 255}, {255, 0, 0, 255}, {1, 0, 0, 255}, {0, 0, 1, 255}};
    // Four by one is already a power of two, so scaling mixes no neighbours and each texel covers
    // 100 pixels of the 400 wide quad.
    Image picture = MakeImage(4, 1, texels[0]);
    for (int32_t i = 0; i < 4; ++i) SetTexel(&picture, i, 0, texels[i]);
    struct Case {
        int32_t R, G, B, Cleared;
    };
    const Case cases[] = {{0, 0, 0, 0}, {255, 0, 0, 1}, {1, 0, 0, 2}};
    // The frame behind is black, so a cleared black texel would look just like an opaque one
    // without this green.
    const Rgba behind{0, 128, 0, 255};
    ASSERT_TRUE(CreateSolidTexture(0, behind.R, behind.G, behind.B, 0));
    UseFrontEndState();
    BeginFrame();
    for (int32_t row = 0; row < 3; ++row) {
        const Case& c = cases[row];
        // Each key gets its own file name and slot, 1 to 3, leaving slot 0 to the backdrop.
        ASSERT_TRUE(LoadPicture(picture, "key" + std::to_string(row) + ".png", 1 + row, c.R, c.G, c.B));
        float top = 50.0f + 150.0f * row;
        DeviceSetTexture(0, GetTexture(0));
        DrawScreenQuad(0, top, 400, top + 100);
        // The picture goes over the green in the same rectangle, so the backdrop must be drawn
        // first.
        DeviceSetTexture(0, GetTexture(1 + row));
        DrawScreenQuad(0, top, 400, top + 100);
    }
    EndFrame();
    ReadFrame("color_keys");
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t i = 0; i < 4; ++i) {
            // In row 1 the key is red, so texel 1, pixels 100 to 200 across, must show green while
            // the other three keep their colours.
            Rgba expected = i == cases[row].Cleared ? behind : texels[i];
            int32_t top = 50 + 150 * row;
            EXPECT_EQ(CountOther(100 * i, top, 100 * i + 100, top + 100, expected), 0)
                << "key " << row << " texel " << i << " shows " << Pixel(100 * i + 50, top + 50);
        }
    }
}

TEST_F(RenderTest, BlendFactorsOfTheScenes) {
    const Rgba behind{100, 150, 200, 255};
    const float a = 128.0f / 255.0f;
    const float s[3] = {200 / 255.0f, 100 / 255.0f, 50 / 255.0f};
    const float d[3] = {100 / 255.0f, 150 / 255.0f, 200 / 255.0f};
    struct Case {
        uint32_t Enable, Source, Dest;
        // Mix works out one channel in the range 0 to 1 from source, destination and source alpha.
        // In the first case red is (200 * 128 + 100 * 127) / 255, about 150.
        float (*Mix)(float s, float d, float a);
    };
    const Case cases[] = {
        {1, BLEND_SRCALPHA, BLEND_INVSRCALPHA, [](float s, float d, float a) { return s * a + d * (1 - a); }},
        {1, BLEND_SRCALPHA, BLEND_DESTCOLOR, [](float s, float d, float a) { return s * a + d * d; }},
        {1, BLEND_INVSRCALPHA, BLEND_SRCCOLOR, [](float s, float d, float a) { return s * (1 - a) + d * s; }},
        {0, BLEND_SRCALPHA, BLEND_INVSRCALPHA, [](float s, float, float) { return s; }},
    };
    ASSERT_TRUE(CreateSolidTexture(0, behind.R, behind.G, behind.B, 0));
    ASSERT_TRUE(LoadPicture(MakeImage(1, 1, Rgba{200, 100, 50, 128}), "half.png", 1));
    UseFrontEndState();
    BeginFrame();
    for (int32_t i = 0; i < 4; ++i) {
        float left = 20.0f + 150.0f * i;
        // The previous round left its own factors set, so ordinary blending is restored before the
        // backdrop. Its alpha is 255, so it lands as exactly the behind colour.
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
        DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
        DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
        DeviceSetTexture(0, GetTexture(0));
        DrawScreenQuad(left, 100, left + 100, 200);
        // The factors under test are set only after the backdrop is down, so they affect the
        // half-transparent quad alone. The last case turns blending off, and alpha 128 then has no
        // effect.
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, cases[i].Enable);
        DeviceSetRenderState(RENDER_SRCBLEND, cases[i].Source);
        DeviceSetRenderState(RENDER_DESTBLEND, cases[i].Dest);
        DeviceSetTexture(0, GetTexture(1));
        DrawScreenQuad(left, 100, left + 100, 200);
    }
    EndFrame();
    ReadFrame("blend_factors");
    for (int32_t i = 0; i < 4; ++i) {
        Rgba p = Pixel(70 + 150 * i, 150);
        const uint8_t got[3] = {p.R, p.G, p.B};
        for (int c = 0; c < 3; ++c) {
            float want = cases[i].Mix(s[c], d[c], a);
            // An 8-bit target saturates at 1. The present cases peak at 200 / 255, so the limit
            // matters only for brighter ones.
            want = want > 1 ? 1 : want;
            EXPECT_NEAR(got[c], want * 255.0f, 2.0f) << "case " << i << " channel " << c;
        }
    }
}

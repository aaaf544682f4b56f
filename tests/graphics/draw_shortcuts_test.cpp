// The work the device leaves out where it cannot change the picture: the back faces of closed
// meshes drawn opaque, and blending of opaque fragments; and the unseen warm-up drawing.
#include <string>

#include "tests/support/render_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks that work skipped by the device never shows where it matters. The cube tests put the
// camera inside a mesh, where a dropped back face leaves black pixels, and vary one condition at a
// time to see whether the faces stay. The blending test draws the same picture opaque and then
// translucent, so a blend wrongly skipped gives the wrong mix. The warm-up test runs a callback
// that disturbs state in the middle of a frame, then draws again without setting anything, so
// leaked state or pixels show in the read-back.
const Rgba kBlack{0, 0, 0, 255};

// A cube of side 6 around the origin, its faces clockwise seen from outside; without the
// face at z = -3 it is open.
std::string CubeText(bool closed) {
    const char* const corners[8] = {"-3;-3;-3;", "3;-3;-3;", "3;3;-3;", "-3;3;-3;",
                                    "-3;-3;3;",  "3;-3;3;",  "3;3;3;",  "-3;3;3;"};
    // The face at z = -3 comes last so that a count of 5 drops it. The camera looks towards
    // positive z, which puts the missing face behind it: the open and closed cubes look alike from
    // there, and only the closed flag can make their results differ.
    const char* const faces[6] = {"4;4,5,6,7;", "4;0,4,7,3;", "4;1,2,6,5;",
                                  "4;0,1,5,4;", "4;3,7,6,2;", "4;0,3,2,1;"};
    const int count = closed ? 6 : 5;
    std::string text = "xof 0303txt 0032\nMesh Cube {\n 8;\n";
    for (int i = 0; i < 8; ++i) text += std::string(" ") + corners[i] + (i < 7 ? ",\n" : ";\n");
    text += " " + std::to_string(count) + ";\n";
    for (int i = 0; i < count; ++i) text += std::string(" ") + faces[i] + (i + 1 < count ? ",\n" : ";\n");
    text += " MeshMaterialList {\n  1;\n  " + std::to_string(count) + ";\n  ";
    // Every face uses material 0, so the whole cube is a single subset.
    for (int i = 0; i < count; ++i) text += i + 1 < count ? "0," : "0;;\n";
    text += "  Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n }\n";
    text += " MeshTextureCoords {\n  8;\n  0;0;, 1;0;, 1;1;, 0;1;, 0;0;, 1;0;, 1;1;, 0;1;;\n }\n}\n";
    return text;
}

// Looking out from inside the cube: every face it shows is a back face.
class InsideCubeTest : public RenderTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the loads below need a running device.
        RenderTest::SetUp();
        for (bool closed : {true, false}) {
            std::string path = TempPath(closed ? "closed_cube.x" : "open_cube.x");
            std::string text = CubeText(closed);
            ASSERT_TRUE(WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end())));
            ASSERT_TRUE(LoadMesh(path.c_str(), closed ? 1 : 2));
        }
        ASSERT_TRUE(CreateSolidTexture(0, 255, 0, 0, 14));
        Image holed = MakeImage(4, 4, {0, 255, 0, 255});
        // The texel is written with alpha 255, so its transparency comes from the colour key
        // applied on loading and not from the file's alpha.
        SetTexel(&holed, 0, 0, {1, 2, 3, 255});  // keyed out
        ASSERT_TRUE(LoadPicture(holed, "holed.png", 9));
    }

    // The match's 3D state: no lighting, no culling asked for, depth test and writes on.
    static void UseMatchState() {
        DeviceSetRenderState(RENDER_LIGHTING, 0);
        // As no culling is requested, back faces missing from the picture were left out by the
        // device itself.
        DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
        DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_TRUE);
        DeviceSetRenderState(RENDER_ZWRITEENABLE, 1);
        DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
        // Turning blending off is enough to undo a blended case: the factors it set stay behind,
        // but have no effect until a later case enables blending and sets both again.
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 0);
        DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
        DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
        const Viewport view{0, 0, 600, 600, 0.0f, 1.0f};
        DeviceSetViewport(&view);
        Matrix look, projection, world;
        Vector3 eye{0, 0, 0}, at{0, 0, 1}, up{0, 1, 0};
        MatrixLookAtLH(&look, &eye, &at, &up);
        // The half angle has a tangent of about 0.6, so at z = 3 the view reaches 1.8 to each
        // side. The wall there reaches 3, so it fills the view and hides the side walls' edges.
        MatrixPerspectiveFovLH(&projection, 1.0821041f, 1.0f, 0.1f, 15.0f);
        DeviceSetTransform(TRANSFORM_VIEW, &look);
        DeviceSetTransform(TRANSFORM_PROJECTION, &projection);
        DeviceSetTransform(TRANSFORM_WORLD, MatrixIdentity(&world));
        DeviceSetTexture(0, GetTexture(14));
    }

    // Pixels of the view the cube's inside covers.
    int32_t DrawnPixels(MeshSlot slot, const std::string& shot) {
        BeginFrame();
        MeshEntry entry = GetMeshEntry(slot);
        for (uint32_t i = 0; i < entry.MaterialCount; ++i) MeshDrawSubset(entry.Mesh, i);
        EndFrame();
        ReadFrame(shot);
        return CountOther(0, 0, 600, 600, kBlack);
    }
};

}  // namespace

TEST_F(InsideCubeTest, BackFacesGoOnlyFromClosedMeshesDrawnOpaqueAndSolid) {
    // The cases below rest on these flags; checking them first tells a wrong flag from a wrong
    // decision at draw time.
    EXPECT_TRUE(GetMeshEntry(1).Mesh->Closed);
    EXPECT_FALSE(GetMeshEntry(2).Mesh->Closed);
    EXPECT_TRUE(GetTexture(14)->Opaque);
    EXPECT_FALSE(GetTexture(9)->Opaque);
    struct Case {
        const char* Name;
        MeshSlot Slot;
        void (*Change)();
        bool Shown;
    };
    // From outside, the front faces of a closed mesh cover its back faces, provided they are
    // solid, opaque and written to depth. Each case after the first two breaks one of these
    // conditions, or the closure itself, and so must keep the back faces.
    const Case cases[] = {
        {"opaque", 1, [] {}, false},
        {"opaque under source-alpha blending", 1, [] {
             // With a source alpha of 1 these factors become 1 and 0, so the result equals an
             // opaque draw and the faces may still go.
             DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
             DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
             DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
         }, false},
        {"blended with the destination colour", 1, [] {
             // Here the destination factor is not 0 even at alpha 1, so what lies behind can show
             // through and the draw is not opaque.
             DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
             DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
             DeviceSetRenderState(RENDER_DESTBLEND, BLEND_DESTCOLOR);
         }, true},
        {"wireframe", 1, [] { DeviceSetRenderState(RENDER_FILLMODE, FILL_WIREFRAME); }, true},
        {"texture with a transparent texel", 1, [] { DeviceSetTexture(0, GetTexture(9)); }, true},
        {"no depth writes", 1, [] { DeviceSetRenderState(RENDER_ZWRITEENABLE, 0); }, true},
        {"open mesh", 2, [] {}, true},
    };
    for (const Case& c : cases) {
        // Restoring the full state before each change keeps one case from affecting the next.
        UseMatchState();
        c.Change();
        std::string shot = std::string("inside_cube_") + c.Name;
        for (char& ch : shot) ch = ch == ' ' ? '_' : ch;
        int32_t drawn = DrawnPixels(c.Slot, shot);
        // The limit is low for the wireframe case: the far wall's border lies outside the view,
        // leaving little more than its diagonal, some 600 pixels, where a solid wall covers
        // 360000.
        if (c.Shown) EXPECT_GT(drawn, 100) << c.Name;
        else EXPECT_EQ(drawn, 0) << c.Name;
    }
}

// Blending stays wherever the fragment's alpha can be below 1: a colour per vertex, or the
// sprite's colour, over an opaque texture.
TEST_F(RenderTest, TranslucentVertexColoursStillBlend) {
    UseFrontEndState();
    ASSERT_TRUE(CreateSolidTexture(0, 255, 0, 0, 14));
    ASSERT_TRUE(CreateSolidTexture(0, 0, 255, 0, 15));
    // The opaque pass runs first, so the translucent one also shows that blending comes back after
    // draws that could do without it.
    for (uint32_t alpha : {255u, 128u}) {
        BeginFrame();
        DeviceSetFVF(FVF_SCREEN_TEX);
        DeviceSetTexture(0, GetTexture(14));
        DrawScreenQuad(0, 0, 400, 600);
        DeviceSetFVF(FVF_SCREEN_COLOR);
        // Without a texture, the vertex colours alone supply the fragment's colour and alpha.
        DeviceSetTexture(0, nullptr);
        const uint32_t green = alpha << 24 | 0x0000FF00u;
        EXPECT_TRUE(DrawColorQuad({0, 0, 200, 300}, {green, green, green, green}));
        SpriteBegin();
        const Vector2 scaling{100, 100}, place{200, 300};
        SpriteDraw(GetTexture(15), nullptr, &scaling, nullptr, 0.0f, &place, alpha << 24 | 0x00FFFFFFu);
        SpriteEnd();
        EndFrame();
        ReadFrame("translucent_colours_" + std::to_string(alpha));
        // At alpha 128 green is 255 * 128 / 255 = 128 and the red beneath keeps 255 * 127 / 255 =
        // 127; the tolerance of 2 allows for rounding.
        const Rgba expected = alpha == 255 ? Rgba{0, 255, 0, 255} : Rgba{127, 128, 0, 255};
        for (Rgba shown : {Pixel(100, 150), Pixel(250, 350)}) {
            EXPECT_NEAR(shown.R, expected.R, 2) << alpha;
            EXPECT_NEAR(shown.G, expected.G, 2) << alpha;
            EXPECT_EQ(shown.B, 0) << alpha;
        }
    }
}

namespace {

// Changes what it can of the state and draws over the whole target.
void DrawEverywhere() {
    // The quad below is larger than this viewport, which would cut off later draws beyond (400,
    // 300) if it stayed in force.
    const Viewport half{0, 0, 400, 300, 0.0f, 1.0f};
    DeviceSetViewport(&half);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 0);
    DeviceSetTexture(0, GetTexture(15));
    DeviceSetFVF(FVF_SCREEN_TEX);
    EXPECT_TRUE(DrawScreenQuad({0, 0, 800, 600}));
}

}  // namespace

TEST_F(RenderTest, WarmUpLeavesTheBackBufferAndTheStateAsTheyWere) {
    UseFrontEndState();
    ASSERT_TRUE(CreateSolidTexture(0, 255, 0, 0, 14));
    ASSERT_TRUE(CreateSolidTexture(0, 0, 0, 255, 15));
    BeginFrame();
    DeviceSetTexture(0, GetTexture(14));
    DrawScreenQuad(100, 100, 200, 200);
    // The call falls between two draws of one frame, so both the pixels already drawn and the
    // state for the next draw are at stake.
    DeviceWarmUp(DrawEverywhere);
    // Drawn with the texture and format set before the warm-up.
    EXPECT_TRUE(::DrawScreenQuad({500, 400, 600, 500}));
    EndFrame();
    ReadFrame("warm_up");
    EXPECT_EQ(Pixel(150, 150), (Rgba{255, 0, 0, 255}));
    // This point lies outside the callback's viewport and its texture is blue, so red here means
    // that viewport and texture were both restored.
    EXPECT_EQ(Pixel(550, 450), (Rgba{255, 0, 0, 255}));
    // Exactly the two 100 by 100 quads differ from black; any pixel left by the warm-up elsewhere
    // would raise the count.
    EXPECT_EQ(CountOther(0, 0, 800, 600, kBlack), 2 * 100 * 100);
}

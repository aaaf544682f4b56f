// Meshes from .x files: one subset per material in file order, positions and texture
// coordinates as written, and failed loads that leave the slot alone.
#include "tests/support/render_fixture.h"

namespace {

// Two quads in clip space at depth 0.5: the left one uses material 1, the right one
// material 0, so subsets follow the materials and not the faces.
const char kTwoMaterials[] = R"(xof 0303txt 0032
Mesh TwoQuads {
 8;
 -1.0;-1.0;0.5;, -1.0;1.0;0.5;, 0.0;1.0;0.5;, 0.0;-1.0;0.5;,
 0.0;-1.0;0.5;, 0.0;1.0;0.5;, 1.0;1.0;0.5;, 1.0;-1.0;0.5;;
 2;
 4;0,1,2,3;,
 4;4,5,6,7;;
 MeshMaterialList {
  2;
  2;
  1,
  0;;
  Material {
   1.0;0.0;0.0;1.0;;
   10.0;
   0.0;0.0;0.0;;
   0.0;0.0;0.0;;
   TextureFilename { "red.png"; }
  }
  Material {
   0.0;1.0;0.0;1.0;;
   5.0;
   0.0;0.0;0.0;;
   0.2;0.3;0.4;;
  }
 }
 MeshTextureCoords {
  8;
  0.0;1.0;, 0.0;0.0;, 1.0;0.0;, 1.0;1.0;,
  0.0;1.0;, 0.0;0.0;, 1.0;0.0;, 1.0;1.0;;
 }
}
)";

bool WriteText(const std::string& path, const std::string& text) {
    return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

TEST_F(RenderTest, MeshWithTwoMaterialsDrawsBothSubsets) {
    std::string path = TempPath("two.x");
    ASSERT_TRUE(WriteText(path, kTwoMaterials));
    ASSERT_TRUE(LoadMesh(path.c_str(), 3));
    MeshEntry entry = GetMeshEntry(3);
    // A fatal check, because the lines below dereference the mesh.
    ASSERT_NE(entry.Mesh, nullptr);
    ASSERT_EQ(entry.MaterialCount, 2u);
    EXPECT_EQ(entry.Mesh->SubsetCount, 2u);
    // Each quad is split into two triangles.
    EXPECT_EQ(entry.Mesh->TriangleCount, 4u);
    const Material& first = entry.Materials[0].Properties;
    EXPECT_FLOAT_EQ(first.Diffuse.R, 1.0f);
    EXPECT_FLOAT_EQ(first.Diffuse.G, 0.0f);
    EXPECT_FLOAT_EQ(first.Power, 10.0f);
    // The test writes no red.png: loading a mesh records the name and succeeds without the
    // picture.
    EXPECT_STREQ(entry.Materials[0].TextureFilename, "red.png");
    const Material& second = entry.Materials[1].Properties;
    EXPECT_FLOAT_EQ(second.Diffuse.G, 1.0f);
    EXPECT_FLOAT_EQ(second.Emissive.B, 0.4f);
    // A material without a texture entry gives an empty string, not null.
    EXPECT_STREQ(entry.Materials[1].TextureFilename, "");

    // Subset 0 in blue; subset 1 in a picture whose top row is red and bottom row green.
    ASSERT_TRUE(CreateSolidTexture(0, 0, 0, 255, 15));
    Image rows = MakeImage(2, 2, Rgba{255, 0, 0, 255});
    SetTexel(&rows, 0, 1, Rgba{0, 255, 0, 255});
    SetTexel(&rows, 1, 1, Rgba{0, 255, 0, 255});
    ASSERT_TRUE(LoadPicture(rows, "rows.png", 11));
    Matrix identity;
    MatrixIdentity(&identity);
    // With all three transforms at identity the file's positions are clip coordinates, so x from
    // -1 to 0 covers window pixels 0 to 400.
    DeviceSetTransform(TRANSFORM_WORLD, &identity);
    DeviceSetTransform(TRANSFORM_VIEW, &identity);
    DeviceSetTransform(TRANSFORM_PROJECTION, &identity);
    // Without lighting the material colours stay out of the picture: material 0 is red, yet its
    // quad must come out in the pure blue of its texture.
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    BeginFrame();
    // Indexed by subset. The second face in the file uses material 0, so blue belongs on the right
    // half and the two-row picture on the left.
    const TextureSlot slots[2] = {15, 11};
    for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
        DeviceSetMaterial(&entry.Materials[i].Properties);
        DeviceSetTexture(0, GetTexture(slots[i]));
        EXPECT_TRUE(MeshDrawSubset(entry.Mesh, i));
    }
    EndFrame();
    ReadFrame("mesh_subsets");
    EXPECT_EQ(CountOther(402, 2, 798, 598, Rgba{0, 0, 255, 255}), 0);
    // The two rows must meet sharply near y = 300. Smoothing between them would mix red and green
    // from about y = 150 to 450 and fail both row checks.
    EXPECT_EQ(CountOther(2, 2, 398, 298, Rgba{255, 0, 0, 255}), 0);    // v = 0 at the top
    EXPECT_EQ(CountOther(2, 302, 398, 598, Rgba{0, 255, 0, 255}), 0);
}

TEST_F(RenderTest, MissingOrBrokenMeshFileLeavesTheSlotAsItWas) {
    std::string good = TempPath("good.x");
    ASSERT_TRUE(WriteText(good, kTwoMaterials));
    ASSERT_TRUE(LoadMesh(good.c_str(), 4));
    // The copy keeps the pointers of the good load, so the comparison at the end can tell the same
    // mesh from an equal one loaded anew.
    MeshEntry before = GetMeshEntry(4);
    std::string text = kTwoMaterials;
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"truncated.x", text.substr(0, text.size() / 2)},
        {"garbage.x", "this is not a mesh file at all"},
        {"header_only.x", "xof 0303txt 0032\n"},
    };
    for (const auto& [name, contents] : broken) {
        std::string path = TempPath(name);
        ASSERT_TRUE(WriteText(path, contents));
        EXPECT_FALSE(LoadMesh(path.c_str(), 4)) << name;
    }
    EXPECT_FALSE(LoadMesh(TempPath("missing.x").c_str(), 4));
    // The file is good, so only the slot number, one past the last, can cause this failure.
    EXPECT_FALSE(LoadMesh(good.c_str(), MESH_SLOT_COUNT));
    MeshEntry after = GetMeshEntry(4);
    // Equal pointers show that the failed loads neither replaced nor cleared the entry.
    EXPECT_EQ(after.Mesh, before.Mesh);
    EXPECT_EQ(after.Materials, before.Materials);
    EXPECT_EQ(after.MaterialCount, 2u);
    EXPECT_EQ(GetMeshEntry(5).Mesh, nullptr);  // an empty slot stays empty
    // The same failure on an empty slot must not leave a partly filled entry behind.
    EXPECT_FALSE(LoadMesh(TempPath("missing.x").c_str(), 5));
    EXPECT_EQ(GetMeshEntry(5).Mesh, nullptr);
}

TEST_F(RenderTest, LightingWithoutLightsShowsOnlyTheEmissiveColour) {
    std::string path = TempPath("lit.x");
    ASSERT_TRUE(WriteText(path, kTwoMaterials));
    ASSERT_TRUE(LoadMesh(path.c_str(), 2));
    MeshEntry entry = GetMeshEntry(2);
    // White leaves the lit colour unchanged when multiplied with it, so the pixels show the
    // lighting result directly.
    ASSERT_TRUE(CreateSolidTexture(0, 255, 255, 255, 4));
    Matrix identity;
    MatrixIdentity(&identity);
    DeviceSetTransform(TRANSFORM_WORLD, &identity);
    DeviceSetTransform(TRANSFORM_VIEW, &identity);
    DeviceSetTransform(TRANSFORM_PROJECTION, &identity);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    DeviceSetTexture(0, GetTexture(4));
    BeginFrame();
    for (uint32_t i = 0; i < entry.MaterialCount; ++i) {
        // Lighting is switched between two draws of one frame, so each subset must be drawn with
        // the value in force at its own draw.
        DeviceSetRenderState(RENDER_LIGHTING, i == 1);
        DeviceSetMaterial(&entry.Materials[i].Properties);
        MeshDrawSubset(entry.Mesh, i);
    }
    EndFrame();
    ReadFrame("mesh_lighting");
    EXPECT_EQ(Pixel(600, 300), (Rgba{255, 255, 255, 255}));  // lighting off: the texture alone
    Rgba lit = Pixel(200, 300);
    // The emissive colour 0.2, 0.3, 0.4 times 255 gives 51, 76.5 and 102. The material's full
    // green diffuse adds nothing, as no light is set.
    EXPECT_NEAR(lit.R, 51, 1);
    EXPECT_NEAR(lit.G, 77, 1);
    EXPECT_NEAR(lit.B, 102, 1);
}

TEST_F(RenderTest, MeshReachingPastAnEdgeOfTheViewStillDrawsItsPartInside) {
    std::string path = TempPath("moved.x");
    ASSERT_TRUE(WriteText(path, kTwoMaterials));
    ASSERT_TRUE(LoadMesh(path.c_str(), 3));
    MeshEntry entry = GetMeshEntry(3);
    ASSERT_TRUE(CreateSolidTexture(0, 255, 255, 255, 4));
    // The quads cover clip x and y from -1 to 1; moved by 1.5 a quarter of them stays in view.
    struct Case {
        float X, Y;
        int32_t Left, Top, Right, Bottom;  // the window pixels they cover then
    };
    // Moved by 1.5 in x, the quads span 0.5 to 2.5; the visible part, 0.5 to 1, maps to pixels 600
    // to 800. Clip y points up while window y points down, so a positive Y moves them to the top
    // rows.
    const Case cases[] = {
        {1.5f, 0, 600, 0, 800, 600}, {-1.5f, 0, 0, 0, 200, 600},
        {0, 1.5f, 0, 0, 800, 150}, {0, -1.5f, 0, 450, 800, 600},
        {2.5f, 0, 0, 0, 0, 0},  // wholly out of view
    };
    Matrix identity;
    MatrixIdentity(&identity);
    DeviceSetTransform(TRANSFORM_VIEW, &identity);
    DeviceSetTransform(TRANSFORM_PROJECTION, &identity);
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    DeviceSetTexture(0, GetTexture(4));
    for (const Case& c : cases) {
        Matrix world;
        MatrixTranslation(&world, c.X, c.Y, 0);
        DeviceSetTransform(TRANSFORM_WORLD, &world);
        BeginFrame();
        // A subset wholly out of view still counts as a successful draw. At X = 1.5 that already
        // holds for the right quad, which then starts at 1.5.
        for (uint32_t i = 0; i < entry.MaterialCount; ++i) EXPECT_TRUE(MeshDrawSubset(entry.Mesh, i));
        EndFrame();
        ReadFrame("mesh_moved");
        const int32_t covered = (c.Right - c.Left) * (c.Bottom - c.Top);
        // The number of non-black pixels must equal the rectangle's area, and the check below
        // finds that rectangle all white; together they leave no room for stray pixels outside it.
        EXPECT_EQ(CountOther(0, 0, 800, 600, Rgba{0, 0, 0, 255}), covered) << c.X << " " << c.Y;
        // The case out of view has an empty rectangle, for which the count of 0 above says
        // everything.
        if (covered) {
            EXPECT_EQ(CountOther(c.Left, c.Top, c.Right, c.Bottom, Rgba{255, 255, 255, 255}), 0);
        }
    }
}

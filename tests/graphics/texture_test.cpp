// Texture slots: whole pictures on power-of-two textures, solid textures, failed loads,
// and the sprite.
#include <cmath>
#include <cstdlib>

#include "tests/support/render_fixture.h"

namespace {
const Rgba kBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};
}  // namespace

TEST_F(RenderTest, PictureOf800By600FillsA1024TextureAndShowsWhole) {
    Image picture = MakeImage(800, 600, kWhite);
    // Paints three quadrants and leaves the fourth as MakeImage made it: at (600, 450) neither y <
    // 300 nor x < 400 holds, so the texel stays white.
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x)
            if (y < 300 || x < 400) SetTexel(&picture, x, y, y < 300 ? (x < 400 ? kRed : kGreen) : kBlue);
    ASSERT_TRUE(LoadPicture(picture, "wide.png", 3));
    // Each side goes up to the next power of two on its own: 800 becomes 1024, and so does 600.
    ASSERT_EQ(GetTexture(3)->Width, 1024);
    ASSERT_EQ(GetTexture(3)->Height, 1024);
    UseFrontEndState();
    BeginFrame();
    DeviceSetTexture(0, GetTexture(3));
    DrawScreenQuad(0, 0, 800, 600);
    EndFrame();
    ReadFrame("whole_picture");
    // Two points per quadrant, one in its middle and one within two pixels of the frame's corner,
    // so a picture that is shifted or cut at an edge shows up as well.
    const struct {
        int32_t X, Y;
        Rgba Color;
    } checks[] = {{1, 1, kRed},     {200, 150, kRed},   {798, 1, kGreen},   {600, 150, kGreen},
                  {1, 598, kBlue},  {200, 450, kBlue},  {798, 598, kWhite}, {600, 450, kWhite}};
    for (const auto& c : checks) EXPECT_EQ(Pixel(c.X, c.Y), c.Color) << c.X << "," << c.Y;
}

TEST_F(RenderTest, SolidTexturesTakeTheirColourOrRandomChannelsBelow255) {
    // 256 + 10 is 266, whose low 8 bits are 10, the red expected at (5, 5). This texture is made
    // before the seeding, so it cannot shift the random sequence.
    ASSERT_TRUE(CreateSolidTexture(0, 256 + 10, 20, 30, 2));  // only the low 8 bits count
    std::srand(4242);
    UseFrontEndState();
    BeginFrame();
    DeviceSetTexture(0, GetTexture(2));
    DrawScreenQuad(0, 0, 10, 10);
    constexpr int32_t COUNT = 400;
    // 400 cells of 20 by 20 pixels, 40 to a row, start at y 20 to stay clear of the first quad.
    // Texture 45 lands at (100, 40).
    for (int32_t i = 0; i < COUNT; ++i) {
        // A first argument of 1 asks for random channels, and the three 255s are not used as the
        // colour. The same slot is refilled on every pass after its quad was drawn, so each quad
        // must keep the colour it was drawn with.
        ASSERT_TRUE(CreateSolidTexture(1, 255, 255, 255, 17));
        float x = float(20 * (i % 40)), y = float(20 + 20 * (i / 40));
        DeviceSetTexture(0, GetTexture(17));
        DrawScreenQuad(x, y, x + 20, y + 20);
    }
    EndFrame();
    ReadFrame("solid_textures");
    EXPECT_EQ(Pixel(5, 5), (Rgba{10, 20, 30, 255}));
    // The same seed replays the sequence, which works only while one rand() call per channel is
    // made, in the order red, green, blue. An additional call in between would shift every later
    // texture.
    std::srand(4242);
    for (int32_t i = 0; i < COUNT; ++i) {
        uint8_t r = uint8_t(std::rand() % 255), g = uint8_t(std::rand() % 255), b = uint8_t(std::rand() % 255);
        Rgba p = Pixel(20 * (i % 40) + 10, 20 + 20 * (i / 40) + 10);
        ASSERT_EQ(p, (Rgba{r, g, b, 255})) << "texture " << i;
        // A remainder by 255 runs from 0 to 254, so no channel reaches 255.
        EXPECT_TRUE(p.R < 255 && p.G < 255 && p.B < 255);
    }
}

TEST_F(RenderTest, FailedLoadsLeaveTheSlotAndEveryFormatLoads) {
    ASSERT_TRUE(CreateSolidTexture(0, 0, 255, 0, 5));
    const Texture* before = GetTexture(5);
    // Copied by value, so the later comparison does not depend on what the old pointer leads to by
    // then.
    uint32_t name = before->Name;
    std::vector<uint8_t> bmp = EncodeBmp(MakeImage(2, 2, kBlue), 24);
    // A row of two 24-bit pixels takes 6 bytes and 2 of padding. Losing 4 bytes therefore cuts
    // into the pixels of the last stored row, while the header stays whole.
    bmp.resize(bmp.size() - 4);
    std::string truncated = TempPath("truncated.bmp");
    ASSERT_TRUE(WriteBytes(truncated, bmp));
    EXPECT_FALSE(LoadTexture(TempPath("missing.png").c_str(), 0, 0, 0, 5));
    EXPECT_FALSE(LoadTexture(truncated.c_str(), 0, 0, 0, 5));
    EXPECT_EQ(GetTexture(5)->Name, name);
    EXPECT_FALSE(LoadTexture(truncated.c_str(), 0, 0, 0, 6));
    EXPECT_EQ(GetTexture(6), nullptr);
    // Slots count from 0, so this number is the first one past the end.
    EXPECT_FALSE(CreateSolidTexture(0, 1, 2, 3, TEXTURE_SLOT_COUNT));

    // A BMP and a JPEG by their contents, whatever their names say.
    std::string bmpPath = TempPath("blue.jpg"), jpegPath = TempPath("red.bmp");
    ASSERT_TRUE(WriteBytes(bmpPath, EncodeBmp(MakeImage(3, 3, kBlue), 24)));
    ASSERT_TRUE(WriteBytes(jpegPath, EncodeJpeg(MakeImage(16, 16, kRed))));
    ASSERT_TRUE(LoadTexture(bmpPath.c_str(), 1, 2, 3, 7));
    ASSERT_TRUE(LoadTexture(jpegPath.c_str(), 1, 2, 3, 8));
    EXPECT_EQ(GetTexture(7)->Width, 4);
    UseFrontEndState();
    BeginFrame();
    // Slot 5 is drawn too, which shows that its green picture survived the failed loads and not
    // just its name.
    const TextureSlot slots[3] = {5, 7, 8};
    for (int32_t i = 0; i < 3; ++i) {
        DeviceSetTexture(0, GetTexture(slots[i]));
        DrawScreenQuad(100.0f * i, 0, 100.0f * i + 100, 100);
    }
    EndFrame();
    ReadFrame("formats");
    EXPECT_EQ(Pixel(50, 50), kGreen);
    EXPECT_EQ(Pixel(150, 50), kBlue);
    Rgba jpeg = Pixel(250, 50);
    // JPEG is lossy, so red is checked within a tolerance and not for an exact 255, 0, 0.
    EXPECT_GT(jpeg.R, 250);
    EXPECT_LT(jpeg.G + jpeg.B, 8);
}

TEST_F(RenderTest, SpriteScalesThenTurnsAboutItsCentreThenMoves) {
    // A 16 by 128 hand: red tip in the top 16 rows, white below.
    Image hand = MakeImage(16, 128, kWhite);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x) SetTexel(&hand, x, y, kRed);
    ASSERT_TRUE(LoadPicture(hand, "hand.png", 6, 0, 0, 0));
    // The centre is in scaled pixels and relative to the sprite's corner: 695 + 5.5 and 230 + 55
    // give the pivot (700.5, 285). Scaling makes the 16 by 128 picture 8 wide, from x 695 to 703.
    const Vector2 scaling{0.5f, 1.0f}, centre{5.5f, 55.0f}, translation{695, 230};
    const float angles[2] = {0.0f, -3.14159265f / 2};
    for (float angle : angles) {
        BeginFrame();
        SpriteBegin();
        SpriteDraw(GetTexture(6), nullptr, &scaling, &centre, angle, &translation, 0xFFFFFFFFu);
        SpriteEnd();
        EndFrame();
        ReadFrame(angle == 0 ? "sprite_upright" : "sprite_quarter_turn");
        if (angle == 0) {
            // 8 by 128 pixels from (695, 230); the tip at the top.
            EXPECT_EQ(Pixel(699, 235), kRed);
            EXPECT_EQ(Pixel(699, 300), kWhite);
            EXPECT_EQ(Pixel(699, 355), kWhite);
            // The sprite ends at y 230 + 128 = 358, so 355 is still on it and 362 is below it.
            EXPECT_EQ(Pixel(699, 362), kBlack);
            EXPECT_EQ(Pixel(705, 300), kBlack);
        } else {
            // A quarter turn counter-clockwise about (700.5, 285): the tip points left.
            EXPECT_EQ(Pixel(650, 285), kRed);
            EXPECT_EQ(Pixel(700, 285), kWhite);
            EXPECT_EQ(Pixel(770, 285), kWhite);
            EXPECT_EQ(Pixel(700, 250), kBlack);
        }
    }
}

// The style rerolls: their rand() order, the pictures and colours they put into the slots,
// and that a held reroll button decodes no picture again.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/match_view/view_fixture.h"
#include "tools/support/allocation_count.h"


namespace {

constexpr TextureSlot SPARE_SLOT = 2;  // the match leaves slot 2 to the earlier scenes

std::string Numbered(const char* kind, int32_t number) {
    return "Data/Image/" + std::string(kind) + std::to_string(number) + ".png";
}

// What the reroll of one pair of slots should have drawn from rand(): the style, and the two
// picture numbers or the two colours.
struct Reroll {
    int32_t Style;
    int32_t First, Second;        // style 0
    Rgba FirstColor, SecondColor; // style 1
};

Rgba RandomColor() {
    uint8_t r = uint8_t(std::rand() % 255), g = uint8_t(std::rand() % 255), b = uint8_t(std::rand() % 255);
    return {r, g, b, 255};
}

Reroll ExpectedReroll(bool distinct) {
    Reroll r = {};
    r.Style = std::rand() % 10 == 0 ? 1 : 0;
    if (r.Style == 1) {
        r.FirstColor = RandomColor();
        r.SecondColor = RandomColor();
        return r;
    }
    r.First = std::rand() % 6 + 1;
    r.Second = std::rand() % 6 + 1;
    while (distinct && r.Second == r.First) r.Second = std::rand() % 6 + 1;
    return r;
}

class RerollTest : public MatchViewTest {
protected:
    // Draws the slot at the left of the screen and the picture file, keyed as the reroll keys
    // it, at the right; true when the two look the same.
    bool SlotShowsPicture(TextureSlot slot, const std::string& path) {
        if (!LoadTexture(path.c_str(), 0, 0, 0, SPARE_SLOT)) return false;
        DrawTwo(slot, SPARE_SLOT);
        return CountDifferences() == 0;
    }
    Rgba SlotColor(TextureSlot slot) {
        DrawTwo(slot, slot);
        return Pixel(100, 100);
    }
    void DrawTwo(TextureSlot left, TextureSlot right) {
        UseFrontEndState();
        DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 0);
        DeviceSetViewport(&WHOLE_WINDOW_OVERLAY);
        BeginFrame();
        DeviceSetTexture(0, GetTexture(left));
        DrawScreenQuad(0, 0, 256, 256);
        DeviceSetTexture(0, GetTexture(right));
        DrawScreenQuad(300, 0, 556, 256);
        EndFrame();
        Frame.assign(800 * 600 * 4, 0);  // read back without writing a picture each time
        ASSERT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
    }
    int32_t CountDifferences() const {
        int32_t differences = 0;
        for (int32_t y = 0; y < 256; ++y)
            for (int32_t x = 0; x < 256; ++x) differences += Pixel(x, y) == Pixel(x + 300, y) ? 0 : 1;
        return differences;
    }
    void ExpectSlots(const Reroll& expected, const char* kind, TextureSlot first, unsigned seed) {
        if (expected.Style == 1) {
            EXPECT_EQ(SlotColor(first), expected.FirstColor) << seed;
            EXPECT_EQ(SlotColor(first + 1), expected.SecondColor) << seed;
            return;
        }
        EXPECT_TRUE(SlotShowsPicture(first, Numbered(kind, expected.First))) << seed;
        EXPECT_TRUE(SlotShowsPicture(first + 1, Numbered(kind, expected.Second))) << seed;
    }
};

// Seeds of both kinds: the first ones whose first draw gives the special style, and others.
std::vector<unsigned> MixedSeeds() {
    std::vector<unsigned> seeds;
    int32_t special = 0;
    for (unsigned seed = 1; seeds.size() < 8; ++seed) {
        std::srand(seed);
        bool isSpecial = std::rand() % 10 == 0;
        if (isSpecial && special < 3) seeds.push_back(seed), ++special;
        if (!isSpecial && seeds.size() - size_t(special) < 5) seeds.push_back(seed);
    }
    return seeds;
}

// One reroll and the style flags it must and must not touch.
struct RerollCase {
    const char* Kind;
    void (*Run)();
    int32_t* Style;
    int32_t* OtherStyle;
    TextureSlot FirstSlot;
    bool Distinct;  // the two pictures always differ
};

const RerollCase REROLLS[] = {
    {"board", RerollBoardStyle, &CurrentGame.BoardStyle, &CurrentGame.PieceStyle, TEXTURE_BOARD_ODD, false},
    {"piece", RerollPieceStyle, &CurrentGame.PieceStyle, &CurrentGame.BoardStyle, TEXTURE_PLAYER_PIECES, true},
};

TEST_F(RerollTest, EachRerollDrawsItsStyleThenTwoPicturesOrTwoColours) {
    for (const RerollCase& c : REROLLS)
        for (unsigned seed : MixedSeeds()) {
            CurrentGame.BoardStyle = CurrentGame.PieceStyle = 0;
            std::srand(seed);
            c.Run();
            int32_t next = std::rand();
            std::srand(seed);
            Reroll expected = ExpectedReroll(c.Distinct);
            EXPECT_EQ(std::rand(), next) << "nothing else drawn: " << c.Kind << " " << seed;
            EXPECT_EQ(*c.Style, expected.Style) << c.Kind << " " << seed;
            EXPECT_EQ(*c.OtherStyle, 0) << c.Kind;
            if (c.Distinct && expected.Style == 0) {
                EXPECT_NE(expected.First, expected.Second);
            }
            ExpectSlots(expected, c.Kind, c.FirstSlot, seed);
        }
}

TEST_F(RerollTest, HeldRerollsDecodeEachPictureOnce) {
    std::srand(3);
    for (int32_t frame = 0; frame < 200; ++frame) RerollBoardStyle(), RerollPieceStyle();
    unsigned long before = Allocations;
    for (int32_t frame = 0; frame < 200; ++frame) RerollBoardStyle(), RerollPieceStyle();
    EXPECT_EQ(Allocations - before, 0u) << "no picture read, decoded or scaled again";
    // The slot still gets each picture as the file holds it.
    std::srand(3);
    RerollBoardStyle();
    std::srand(3);
    Reroll expected = ExpectedReroll(false);
    ExpectSlots(expected, "board", TEXTURE_BOARD_ODD, 3);
}

TEST_F(RerollTest, ALoadSeesAPictureFileThatChanged) {
    std::string path = TempPath("changing.png");
    ASSERT_TRUE(WriteImagePng(path.c_str(), MakeImage(4, 4, {200, 10, 10, 255})));
    ASSERT_TRUE(LoadTexture(path.c_str(), 0, 0, 0, SPARE_SLOT));
    EXPECT_EQ(SlotColor(SPARE_SLOT), (Rgba{200, 10, 10, 255}));
    ASSERT_TRUE(WriteImagePng(path.c_str(), MakeImage(8, 8, {10, 200, 10, 255})));
    ASSERT_TRUE(LoadTexture(path.c_str(), 0, 0, 0, SPARE_SLOT));
    EXPECT_EQ(SlotColor(SPARE_SLOT), (Rgba{10, 200, 10, 255}));
    // The same file under another colour key is keyed afresh.
    ASSERT_TRUE(LoadTexture(path.c_str(), 10, 200, 10, SPARE_SLOT));
    EXPECT_EQ(SlotColor(SPARE_SLOT), (Rgba{0, 0, 0, 255}));
    // A file gone since it was read loads nothing; the slot keeps what it holds.
    ASSERT_TRUE(LoadTexture(path.c_str(), 0, 0, 0, SPARE_SLOT));
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_FALSE(LoadTexture(path.c_str(), 0, 0, 0, SPARE_SLOT));
    EXPECT_EQ(SlotColor(SPARE_SLOT), (Rgba{10, 200, 10, 255}));
}

}  // namespace

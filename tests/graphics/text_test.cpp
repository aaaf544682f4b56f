// DrawBitmapText and DrawPanelText: one quad per byte over the glyph cells of the font in slot 0.
#include <cstring>

#include "platform/graphics/internal.h"
#include "tests/support/render_fixture.h"

namespace {

const Rgba kBlack{0, 0, 0, 255};

// The colour with which the test font paints cell (column, row).
Rgba CellColor(int32_t column, int32_t row) {
    return {uint8_t(20 + 20 * column), uint8_t(20 + 20 * row), 200, 255};
}

// 128 by 128 texels (no scaling), each texel painted with the cell it mostly lies in.
Image TestFont() {
    Image font = MakeImage(128, 128, kBlack);
    for (int32_t y = 0; y < 128; ++y)
        for (int32_t x = 0; x < 128; ++x) SetTexel(&font, x, y, CellColor(x * 10 / 128, y * 10 / 128));
    return font;
}

}  // namespace

TEST_F(RenderTest, BitmapTextSamplesTheNamedCells) {
    ASSERT_TRUE(LoadPicture(TestFont(), "font.png", 0));
    UseFrontEndState();
    BeginFrame();
    DrawBitmapText("A1", 100, 50, 30, 20);
    struct Case {
        const char* Text;
        int32_t Column, Row;
    };
    const Case cases[] = {{" ", 6, 3}, {"a", 7, 3}, {"\xC8", 7, 3}, {"\x01", 7, 3},
                          {"Z", 5, 3}, {"9", 9, 0}, {"K", 0, 2}, {"J", 9, 1}};
    for (int32_t i = 0; i < 8; ++i) DrawBitmapText(cases[i].Text, 100.0f + 50 * i, 200, 30, 20);
    DrawBitmapText("", 500, 50, 30, 20);
    EndFrame();
    ReadFrame("bitmap_text");
    // Glyph interiors, 4 pixels in from each edge, show only their cell.
    EXPECT_EQ(CountOther(104, 54, 116, 76, CellColor(0, 1)), 0) << Pixel(110, 65);
    EXPECT_EQ(CountOther(124, 54, 136, 76, CellColor(1, 0)), 0) << Pixel(130, 65);
    for (int32_t i = 0; i < 8; ++i) {
        int32_t left = 100 + 50 * i;
        EXPECT_EQ(CountOther(left + 4, 204, left + 16, 226, CellColor(cases[i].Column, cases[i].Row)), 0)
            << "text " << i << " shows " << Pixel(left + 10, 215);
    }
    EXPECT_EQ(CountOther(0, 0, 800, 50, kBlack), 0);
    EXPECT_EQ(CountOther(140, 50, 800, 80, kBlack), 0);  // nothing right of "A1"; "" drew nothing
}

TEST_F(RenderTest, BitmapTextCoversExactlyItsGlyphRectangles) {
    ASSERT_TRUE(CreateSolidTexture(0, 255, 255, 255, 0));
    UseFrontEndState();
    BeginFrame();
    DrawBitmapText("A1", 100, 50, 30, 20);
    DrawBitmapText("WIDE", 100, 300, 40, 10);  // narrower than high: squeezed, not clipped
    EndFrame();
    ReadFrame("bitmap_text_extent");
    const Rgba white{255, 255, 255, 255};
    EXPECT_EQ(CountOther(100, 50, 140, 80, white), 0);
    EXPECT_EQ(CountOther(100, 300, 140, 340, white), 0);
    int32_t lit = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x) lit += Pixel(x, y) == kBlack ? 0 : 1;
    EXPECT_EQ(lit, 40 * 30 + 40 * 40);
}

// DrawPanelText: the lower case and punctuation from rows 4 to 9, everything else as the
// bitmap text shows it; between BeginPanelDrawing and EndPanelDrawing, which give the scene
// its device state back.
TEST_F(RenderTest, PanelTextSamplesThePanelCellsAndLeavesTheDeviceStateAsItWas) {
    ASSERT_TRUE(LoadPicture(TestFont(), "font.png", 0));
    UseFrontEndState();
    const DeviceState before = *GetDeviceState();
    BeginFrame();
    struct Case {
        const char* Text;
        int32_t Column, Row;
    };
    const Case cases[] = {{"a", 0, 4}, {"t", 9, 5}, {"z", 5, 6}, {".", 6, 6}, {"'", 9, 7},
                          {"@", 9, 8},  {"\\", 7, 9}, {"A", 0, 1}, {"7", 7, 0}, {" ", 6, 3},
                          {"\x01", 7, 3}, {"\xC8", 7, 3}};
    BeginPanelDrawing();
    DrawPanelBox({0, 400, 800, 450}, 0x80FF0000u);
    for (int32_t i = 0; i < 12; ++i) DrawPanelText(cases[i].Text, 50.0f + 60 * i, 200, 30, 20);
    EndPanelDrawing();
    EXPECT_EQ(std::memcmp(&before, GetDeviceState(), sizeof before), 0) << "the state came back";
    EndFrame();
    ReadFrame("panel_text");
    // Each glyph's middle, its step's middle, shows only its cell.
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t middle = 60 + 60 * i;
        EXPECT_EQ(CountOther(middle - 5, 206, middle + 5, 224, CellColor(cases[i].Column, cases[i].Row)), 0)
            << "text " << i << " shows " << Pixel(middle, 215);
        EXPECT_EQ(PanelGlyphCellIndex(cases[i].Text[0]), cases[i].Row * 10 + cases[i].Column) << i;
    }
    // Half of red over black.
    const Rgba box = Pixel(400, 425);
    EXPECT_NEAR(box.R, 128, 2);
    EXPECT_EQ(box.G, 0);
    EXPECT_EQ(box.B, 0);
}

// The generated pictures: each loads into its slot through the game's loader, and each
// atlas has the layout the scenes draw from. Layout checks decode the files with the
// game's own decoder and colour key, before the loader's power-of-two scaling.
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/graphics/panel_glyphs.h"
#include "platform/graphics/graphics.h"
#include "platform/formats/image.h"
#include "marrowgate_icon.h"

namespace {

// Works for every caller by joining the data directory, fixed at build time, to a bare file name,
// so the names in PICTURE_SLOTS carry no folder of their own.
std::string ImagePath(const std::string& name) { return std::string(MARROWGATE_DATA_DIR) + "/Image/" + name; }

// A picture, its colour key and the slot a scene loads it into; Opaque when no texel may
// vanish under the key (textures of squares and pieces, framed JPEG backgrounds).
struct PictureSlot {
    const char* File;
    // The colour key, handed unchanged to LoadTexture and, in the layout tests, repeated by hand
    // in the calls to Keyed. A key changed here must be changed in those calls too, or the layout
    // checks run on differently keyed texels.
    int32_t R, G, B;
    TextureSlot Slot;
    bool Opaque;
};

// Several rows name the same slot: board1, board3 and board5 all go to 9. A test that reads a slot
// back must therefore do so before it loads the next row. The generator test also walks this table
// and expects each file under Image/, so a new row needs a generated picture.
const PictureSlot PICTURE_SLOTS[] = {
    {"font.png", 1, 0, 0, 0, false},          {"arrow.bmp", 0, 0, 0, 1, false},
    {"title.png", 0, 0, 0, 2, false},         {"background1.jpg", 0, 0, 0, 3, true},
    {"title_help.png", 1, 0, 0, 4, false},    {"timer.png", 0, 0, 0, 1, false},
    {"enclosure.bmp", 0, 0, 0, 2, false},     {"setting.png", 4, 0, 0, 3, false},
    {"background2.jpg", 1, 0, 0, 4, true},    {"setting_help.png", 1, 0, 0, 5, false},
    {"alpha1.png", 1, 0, 0, 6, false},        {"timer_help.png", 4, 0, 0, 7, false},
    {"window.jpg", 255, 0, 0, 3, true},       {"face.jpg", 255, 0, 0, 4, true},
    {"turntimer.png", 0, 0, 0, 5, false},     {"sisin.bmp", 0, 0, 0, 6, false},
    {"2dboard.png", 255, 0, 0, 7, true},      {"2dpiece.png", 255, 0, 0, 8, false},
    {"board1.png", 0, 0, 0, 9, true},         {"board2.png", 0, 0, 0, 10, true},
    {"board3.png", 0, 0, 0, 9, true},         {"board4.png", 0, 0, 0, 10, true},
    {"board5.png", 0, 0, 0, 9, true},         {"board6.png", 0, 0, 0, 10, true},
    {"piece1.png", 0, 0, 0, 11, true},        {"piece2.png", 0, 0, 0, 12, true},
    {"piece3.png", 0, 0, 0, 11, true},        {"piece4.png", 0, 0, 0, 12, true},
    {"piece5.png", 0, 0, 0, 11, true},        {"piece6.png", 0, 0, 0, 12, true},
    {"judgment.png", 255, 0, 0, 13, false},   {"rule.png", 0, 0, 0, 18, false},
};

// The picture as the loader sees it before scaling: decoded, with its key applied.
Image Keyed(const std::string& file, int32_t r, int32_t g, int32_t b) {
    // A decoding failure is recorded with EXPECT because gtest's ASSERT macros return without a
    // value and cannot be used in a function that returns an Image.
    Image image;
    EXPECT_TRUE(LoadImageFile(ImagePath(file).c_str(), &image)) << file;
    ApplyColorKey(&image, r, g, b);
    return image;
}

// Texels are stored row by row, four bytes each with alpha last. In a picture 64 wide, texel (11,
// 55) starts at byte (55 * 64 + 11) * 4 = 14124. The coordinates are not checked, so callers keep
// x below Width and y below Height.
const uint8_t* TexelOf(const Image& image, int32_t x, int32_t y) {
    return &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 4];
}

// A rectangle of texels given as fractions of the picture (u across, v down).
struct Region {
    int32_t X0, Y0, X1, Y1;
};

// The start is rounded up and the end down, so a texel that straddles a cell border belongs to
// neither cell. With a width of 256, u from 0.1 to 0.2 gives 25.6 to 51.2, hence columns 26 to 50;
// X1 and Y1 are exclusive.
Region RegionOf(const Image& image, double u0, double v0, double u1, double v1) {
    return {static_cast<int32_t>(std::ceil(u0 * image.Width)), static_cast<int32_t>(std::ceil(v0 * image.Height)),
            static_cast<int32_t>(std::floor(u1 * image.Width)), static_cast<int32_t>(std::floor(v1 * image.Height))};
}

// Share of the region's texels that are clearly visible (alpha above one half).
double VisibleShare(const Image& image, Region r) {
    // Counting in whole numbers makes the extremes exact: no visible texel gives exactly 0.0 and
    // all visible gives exactly 1.0, which is why tests may compare those two values with
    // EXPECT_EQ. An empty region gives 0.0 instead of dividing by zero.
    int64_t visible = 0, all = 0;
    for (int32_t y = r.Y0; y < r.Y1; ++y)
        for (int32_t x = r.X0; x < r.X1; ++x, ++all) visible += TexelOf(image, x, y)[3] > 128;
    return all ? static_cast<double>(visible) / all : 0.0;
}

// Mean absolute difference per channel (alpha included) of two equally sized regions.
double RegionDifference(const Image& image, Region a, Region b) {
    double sum = 0.0;
    int64_t count = 0;
    // Rounding in RegionOf can make equal cells differ by a texel: at width 256 the second tenth
    // is 25 columns wide and the third 24. Taking the smaller size keeps both reads inside their
    // own regions.
    int32_t w = std::min(a.X1 - a.X0, b.X1 - b.X0), h = std::min(a.Y1 - a.Y0, b.Y1 - b.Y0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c, ++count)
                sum += std::abs(TexelOf(image, a.X0 + x, a.Y0 + y)[c] - TexelOf(image, b.X0 + x, b.Y0 + y)[c]);
    // The mean runs over four channels, so regions of equal colour whose alpha differs by 255
    // everywhere score 255 / 4 = 63.75. Thresholds in the tests are on this diluted scale.
    return count ? sum / count : 0.0;
}

// Mean colour of the visible texels of a region.
void MeanColour(const Image& image, Region r, double out[3]) {
    double sum[3] = {0, 0, 0};
    int64_t n = 0;
    for (int32_t y = r.Y0; y < r.Y1; ++y)
        for (int32_t x = r.X0; x < r.X1; ++x) {
            const uint8_t* t = TexelOf(image, x, y);
            if (t[3] < 128) continue;
            for (int c = 0; c < 3; ++c) sum[c] += t[c];
            ++n;
        }
    // With no visible texel the mean is black, which avoids a division by zero.
    for (int c = 0; c < 3; ++c) out[c] = n ? sum[c] / n : 0.0;
}

// Uses the Rec. 601 luma weights. They add up to 1, so the result stays within 0 to 255; alpha is
// not looked at, and callers that care about visibility test it themselves.
double Luminance(const uint8_t* t) { return 0.299 * t[0] + 0.587 * t[1] + 0.114 * t[2]; }

// How much brighter region a is than region b, over the texels visible in both: the mean
// luminance difference of two pieces drawn on the same silhouette.
double BrighterBy(const Image& image, Region a, Region b) {
    // The result is signed: positive when a is the brighter one. The loops take their size from a,
    // so b must be at least as large. Texels visible in only one region are left out, and with
    // none in common the answer is 0.
    double sum = 0.0;
    int n = 0;
    for (int32_t y = 0; y < a.Y1 - a.Y0; ++y)
        for (int32_t x = 0; x < a.X1 - a.X0; ++x) {
            const uint8_t* ta = TexelOf(image, a.X0 + x, a.Y0 + y);
            const uint8_t* tb = TexelOf(image, b.X0 + x, b.Y0 + y);
            if (ta[3] > 128 && tb[3] > 128) sum += Luminance(ta) - Luminance(tb), ++n;
        }
    return n ? sum / n : 0.0;
}

Region Whole(const Image& image) { return {0, 0, image.Width, image.Height}; }

// Column runs of visible texels in a band of rows: the horizontal extents of the ink.
// Gaps narrower than joinGap (between the letters of a word) do not end a run.
std::vector<std::pair<int32_t, int32_t>> InkRuns(const Image& image, int32_t y0, int32_t y1, int32_t fromX,
                                                 int32_t joinGap = 5) {
    std::vector<std::pair<int32_t, int32_t>> runs;
    int32_t start = -1;
    // The scan goes one column past the picture. That column never has ink, so a run that reaches
    // the right edge is still closed; the width test in the inner loop comes before TexelOf so
    // that the extra column is never read.
    for (int32_t x = fromX; x <= image.Width; ++x) {
        bool ink = false;
        for (int32_t y = y0; y < y1 && x < image.Width && !ink; ++y) ink = TexelOf(image, x, y)[3] > 128;
        if (ink && start < 0) start = x;
        if (!ink && start >= 0) {
            // Runs are half open, so the gap is the new start minus the previous end. After a run
            // ending at 40, ink starting at 43 leaves a gap of 3 and extends that run, while ink
            // starting at 45 leaves 5 and begins a new one with the default joinGap.
            if (!runs.empty() && start - runs.back().second < joinGap) runs.back().second = x;
            else runs.push_back({start, x});
            start = -1;
        }
    }
    return runs;
}

// A window with the game's graphics device, for loading pictures into slots.
class GraphicsDevice : public ::testing::Test {
protected:
    // Runs once for the whole suite, so its tests share one device and the slots keep whatever an
    // earlier test loaded. Each test therefore loads the pictures it inspects itself.
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Window = SDL_CreateWindow("asset test", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(Window, nullptr) << SDL_GetError();
        ASSERT_TRUE(StartGraphics(Window, 800, 600));
    }
    static void TearDownTestSuite() {
        // The device was started on this window, so it is stopped while the window still exists.
        StopGraphics();
        if (Window) SDL_DestroyWindow(Window);
        SDL_Quit();
    }
    // The texels of a slot's texture as the device holds them.
    static std::vector<uint8_t> SlotTexels(TextureSlot slot) {
        const Texture* texture = GetTexture(slot);
        // glGetTexImage takes no buffer size and writes the whole of level 0, so the vector must
        // hold four bytes for each texel of the texture as the device has it, after scaling, and
        // not of the file.
        std::vector<uint8_t> texels(static_cast<size_t>(texture->Width) * texture->Height * 4);
        glBindTexture(GL_TEXTURE_2D, texture->Name);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }
    static SDL_Window* Window;
};
SDL_Window* GraphicsDevice::Window = nullptr;

// v & (v - 1) clears the lowest set bit, which leaves zero only when there was just one: 64 & 63
// is 0, but 96 & 95 is 64. The first test keeps out zero, which would otherwise pass.
bool IsPowerOfTwo(int32_t v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

TEST_F(GraphicsDevice, EveryPictureLoadsIntoItsSlotAndKeepsWhatMustStayVisible) {
    for (const PictureSlot& p : PICTURE_SLOTS) {
        SCOPED_TRACE(p.File);
        ASSERT_TRUE(LoadTexture(ImagePath(p.File).c_str(), p.R, p.G, p.B, p.Slot));
        const Texture* texture = GetTexture(p.Slot);
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(IsPowerOfTwo(texture->Width) && IsPowerOfTwo(texture->Height));
        std::vector<uint8_t> texels = SlotTexels(p.Slot);
        size_t transparent = 0;
        // Starts at 3 to step through the alpha bytes. Any alpha below 255 counts here, a stricter
        // measure than the one-half limit of VisibleShare, so an opaque picture may not have even
        // a slightly faded texel after scaling.
        for (size_t i = 3; i < texels.size(); i += 4) transparent += texels[i] < 255;
        if (p.Opaque) EXPECT_EQ(transparent, 0u) << "texels lost to the colour key";
        else EXPECT_GT(transparent, 0u) << "nothing is transparent around the picture";
    }
}

TEST_F(GraphicsDevice, TheHandIsDrawnAtItsOwnSizeSoItsPivotStaysPut) {
    // The sprite draws the whole texture at the texture's size: the picture must not be
    // rescaled, or the pivot (11, 55) would no longer be on the hand.
    ASSERT_TRUE(LoadTexture(ImagePath("sisin.bmp").c_str(), 0, 0, 0, 6));
    Image hand = Keyed("sisin.bmp", 0, 0, 0);
    // The slot reports the size after loading and Keyed the size in the file. As loaded textures
    // have power-of-two sides, the two agree only if the file's own sides are powers of two
    // already.
    EXPECT_EQ(GetTexture(6)->Width, hand.Width);
    EXPECT_EQ(GetTexture(6)->Height, hand.Height);
}

TEST(FontPicture, HoldsEveryGlyphInsideItsCellOfTheTenByTenGrid) {
    Image font = Keyed("font.png", 1, 0, 0);
    auto cell = [&](int column, int row) { return RegionOf(font, column * 0.1, row * 0.1, column * 0.1 + 0.1, row * 0.1 + 0.1); };
    // Glyph i sits in column i % 10 and row i / 10, so glyph 10 is cell (0, 1), the A, and glyph
    // 37 is cell (7, 3), the substitute. Cells 38 and 39 are held only to the edge checks at the
    // end.
    for (int i = 0; i < 36; ++i) EXPECT_GT(VisibleShare(font, cell(i % 10, i / 10)), 0.05) << "glyph " << i;
    EXPECT_GT(VisibleShare(font, cell(7, 3)), 0.02) << "substitute glyph";
    EXPECT_GT(RegionDifference(font, cell(0, 1), cell(7, 3)), 10.0) << "the substitute must not look like A";
    EXPECT_EQ(VisibleShare(font, cell(6, 3)), 0.0) << "blank";
    // The panel glyphs follow from cell 40; the cells after them stay empty.
    for (int i = 40; i < 100; ++i) {
        const double share = VisibleShare(font, cell(i % 10, i / 10));
        // The loop above starts at a literal 40 while the limit comes from the panel glyph
        // constants, so the two must be kept in step if the panel glyphs move.
        if (i < PANEL_GLYPH_FIRST_CELL + PANEL_GLYPH_COUNT) EXPECT_GT(share, 0.005) << "panel glyph " << i;
        else EXPECT_EQ(share, 0.0) << "cell " << i;
    }
    EXPECT_GT(RegionDifference(font, cell(0, 4), cell(0, 1)), 5.0) << "a must not look like A";
    // Nothing touches a cell's edge, so no glyph shows a sliver of its neighbour.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) {
            // The four strips are one texel thick and lie on the outermost whole texels of the
            // cell, since RegionOf has already dropped those shared with a neighbour. All hundred
            // cells are checked, blank ones included.
            Region r = cell(column, row);
            EXPECT_EQ(VisibleShare(font, {r.X0, r.Y0, r.X1, r.Y0 + 1}), 0.0) << column << "," << row;
            EXPECT_EQ(VisibleShare(font, {r.X0, r.Y1 - 1, r.X1, r.Y1}), 0.0) << column << "," << row;
            EXPECT_EQ(VisibleShare(font, {r.X0, r.Y0, r.X0 + 1, r.Y1}), 0.0) << column << "," << row;
            EXPECT_EQ(VisibleShare(font, {r.X1 - 1, r.Y0, r.X1, r.Y1}), 0.0) << column << "," << row;
        }
}

TEST(MenuPictures, HelpRowsAndLabelsSitWhereTheScenesDrawThem) {
    Image titleHelp = Keyed("title_help.png", 1, 0, 0);
    EXPECT_GT(VisibleShare(titleHelp, RegionOf(titleHelp, 0, 0.0, 1, 0.25)), 0.3) << "START help";
    EXPECT_GT(VisibleShare(titleHelp, RegionOf(titleHelp, 0, 0.5, 1, 0.75)), 0.3) << "END help";
    EXPECT_GT(RegionDifference(titleHelp, RegionOf(titleHelp, 0, 0.0, 1, 0.25), RegionOf(titleHelp, 0, 0.5, 1, 0.75)), 2.0);
    Image optionHelp = Keyed("setting_help.png", 1, 0, 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(VisibleShare(optionHelp, RegionOf(optionHelp, 0, row * 0.25, 1, row * 0.25 + 0.25)), 0.3) << row;
    Image clockHelp = Keyed("timer_help.png", 4, 0, 0);
    // The rows of this picture are not equal: one fifth of the height, then two fifths twice.
    const double bands[3][2] = {{0.0, 0.2}, {0.2, 0.6}, {0.6, 1.0}};
    for (const auto& band : bands)
        EXPECT_GT(VisibleShare(clockHelp, RegionOf(clockHelp, 0, band[0], 1, band[1])), 0.3) << band[0];
    Image labels = Keyed("setting.png", 4, 0, 0);
    EXPECT_GT(VisibleShare(labels, RegionOf(labels, 0.0, 0.75, 0.5, 1.0)), 0.02) << "game clock label";
    EXPECT_GT(VisibleShare(labels, RegionOf(labels, 0.5, 0.75, 1.0, 1.0)), 0.02) << "move clock label";
}

TEST(MenuPictures, OptionValuesLieInsideTheMarkersDrawnAroundThem) {
    // Label rows span screen x 230 to 570; markers (left edge, width) per value.
    struct Row {
        int Index;
        std::vector<std::pair<double, double>> Markers;
    };
    const Row rows[] = {{0, {{405, 35}, {440, 35}, {473, 35}, {508, 35}, {543, 35}}},
                        {1, {{418, 65}, {509, 65}}},
                        {2, {{435, 40}, {518, 40}}}};
    Image labels = Keyed("setting.png", 4, 0, 0);
    // Converts screen units to texels; 340 is the span from 230 to 570. In a picture 680 wide the
    // scale is 2, so the marker at 405 with width 35 starts at texel 350 and its value must lie
    // between texels 356 and 414, three screen units inside each edge.
    double scale = labels.Width / 340.0;
    int32_t rowHeight = labels.Height / 4;
    for (const Row& row : rows) {
        // The search starts one texel before the first marker, which keeps the row's label out of
        // the runs. Label ink reaching past this point would add a run or widen the first one and
        // fail the checks below.
        int32_t valuesFrom = static_cast<int32_t>((row.Markers.front().first - 230.0) * scale) - 1;
        auto runs = InkRuns(labels, row.Index * rowHeight, (row.Index + 1) * rowHeight, valuesFrom);
        // The letters of one value must be less than five texels apart and neighbouring values at
        // least five, or InkRuns splits or merges them and the count no longer matches the
        // markers.
        ASSERT_EQ(runs.size(), row.Markers.size()) << "row " << row.Index;
        for (size_t i = 0; i < runs.size(); ++i) {
            double left = (row.Markers[i].first - 230.0 + 3.0) * scale;
            double right = (row.Markers[i].first + row.Markers[i].second - 230.0 - 3.0) * scale;
            EXPECT_GE(runs[i].first, left) << "row " << row.Index << " value " << i;
            EXPECT_LE(runs[i].second, right) << "row " << row.Index << " value " << i;
        }
        // The label itself stays left of the first marker.
        auto labelRuns = InkRuns(labels, row.Index * rowHeight, (row.Index + 1) * rowHeight, 0);
        ASSERT_FALSE(labelRuns.empty());
        EXPECT_LT(labelRuns.front().second, valuesFrom);
    }
}

TEST(MenuPictures, MarkerHalvesAreFramesAndDiffer) {
    Image marker = Keyed("enclosure.bmp", 0, 0, 0);
    Region left = RegionOf(marker, 0.0, 0.0, 0.5, 1.0), right = RegionOf(marker, 0.5, 0.0, 1.0, 1.0);
    EXPECT_GT(RegionDifference(marker, left, right), 5.0);
    for (Region half : {left, right}) {
        int32_t cx = (half.X0 + half.X1) / 2, cy = (half.Y0 + half.Y1) / 2;
        EXPECT_EQ(TexelOf(marker, cx, cy)[3], 0) << "the value shows through the middle";
        // A block of 4 by 4 texels at mid height. More than 0.2 of 16 means at least four visible
        // texels, so a frame line one texel wide running through the block is enough.
        EXPECT_GT(VisibleShare(marker, {half.X0, cy - 2, half.X0 + 4, cy + 2}), 0.2) << "left side of the frame";
        EXPECT_GT(VisibleShare(marker, {half.X1 - 4, cy - 2, half.X1, cy + 2}), 0.2) << "right side of the frame";
    }
}

// The options page samples the marker unfiltered, so each marker's edge column is the texel
// next to the middle; after the loader's scaling both of those must still be clear, or the
// highlighted frame shows as a thin line at the edge of the plain marker.
TEST(MenuPictures, MarkerHalvesStayApartThroughTheLoadersScaling) {
    Image scaled;
    ScaleToPowerOfTwo(Keyed("enclosure.bmp", 0, 0, 0), &scaled);
    const int32_t middle = scaled.Width / 2;
    // These are the last column of the left half and the first of the right half. The test is for
    // alpha other than zero, not above one half, so even a faint trace blended in by the scaling
    // fails.
    for (int32_t x : {middle - 1, middle}) {
        int32_t shown = 0;
        for (int32_t y = 0; y < scaled.Height; ++y) shown += TexelOf(scaled, x, y)[3] != 0;
        EXPECT_EQ(shown, 0) << "texels of column " << x << " not clear";
    }
}

TEST(MenuPictures, ClockDigitsFillTheUpperHalfAndTheSeparatorStartsTheLower) {
    Image digits = Keyed("timer.png", 0, 0, 0);
    auto digit = [&](int d) { return RegionOf(digits, d * 0.1, 0.0, d * 0.1 + 0.1, 0.5); };
    for (int a = 0; a < 10; ++a) {
        EXPECT_GT(VisibleShare(digits, digit(a)), 0.2) << a;
        // Compares all 45 pairs, so no two digits can be mistaken for each other.
        for (int b = a + 1; b < 10; ++b) EXPECT_GT(RegionDifference(digits, digit(a), digit(b)), 3.0) << a << " " << b;
    }
    EXPECT_GT(VisibleShare(digits, RegionOf(digits, 0.0, 0.5, 0.1, 1.0)), 0.02) << "separator";
}

TEST(MatchPictures, FaceQuartersShowThreeDifferentMoods) {
    Image face = Keyed("face.jpg", 255, 0, 0);
    Region quarters[3] = {RegionOf(face, 0, 0, 0.5, 0.5), RegionOf(face, 0.5, 0, 1, 0.5), RegionOf(face, 0, 0.5, 0.5, 1)};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) EXPECT_GT(RegionDifference(face, quarters[a], quarters[b]), 3.0) << a << " " << b;
}

TEST(MatchPictures, EveryPieceHasItsOwnCellAndTheSidesDiffer) {
    struct Cell {
        int Code;
        double U, V;
    };
    // The sign of the code is the side. A negative code lies half a picture to the left of its
    // positive partner in the same row: 1 is at u 0.5 and -1 at u 0, both at v 0.25.
    const Cell cells[] = {{1, 0.5, 0.25}, {2, 0.75, 0},    {3, 0.75, 0.25}, {4, 0.5, 0},  {5, 0.5, 0.5},  {6, 0.75, 0.5},
                          {-1, 0, 0.25},  {-2, 0.25, 0},   {-3, 0.25, 0.25}, {-4, 0, 0},  {-5, 0, 0.5},   {-6, 0.25, 0.5}};
    Image atlas = Keyed("2dpiece.png", 255, 0, 0);
    std::map<int, Region> regions;
    for (const Cell& c : cells) {
        regions[c.Code] = RegionOf(atlas, c.U, c.V, c.U + 0.25, c.V + 0.25);
        EXPECT_GT(VisibleShare(atlas, regions[c.Code]), 0.1) << c.Code;
        Region r = regions[c.Code];
        EXPECT_EQ(TexelOf(atlas, r.X0, r.Y0)[3], 0) << "cell corner of " << c.Code;
    }
    for (int kind = 1; kind <= 6; ++kind) {
        // Positive codes are the light side. Both cells must show the same silhouette for this to
        // be a fair measure, because only texels visible in both are compared.
        EXPECT_GT(BrighterBy(atlas, regions[kind], regions[-kind]), 50.0) << "kind " << kind;
        for (int other = kind + 1; other <= 6; ++other)
            EXPECT_GT(RegionDifference(atlas, regions[kind], regions[other]), 5.0) << kind << " and " << other;
    }
    EXPECT_EQ(VisibleShare(atlas, RegionOf(atlas, 0, 0.75, 1, 1)), 0.0) << "fourth row unused";
}

TEST(MatchPictures, BoardSquaresLieUnderThePiecesOfBothBoards) {
    Image board = Keyed("2dboard.png", 255, 0, 0);
    // Screen rectangle of the board picture and of the piece at (row, column), both boards.
    struct Layout {
        const char* Name;
        double Left, Top, Width, Height;
        // PieceLeft0 is the left edge of column 0 and PieceBottom0 the bottom edge of row 0.
        // Screen y grows downwards, so higher rows subtract PitchY.
        double PieceLeft0, PitchX, PieceBottom0, PitchY, PieceSize;  // rows counted upwards
    };
    const Layout layouts[] = {
        {"side panel", 610, 405, 185, 180, 620, 22, 574, 21, 20},
        {"tutorial", 370, 100, 300, 300, 388, 35, 380, 35, 30},
    };
    for (const Layout& l : layouts) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                // The player's corner (row 1, column 1 of the match) is a dark square.
                bool dark = ((row + column) & 1) == 0;
                double x0 = l.PieceLeft0 + l.PitchX * column, y1 = l.PieceBottom0 - l.PitchY * row;
                // Four points two units inside the piece's corners, and its centre. In the side
                // panel, row 0 and column 0 give x0 = 620 and y1 = 574, so the points are (622,
                // 556), (638, 556), (622, 572), (638, 572) and (630, 564). All five must fall on
                // one square's colour, so a shifted or mis-scaled board picture fails.
                double corners[5][2] = {{x0 + 2, y1 - l.PieceSize + 2}, {x0 + l.PieceSize - 2, y1 - l.PieceSize + 2},
                                        {x0 + 2, y1 - 2}, {x0 + l.PieceSize - 2, y1 - 2},
                                        {x0 + l.PieceSize / 2, y1 - l.PieceSize / 2}};
                for (const auto& p : corners) {
                    // Turns the screen point into a texel of the board picture: x 622 is 12 units
                    // into a width of 185, which at 256 texels is 16.6, so column 16. Both layouts
                    // keep every sample point within the picture, as TexelOf needs.
                    int32_t tx = static_cast<int32_t>((p[0] - l.Left) / l.Width * board.Width);
                    int32_t ty = static_cast<int32_t>((p[1] - l.Top) / l.Height * board.Height);
                    double lum = Luminance(TexelOf(board, tx, ty));
                    if (dark) EXPECT_TRUE(lum > 60 && lum < 140) << l.Name << " " << row << "," << column << " lum " << lum;
                    else EXPECT_GT(lum, 160) << l.Name << " " << row << "," << column;
                }
            }
        }
    }
}

TEST(MatchPictures, TheHandTurnsAboutItsPivotAndTheDialIsCentredThere) {
    Image hand = Keyed("sisin.bmp", 0, 0, 0);
    EXPECT_GT(TexelOf(hand, 11, 55)[3], 0) << "pivot on the hand";
    // Balanced about column 11 on every row, and long above the pivot.
    int32_t top = hand.Height;
    for (int32_t y = 0; y < hand.Height; ++y) {
        double sum = 0;
        int n = 0;
        // Adds texel centres, hence the half: ink in columns 10 to 12 sums to 34.5 and averages
        // 11.5, the centre of column 11.
        for (int32_t x = 0; x < hand.Width; ++x)
            if (TexelOf(hand, x, y)[3] > 0) sum += x + 0.5, ++n;
        // Rows without ink are skipped, which avoids dividing by zero and lets top record only
        // rows the hand really reaches.
        if (!n) continue;
        top = std::min(top, y);
        EXPECT_NEAR(sum / n, 11.5, 1.0) << "row " << y;
    }
    EXPECT_LT(top, 15) << "the hand reaches up to the dial's rim";
    // The dial at (630, 220)-(770, 340) is centred on the pivot's screen position (700.5, 285).
    Image dial = Keyed("turntimer.png", 0, 0, 0);
    // Carries the pivot's screen position into dial texels. Across it is 70.5 of 140, about the
    // middle, but down it is 65 of 120, so the dial sits slightly below the middle of its own
    // picture.
    double cx = (700.5 - 630) / 140 * dial.Width, cy = (285.0 - 220) / 120 * dial.Height;
    int32_t row = static_cast<int32_t>(cy), column = static_cast<int32_t>(cx);
    auto runs = InkRuns(dial, row, row + 1, 0);
    ASSERT_FALSE(runs.empty());
    // Takes the outer ends of the first and last runs, so gaps between the rim and the marks
    // inside do not matter.
    EXPECT_NEAR((runs.front().first + runs.back().second) / 2.0, cx, 1.5);
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < dial.Height; ++y)
        if (TexelOf(dial, column, y)[3] > 128) last = y, first = first < 0 ? y : first;
    // Here last is the final inked row itself, not one past it, so 1 is added to get the middle:
    // rows 10 to 19 give (10 + 19 + 1) / 2 = 15. A column without ink leaves both at -1 and fails.
    EXPECT_NEAR((first + last + 1) / 2.0, cy, 1.5);
}

TEST(MatchPictures, OverlaysShowTheirHalvesAndTheQuarterOfThePromotionPanel) {
    Image judgment = Keyed("judgment.png", 255, 0, 0);
    Region won = RegionOf(judgment, 0, 0, 1, 0.5), lost = RegionOf(judgment, 0, 0.5, 1, 1);
    EXPECT_GT(VisibleShare(judgment, won), 0.5);
    EXPECT_GT(VisibleShare(judgment, lost), 0.5);
    EXPECT_GT(RegionDifference(judgment, won, lost), 3.0);
    Image rule = Keyed("rule.png", 0, 0, 0);
    EXPECT_GT(VisibleShare(rule, RegionOf(rule, 0, 0.25, 1, 0.5)), 0.5) << "promotion panel";
}

TEST(MatchPictures, SquareTexturesMakeAChequerOfLightOddAndDarkEvenLooks) {
    // Entry 0 stays unused so that mean[n] belongs to the picture numbered n.
    double mean[7][3];
    for (int n = 1; n <= 6; ++n) {
        Image square = Keyed("board" + std::to_string(n) + ".png", 0, 0, 0);
        EXPECT_EQ(VisibleShare(square, Whole(square)), 1.0) << "black texel in board" << n;
        MeanColour(square, Whole(square), mean[n]);
    }
    auto lum = [](const double c[3]) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; };
    // Checks all nine pairings of an odd with an even picture, not just 1 with 2, so any light
    // look may be combined with any dark one.
    for (int light = 1; light <= 5; light += 2)
        for (int dark = 2; dark <= 6; dark += 2)
            EXPECT_GT(lum(mean[light]) - lum(mean[dark]), 60.0) << "board" << light << " over board" << dark;
}

TEST(MatchPictures, PieceTexturesWrapWithoutASeamAndAnyTwoReadApart) {
    double mean[7][3];
    for (int n = 1; n <= 6; ++n) {
        Image piece = Keyed("piece" + std::to_string(n) + ".png", 0, 0, 0);
        EXPECT_EQ(VisibleShare(piece, Whole(piece)), 1.0) << "black texel in piece" << n;
        MeanColour(piece, Whole(piece), mean[n]);
        // u wraps around the piece: the last column meets the first.
        Region first = {0, 0, 1, piece.Height}, last = {piece.Width - 1, 0, piece.Width, piece.Height};
        // Both columns are opaque, so alpha adds nothing to the difference yet still counts in the
        // mean. A step of 8 in each colour channel gives 24 / 4 = 6, which is already too much.
        EXPECT_LT(RegionDifference(piece, first, last), 6.0) << "piece" << n;
    }
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            // Straight-line distance between mean colours. A difference of 30 in each channel
            // gives about 52 and passes; 28 in each gives about 48.5 and fails.
            double d = std::sqrt(std::pow(mean[a][0] - mean[b][0], 2) + std::pow(mean[a][1] - mean[b][1], 2) +
                                 std::pow(mean[a][2] - mean[b][2], 2));
            EXPECT_GT(d, 50.0) << "piece" << a << " and piece" << b;
        }
}

TEST(WindowIcon, IsARoundedTileWithTheKingOnIt) {
    // The probe points below are fixed positions in a 64 by 64 picture, with (63, 63) its last
    // texel, so another size must stop the build before they are used.
    static_assert(MarrowgateIconSize == 64, "the shell hands a 64 by 64 icon to the window");
    auto texel = [](int x, int y) { return &MarrowgateIcon[(y * MarrowgateIconSize + x) * 4]; };
    EXPECT_EQ(texel(0, 0)[3], 0) << "rounded corner";
    EXPECT_EQ(texel(63, 63)[3], 0) << "rounded corner";
    EXPECT_EQ(texel(32, 4)[3], 255);
    EXPECT_GT(Luminance(texel(32, 36)), 150.0) << "the bone king in the middle";
    EXPECT_LT(Luminance(texel(6, 32)), 80.0) << "the iron tile around it";
}

namespace {

// Reads a whole file's bytes.
std::vector<char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterators keep white space and line ends as they are. A file that cannot
    // be opened reads as empty; for the icon header, the two text searches in the generator test
    // then fail.
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file under root, by its path relative to root.
std::map<std::string, std::vector<char>> TreeBytes(const std::filesystem::path& root) {
    std::map<std::string, std::vector<char>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), root).string()] = FileBytes(entry.path());
    return files;
}

int RunGenerator(const std::string& arguments) {
    std::string command = std::string(MARROWGATE_ASSETGEN) + " " + arguments;
    // The command goes through the shell, which splits the arguments at spaces and carries out
    // redirections in them. On POSIX the result is a wait status, not the plain exit code, so
    // callers only compare it with 0.
    return std::system(command.c_str());
}

}  // namespace

TEST(Generator, TwoRunsWriteTheSameBytes) {
    // The process id keeps test processes running at the same time out of each other's directory,
    // and clearing it first removes leftovers from an earlier process that had the same id.
    std::filesystem::path base = std::filesystem::temp_directory_path() / ("mg_assets_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    ASSERT_EQ(RunGenerator((base / "one").string()), 0);
    ASSERT_EQ(RunGenerator((base / "two").string()), 0);
    ASSERT_EQ(RunGenerator("--icon-header " + (base / "icon1.h").string()), 0);
    ASSERT_EQ(RunGenerator("--icon-header " + (base / "icon2.h").string()), 0);
    auto one = TreeBytes(base / "one"), two = TreeBytes(base / "two");
    for (const PictureSlot& p : PICTURE_SLOTS) EXPECT_EQ(one.count(std::string("Image/") + p.File), 1u) << p.File;
    // Equal counts, together with finding each name of the first tree in the second, prove that
    // both hold the same set of files; the loop alone would miss an extra file in the second.
    EXPECT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        auto other = two.find(name);
        ASSERT_NE(other, two.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
    std::vector<char> icon = FileBytes(base / "icon1.h");
    EXPECT_TRUE(icon == FileBytes(base / "icon2.h"));
    std::string text(icon.begin(), icon.end());
    EXPECT_NE(text.find("MarrowgateIcon[64 * 64 * 4]"), std::string::npos);
    EXPECT_NE(text.find("MarrowgateIconSize = 64"), std::string::npos);
    std::filesystem::remove_all(base);
}

TEST(Generator, RefusesAnUnwritableTarget) {
    // On Linux, /proc lets nobody create directories, not even root, so the refusal does not
    // depend on the user running the test.
    EXPECT_NE(RunGenerator("/proc/marrowgate-no-such-dir 2>/dev/null"), 0);
    // The shell consumes the redirection, so the program itself receives no arguments at all.
    EXPECT_NE(RunGenerator("2>/dev/null"), 0) << "no arguments is a usage error";
}

// The colour key and the scaling of pictures to power-of-two sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tests/graphics/test_pictures.h"

// The five texels differ from one another in a single respect where it matters: nearRed is one
// step of red away from black, almostBlack one step of blue, and clearRed has red's colour with
// alpha 128. The last one must survive the red key, which shows that alpha takes part in the
// match.
TEST(ColorKey, OnlyExactlyMatchingOpaqueTexelsBecomeTransparentBlack) {
    const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, nearRed{1, 0, 0, 255};
    const Rgba almostBlack{0, 0, 1, 255}, clearRed{255, 0, 0, 128};
    const Rgba texels[] = {black, red, nearRed, almostBlack, clearRed};
    // Cleared[i] answers for texels[i], so both arrays must keep the same order.
    struct Case {
        int32_t R, G, B;
        bool Cleared[5];
    };
    // In the last row 257, 256 and 512 keep only their low bytes 1, 0 and 0, so that key clears
    // the same texel as 1, 0, 0.
    const Case cases[] = {
        {0, 0, 0, {true, false, false, false, false}},
        {255, 0, 0, {false, true, false, false, false}},
        {1, 0, 0, {false, false, true, false, false}},
        {257, 256, 512, {false, false, true, false, false}},  // only the low 8 bits count
    };
    for (const Case& c : cases) {
        // The key changes the picture in place, so each case starts from a fresh one.
        Image image = MakeImage(5, 1, black);
        for (int32_t i = 0; i < 5; ++i) SetTexel(&image, i, 0, texels[i]);
        ApplyColorKey(&image, c.R, c.G, c.B);
        for (int32_t i = 0; i < 5; ++i) {
            // A cleared texel loses its colour along with its alpha: red becomes 0, 0, 0, 0 and
            // not 255, 0, 0, 0.
            Rgba expected = c.Cleared[i] ? Rgba{0, 0, 0, 0} : texels[i];
            EXPECT_TRUE(TexelAt(image, i, 0) == expected) << c.R << " " << i;
        }
    }
}

TEST(PowerOfTwo, SidesRoundUp) {
    const int32_t cases[][2] = {{1, 1}, {2, 2}, {3, 4}, {600, 1024}, {800, 1024}, {1024, 1024},
                                {1025, 2048}};
    for (const auto& c : cases) EXPECT_EQ(NextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(PowerOfTwo, ScalingFillsTheWholeTextureWithALinearFilter) {
    // 3 by 1 of dark, bright, dark spreads over 4 texels as 0, 159, 159, 0.
    Image row = MakeImage(3, 1, Rgba{0, 0, 0, 255});
    SetTexel(&row, 1, 0, Rgba{255, 255, 255, 255});
    Image scaled;
    // Output texel x samples the source at (x + 0.5) * 3 / 4 - 0.5. For x = 1 that is 0.625, and
    // 0.625 * 255 = 159.4 gives 159; for x = 0 it is -0.125, held at 0.
    ScaleToPowerOfTwo(row, &scaled);
    ASSERT_EQ(scaled.Width, 4);
    ASSERT_EQ(scaled.Height, 1);
    const uint8_t expected[] = {0, 159, 159, 0};
    for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(TexelAt(scaled, x, 0).R, expected[x]) << x;

    // A power-of-two picture is kept texel for texel.
    Image exact = MakeImage(4, 2, Rgba{1, 2, 3, 4});
    SetTexel(&exact, 3, 1, Rgba{9, 8, 7, 6});
    // The same output image is used again, so the call must replace the earlier 4 by 1 result,
    // size included.
    ScaleToPowerOfTwo(exact, &scaled);
    EXPECT_EQ(scaled.Pixels, exact.Pixels);

    // 800 by 600 becomes 1024 by 1024 with its corners where they were.
    Image wide = MakeImage(800, 600, Rgba{0, 0, 255, 255});
    for (int32_t y = 0; y < 300; ++y)
        for (int32_t x = 0; x < 400; ++x) SetTexel(&wide, x, y, Rgba{255, 0, 0, 255});
    ScaleToPowerOfTwo(wide, &scaled);
    ASSERT_EQ(scaled.Width, 1024);
    ASSERT_EQ(scaled.Height, 1024);
    EXPECT_TRUE(TexelAt(scaled, 0, 0) == (Rgba{255, 0, 0, 255}));
    // Column 500 samples the source near 390.5 and row 500 near 292.8, both still inside the red
    // 400 by 300 corner. Column 530 below samples near 413.9, already in the blue.
    EXPECT_TRUE(TexelAt(scaled, 500, 500) == (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(TexelAt(scaled, 1023, 1023) == (Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(TexelAt(scaled, 530, 0) == (Rgba{0, 0, 255, 255}));
}

TEST(PowerOfTwo, TransparentKeyedTexelsStayTransparentWhereTheyWereAlone) {
    // The key is applied before scaling, so a keyed block keeps alpha 0 in its middle.
    Image picture = MakeImage(6, 6, Rgba{255, 0, 0, 255});
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) SetTexel(&picture, x, y, Rgba{0, 0, 0, 255});
    ApplyColorKey(&picture, 0, 0, 0);
    Image scaled;
    // The 6 by 6 picture becomes 8 by 8. Texel 0 samples at -0.125, held at 0, and texel 7 at
    // 5.125, held at 5, so neither mixes keyed and unkeyed texels.
    ScaleToPowerOfTwo(picture, &scaled);
    EXPECT_EQ(TexelAt(scaled, 0, 0).A, 0);
    EXPECT_EQ(TexelAt(scaled, 7, 7).A, 255);
}

namespace {

// The scaling as it was first written, in single-precision floats: the bytes every texture
// has had, which the integer filter must keep.
Image FloatScaled(const Image& in) {
    // Weight belongs to High; Low gets 1 - Weight.
    struct Tap {
        int32_t Low, High;
        float Weight;
    };
    auto makeTaps = [](int32_t from, int32_t to) {
        std::vector<Tap> taps(static_cast<size_t>(to));
        float ratio = float(from) / float(to);
        for (int32_t i = 0; i < to; ++i) {
            // Without the clamp the first position could be negative, and its floor would index
            // before the row.
            float at = std::max(0.0f, std::min((float(i) + 0.5f) * ratio - 0.5f, float(from - 1)));
            int32_t low = int32_t(std::floor(at));
            // At the last source texel High stays on Low, so nothing past the edge is read; a side
            // of 1 uses texel 0 twice.
            taps[size_t(i)] = {low, std::min(low + 1, from - 1), at - float(low)};
        }
        return taps;
    };
    Image out = MakeImage(NextPowerOfTwo(in.Width), NextPowerOfTwo(in.Height), Rgba{0, 0, 0, 0});
    std::vector<Tap> columns = makeTaps(in.Width, out.Width), rows = makeTaps(in.Height, out.Height);
    for (int32_t y = 0; y < out.Height; ++y) {
        const uint8_t* top = &in.Pixels[size_t(rows[size_t(y)].Low) * in.Width * 4];
        const uint8_t* bottom = &in.Pixels[size_t(rows[size_t(y)].High) * in.Width * 4];
        float rw = rows[size_t(y)].Weight;
        for (int32_t x = 0; x < out.Width; ++x) {
            const Tap& col = columns[size_t(x)];
            for (int c = 0; c < 4; ++c) {
                float upper = top[col.Low * 4 + c] * (1 - col.Weight) + top[col.High * 4 + c] * col.Weight;
                float lower = bottom[col.Low * 4 + c] * (1 - col.Weight) + bottom[col.High * 4 + c] * col.Weight;
                // Both blends stay between 0 and 255, so the rounded value fits a byte.
                out.Pixels[(size_t(y) * out.Width + x) * 4 + c] =
                    uint8_t(std::lround(upper * (1 - rw) + lower * rw));
            }
        }
    }
    return out;
}

}  // namespace

// Every small size, the game's own picture sizes, and large odd sides where the float form
// had to round its products (129 by 333 and the like), each with random texels.
TEST(PowerOfTwo, IntegerScalingGivesTheFloatFiltersBytes) {
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (int32_t w = 1; w <= 24; ++w)
        for (int32_t h = 1; h <= 24; ++h) sizes.push_back({w, h});
    const std::pair<int32_t, int32_t> chosen[] = {
        {800, 600}, {440, 440}, {500, 520}, {340, 120}, {380, 125}, {300, 80}, {30, 20},
        {129, 333}, {257, 600}, {513, 333}, {511, 520}, {1023, 7}, {3, 1025}, {4095, 3}, {2049, 65}};
    sizes.insert(sizes.end(), std::begin(chosen), std::end(chosen));
    // The fixed seed repeats the same bytes on every run. One generator serves all sizes in turn,
    // so inserting a size changes the texels of those after it.
    std::mt19937 random(17);
    for (auto [w, h] : sizes) {
        Image picture = MakeImage(w, h, Rgba{0, 0, 0, 0});
        for (uint8_t& byte : picture.Pixels) byte = uint8_t(random());
        Image scaled;
        ScaleToPowerOfTwo(picture, &scaled);
        ASSERT_EQ(scaled.Pixels, FloatScaled(picture).Pixels) << w << " by " << h;
    }
}

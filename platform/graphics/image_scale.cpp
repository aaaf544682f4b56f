// The colour key and the linear scaling of a picture to power-of-two sides.
#include <algorithm>
#include <cmath>

#include "platform/graphics/image.h"

// Turns marked pixels transparent and resamples a picture so both sides are powers of two.
// ApplyColorKey zeroes all four bytes of each opaque pixel matching the key exactly; the key keeps
// the low 8 bits, so 256 acts as 0. ScaleToPowerOfTwo works out the filter positions once per
// axis, then blends four source pixels for each target pixel. Blending alters colours, so an exact
// key has to be applied before scaling. Pixels must hold Width * Height * 4 bytes.
void ApplyColorKey(Image* image, int32_t red, int32_t green, int32_t blue) {
    const uint8_t key[3] = {uint8_t(red & 255), uint8_t(green & 255), uint8_t(blue & 255)};
    uint8_t* p = image->Pixels.data();
    size_t count = size_t(image->Width) * image->Height;
    for (size_t i = 0; i < count; ++i, p += 4) {
        if (p[3] == 255 && p[0] == key[0] && p[1] == key[1] && p[2] == key[2])
            p[0] = p[1] = p[2] = p[3] = 0;
    }
}

// 100 gives 128, 64 stays 64, and zero or less gives 1. Doubling stops at 2^30, before the shift
// could overflow.
int32_t NextPowerOfTwo(int32_t side) {
    int32_t power = 1;
    while (power < side && power < (1 << 30)) power <<= 1;
    return power;
}

// Source position and weight of the upper neighbour for one target column or row.
struct FilterTap {
    int32_t Low;
    int32_t High;
    float Weight;
};

static std::vector<FilterTap> MakeTaps(int32_t from, int32_t to) {
    std::vector<FilterTap> taps(static_cast<size_t>(to));
    float ratio = float(from) / float(to);
    for (int32_t i = 0; i < to; ++i) {
        // Pixel centres are matched, not corners. From 3 to 4 the ratio is 0.75, so target 1 lands
        // at 0.625: Low 0, High 1, Weight 0.625.
        float at = (float(i) + 0.5f) * ratio - 0.5f;
        // Target 0 would land at -0.125; clamping repeats the edge pixel and keeps Low inside the
        // source.
        at = std::max(0.0f, std::min(at, float(from - 1)));
        int32_t low = int32_t(std::floor(at));
        taps[size_t(i)] = {low, std::min(low + 1, from - 1), at - float(low)};
    }
    return taps;
}

// out must be a different object from in, because its sides are written before in's are read
// again.
void ScaleToPowerOfTwo(const Image& in, Image* out) {
    int32_t width = NextPowerOfTwo(in.Width), height = NextPowerOfTwo(in.Height);
    out->Width = width;
    out->Height = height;
    if (width == in.Width && height == in.Height) {
        out->Pixels = in.Pixels;
        return;
    }
    out->Pixels.assign(size_t(width) * height * 4, 0);
    std::vector<FilterTap> columns = MakeTaps(in.Width, width), rows = MakeTaps(in.Height, height);
    const uint8_t* src = in.Pixels.data();
    for (int32_t y = 0; y < height; ++y) {
        const FilterTap& row = rows[size_t(y)];
        const uint8_t* top = src + size_t(row.Low) * in.Width * 4;
        const uint8_t* bottom = src + size_t(row.High) * in.Width * 4;
        uint8_t* target = out->Pixels.data() + size_t(y) * width * 4;
        for (int32_t x = 0; x < width; ++x) {
            const FilterTap& col = columns[size_t(x)];
            for (int c = 0; c < 4; ++c) {
                float upper = top[col.Low * 4 + c] * (1 - col.Weight) + top[col.High * 4 + c] * col.Weight;
                float lower = bottom[col.Low * 4 + c] * (1 - col.Weight) +
                              bottom[col.High * 4 + c] * col.Weight;
                float value = upper * (1 - row.Weight) + lower * row.Weight;
                // The weights of each blend add up to 1, so the rounded value stays within a byte.
                target[x * 4 + c] = uint8_t(std::lround(value));
            }
        }
    }
}

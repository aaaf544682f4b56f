// The colour key and the linear scaling of a picture to power-of-two sides, in integers.
#include <algorithm>

#include "platform/formats/image.h"

void ApplyColorKey(Image* image, int32_t red, int32_t green, int32_t blue) {
    const uint8_t key[3] = {uint8_t(red & 255), uint8_t(green & 255), uint8_t(blue & 255)};
    uint8_t* p = image->Pixels.data();
    size_t count = size_t(image->Width) * image->Height;
    for (size_t i = 0; i < count; ++i, p += 4) {
        if (p[3] == 255 && p[0] == key[0] && p[1] == key[1] && p[2] == key[2])
            p[0] = p[1] = p[2] = p[3] = 0;
    }
}

int32_t NextPowerOfTwo(int32_t side) {
    int32_t power = 1;
    while (power < side && power < (1 << 30)) power <<= 1;
    return power;
}

// One target column or row: its two source neighbours and their weights, which add up to
// one unit (a power of two, 2 * target side at first).
struct FilterTap {
    int32_t Low;
    int32_t High;
    uint32_t Weight;  // of High
    uint32_t Keep;    // of Low
};

// The filter was first written in single-precision floats, and every texel keeps the value
// it had then. With power-of-two targets those floats are binary fractions, so integers hold
// them exactly; only where a float product or sum needs more than 24 significant bits did
// the float round, and RoundToFloat rounds there the same way (to nearest, ties to even).
constexpr int32_t FLOAT_SIGNIFICANT_BITS = 24;

static inline uint64_t RoundToFloat(uint64_t value) {
    if (value < (uint64_t(1) << FLOAT_SIGNIFICANT_BITS)) return value;
    int32_t drop = 64 - __builtin_clzll(value) - FLOAT_SIGNIFICANT_BITS;
    uint64_t kept = value >> drop, rest = value & ((uint64_t(1) << drop) - 1);
    uint64_t half = uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    return kept << drop;
}

// The source position of target i is (i + 0.5) * from / to - 0.5, computed as the float
// filter did; its fraction is a whole number of units of 1 / (2 * to). The unit is then
// made as coarse as the weights allow (shift is its binary logarithm), so that for the
// usual sides no product comes near 24 bits.
static std::vector<FilterTap> MakeTaps(int32_t from, int32_t to, int32_t* shift) {
    std::vector<FilterTap> taps(static_cast<size_t>(to));
    float ratio = float(from) / float(to);
    for (int32_t i = 0; i < to; ++i) {
        float at = (float(i) + 0.5f) * ratio - 0.5f;
        at = std::max(0.0f, std::min(at, float(from - 1)));
        int32_t low = int32_t(at);
        uint32_t weight = uint32_t((at - float(low)) * float(2 * to));
        taps[size_t(i)] = {low, std::min(low + 1, from - 1), weight, 0};
    }
    int32_t unit = __builtin_ctz(uint32_t(2 * to));
    uint32_t common = 0;
    for (const FilterTap& tap : taps) common |= tap.Weight;
    int32_t spare = common ? std::min(__builtin_ctz(common), unit) : unit;
    *shift = unit - spare;
    for (FilterTap& tap : taps) {
        tap.Weight >>= spare;
        tap.Keep = (1u << *shift) - tap.Weight;
    }
    return taps;
}

// One texel channel from its four neighbours: across the columns exactly, then down the
// rows with the float filter's rounding where it had any, and to the nearest byte (halves up).
template <bool FloatRounds>
static inline uint8_t Filter(const uint8_t* top, const uint8_t* bottom, const FilterTap& col,
                             const FilterTap& row, int32_t shift, int c) {
    uint32_t upper = top[col.Low * 4 + c] * col.Keep + top[col.High * 4 + c] * col.Weight;
    uint32_t lower = bottom[col.Low * 4 + c] * col.Keep + bottom[col.High * 4 + c] * col.Weight;
    if (!FloatRounds)  // all of it below 24 bits
        return uint8_t((upper * row.Keep + lower * row.Weight + ((1u << shift) >> 1)) >> shift);
    uint64_t sum = RoundToFloat(RoundToFloat(uint64_t(upper) * row.Keep) +
                                RoundToFloat(uint64_t(lower) * row.Weight));
    return uint8_t((sum + ((uint64_t(1) << shift) >> 1)) >> shift);
}

template <bool FloatRounds>
static void FilterRows(const Image& in, const std::vector<FilterTap>& columns,
                       const std::vector<FilterTap>& rows, int32_t shift, Image* out) {
    const uint8_t* src = in.Pixels.data();
    for (int32_t y = 0; y < out->Height; ++y) {
        const FilterTap& row = rows[size_t(y)];
        const uint8_t* top = src + size_t(row.Low) * in.Width * 4;
        const uint8_t* bottom = src + size_t(row.High) * in.Width * 4;
        uint8_t* target = out->Pixels.data() + size_t(y) * out->Width * 4;
        for (int32_t x = 0; x < out->Width; ++x)
            for (int c = 0; c < 4; ++c)
                target[x * 4 + c] =
                    Filter<FloatRounds>(top, bottom, columns[size_t(x)], row, shift, c);
    }
}

void ScaleToPowerOfTwo(const Image& in, Image* out) {
    int32_t width = NextPowerOfTwo(in.Width), height = NextPowerOfTwo(in.Height);
    out->Width = width;
    out->Height = height;
    if (width == in.Width && height == in.Height) {
        out->Pixels = in.Pixels;
        return;
    }
    out->Pixels.assign(size_t(width) * height * 4, 0);
    int32_t colShift = 0, rowShift = 0;
    std::vector<FilterTap> columns = MakeTaps(in.Width, width, &colShift);
    std::vector<FilterTap> rows = MakeTaps(in.Height, height, &rowShift);
    // A byte times both units fits in a float's significand: nothing was ever rounded.
    if (8 + colShift + rowShift <= FLOAT_SIGNIFICANT_BITS)
        FilterRows<false>(in, columns, rows, colShift + rowShift, out);
    else
        FilterRows<true>(in, columns, rows, colShift + rowShift, out);
}

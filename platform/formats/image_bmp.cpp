// BMP decoding: uncompressed 1-, 4-, 8-bit paletted and 16-, 24-, 32-bit pictures.
#include <cstring>

#include "platform/formats/image.h"

// Turns the bytes of a BMP into RGBA rows, top row first. ReadInfoHeader fills a BmpLayout from
// the headers and checks that masks and palette lie inside the data; CheckLayout then limits depth
// and sides and checks that the pixel rows fit. DecodePixel does no bounds checks of its own, so
// it may run only after both have succeeded. A refused picture leaves the output image untouched.
enum : uint32_t { BMP_RGB = 0, BMP_BITFIELDS = 3 };
constexpr size_t BMP_FILE_HEADER_SIZE = 14;
constexpr uint32_t BMP_CORE_HEADER_SIZE = 12;

// Palette points into the caller's data, which must outlive the layout. The sides are 64-bit so
// that negating the lowest 32-bit height cannot overflow.
struct BmpLayout {
    int64_t Width = 0;
    int64_t Height = 0;  // positive: bottom row first
    uint32_t Bits = 0;
    uint32_t Compression = BMP_RGB;
    uint32_t PixelOffset = 0;
    const uint8_t* Palette = nullptr;
    uint32_t PaletteCount = 0;
    uint32_t PaletteEntrySize = 4;
    uint32_t Masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

// Values are put together byte by byte, low byte first, so neither alignment nor the machine's
// byte order matters.
static uint32_t ReadU16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
static uint32_t ReadU32(const uint8_t* p) {
    return ReadU16(p) | ReadU16(p + 2) << 16;
}

// The alpha mask stays 0, which MaskedChannel turns into an opaque 255.
static void DefaultMasks(BmpLayout* layout) {
    if (layout->Bits == 16) {
        uint32_t masks[4] = {0x7C00, 0x03E0, 0x001F, 0};
        std::memcpy(layout->Masks, masks, sizeof masks);
    } else {
        uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0};
        std::memcpy(layout->Masks, masks, sizeof masks);
    }
}

static bool ReadInfoHeader(const uint8_t* data, size_t size, BmpLayout* layout) {
    if (size < BMP_FILE_HEADER_SIZE + 4 || data[0] != 'B' || data[1] != 'M') return false;
    layout->PixelOffset = ReadU32(data + 10);
    const uint8_t* info = data + BMP_FILE_HEADER_SIZE;
    uint32_t infoSize = ReadU32(info);
    // The sum is made in 64 bits, as a header size near the 32-bit limit would otherwise wrap and
    // pass.
    if (infoSize < BMP_CORE_HEADER_SIZE || BMP_FILE_HEADER_SIZE + uint64_t(infoSize) > size)
        return false;
    if (infoSize == BMP_CORE_HEADER_SIZE) {
        layout->Width = ReadU16(info + 4);
        layout->Height = int16_t(ReadU16(info + 6));
        if (ReadU16(info + 8) != 1) return false;
        layout->Bits = ReadU16(info + 10);
        layout->PaletteEntrySize = 3;
    } else {
        // The fields read below reach byte 36 of the header, so sizes from 13 to 39 are refused.
        if (infoSize < 40) return false;
        layout->Width = int32_t(ReadU32(info + 4));
        layout->Height = int32_t(ReadU32(info + 8));
        if (ReadU16(info + 12) != 1) return false;
        layout->Bits = ReadU16(info + 14);
        layout->Compression = ReadU32(info + 16);
        layout->PaletteCount = ReadU32(info + 32);
    }
    DefaultMasks(layout);
    if (layout->Compression == BMP_BITFIELDS) {
        if (layout->Bits != 16 && layout->Bits != 32) return false;
        // The masks follow a 40-byte header, or sit inside the larger headers.
        size_t at = BMP_FILE_HEADER_SIZE + 40;
        // With three masks the alpha mask keeps its default 0, so the picture is opaque.
        uint32_t count = infoSize >= 56 ? 4 : 3;
        if (at + count * 4 > size) return false;
        for (uint32_t i = 0; i < count; ++i) layout->Masks[i] = ReadU32(data + at + 4 * i);
    } else if (layout->Compression != BMP_RGB) {
        return false;
    }
    if (layout->Bits <= 8) {
        uint32_t most = 1u << layout->Bits;
        // A count of 0 stands for the full palette, and larger counts are cut to it: at 4 bits
        // both 0 and 300 become 16.
        if (layout->PaletteCount == 0 || layout->PaletteCount > most) layout->PaletteCount = most;
        size_t at = BMP_FILE_HEADER_SIZE + infoSize;
        if (at + uint64_t(layout->PaletteCount) * layout->PaletteEntrySize > size) return false;
        layout->Palette = data + at;
    }
    return true;
}

// Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, so rowBytes is (120 +
// 31) / 32 * 4 = 16.
static bool CheckLayout(const BmpLayout& layout, size_t size, uint64_t* rowBytes) {
    static const uint32_t kBits[] = {1, 4, 8, 16, 24, 32};
    bool knownDepth = false;
    for (uint32_t bits : kBits) knownDepth = knownDepth || layout.Bits == bits;
    if (!knownDepth) return false;
    int64_t height = layout.Height < 0 ? -layout.Height : layout.Height;
    if (layout.Width <= 0 || height <= 0) return false;
    // Limiting the sides first keeps the size product below small, at most 16384 bytes times 4096
    // rows.
    if (layout.Width > IMAGE_MAX_SIDE || height > IMAGE_MAX_SIDE) return false;
    *rowBytes = (uint64_t(layout.Width) * layout.Bits + 31) / 32 * 4;
    return uint64_t(layout.PixelOffset) + *rowBytes * uint64_t(height) <= size;
}

// Spreads a masked channel over 0 to 255.
static uint8_t MaskedChannel(uint32_t value, uint32_t mask) {
    if (mask == 0) return 255;
    uint32_t shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    uint32_t top = mask >> shift;
    // The field is scaled by its own maximum: under mask 0x7C00 the top is 31, so 16 gives 16 *
    // 255 / 31 = 131 and 31 gives 255.
    return uint8_t(((value & mask) >> shift) * 255u / top);
}

static void DecodePixel(const BmpLayout& layout, const uint8_t* row, int64_t x, uint8_t* out) {
    uint32_t bits = layout.Bits;
    if (bits <= 8) {
        uint32_t perByte = 8 / bits;
        uint32_t byte = row[x / perByte];
        // The leftmost pixel sits in the highest bits: at 1 bit, x = 10 reads byte 1 with shift 8
        // - 3 = 5.
        uint32_t shift = 8 - bits * (uint32_t(x % perByte) + 1);
        uint32_t index = (byte >> shift) & ((1u << bits) - 1);
        // An index beyond the palette falls back to entry 0, which exists because the count is at
        // least 1 by now.
        if (index >= layout.PaletteCount) index = 0;
        const uint8_t* entry = layout.Palette + index * layout.PaletteEntrySize;
        // Palette entries store blue, green, red, hence the reversed order.
        out[0] = entry[2], out[1] = entry[1], out[2] = entry[0], out[3] = 255;
    } else if (bits == 24) {
        const uint8_t* p = row + x * 3;
        out[0] = p[2], out[1] = p[1], out[2] = p[0], out[3] = 255;
    } else {
        uint32_t value = bits == 16 ? ReadU16(row + x * 2) : ReadU32(row + x * 4);
        for (int c = 0; c < 4; ++c) out[c] = MaskedChannel(value, layout.Masks[c]);
    }
}

bool DecodeBmp(const uint8_t* data, size_t size, Image* out) {
    BmpLayout layout;
    uint64_t rowBytes = 0;
    if (!data || !ReadInfoHeader(data, size, &layout) || !CheckLayout(layout, size, &rowBytes))
        return false;
    bool bottomUp = layout.Height > 0;
    int32_t width = int32_t(layout.Width);
    int32_t height = int32_t(bottomUp ? layout.Height : -layout.Height);
    out->Width = width;
    out->Height = height;
    out->Pixels.assign(size_t(width) * height * 4, 0);
    for (int32_t y = 0; y < height; ++y) {
        // For a bottom-up picture of height 3, output row 0 comes from file row 2.
        int32_t fileRow = bottomUp ? height - 1 - y : y;
        const uint8_t* row = data + layout.PixelOffset + rowBytes * fileRow;
        uint8_t* target = out->Pixels.data() + size_t(y) * width * 4;
        for (int32_t x = 0; x < width; ++x) DecodePixel(layout, row, x, target + x * 4);
    }
    return true;
}

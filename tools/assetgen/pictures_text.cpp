// Lettering for the generated pictures: FreeType renders DejaVu glyphs into masks.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/assetgen/picture_text.h"

// Turns a UTF-8 string into a coverage mask cropped to its ink, along with where the baseline and
// pen origin fall in it. RenderText decodes the text, draws glyph after glyph onto an oversized
// mask, then trims that mask. Faces open on first use and stay cached in the statics below. Size
// and transform are state of the shared face, so each use sets its own size, and rendering clears
// the transform when done.
static FT_Library FreeTypeLibrary = nullptr;
static FT_Face FontFaces[5] = {};
static bool FontsTried[5] = {};

// FontFace values index this table and both arrays above, so the order must follow the
// enumerators, and a new face also raises the loop bound in FontsAvailable.
static const char* const FONT_FILES[5] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
};

// Opens a face once; later calls reuse it.
static FT_Face GetFace(FontFace face) {
    if (FontsTried[face]) return FontFaces[face];
    // Marked before opening, so a face that fails stays null and is neither retried nor reported
    // again.
    FontsTried[face] = true;
    if (!FreeTypeLibrary && FT_Init_FreeType(&FreeTypeLibrary) != 0) return nullptr;
    if (FT_New_Face(FreeTypeLibrary, FONT_FILES[face], 0, &FontFaces[face]) != 0) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot open font %s\n", FONT_FILES[face]);
        FontFaces[face] = nullptr;
    }
    return FontFaces[face];
}

bool FontsAvailable() {
    for (int f = 0; f < 5; ++f)
        if (!GetFace(static_cast<FontFace>(f))) return false;
    return true;
}

// Decodes UTF-8 into code points (invalid bytes pass through as themselves).
static std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The lead byte keeps 5, 6 or 4 fewer bits as the sequence grows: E2 97 80 starts as 2,
        // becomes 0x97, then 0x25C0. A sequence cut off by the end of the text yields the bits
        // read so far.
        uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        points.push_back(cp);
        i += 1 + extra;
    }
    return points;
}

float CapHeight(FontFace face, float pixelSize) {
    FT_Face ft = GetFace(face);
    if (!ft) return 0.0f;
    // Sizes are in 1/64 point, and at 72 dpi a point is one pixel.
    FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f)), 72, 72);
    if (FT_Load_Char(ft, 'H', FT_LOAD_NO_HINTING) != 0) return 0.0f;
    return ft->glyph->metrics.height / 64.0f;
}

// Copies one rendered glyph bitmap into the mask, keeping the larger coverage.
static void StampGlyph(Mask& mask, const FT_Bitmap& bitmap, int left, int top) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
            if (x < 0 || y < 0 || x >= mask.Width || y >= mask.Height) continue;
            float v = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
            float& cell = mask.Values[static_cast<size_t>(y) * mask.Width + x];
            // Taking the maximum keeps overlapping neighbours from erasing or doubling each
            // other's edges.
            cell = std::max(cell, v);
        }
    }
}

// Cuts the mask down to its ink plus pad pixels on every side.
static Lettering TrimToInk(const Mask& big, int baseline, int originX, int pad) {
    int x0 = big.Width, y0 = big.Height, x1 = -1, y1 = -1;
    for (int y = 0; y < big.Height; ++y)
        for (int x = 0; x < big.Width; ++x)
            if (big.Values[static_cast<size_t>(y) * big.Width + x] > 0.0f) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    Lettering out;
    out.Pad = pad;
    // Without ink, as for a lone space, the result still has one empty pixel inside the padding,
    // so its ink width is 1, not 0.
    if (x1 < 0) {
        out.Coverage = MakeMask(2 * pad + 1, 2 * pad + 1);
        out.BaselineY = pad;
        out.OriginX = pad;
        return out;
    }
    out.Coverage = MakeMask(x1 - x0 + 1 + 2 * pad, y1 - y0 + 1 + 2 * pad);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.Coverage.Values[static_cast<size_t>(y - y0 + pad) * out.Coverage.Width + (x - x0 + pad)] =
                big.Values[static_cast<size_t>(y) * big.Width + x];
    // Both positions move with the crop. An origin of 30 with ink from column 32 and no padding
    // becomes -2, outside the mask.
    out.BaselineY = baseline - y0 + pad;
    out.OriginX = originX - x0 + pad;
    return out;
}

Lettering RenderText(FontFace face, float pixelSize, const std::string& text, float tracking, float squeeze,
                     int pad) {
    Lettering empty;
    FT_Face ft = GetFace(face);
    if (!ft) return empty;
    FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f)), 72, 72);
    std::vector<uint32_t> points = DecodeUtf8(text);
    int margin = static_cast<int>(pixelSize) + 8;
    // Deliberately roomy, since StampGlyph drops whatever falls outside. Five characters at size
    // 20 with tracking 1 get 5 * 33 + 2 * 28 = 221 columns.
    int width = static_cast<int>(points.size() * (pixelSize * 1.6f + tracking)) + 2 * margin;
    int height = static_cast<int>(pixelSize * 2.0f) + 2 * margin;
    int baseline = margin + static_cast<int>(pixelSize * 1.2f);
    Mask big = MakeMask(width, height);
    FT_Matrix matrix = {static_cast<FT_Fixed>(std::lround(squeeze * 65536.0f)), 0, 0, 0x10000};
    float pen = static_cast<float>(margin);
    FT_UInt previous = 0;
    FT_Int32 flags = squeeze == 1.0f ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    for (uint32_t cp : points) {
        FT_UInt index = FT_Get_Char_Index(ft, cp);
        if (previous && index && FT_HAS_KERNING(ft)) {
            FT_Vector kern;
            // Kerning ignores the face's transform, so squeeze is applied here; the advance below
            // arrives already squeezed.
            if (FT_Get_Kerning(ft, previous, index, FT_KERNING_UNFITTED, &kern) == 0) pen += kern.x / 64.0f * squeeze;
        }
        float whole = std::floor(pen);
        // The bitmap lands on whole pixels, so the fraction goes into the outline: pen 30.75 gives
        // column 30 and a shift of 48/64.
        FT_Vector delta = {static_cast<FT_Pos>(std::lround((pen - whole) * 64.0f)), 0};
        FT_Set_Transform(ft, &matrix, &delta);
        if (FT_Load_Glyph(ft, index, flags | FT_LOAD_RENDER) == 0) {
            FT_GlyphSlot g = ft->glyph;
            StampGlyph(big, g->bitmap, static_cast<int>(whole) + g->bitmap_left, baseline - g->bitmap_top);
            pen += g->advance.x / 64.0f + tracking;
        }
        previous = index;
    }
    FT_Set_Transform(ft, nullptr, nullptr);
    return TrimToInk(big, baseline, margin, pad);
}

int TextInkWidth(const Lettering& lettering) { return lettering.Coverage.Width - 2 * lettering.Pad; }

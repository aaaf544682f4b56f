// font.png: the 10 by 10 cell grid of the bitmap text. Rows 0 to 3 hold the digits,
// A to Z, the blank and the substitute glyph; rows 4 to 9 the lower case and punctuation
// of the panel text, which the bitmap text never shows.
#include <cmath>

#include "platform/graphics/panel_glyphs.h"
#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_files.h"
#include "tools/assetgen/picture_sets.h"

constexpr int FONT_SIZE = 512;
constexpr float FONT_CELL = FONT_SIZE / 10.0f;
constexpr float FONT_EM = 44.0f;          // DejaVu Serif Bold capitals 32 texels high
constexpr float FONT_OUTLINE = 2.5f;
constexpr float FONT_CAP_TOP = 5.5f;      // capitals sit high so J and Q keep their tails
constexpr float FONT_MAX_INK = 43.0f;     // widest ink before a glyph is squeezed
static const char FONT_CHARACTERS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Copies the cell (column, row) of the glyph canvas into the font, one texel inside the
// cell's edges, so no outline or shadow can show in a neighbouring cell.
static void CopyCell(Canvas& font, const Canvas& glyph, int column, int row) {
    int x0 = static_cast<int>(std::ceil(column * FONT_CELL)) + 1, x1 = static_cast<int>((column + 1) * FONT_CELL) - 1;
    int y0 = static_cast<int>(std::ceil(row * FONT_CELL)) + 1, y1 = static_cast<int>((row + 1) * FONT_CELL) - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) PixelAt(font, x, y) = glyph.Pixels[static_cast<size_t>(y) * glyph.Width + x];
}

// One character centred across its cell, squeezed when it would touch the cell's sides.
static void DrawFontGlyph(Canvas& canvas, char c, int column, int row) {
    std::string text(1, c);
    float squeeze = 1.0f;
    Lettering probe = RenderText(FONT_SERIF_BOLD, FONT_EM, text, 0.0f, 1.0f, 0);
    float ink = static_cast<float>(TextInkWidth(probe));
    if (ink > FONT_MAX_INK) squeeze = FONT_MAX_INK / ink;
    float cx = (column + 0.5f) * FONT_CELL;
    float baseline = row * FONT_CELL + FONT_CAP_TOP + CapHeight(FONT_SERIF_BOLD, FONT_EM);
    Canvas glyph = MakeCanvas(FONT_SIZE, FONT_SIZE, Hex(COLOUR_INK, 0.0f));
    DrawBoneText(glyph, FONT_SERIF_BOLD, FONT_EM, text, cx, baseline, FONT_OUTLINE, 0.0f, squeeze, 1.0f);
    CopyCell(canvas, glyph, column, row);
}

// The glyph for every character the font lacks: a small bone diamond.
static void DrawSubstituteGlyph(Canvas& canvas, int column, int row) {
    float cx = (column + 0.5f) * FONT_CELL, cy = (row + 0.5f) * FONT_CELL;
    auto diamond = [cx, cy](float r) {
        return std::vector<float>{cx, cy - r, cx + r * 0.8f, cy, cx, cy + r, cx - r * 0.8f, cy};
    };
    std::vector<float> outer = diamond(16.0f), inner = diamond(12.0f);
    FillShape(canvas, [&](float x, float y) { return DistPolygon(x, y, outer); }, Hex(COLOUR_INK));
    FillShape(canvas, [&](float x, float y) { return DistPolygon(x, y, inner); },
              [cy](float, float y) { return Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE_SHADE), Clamp01((y - cy + 12) / 24)); });
}

bool WriteFontPicture(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(FONT_SIZE, FONT_SIZE, Hex(COLOUR_INK, 0.0f));
    for (int i = 0; FONT_CHARACTERS[i]; ++i) DrawFontGlyph(canvas, FONT_CHARACTERS[i], i % 10, i / 10);
    DrawSubstituteGlyph(canvas, 7, 3);
    for (int i = 0; i < PANEL_GLYPH_COUNT; ++i) {
        const int cell = PANEL_GLYPH_FIRST_CELL + i;
        DrawFontGlyph(canvas, PANEL_GLYPHS[i], cell % 10, cell / 10);
    }
    return SavePng(imageDir, "font.png", canvas, ColourKey{1, 0, 0});
}

// Text from the bitmap font in texture slot 0: one quad per byte, laid left to right.
#include <cstring>

#include "platform/graphics/internal.h"

// The single-precision cell coordinates 0.0 to 0.9.
static const float kCellSteps[10] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr float CELL_SIZE = 0.1f;

// Digits in row 0, A to J in row 1, K to T in row 2, U to Z and the blank in row 3;
// every other byte shows the substitute cell at column 7 of row 3.
GlyphCell BitmapGlyphCell(unsigned char c) {
    if (c >= '0' && c <= '9') return {c - '0', 0};
    if (c >= 'A' && c <= 'Z') return {(c - 'A') % 10, 1 + (c - 'A') / 10};
    if (c == ' ') return {6, 3};
    return {7, 3};
}

void DrawBitmapText(const char* text, float x, float y, float height, float width) {
    if (!text) return;
    size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        GlyphCell glyph = BitmapGlyphCell(static_cast<unsigned char>(text[i]));
        float u = kCellSteps[glyph.Column], v = kCellSteps[glyph.Row];
        const ScreenRect cell = {x + float(i) * width, y, x + float(i + 1) * width, y + height};
        DeviceSetTexture(0, GetTexture(0));
        DrawScreenQuad(cell, {u, v, u + CELL_SIZE, v + CELL_SIZE});
    }
}

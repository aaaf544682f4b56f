// The window icon: a bone king before an ember glow on an iron tile, drawn on a 64 grid
// and scaled to the size asked for.
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// Paints the icon from back to front: glowing tile, gold ring, then the king glyph over its grown
// ink outline. Lengths are given in grid units and multiplied by k, so a size of 128 doubles them
// all.
Canvas MakeIconCanvas(int size) {
    const float k = size / 64.0f;
    Canvas canvas = MakeCanvas(size, size, Hex(COLOUR_INK, 0.0f));
    // Dividing by k measures on the grid; multiplying the result by k returns the distance to
    // pixels, the unit the ring below works in.
    auto tile = [k](float x, float y) { return DistBox(x / k, y / k, 32, 32, 31, 31, 10) * k; };
    FillShape(canvas, tile, [k](float x, float y) {
        x /= k, y /= k;
        float glow = Clamp01(1.0f - std::hypot(x - 32, y - 36) / 30.0f);
        return Mix(Mix(Hex(0x2A2C33), Hex(0x15161A), y / 64.0f), Hex(COLOUR_EMBER), glow * glow * 0.8f);
    });
    // The ring covers depths of 1 to 3 grid units inside the tile's edge.
    FillShape(canvas, [&](float x, float y) { return std::fabs(tile(x, y) + 2.0f * k) - 1.0f * k; }, Hex(COLOUR_GOLD));
    Lettering king = RenderText(FONT_SANS, 46.0f * k, "\u265A", 0, 1, int(std::ceil(3 * k)));
    int left = int(std::lround(32 * k)) - king.Coverage.Width / 2;
    int top = int(std::lround(33 * k)) - king.Coverage.Height / 2;
    FillMask(canvas, GrowMask(king.Coverage, 1.8f * k), left, top, Hex(COLOUR_INK));
    float y0 = static_cast<float>(top), h = static_cast<float>(king.Coverage.Height);
    FillMask(canvas, king.Coverage, left, top,
             [=](float, float y) { return Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE_SHADE), Clamp01((y - y0) / h)); });
    return canvas;
}

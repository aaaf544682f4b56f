// The window icon: a bone king before an ember glow on an iron tile, 64 by 64.
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

Canvas MakeIconCanvas() {
    Canvas canvas = MakeCanvas(64, 64, Hex(COLOUR_INK, 0.0f));
    auto tile = [](float x, float y) { return DistBox(x, y, 32, 32, 31, 31, 10); };
    FillShape(canvas, tile, [](float x, float y) {
        float glow = Clamp01(1.0f - std::hypot(x - 32, y - 36) / 30.0f);
        return Mix(Mix(Hex(0x2A2C33), Hex(0x15161A), y / 64.0f), Hex(COLOUR_EMBER), glow * glow * 0.8f);
    });
    FillShape(canvas, [&](float x, float y) { return std::fabs(tile(x, y) + 2.0f) - 1.0f; }, Hex(COLOUR_GOLD));
    Lettering king = RenderText(FONT_SANS, 46.0f, "\u265A", 0, 1, 3);
    int left = 32 - king.Coverage.Width / 2, top = 33 - king.Coverage.Height / 2;
    FillMask(canvas, GrowMask(king.Coverage, 1.8f), left, top, Hex(COLOUR_INK));
    float y0 = static_cast<float>(top), h = static_cast<float>(king.Coverage.Height);
    FillMask(canvas, king.Coverage, left, top,
             [=](float, float y) { return Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE_SHADE), Clamp01((y - y0) / h)); });
    return canvas;
}

// The sprite: pictures drawn in screen pixels at their texel size, scaled, turned about a
// centre and moved, with their own blending and filtering.
#include <cmath>

#include "platform/graphics/internal.h"

struct SpriteVertex {
    float X, Y, Z, Rhw;
    uint32_t Color;
    float U, V;
};

static bool SpriteActive = false;

void SpriteBegin() { SpriteActive = true; }
void SpriteEnd() { SpriteActive = false; }

void SpriteDraw(const Texture* texture, const Rect* source, const Vector2* scaling,
                const Vector2* center, float rotation, const Vector2* translation,
                uint32_t color) {
    if (!SpriteActive || !texture || texture->Name == 0) return;
    Rect area = source ? *source : Rect{0, 0, texture->Width, texture->Height};
    Vector2 scale = scaling ? *scaling : Vector2{1.0f, 1.0f};
    Vector2 pivot = center ? *center : Vector2{0.0f, 0.0f};
    Vector2 move = translation ? *translation : Vector2{0.0f, 0.0f};
    float width = float(area.Right - area.Left), height = float(area.Bottom - area.Top);
    const float corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    float c = std::cos(rotation), s = std::sin(rotation);
    SpriteVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        // Scale, then turn about the centre (a turn towards +y is clockwise on screen), then move.
        float x = corners[i][0] * scale.X - pivot.X, y = corners[i][1] * scale.Y - pivot.Y;
        float turnedX = x * c - y * s + pivot.X, turnedY = x * s + y * c + pivot.Y;
        float u = (float(area.Left) + corners[i][0]) / float(texture->Width);
        float v = (float(area.Top) + corners[i][1]) / float(texture->Height);
        quad[i] = {turnedX + move.X, turnedY + move.Y, 0.0f, 1.0f, color, u, v};
    }
    DrawSpriteQuad(texture, quad);
}

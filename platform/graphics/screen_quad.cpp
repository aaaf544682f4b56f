// Screen quads: the one way the scenes draw their 2D pictures.
#include "platform/graphics/graphics.h"

// Builds four corners clockwise from the top left and draws them as a fan of two triangles through
// DeviceDrawPrimitiveUP, which reads them by the vertex format set beforehand.
bool DrawScreenQuad(const ScreenRect& rect, const TexCoordRect& uv) {
    const ScreenVertex quad[4] = {
        {rect.Left, rect.Top, 0.0f, 1.0f, uv.U0, uv.V0},
        {rect.Right, rect.Top, 0.0f, 1.0f, uv.U1, uv.V0},
        {rect.Right, rect.Bottom, 0.0f, 1.0f, uv.U1, uv.V1},
        {rect.Left, rect.Bottom, 0.0f, 1.0f, uv.U0, uv.V1},
    };
    return DeviceDrawPrimitiveUP(PRIMITIVE_TRIANGLEFAN, 2, quad, sizeof(ScreenVertex));
}

// The colours follow the same corner order, so colors[2] is the bottom right; the current vertex
// format must be the coloured one.
bool DrawColorQuad(const ScreenRect& rect, const uint32_t (&colors)[4]) {
    const ScreenColorVertex quad[4] = {
        {rect.Left, rect.Top, 0.0f, 1.0f, colors[0]},
        {rect.Right, rect.Top, 0.0f, 1.0f, colors[1]},
        {rect.Right, rect.Bottom, 0.0f, 1.0f, colors[2]},
        {rect.Left, rect.Bottom, 0.0f, 1.0f, colors[3]},
    };
    return DeviceDrawPrimitiveUP(PRIMITIVE_TRIANGLEFAN, 2, quad, sizeof(ScreenColorVertex));
}

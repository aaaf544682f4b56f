// The unit square: a square of side 1 in the x-z plane, centred on the origin, whose
// fifth vertex closes the outline.
#include "platform/graphics/internal.h"

static VertexBuffer UnitSquare = {};

// x, y, z, u, v of each vertex.
static const float kUnitSquareVertices[5][5] = {
    {-0.5f, 0.0f, 0.5f, 0.0f, 0.0f},
    {0.5f, 0.0f, 0.5f, 1.0f, 0.0f},
    {0.5f, 0.0f, -0.5f, 1.0f, 1.0f},
    {-0.5f, 0.0f, -0.5f, 0.0f, 1.0f},
    {-0.5f, 0.0f, 0.5f, 0.0f, 0.0f},
};

const VertexBuffer* GetUnitSquare() { return UnitSquare.Name ? &UnitSquare : nullptr; }

void CreateUnitSquare() {
    if (!GraphicsRunning()) return;
    ReleaseUnitSquare();
    glGenBuffers(1, &UnitSquare.Name);
    glBindBuffer(GL_ARRAY_BUFFER, UnitSquare.Name);
    glBufferData(GL_ARRAY_BUFFER, sizeof kUnitSquareVertices, kUnitSquareVertices, GL_STATIC_DRAW);
    UnitSquare.Size = sizeof kUnitSquareVertices;
    ForgetAppliedState();
}

void ReleaseUnitSquare() {
    if (UnitSquare.Name) glDeleteBuffers(1, &UnitSquare.Name);
    UnitSquare = {};
    ForgetAppliedState();
}

void DrawUnitSquare(int32_t mode) {
    if (mode == SQUARE_FILLED) DeviceDrawPrimitive(PRIMITIVE_TRIANGLEFAN, 0, 2);
    else if (mode == SQUARE_OUTLINE) DeviceDrawPrimitive(PRIMITIVE_LINESTRIP, 0, 4);
}

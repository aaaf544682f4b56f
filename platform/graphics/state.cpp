// The device state record: render states, texture stage, sampler, vertex format,
// stream, transforms, viewport and material, kept until changed.
#include "platform/graphics/internal.h"

// Holds one static record of drawing state that the setters change and the draws read. Nothing
// here touches GL: a setter only stores, and the pipeline compares the record with what GL has
// when a draw comes. The two draw calls check the record and their arguments, turn primitive
// counts into vertex counts and pass the work on; a false result means nothing was drawn.
// ResetDeviceState gives the starting values and belongs before the setters, whose changes it
// would wipe.
static DeviceState State = {};

DeviceState* GetDeviceState() { return &State; }

void ResetDeviceState(int32_t width, int32_t height) {
    State = {};
    State.ZEnable = ZBUFFER_TRUE;  // the device has a depth buffer
    State.ZWriteEnable = 1;
    State.FillMode = FILL_SOLID;
    State.CullMode = CULL_CCW;
    State.SrcBlend = BLEND_ONE;
    State.DestBlend = BLEND_ZERO;
    State.Lighting = 1;
    State.ColorOp = TEXOP_MODULATE;
    State.ColorArg1 = TEXARG_TEXTURE;
    // The shader reads an argument other than TEXARG_TEXTURE as the vertex colour, so the start
    // state multiplies texture by vertex colour and takes alpha from the texture.
    State.ColorArg2 = TEXARG_CURRENT;
    State.AlphaOp = TEXOP_SELECTARG1;
    State.AlphaArg1 = TEXARG_TEXTURE;
    State.AlphaArg2 = TEXARG_CURRENT;
    State.MagFilter = FILTER_POINT;
    State.MinFilter = FILTER_POINT;
    State.MipFilter = FILTER_NONE;
    MatrixIdentity(&State.World);
    MatrixIdentity(&State.View);
    MatrixIdentity(&State.Projection);
    State.CurrentViewport = {0, 0, uint32_t(width), uint32_t(height), 0.0f, 1.0f};
}

void DeviceSetRenderState(RenderStateType state, uint32_t value) {
    switch (state) {
    case RENDER_ZENABLE: State.ZEnable = value; break;
    case RENDER_ZWRITEENABLE: State.ZWriteEnable = value; break;
    case RENDER_FILLMODE: State.FillMode = value; break;
    case RENDER_CULLMODE: State.CullMode = value; break;
    case RENDER_ALPHABLENDENABLE: State.AlphaBlendEnable = value; break;
    case RENDER_SRCBLEND: State.SrcBlend = value; break;
    case RENDER_DESTBLEND: State.DestBlend = value; break;
    case RENDER_LIGHTING: State.Lighting = value; break;
    case RENDER_DITHERENABLE: State.DitherEnable = value; break;
    }
}

void DeviceSetTextureStageState(uint32_t stage, TextureStageStateType type, uint32_t value) {
    // The shader has one stage; settings for others are dropped.
    if (stage != 0) return;
    switch (type) {
    case STAGE_COLOROP: State.ColorOp = value; break;
    case STAGE_COLORARG1: State.ColorArg1 = value; break;
    case STAGE_COLORARG2: State.ColorArg2 = value; break;
    case STAGE_ALPHAOP: State.AlphaOp = value; break;
    case STAGE_ALPHAARG1: State.AlphaArg1 = value; break;
    case STAGE_ALPHAARG2: State.AlphaArg2 = value; break;
    }
}

void DeviceSetSamplerState(uint32_t sampler, SamplerStateType type, uint32_t value) {
    if (sampler != 0) return;
    switch (type) {
    case SAMPLER_MAGFILTER: State.MagFilter = value; break;
    case SAMPLER_MINFILTER: State.MinFilter = value; break;
    case SAMPLER_MIPFILTER: State.MipFilter = value; break;
    }
}

// Stored unchecked; a format LayoutFromFvf does not know makes the next primitive draw return
// false.
void DeviceSetFVF(uint32_t fvf) { State.Fvf = fvf; }

void DeviceSetTransform(TransformType type, const Matrix* matrix) {
    if (!matrix) return;
    switch (type) {
    case TRANSFORM_WORLD: State.World = *matrix; break;
    // A new serial tells ApplyTransform to multiply view by projection again. World has none,
    // since it goes in at each world draw.
    case TRANSFORM_VIEW: State.View = *matrix, ++State.TransformSerial; break;
    case TRANSFORM_PROJECTION: State.Projection = *matrix, ++State.TransformSerial; break;
    }
}

void DeviceSetViewport(const Viewport* viewport) {
    if (viewport) State.CurrentViewport = *viewport;
}

void DeviceGetViewport(Viewport* viewport) {
    if (viewport) *viewport = State.CurrentViewport;
}

void DeviceSetMaterial(const Material* material) {
    if (material) State.CurrentMaterial = *material;
}

void DeviceSetTexture(uint32_t stage, const Texture* texture) {
    // Only the pointer is kept, so the texture has to outlive its use here or be replaced, by null
    // for instance, first.
    if (stage == 0) State.BoundTexture = texture;
}

void DeviceSetStreamSource(uint32_t stream, const VertexBuffer* buffer, uint32_t offset,
                           uint32_t stride) {
    if (stream != 0) return;
    State.Stream = buffer;
    State.StreamOffset = offset;
    State.StreamStride = stride;
}

// Vertices a primitive count needs.
static bool VertexCountFor(PrimitiveType type, uint32_t primitives, GLenum* mode, uint32_t* count) {
    // Strips and fans need the first primitive's full set and then one vertex more for each
    // further one: a fan of 2 triangles has 4 vertices, a list of 2 has 6.
    switch (type) {
    case PRIMITIVE_POINTLIST: *mode = GL_POINTS, *count = primitives; break;
    case PRIMITIVE_LINELIST: *mode = GL_LINES, *count = primitives * 2; break;
    case PRIMITIVE_LINESTRIP: *mode = GL_LINE_STRIP, *count = primitives + 1; break;
    case PRIMITIVE_TRIANGLELIST: *mode = GL_TRIANGLES, *count = primitives * 3; break;
    case PRIMITIVE_TRIANGLESTRIP: *mode = GL_TRIANGLE_STRIP, *count = primitives + 2; break;
    case PRIMITIVE_TRIANGLEFAN: *mode = GL_TRIANGLE_FAN, *count = primitives + 2; break;
    default: return false;
    }
    return primitives > 0;
}

bool DeviceDrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                           uint32_t stride) {
    GLenum mode;
    uint32_t count;
    VertexLayout layout;
    // Mode, count and layout are set only as these checks pass, so they are not read before. A
    // stride above the layout's size is allowed; the extra bytes of each vertex are skipped.
    if (!vertices || !VertexCountFor(type, primitiveCount, &mode, &count) ||
        !LayoutFromFvf(State.Fvf, &layout) || stride < LayoutStride(layout))
        return false;
    return DrawFromMemory(layout, mode, count, vertices, stride);
}

bool DeviceDrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
    GLenum mode;
    uint32_t count;
    VertexLayout layout;
    if (!State.Stream || !VertexCountFor(type, primitiveCount, &mode, &count) ||
        !LayoutFromFvf(State.Fvf, &layout) || State.StreamStride < LayoutStride(layout))
        return false;
    // Counts a whole stride for the last vertex too. The unit square's outline, 5 vertices at
    // stride 20 from offset 0, ends at 100, just the size of its buffer, and passes.
    uint64_t end = State.StreamOffset + uint64_t(startVertex + count) * State.StreamStride;
    if (end > State.Stream->Size) return false;
    return DrawFromBuffer(layout, mode, startVertex, count, State.Stream, State.StreamOffset,
                          State.StreamStride);
}

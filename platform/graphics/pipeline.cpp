// The pipeline: the vertex layouts, and the application of the stored device state to GL
// at each draw (only what changed is passed on to GL).
#include <cmath>
#include <cstring>

#include "platform/graphics/internal.h"

// Turns each draw request into GL calls. A draw first brings GL in line with the device state
// record through ApplyDrawState, then binds a vertex array, then draws. Vertices from caller
// memory are copied into one shared ring buffer, while stream buffers and meshes are read where
// they lie. Applied mirrors what GL was last told and Pipeline holds the GL objects, so code
// elsewhere that changes GL state these draws rely on has to call ForgetAppliedState.
// StartPipeline must succeed before a draw.
constexpr uint32_t RING_BYTES = 1u << 20;  // vertices from caller memory pass through here
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_COLOR = 1;
constexpr GLuint ATTRIBUTE_TEXCOORD = 2;

// What GL was last told, so that unchanged state is not sent again.
struct AppliedState {
    bool Valid;
    bool DepthTest, DepthMask, Blend, Cull;
    GLenum SrcFactor, DestFactor, CullFace, PolygonMode;
    GLint ViewportBox[4];
    float DepthNear, DepthFar;
    GLuint VertexArray, TextureName, Sampler;
    const ShaderProgram* Program;
    float ConstantColor[4];
};

struct PipelineObjects {
    GLuint MemoryArrays[LAYOUT_COUNT];
    uint32_t MemoryStrides[LAYOUT_COUNT];
    GLuint Ring;
    uint32_t RingHead;
    GLuint StreamArray;
    // What StreamArray points at now. Null matches no buffer, so the next DrawFromBuffer repoints
    // the array.
    const VertexBuffer* StreamBuffer;
    uint32_t StreamOffset, StreamStride;
    VertexLayout StreamLayout;
    GLuint Samplers[2][2];  // [minification linear][magnification linear]
    GLuint SpriteSampler;
    bool ViewProjectionValid;  // false until the first world draw of a new pipeline
    // The record's TransformSerial when ViewProjection was multiplied; a different number means
    // view or projection was set since.
    uint32_t ViewProjectionSerial;
    Matrix ViewProjection;
};

static PipelineObjects Pipeline = {};
static AppliedState Applied = {};

bool LayoutFromFvf(uint32_t fvf, VertexLayout* layout) {
    switch (fvf) {
    case FVF_SCREEN_TEX: *layout = LAYOUT_SCREEN_TEX; return true;
    case FVF_SCREEN_COLOR: *layout = LAYOUT_SCREEN_COLOR; return true;
    case FVF_WORLD_TEX: *layout = LAYOUT_WORLD_TEX; return true;
    default: return false;
    }
}

uint32_t LayoutStride(VertexLayout layout) {
    // Indexed by layout, so the order has to follow the VertexLayout enum. The sizes agree with
    // PointAttributes: a sprite vertex is 16 bytes of position, 4 of colour and 8 of texture
    // coordinates, 28 in all.
    static const uint32_t kStrides[LAYOUT_COUNT] = {24, 20, 20, 28};
    return kStrides[layout];
}

static const void* At(uintptr_t offset) { return reinterpret_cast<const void*>(offset); }

// Points the attributes of the bound vertex array at a layout in the bound buffer.
static void PointAttributes(VertexLayout layout, uint32_t stride, uintptr_t base) {
    // GL stores the buffer bound to GL_ARRAY_BUFFER in the vertex array with each pointer call, so
    // both must be bound before coming here.
    bool screen = layout != LAYOUT_WORLD_TEX;
    bool color = layout == LAYOUT_SCREEN_COLOR || layout == LAYOUT_SPRITE;
    bool tex = layout != LAYOUT_SCREEN_COLOR;
    // Texture coordinates follow the position, and the colour if there is one: 16 + 4 = 20 for a
    // sprite, 16 for a textured screen vertex, 12 after the three floats of a world vertex.
    uintptr_t texOffset = layout == LAYOUT_SPRITE ? 20 : (screen ? 16 : 12);
    glEnableVertexAttribArray(ATTRIBUTE_POSITION);
    glVertexAttribPointer(ATTRIBUTE_POSITION, screen ? 4 : 3, GL_FLOAT, GL_FALSE, GLsizei(stride),
                          At(base));
    if (color) {
        glEnableVertexAttribArray(ATTRIBUTE_COLOR);
        // GL_BGRA matches a 0xAARRGGBB colour on a little-endian machine: 0xFF800000 lies in
        // memory as 00 00 80 FF and reaches the shader as about (0.5, 0, 0, 1).
        glVertexAttribPointer(ATTRIBUTE_COLOR, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride),
                              At(base + 16));
    } else {
        // With the array off, the shader gets the constant set by ApplyConstantColor.
        glDisableVertexAttribArray(ATTRIBUTE_COLOR);
    }
    if (tex) {
        glEnableVertexAttribArray(ATTRIBUTE_TEXCOORD);
        glVertexAttribPointer(ATTRIBUTE_TEXCOORD, 2, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              At(base + texOffset));
    } else {
        glDisableVertexAttribArray(ATTRIBUTE_TEXCOORD);
    }
}

static GLuint MakeSampler(GLenum minFilter, GLenum magFilter, GLenum wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GLint(magFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GLint(wrap));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GLint(wrap));
    return sampler;
}

bool StartPipeline() {
    Pipeline = {};
    ClearGlErrors();
    // The title's program: a device whose shaders cannot be built does not start.
    const ShaderKey first = {true, true, false, true, TEXOP_MODULATE, TEXARG_TEXTURE, TEXARG_DIFFUSE,
                             TEXOP_SELECTARG1, TEXARG_TEXTURE, TEXARG_DIFFUSE};
    if (!FindShaderProgram(first)) return false;
    glGenBuffers(1, &Pipeline.Ring);
    glBindBuffer(GL_ARRAY_BUFFER, Pipeline.Ring);
    glBufferData(GL_ARRAY_BUFFER, RING_BYTES, nullptr, GL_STREAM_DRAW);
    glGenVertexArrays(LAYOUT_COUNT, Pipeline.MemoryArrays);
    for (int32_t i = 0; i < LAYOUT_COUNT; ++i) {
        glBindVertexArray(Pipeline.MemoryArrays[i]);
        Pipeline.MemoryStrides[i] = LayoutStride(VertexLayout(i));
        PointAttributes(VertexLayout(i), Pipeline.MemoryStrides[i], 0);
    }
    glGenVertexArrays(1, &Pipeline.StreamArray);
    for (int32_t min = 0; min < 2; ++min)
        for (int32_t mag = 0; mag < 2; ++mag)
            Pipeline.Samplers[min][mag] = MakeSampler(min ? GL_LINEAR : GL_NEAREST,
                                                      mag ? GL_LINEAR : GL_NEAREST, GL_REPEAT);
    Pipeline.SpriteSampler = MakeSampler(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);  // equal depth passes: a lit square covers the square under it
    ForgetAppliedState();
    return glGetError() == GL_NO_ERROR;
}

void StopPipeline() {
    glBindVertexArray(0);
    StopShaderPrograms();
    glDeleteBuffers(1, &Pipeline.Ring);
    glDeleteVertexArrays(LAYOUT_COUNT, Pipeline.MemoryArrays);
    glDeleteVertexArrays(1, &Pipeline.StreamArray);
    glDeleteSamplers(4, &Pipeline.Samplers[0][0]);
    glDeleteSamplers(1, &Pipeline.SpriteSampler);
    Pipeline = {};
    Applied = {};
}

// Needed after other code changed GL state or a buffer was deleted. Zeroing matters as well as
// Valid: BindVertexArray runs after ApplyDrawState has set Valid, and a zero name differs from a
// real vertex array, so the bind still happens. StreamBuffer is compared by address, and a buffer
// record such as the unit square can get a new GL name at the same address.
void ForgetAppliedState() {
    Applied = {};
    Pipeline.StreamBuffer = nullptr;
}

static void SetEnabled(GLenum capability, bool on, bool* applied) {
    if (Applied.Valid && *applied == on) return;
    if (on) glEnable(capability); else glDisable(capability);
    *applied = on;
}

// Indexed by BLEND_ZERO ... BLEND_INVDESTCOLOR.
static GLenum BlendFactor(uint32_t blend) {
    static const GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_COLOR,
        GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA,
        GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return blend < sizeof kFactors / sizeof kFactors[0] ? kFactors[blend] : GL_ONE;
}

// What the device knows of a draw beyond the stored state.
struct DrawFacts {
    bool Opaque;        // every fragment has alpha 1
    bool ClosedMesh;    // the triangles of a mesh that closes around a volume
};

// True when blending as the state asks gives the fragment's own colour.
static bool BlendKeepsSource(const DeviceState& s, bool sprite, bool opaque) {
    if (sprite) return opaque;  // source alpha, one minus source alpha
    bool sourceWhole = s.SrcBlend == BLEND_ONE || (opaque && s.SrcBlend == BLEND_SRCALPHA);
    bool destinationGone = s.DestBlend == BLEND_ZERO || (opaque && s.DestBlend == BLEND_INVSRCALPHA);
    return sourceWhole && destinationGone;
}

// A closed mesh drawn opaque, solid, with depth test and depth writes shows only its front
// faces whatever the cull state; the back faces are left out then.
static bool HidesBackFaces(const DeviceState& s, const DrawFacts& facts) {
    bool blended = s.AlphaBlendEnable != 0 && !BlendKeepsSource(s, false, facts.Opaque);
    return facts.ClosedMesh && facts.Opaque && !blended && s.FillMode == FILL_SOLID &&
           s.ZEnable != ZBUFFER_FALSE && s.ZWriteEnable != 0;
}

// Blending is left off where it cannot change the result: on an opaque texture drawn over
// with source alpha, for example.
static void ApplyBlend(const DeviceState& s, bool sprite, const DrawFacts& facts) {
    bool asked = sprite || s.AlphaBlendEnable != 0;
    SetEnabled(GL_BLEND, asked && !BlendKeepsSource(s, sprite, facts.Opaque), &Applied.Blend);
    GLenum src = sprite ? GL_SRC_ALPHA : BlendFactor(s.SrcBlend);
    GLenum dest = sprite ? GL_ONE_MINUS_SRC_ALPHA : BlendFactor(s.DestBlend);
    if (Applied.Valid && Applied.SrcFactor == src && Applied.DestFactor == dest) return;
    glBlendFunc(src, dest);
    Applied.SrcFactor = src, Applied.DestFactor = dest;
}

static void ApplyRaster(const DeviceState& s, bool sprite, const DrawFacts& facts) {
    SetEnabled(GL_DEPTH_TEST, !sprite && s.ZEnable != ZBUFFER_FALSE, &Applied.DepthTest);
    bool mask = s.ZWriteEnable != 0;
    if (!Applied.Valid || Applied.DepthMask != mask) glDepthMask(mask ? GL_TRUE : GL_FALSE);
    Applied.DepthMask = mask;
    // The picture keeps its orientation on the way to GL, so clockwise stays clockwise: the
    // counter-clockwise back faces are GL's front faces.
    bool sceneCull = !sprite && (s.CullMode == CULL_CW || s.CullMode == CULL_CCW);
    bool cull = sceneCull || (!sprite && HidesBackFaces(s, facts));
    SetEnabled(GL_CULL_FACE, cull, &Applied.Cull);
    GLenum face = sceneCull && s.CullMode == CULL_CW ? GL_BACK : GL_FRONT;
    if (cull && (!Applied.Valid || Applied.CullFace != face)) glCullFace(face);
    if (cull) Applied.CullFace = face;
    GLenum polygon = GL_FILL;
    if (!sprite && s.FillMode == FILL_WIREFRAME) polygon = GL_LINE;
    if (!sprite && s.FillMode == FILL_POINT) polygon = GL_POINT;
    if (!Applied.Valid || Applied.PolygonMode != polygon) glPolygonMode(GL_FRONT_AND_BACK, polygon);
    Applied.PolygonMode = polygon;
}

static void ApplyViewport(const DeviceState& s, bool screen) {
    int32_t height = BackBufferHeight();
    GLint box[4] = {0, 0, BackBufferWidth(), height};
    float depthNear = 0.0f, depthFar = 1.0f;
    // Screen and sprite draws cover the whole back buffer with depth 0 to 1; only world draws use
    // the stored viewport.
    if (!screen) {
        const Viewport& v = s.CurrentViewport;
        // GL counts y from the bottom: with a back buffer height of 480, a viewport at Y 100 that
        // is 200 high starts at 480 - 100 - 200 = 180.
        box[0] = GLint(v.X), box[1] = height - GLint(v.Y) - GLint(v.Height);
        box[2] = GLint(v.Width), box[3] = GLint(v.Height);
        depthNear = v.MinZ, depthFar = v.MaxZ;
    }
    if (!Applied.Valid || std::memcmp(box, Applied.ViewportBox, sizeof box) != 0) {
        glViewport(box[0], box[1], box[2], box[3]);
        std::memcpy(Applied.ViewportBox, box, sizeof box);
    }
    if (!Applied.Valid || Applied.DepthNear != depthNear || Applied.DepthFar != depthFar) {
        glDepthRange(depthNear, depthFar);
        Applied.DepthNear = depthNear, Applied.DepthFar = depthFar;
    }
}

static void ApplyTexture(const DeviceState& s, bool sprite, const Texture* spriteTexture) {
    const Texture* texture = sprite ? spriteTexture : s.BoundTexture;
    GLuint name = texture ? texture->Name : 0;
    if (name && (!Applied.Valid || Applied.TextureName != name)) glBindTexture(GL_TEXTURE_2D, name);
    if (name) Applied.TextureName = name;
    GLuint sampler = sprite ? Pipeline.SpriteSampler
        : Pipeline.Samplers[s.MinFilter == FILTER_LINEAR][s.MagFilter == FILTER_LINEAR];
    if (!Applied.Valid || Applied.Sampler != sampler) glBindSampler(0, sampler);
    Applied.Sampler = sampler;
}

static uint8_t KeyOperation(uint32_t op) { return uint8_t(op <= TEXOP_MODULATE ? op : 4); }
static uint8_t KeyArgument(uint32_t argument) {
    return uint8_t(argument == TEXARG_TEXTURE ? TEXARG_TEXTURE : TEXARG_DIFFUSE);
}

// The sprite modulates texture by vertex colour and drops what is fully transparent.
static ShaderKey KeyForDraw(const DeviceState& s, bool screen, bool sprite, bool textured) {
    ShaderKey key = {};
    key.Screen = screen;
    key.AlphaTest = sprite;
    uint32_t colorOp = sprite ? TEXOP_MODULATE : s.ColorOp;
    key.Texture = textured && colorOp != TEXOP_DISABLE;
    if (!key.Texture) return key;
    if (sprite) {
        key.ColorOp = key.AlphaOp = TEXOP_MODULATE;
        key.ColorArg1 = key.AlphaArg1 = TEXARG_TEXTURE;
        key.ColorArg2 = key.AlphaArg2 = TEXARG_DIFFUSE;
        return key;
    }
    key.ColorOp = KeyOperation(s.ColorOp);
    key.ColorArg1 = KeyArgument(s.ColorArg1), key.ColorArg2 = KeyArgument(s.ColorArg2);
    key.AlphaOp = s.AlphaOp == TEXOP_DISABLE ? uint8_t(TEXOP_DISABLE) : KeyOperation(s.AlphaOp);
    key.AlphaArg1 = KeyArgument(s.AlphaArg1), key.AlphaArg2 = KeyArgument(s.AlphaArg2);
    return key;
}

// Whether the alpha the key's shader gives is 1 for every fragment.
static bool GivesAlphaOne(const ShaderKey& key, const Texture* texture, bool vertexAlphaOne) {
    if (!key.Texture) return vertexAlphaOne;
    bool textureOne = texture->Opaque;
    bool first = key.AlphaArg1 == TEXARG_TEXTURE ? textureOne : vertexAlphaOne;
    bool second = key.AlphaArg2 == TEXARG_TEXTURE ? textureOne : vertexAlphaOne;
    switch (key.AlphaOp) {
    case TEXOP_SELECTARG1: return first;
    case TEXOP_SELECTARG2: return second;
    case TEXOP_MODULATE: return first && second;
    default: return vertexAlphaOne;
    }
}

static bool ApplyProgram(const ShaderKey& key) {
    const ShaderProgram* program = FindShaderProgram(key);
    if (!program) return false;
    // Building a program puts it in use, so a new one is always bound again here.
    if (!Applied.Valid || Applied.Program != program) glUseProgram(program->Program);
    Applied.Program = program;
    return true;
}

// Vertices without a colour of their own are white, or the material's emissive colour
// when lighting is on with no lights.
static void ConstantColor(const DeviceState& s, VertexLayout layout, float color[4]) {
    for (int i = 0; i < 4; ++i) color[i] = 1.0f;
    if (layout == LAYOUT_WORLD_TEX && s.Lighting) {
        const Material& m = s.CurrentMaterial;
        const float lit[4] = {m.Emissive.R, m.Emissive.G, m.Emissive.B, m.Diffuse.A};
        for (int i = 0; i < 4; ++i) color[i] = lit[i] < 0 ? 0 : (lit[i] > 1 ? 1 : lit[i]);
    }
}

static void ApplyConstantColor(const float color[4]) {
    if (Applied.Valid && std::memcmp(color, Applied.ConstantColor, 4 * sizeof(float)) == 0) return;
    glVertexAttrib4fv(ATTRIBUTE_COLOR, color);
    std::memcpy(Applied.ConstantColor, color, 4 * sizeof(float));
}

static void WorldViewProjection(const DeviceState& s, Matrix* out) {
    if (!Pipeline.ViewProjectionValid || Pipeline.ViewProjectionSerial != s.TransformSerial) {
        MatrixMultiply(&Pipeline.ViewProjection, &s.View, &s.Projection);
        Pipeline.ViewProjectionSerial = s.TransformSerial;
        Pipeline.ViewProjectionValid = true;
    }
    MatrixMultiply(out, &s.World, &Pipeline.ViewProjection);
}

static void ApplyTransform(const DeviceState& s) {
    Matrix worldViewProjection;
    WorldViewProjection(s, &worldViewProjection);
    // Our row-major floats read as GL's column-major matrix are the transpose, so GL's
    // M * p equals the row-vector p * World * View * Projection.
    glUniformMatrix4fv(Applied.Program->Transform, 1, GL_FALSE, worldViewProjection.m);
}

static void BindVertexArray(GLuint vertexArray) {
    if (Applied.Valid && Applied.VertexArray == vertexArray) return;
    glBindVertexArray(vertexArray);
    Applied.VertexArray = vertexArray;
}

// What a draw knows of its own vertices.
struct DrawShape {
    bool ClosedMesh;      // they make a mesh that closes around a volume
    bool VertexAlphaOne;  // every vertex colour has alpha 255 (layouts with a colour per vertex)
};

// Everything but the vertex source, for a draw in the given layout; false when no program
// can be had for it.
static bool ApplyDrawState(VertexLayout layout, const Texture* spriteTexture, DrawShape shape) {
    const DeviceState& s = *GetDeviceState();
    bool sprite = layout == LAYOUT_SPRITE;
    bool screen = layout != LAYOUT_WORLD_TEX;
    const Texture* texture = sprite ? spriteTexture : s.BoundTexture;
    ShaderKey key = KeyForDraw(s, screen, sprite, texture && texture->Name);
    float color[4];
    ConstantColor(s, layout, color);
    bool perVertex = layout == LAYOUT_SCREEN_COLOR || layout == LAYOUT_SPRITE;
    key.WhiteColor = !perVertex && color[0] == 1.0f && color[1] == 1.0f && color[2] == 1.0f &&
                     color[3] == 1.0f;
    if (!ApplyProgram(key)) return false;
    bool vertexAlphaOne = perVertex ? shape.VertexAlphaOne : color[3] == 1.0f;
    DrawFacts facts = {GivesAlphaOne(key, texture, vertexAlphaOne), shape.ClosedMesh};
    ApplyBlend(s, sprite, facts);
    ApplyRaster(s, sprite, facts);
    ApplyViewport(s, screen);
    ApplyTexture(s, sprite, spriteTexture);
    ApplyConstantColor(color);
    if (!screen) ApplyTransform(s);
    Applied.Valid = true;
    return true;
}

// Copies vertices into the ring; gives the index of the first one for the layout's stride.
static bool CopyToRing(const void* vertices, uint32_t bytes, uint32_t stride, GLint* first) {
    if (bytes > RING_BYTES) return false;
    glBindBuffer(GL_ARRAY_BUFFER, Pipeline.Ring);
    // Rounded up to a whole vertex, because the arrays start at byte 0 and the draw picks its
    // place by index: with the head at 100 and a stride of 24, slot 5 starts at byte 120.
    uint32_t slot = (Pipeline.RingHead + stride - 1) / stride;
    // Unsynchronized skips waiting for the GPU, which holds only because the range lies past all
    // that was written since the storage was last renewed.
    GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
    if (uint64_t(slot) * stride + bytes > RING_BYTES) {
        slot = 0;  // start over in fresh storage; the driver keeps what draws still read
        access = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    }
    void* target = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(slot) * stride, bytes, access);
    if (!target) return false;
    std::memcpy(target, vertices, bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    Pipeline.RingHead = slot * stride + bytes;
    *first = GLint(slot);
    return true;
}

// Whether every vertex's ARGB colour (at byte 16 of the layouts that have one) has alpha 255.
static bool ColorsOpaque(VertexLayout layout, uint32_t vertexCount, const void* vertices,
                         uint32_t stride) {
    if (layout != LAYOUT_SCREEN_COLOR && layout != LAYOUT_SPRITE) return true;
    const uint8_t* bytes = static_cast<const uint8_t*>(vertices);
    for (uint32_t i = 0; i < vertexCount; ++i) {
        uint32_t color;
        std::memcpy(&color, bytes + size_t(i) * stride + 16, sizeof color);
        if ((color >> 24) != 255) return false;
    }
    return true;
}

static bool DrawFromRing(VertexLayout layout, GLenum mode, uint32_t vertexCount,
                         const void* vertices, uint32_t stride, const Texture* spriteTexture) {
    if (!GraphicsRunning() || vertexCount == 0) return false;
    uint32_t bytes = (vertexCount - 1) * stride + LayoutStride(layout);
    GLint first = 0;
    DrawShape shape = {false, ColorsOpaque(layout, vertexCount, vertices, stride)};
    if (!ApplyDrawState(layout, spriteTexture, shape)) return false;
    BindVertexArray(Pipeline.MemoryArrays[layout]);
    if (!CopyToRing(vertices, bytes, stride, &first)) return false;
    if (Pipeline.MemoryStrides[layout] != stride) {
        PointAttributes(layout, stride, 0);
        Pipeline.MemoryStrides[layout] = stride;
    }
    glDrawArrays(mode, first, GLsizei(vertexCount));
    return true;
}

bool DrawFromMemory(VertexLayout layout, GLenum mode, uint32_t vertexCount, const void* vertices,
                    uint32_t stride) {
    return DrawFromRing(layout, mode, vertexCount, vertices, stride, nullptr);
}

bool DrawSpriteQuad(const Texture* texture, const void* vertices) {
    return DrawFromRing(LAYOUT_SPRITE, GL_TRIANGLE_FAN, 4, vertices, LayoutStride(LAYOUT_SPRITE),
                        texture);
}

bool DrawFromBuffer(VertexLayout layout, GLenum mode, uint32_t firstVertex, uint32_t vertexCount,
                    const VertexBuffer* buffer, uint32_t offset, uint32_t stride) {
    // Colours in a buffer object are not read back, so they count as translucent.
    bool colored = layout == LAYOUT_SCREEN_COLOR;
    if (!GraphicsRunning() || !buffer->Name || !ApplyDrawState(layout, nullptr, {false, !colored}))
        return false;
    BindVertexArray(Pipeline.StreamArray);
    if (Pipeline.StreamBuffer != buffer || Pipeline.StreamOffset != offset ||
        Pipeline.StreamStride != stride || Pipeline.StreamLayout != layout) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer->Name);
        PointAttributes(layout, stride, offset);
        Pipeline.StreamBuffer = buffer, Pipeline.StreamOffset = offset;
        Pipeline.StreamStride = stride, Pipeline.StreamLayout = layout;
    }
    glDrawArrays(mode, GLint(firstVertex), GLsizei(vertexCount));
    return true;
}

// Which of the clip volume's six sides a clip-space point lies beyond (depth 0 to w), as bits;
// a point only just beyond a side counts as inside.
static uint32_t OutsideSides(const double clip[4]) {
    const double x = clip[0], y = clip[1], z = clip[2], w = clip[3];
    const double margin = 1e-5 * (std::fabs(x) + std::fabs(y) + std::fabs(z) + std::fabs(w));
    return uint32_t(x < -w - margin) | uint32_t(x > w + margin) << 1 | uint32_t(y < -w - margin) << 2 |
           uint32_t(y > w + margin) << 3 | uint32_t(z < -margin) << 4 | uint32_t(z > w + margin) << 5;
}

// True when the mesh's box lies wholly beyond one side of the clip volume, so that none of its
// triangles can reach a pixel: every point of the mesh is then beyond that side too.
static bool MeshOutOfView(const MeshData* mesh) {
    Matrix m;
    WorldViewProjection(*GetDeviceState(), &m);
    uint32_t common = 63;
    for (int corner = 0; corner < 8 && common; ++corner) {
        const float p[3] = {corner & 1 ? mesh->High[0] : mesh->Low[0], corner & 2 ? mesh->High[1] : mesh->Low[1],
                            corner & 4 ? mesh->High[2] : mesh->Low[2]};
        double clip[4];
        for (int j = 0; j < 4; ++j)
            clip[j] = p[0] * double(m.m[j]) + p[1] * double(m.m[4 + j]) + p[2] * double(m.m[8 + j]) + m.m[12 + j];
        common &= OutsideSides(clip);
    }
    return common != 0;
}

bool DrawMeshRange(const MeshData* mesh, uint32_t firstIndex, uint32_t indexCount) {
    if (GraphicsRunning() && MeshOutOfView(mesh)) return true;
    if (!GraphicsRunning() || !ApplyDrawState(LAYOUT_WORLD_TEX, nullptr, {mesh->Closed, true}))
        return false;
    BindVertexArray(mesh->VertexArray);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   At(uintptr_t(firstIndex) * sizeof(uint32_t)));
    return true;
}

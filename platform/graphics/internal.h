// What the graphics files share among themselves: the device's GL objects and the
// pipeline that applies the stored device state at each draw. Scenes use graphics.h.
#pragma once
#include <epoxy/gl.h>

#include "platform/graphics/graphics.h"

// ---- The device (device.cpp) ----

// The context, the back buffer and the pipeline, with the start-up messages on failure.
bool OpenDevice(SDL_Window* window, int32_t width, int32_t height);
// Deletes what OpenDevice made; the slots must have been released first.
void CloseDevice();
// A context exists (even when its back buffer could not be made again).
bool DeviceOpen();

bool GraphicsRunning();
int32_t BackBufferWidth();
int32_t BackBufferHeight();
// Drops error flags left by earlier calls, so that the next check sees only its own.
void ClearGlErrors();
// Makes the offscreen back buffer the target of drawing and reading again.
void BindBackBuffer();
// The back buffer's formats. It has no alpha channel, like a desktop-format one: destination
// alpha reads 1.
constexpr GLenum BACK_BUFFER_COLOR_FORMAT = GL_RGB8;
constexpr GLenum BACK_BUFFER_DEPTH_FORMAT = GL_DEPTH_COMPONENT16;

// ---- The shader programs (shader.cpp) ----

// What a draw asks of the shader. Without a texture (or with the colour operation off) the
// stage fields are 0; otherwise an operation is one of TEXOP_* or 4 (anything else: the vertex
// colour) and an argument TEXARG_TEXTURE or TEXARG_DIFFUSE (anything else).
struct ShaderKey {
    bool Screen;     // pre-transformed vertices
    bool Texture;    // a texture is sampled
    bool AlphaTest;  // fragments of alpha 0 are dropped
    bool WhiteColor; // the vertex colour is the constant (1, 1, 1, 1)
    uint8_t ColorOp, ColorArg1, ColorArg2;
    uint8_t AlphaOp, AlphaArg1, AlphaArg2;
};
struct ShaderProgram {
    GLuint Program;
    GLint Transform;  // uniform location
};
// The key's program, built on first use and kept; nullptr when it cannot be built. Building
// leaves the new program in use.
const ShaderProgram* FindShaderProgram(const ShaderKey& key);
void StopShaderPrograms();

// ---- Mesh shapes (mesh_closure.cpp) ----

// True when the triangles (three indices each into positions of x, y, z, stride floats
// apart) close around volumes with every front face outwards: each edge, taken by position
// and split where other triangles' corners lie on it, is met as often in each direction, and
// no connected part encloses a negative volume.
bool IsClosedSurface(const float* positions, size_t stride, size_t vertexCount,
                     const uint32_t* indices, size_t indexCount);

// ---- The pipeline (pipeline.cpp) ----

bool StartPipeline();
void StopPipeline();
// Forgets what GL state is believed current, after someone else changed it.
void ForgetAppliedState();

// The vertex layouts the pipeline knows; the sprite has one of its own.
enum VertexLayout : int32_t {
    LAYOUT_SCREEN_TEX = 0,    // x y z rhw u v
    LAYOUT_SCREEN_COLOR = 1,  // x y z rhw argb
    LAYOUT_WORLD_TEX = 2,     // x y z u v
    LAYOUT_SPRITE = 3,        // x y z rhw argb u v
    LAYOUT_COUNT = 4,
};
bool LayoutFromFvf(uint32_t fvf, VertexLayout* layout);
uint32_t LayoutStride(VertexLayout layout);

// Draws count vertices from caller memory in a layout with the stored device state.
bool DrawFromMemory(VertexLayout layout, GLenum mode, uint32_t vertexCount, const void* vertices,
                    uint32_t stride);
// Draws from a buffer object with the stored device state.
bool DrawFromBuffer(VertexLayout layout, GLenum mode, uint32_t firstVertex, uint32_t vertexCount,
                    const VertexBuffer* buffer, uint32_t offset, uint32_t stride);
// Draws triangles of a mesh's index range with the stored device state.
bool DrawMeshRange(const MeshData* mesh, uint32_t firstIndex, uint32_t indexCount);

// A sprite quad (LAYOUT_SPRITE, four corners as a fan) with the sprite's own blend, filter
// and colour rules; the device state is neither used nor changed.
bool DrawSpriteQuad(const Texture* texture, const void* vertices);

// ---- The device state record (state.cpp) ----

struct DeviceState {
    uint32_t ZEnable;
    uint32_t ZWriteEnable;
    uint32_t FillMode;
    uint32_t CullMode;
    uint32_t AlphaBlendEnable;
    uint32_t SrcBlend;
    uint32_t DestBlend;
    uint32_t Lighting;
    uint32_t DitherEnable;
    uint32_t ColorOp, ColorArg1, ColorArg2;
    uint32_t AlphaOp, AlphaArg1, AlphaArg2;
    uint32_t MagFilter, MinFilter, MipFilter;
    uint32_t Fvf;
    const VertexBuffer* Stream;
    uint32_t StreamOffset;
    uint32_t StreamStride;
    const Texture* BoundTexture;
    Matrix World, View, Projection;
    uint32_t TransformSerial;  // grows whenever view or projection changes
    Viewport CurrentViewport;
    Material CurrentMaterial;
};

DeviceState* GetDeviceState();
// Back to the state a new device starts with.
void ResetDeviceState(int32_t width, int32_t height);

// ---- The font's cells (bitmap_text.cpp) ----

struct GlyphCell {
    int32_t Column;
    int32_t Row;
};
// The cell the bitmap text shows for a byte: digits, capitals, the blank or the substitute.
GlyphCell BitmapGlyphCell(unsigned char c);

// ---- Slots released by StopGraphics (service.cpp) ----

void ReleaseTextureSlots();
void ReleaseMeshSlots();
void ReleaseUnitSquare();

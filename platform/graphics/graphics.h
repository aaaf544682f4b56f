// Graphics: the device of the main window, its texture and mesh slots, and the
// rendering operations the scenes use.
//
// How scenes use this layer:
// - An initialisation scene loads pictures and meshes into numbered slots
//   (LoadTexture, CreateSolidTexture, LoadMesh, CreateUnitSquare) and sets the
//   device state it relies on (DeviceSetRenderState, DeviceSetSamplerState,
//   DeviceSetTextureStageState, DeviceSetFVF, DeviceSetTransform, ...).
// - A frame scene does DeviceClear, DeviceBeginScene, its drawing, DeviceEndScene
//   and DevicePresent; when DevicePresent fails it calls
//   DeviceReset(GetPresentParameters()) once and goes on.
// - Drawing names slots: DeviceSetTexture(0, GetTexture(slot)), then
//   DeviceDrawPrimitiveUP with vertices in its own memory (screen quads, FVF_SCREEN_TEX
//   or FVF_SCREEN_COLOR), DrawUnitSquare from the stream GetUnitSquare gives, or
//   MeshDrawSubset for each material of GetMeshEntry(slot).
// - Device state lasts until it is changed; nothing is restored between scenes.
//   The state is applied at each draw.
// Matrices are 16 floats, row vectors, left-handed: element _RC is m[(R-1)*4 + C-1],
// and a point p is transformed as p * World * View * Projection.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/formats/material.h"

struct SDL_Window;

constexpr int32_t TEXTURE_SLOT_COUNT = 19;
constexpr int32_t MESH_SLOT_COUNT = 10;
using TextureSlot = int32_t;
using MeshSlot = int32_t;

// ---- Objects held by the slots (opaque to the scenes except for their sizes) ----

struct Texture {
    uint32_t Name;    // the GL texture object, 0 when the slot is empty
    int32_t Width;    // texel size; powers of two for loaded pictures
    int32_t Height;
    bool Opaque;      // every texel has alpha 255
};

struct VertexBuffer {
    uint32_t Name;    // the GL buffer object
    uint32_t Size;    // bytes
};

struct MeshSubset {
    uint32_t FirstIndex;
    uint32_t IndexCount;
};

struct MeshData {
    uint32_t VertexArray;
    uint32_t VertexBufferName;
    uint32_t IndexBufferName;
    uint32_t VertexCount;
    uint32_t TriangleCount;
    uint32_t SubsetCount;
    MeshSubset* Subsets;
    bool Closed;  // a closed surface facing outwards: its back faces never show
    float Low[3], High[3];  // the box around its vertices
};

// A mesh slot: the mesh, its material records (one per subset, in file order) and their count.
struct MeshEntry {
    MeshData* Mesh;
    MeshMaterial* Materials;
    uint32_t MaterialCount;
};

struct Matrix {
    float m[16];
};

struct Viewport {
    uint32_t X, Y, Width, Height;
    float MinZ, MaxZ;
};

struct Rect {
    int32_t Left, Top, Right, Bottom;
};

struct Vector2 {
    float X, Y;
};

struct Vector3 {
    float X, Y, Z;
};

// ---- Start, stop and presentation ----

// The presentation parameters, kept for the whole run for Reset after a failed present.
struct PresentParameters {
    uint32_t BackBufferWidth;
    uint32_t BackBufferHeight;
    uint32_t BackBufferCount;
    int32_t Windowed;
    int32_t EnableAutoDepthStencil;
    uint32_t AutoDepthStencilBits;
    uint32_t PresentationInterval;
};

bool StartGraphics(SDL_Window* window, int32_t width, int32_t height);
void StopGraphics();
const PresentParameters* GetPresentParameters();

enum : uint32_t { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2 };
// Clears the current viewport's rectangle; colour is ARGB.
void DeviceClear(uint32_t flags, uint32_t color, float z, uint32_t stencil);
void DeviceBeginScene();
void DeviceEndScene();
// Hands what is drawn so far to the driver, so that a software renderer works on it while
// the next part of the frame is submitted.
void DeviceFlush();
// Shows the back buffer scaled into the window, at most once per 1/60 s.
bool DevicePresent();
// Rebuilds the back and depth buffers with the given parameters; slots survive.
bool DeviceReset(const PresentParameters* parameters);

// Runs draw into a scratch target made like the back buffer, with the device state saved
// before and put back after, and waits until the driver has done the work: what the driver
// builds for such drawing is built now, and nothing shown changes.
void DeviceWarmUp(void (*draw)());

// Tools that measure the frame turn the once-per-retrace wait off.
void SetFramePacing(bool on);
// Something every frame of every scene may show over what the scene drew: called by
// DevicePresent before the back buffer is shown; null for nothing. It must leave the
// device state as it found it.
void SetPresentOverlay(void (*draw)());

// ---- Where the picture shows in the window ----

// The largest centred area of the back buffer's shape in a drawable of the given size, in
// drawable pixels counted from the bottom-left (as GL counts them); black lies around it.
struct PresentArea {
    int32_t X, Y, Width, Height;
};
PresentArea FindPresentArea(int32_t drawableWidth, int32_t drawableHeight, int32_t backWidth,
                            int32_t backHeight);

// A window's size in its own units (those of mouse events) and in drawable pixels, which
// differ on a high-density screen.
struct WindowSizes {
    int32_t Width, Height;
    int32_t DrawableWidth, DrawableHeight;
};
WindowSizes GetWindowSizes(SDL_Window* window);
// The back-buffer pixel that a window point (x to the right, y downwards, as mouse events
// give it) shows; false when the point lies on the black around the picture or off the window.
bool MapWindowPoint(const WindowSizes& window, int32_t backWidth, int32_t backHeight, int32_t x,
                    int32_t y, int32_t* backX, int32_t* backY);
// The same for the device's window and back buffer as they are now.
bool WindowPointToBackBuffer(int32_t x, int32_t y, int32_t* backX, int32_t* backY);

// ---- Slots ----

const Texture* GetTexture(TextureSlot slot);
MeshEntry GetMeshEntry(MeshSlot slot);
const VertexBuffer* GetUnitSquare();

// Loads a BMP, PNG or JPEG file; texels of exactly (red, green, blue) become transparent
// black, then the picture is scaled to power-of-two sides. On failure the slot is unchanged.
bool LoadTexture(const char* path, int32_t red, int32_t green, int32_t blue, TextureSlot slot);
// A 1 by 1 opaque texture; with random non-zero the channels are rand() % 255 each.
bool CreateSolidTexture(int32_t random, int32_t red, int32_t green, int32_t blue, TextureSlot slot);
// Loads a DirectX .x mesh with one subset per material. On failure the slot is unchanged.
bool LoadMesh(const char* path, MeshSlot slot);

void CreateUnitSquare();
enum : int32_t { SQUARE_FILLED = 0, SQUARE_OUTLINE = 1 };
void DrawUnitSquare(int32_t mode);

// Text from the font in texture slot 0: one glyph cell per byte, glyphs width apart.
void DrawBitmapText(const char* text, float x, float y, float height, float width);

// ---- Device state ----
// The state names and values are this layer's own, numbered from 0.

enum RenderStateType : int32_t {
    RENDER_ZENABLE,
    RENDER_FILLMODE,
    RENDER_ZWRITEENABLE,
    RENDER_SRCBLEND,
    RENDER_DESTBLEND,
    RENDER_CULLMODE,
    RENDER_DITHERENABLE,
    RENDER_ALPHABLENDENABLE,
    RENDER_LIGHTING,
};
enum : uint32_t { ZBUFFER_FALSE = 0, ZBUFFER_TRUE = 1 };
enum : uint32_t { FILL_POINT, FILL_WIREFRAME, FILL_SOLID };
enum : uint32_t { CULL_NONE, CULL_CW, CULL_CCW };
enum : uint32_t {
    BLEND_ZERO,
    BLEND_ONE,
    BLEND_SRCCOLOR,
    BLEND_INVSRCCOLOR,
    BLEND_SRCALPHA,
    BLEND_INVSRCALPHA,
    BLEND_DESTALPHA,
    BLEND_INVDESTALPHA,
    BLEND_DESTCOLOR,
    BLEND_INVDESTCOLOR,
};
void DeviceSetRenderState(RenderStateType state, uint32_t value);

enum TextureStageStateType : int32_t {
    STAGE_COLOROP,
    STAGE_COLORARG1,
    STAGE_COLORARG2,
    STAGE_ALPHAOP,
    STAGE_ALPHAARG1,
    STAGE_ALPHAARG2,
};
// The shader compares stage operations and arguments by these numbers.
enum : uint32_t { TEXOP_DISABLE, TEXOP_SELECTARG1, TEXOP_SELECTARG2, TEXOP_MODULATE };
enum : uint32_t { TEXARG_DIFFUSE, TEXARG_CURRENT, TEXARG_TEXTURE };
// Only stage 0 exists.
void DeviceSetTextureStageState(uint32_t stage, TextureStageStateType type, uint32_t value);

enum SamplerStateType : int32_t {
    SAMPLER_MAGFILTER,
    SAMPLER_MINFILTER,
    SAMPLER_MIPFILTER,
};
enum : uint32_t { FILTER_NONE, FILTER_POINT, FILTER_LINEAR };
// Only sampler 0 exists.
void DeviceSetSamplerState(uint32_t sampler, SamplerStateType type, uint32_t value);

// Vertex formats: screen pixels with reciprocal w and one texture pair (24 bytes),
// screen pixels with an ARGB colour (20 bytes), world position with one texture pair (20 bytes).
enum : uint32_t {
    FVF_XYZ = 0x002,
    FVF_XYZRHW = 0x004,
    FVF_DIFFUSE = 0x040,
    FVF_TEX1 = 0x100,
    FVF_SCREEN_TEX = FVF_XYZRHW | FVF_TEX1,      // 0x104
    FVF_SCREEN_COLOR = FVF_XYZRHW | FVF_DIFFUSE, // 0x44
    FVF_WORLD_TEX = FVF_XYZ | FVF_TEX1,          // 0x102
};
void DeviceSetFVF(uint32_t fvf);

enum TransformType : int32_t { TRANSFORM_VIEW, TRANSFORM_PROJECTION, TRANSFORM_WORLD };
void DeviceSetTransform(TransformType type, const Matrix* matrix);
void DeviceSetViewport(const Viewport* viewport);
void DeviceGetViewport(Viewport* viewport);
void DeviceSetMaterial(const Material* material);
// Only stage 0; nullptr sets no texture (the vertex colour shows).
void DeviceSetTexture(uint32_t stage, const Texture* texture);

enum PrimitiveType : int32_t {
    PRIMITIVE_POINTLIST,
    PRIMITIVE_LINELIST,
    PRIMITIVE_LINESTRIP,
    PRIMITIVE_TRIANGLELIST,
    PRIMITIVE_TRIANGLESTRIP,
    PRIMITIVE_TRIANGLEFAN,
};
// Draws primitiveCount primitives from vertices in the caller's memory, in the current format.
bool DeviceDrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                           uint32_t stride);
// Only stream 0; draws from it with DeviceDrawPrimitive.
void DeviceSetStreamSource(uint32_t stream, const VertexBuffer* buffer, uint32_t offset,
                           uint32_t stride);
bool DeviceDrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);

// Draws the triangles of one material of a mesh with the current texture and world transform.
bool MeshDrawSubset(const MeshData* mesh, uint32_t subset);

// ---- Screen quads: rectangles in back-buffer pixels ----

// The vertex of FVF_SCREEN_TEX (24 bytes) and of FVF_SCREEN_COLOR (20 bytes, ARGB colour).
struct ScreenVertex {
    float X, Y, Z, Rhw, U, V;
};
struct ScreenColorVertex {
    float X, Y, Z, Rhw;
    uint32_t Color;
};
static_assert(sizeof(ScreenVertex) == 24 && sizeof(ScreenColorVertex) == 20, "vertex layouts");

// From the top-left corner (Left, Top) to the bottom-right corner (Right, Bottom).
struct ScreenRect {
    float Left, Top, Right, Bottom;
};
// Texture coordinates at the top-left (U0, V0) and the bottom-right (U1, V1) corner.
struct TexCoordRect {
    float U0, V0, U1, V1;
};
constexpr TexCoordRect WHOLE_TEXTURE = {0.0f, 0.0f, 1.0f, 1.0f};

// Draws the rectangle as a fan of two triangles (top-left, top-right, bottom-right,
// bottom-left) with the current texture; the caller sets FVF_SCREEN_TEX and the texture.
bool DrawScreenQuad(const ScreenRect& rect, const TexCoordRect& uv = WHOLE_TEXTURE);
// The same with a colour per corner, in the fan's order; the caller sets FVF_SCREEN_COLOR.
bool DrawColorQuad(const ScreenRect& rect, const uint32_t (&colors)[4]);

// ---- Panels: text with lower case and punctuation over translucent boxes ----

// Keeps the scene's device state and sets the panels' own: no depth, blended by alpha,
// filtered; one panel drawing at a time.
void BeginPanelDrawing();
// Gives the scene its state back, as if no panel had been drawn.
void EndPanelDrawing();
// A rectangle of one ARGB colour.
void DrawPanelBox(const ScreenRect& rect, uint32_t color);
// Like DrawBitmapText, with the lower case and the punctuation of rows 4 to 9 of the font;
// glyphs are width apart, each drawn a little wider so the letters sit closer together.
void DrawPanelText(const char* text, float x, float y, float height, float width);
// The font cell (row * 10 + column) the panel text shows for a character.
int32_t PanelGlyphCellIndex(char c);

// ---- The sprite: screen-space pictures drawn at their texel size ----

// Draws are blended by alpha with linear filtering; the device state is left as it was.
void SpriteBegin();
// Scaled, then turned by rotation radians about center (in scaled pixels), then moved by
// translation. source nullptr draws the whole texture; color is ARGB.
void SpriteDraw(const Texture* texture, const Rect* source, const Vector2* scaling,
                const Vector2* center, float rotation, const Vector2* translation,
                uint32_t color);
void SpriteEnd();

// ---- Matrices ----

Matrix* MatrixIdentity(Matrix* out);
Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);  // a then b
Matrix* MatrixScaling(Matrix* out, float x, float y, float z);
Matrix* MatrixTranslation(Matrix* out, float x, float y, float z);
Matrix* MatrixRotationY(Matrix* out, float angle);
Matrix* MatrixRotationZ(Matrix* out, float angle);
Matrix* MatrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up);
// Depth 0 at the near plane to 1 at the far plane.
Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zNear, float zFar);

// ---- Read-back for tests and tools ----

// The finished back buffer as RGBA bytes, top row first; pixels must hold width*height*4.
bool ReadBackFrame(uint8_t* pixels, size_t size);
bool WriteFramePng(const char* path);

// Building blocks for the piece meshes: triangle lists with normals, texture coordinates
// and one material number per face, in the game's left-handed frame (y up, -z towards the player).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MeshVertex {
    float Position[3];
    float Normal[3];
    float Uv[2];
    float Shade = 0.0f;  // 1 for surfaces deep in a cut, which take the pictures' darkest row
};

// A triangle whose corners run clockwise seen from outside (the device's front face).
struct MeshFace {
    uint32_t Corner[3];
    uint32_t Material;
};

struct MeshModel {
    std::vector<MeshVertex> Vertices;
    std::vector<MeshFace> Faces;
    std::vector<std::string> MaterialNames;
};

// One point of a lathe profile: radius and height; a crease keeps the normals of the two
// segments that meet there apart instead of smoothing across it.
struct ProfilePoint {
    float R;
    float Y;
    bool Crease;
};

// The vertical range that texture v runs over: 0 at Top, 1 at Bottom.
struct TextureSpan {
    float Top;
    float Bottom;
};

constexpr float PI_F = 3.14159265358979f;

// Appends an arc of the circle around (cr, cy) from angle a0 to a1 (radians, 0 along +r,
// pi/2 along +y) in steps pieces, leaving out the first point.
void AppendArc(std::vector<ProfilePoint>& profile, float cr, float cy, float radius, float a0,
               float a1, int steps);
// Appends a crease or smooth point.
void AppendPoint(std::vector<ProfilePoint>& profile, float r, float y, bool crease = false);

// Turns the profile (bottom to top) around the y axis in the given number of slices.
void AddLathe(MeshModel& mesh, const std::vector<ProfilePoint>& profile, int slices,
              uint32_t material, TextureSpan span, float angleOffset = 0.0f);

// One sample of a crown rim: angle around the axis and the rim's height there. Two samples at
// the same angle make a vertical step (a battlement).
struct RimSample {
    float Angle;
    float Height;
};

// A tube wall between radii rOuter and rInner rising from baseY to the sampled heights, with a
// floor at floorY inside: the top of a rook or a queen's coronet.
void AddRim(MeshModel& mesh, const std::vector<RimSample>& samples, float rOuter, float rInner,
            float baseY, float floorY, uint32_t material, TextureSpan span);

// Extrudes a closed outline in the x-y plane (counter-clockwise, y up) between z = -halfDepth
// and z = +halfDepth scaled by depthAt (a factor from 0 to 1 per outline point).
void AddExtrusion(MeshModel& mesh, const std::vector<float>& outlineXy,
                  const std::vector<float>& depthAt, float halfDepth, uint32_t material,
                  TextureSpan span);

// An axis-aligned box centred at (cx, cy, cz) with the given half sizes.
void AddBox(MeshModel& mesh, float cx, float cy, float cz, float hx, float hy, float hz,
            uint32_t material, TextureSpan span);

// Appends the two parts of a closed convex solid on either side of a slit: the slab of the
// given half width around the plane of the points with nx * x + ny * y = offset, which runs
// along z so both cameras look into it. Each part is closed by a cap in the slit, shaded as
// deep inside a cut.
void AddSlitSolid(MeshModel& mesh, const MeshModel& solid, float nx, float ny, float offset,
                  float halfWidth);

// Gives every face its own corners with the face's normal: a faceted look.
void MakeFaceted(MeshModel& mesh);

// Texture u of a point off the axis: the angle around y from +x through -z, over 2 pi.
float AngleU(float x, float z);
// Texture u for parts that are not round: a projection onto the front that matches AngleU at
// the front of a piece of radius 0.3.
float FrontU(float x);
// The same for the back (+z), which the computer's side sees.
float BackU(float x);
float SpanV(TextureSpan span, float y);

// Sets every texture v from the height and the way the surface faces: 0 at the top of the
// mesh facing up, growing towards its base and towards surfaces that face down. The piece
// pictures darken down their height, so the tops catch the light and the undersides of
// collars and the creases under them fall into shade, seen from any side.
constexpr float TEXTURE_V_HEIGHT = 0.55f;   // the share of v that the height gives
constexpr float TEXTURE_V_DEEPEST = 0.99f;  // the darkest row
void FitTextureV(MeshModel& mesh);

// The lowest and highest y of the mesh and the largest distance from the y axis.
void MeshExtent(const MeshModel& mesh, float& minY, float& maxY, float& maxRadius);

// The cursor and the chess pieces: lathed profiles, crenellated and pointed crowns, an extruded
// horse's head and a boxed cross. Heights grow from pawn to king so the kinds read apart.
#include "tools/assetgen/meshes_pieces.h"

#include <cmath>

namespace {

// Sixteen slices keep a piece round to well under a pixel at the board's size; the software
// renderer pays for every triangle.
constexpr int PIECE_SLICES = 16;
constexpr float HALF_PI = PI_F * 0.5f;
constexpr float DEGREE = PI_F / 180.0f;

// The horse's head seen from the side, facing -x: chest, back of the neck with its mane, ear,
// forehead, nose, muzzle, jaw and throat (x, y pairs).
const float KNIGHT_HEAD_OUTLINE[] = {
    -0.160f, -0.280f,  0.210f, -0.280f,  0.228f, -0.180f,  0.236f, -0.110f,  0.222f, -0.060f,
     0.232f, -0.020f,  0.208f,  0.030f,  0.212f,  0.075f,  0.180f,  0.115f,  0.178f,  0.160f,
     0.140f,  0.195f,  0.128f,  0.240f,  0.085f,  0.285f,  0.068f,  0.330f,  0.048f,  0.405f,
     0.012f,  0.352f, -0.020f,  0.328f, -0.080f,  0.302f, -0.150f,  0.252f, -0.215f,  0.192f,
    -0.270f,  0.132f, -0.310f,  0.082f, -0.335f,  0.042f, -0.343f,  0.005f, -0.328f, -0.026f,
    -0.292f, -0.042f, -0.240f, -0.047f, -0.180f, -0.036f, -0.122f, -0.010f, -0.090f, -0.042f,
    -0.100f, -0.100f, -0.125f, -0.170f, -0.150f, -0.230f,
};
constexpr float KNIGHT_HEAD_HALF_DEPTH = 0.135f;

// The foot every piece shares: a bevelled plinth and a bead, ending inside the bead's top.
void AppendFoot(std::vector<ProfilePoint>& p, float radius) {
    AppendPoint(p, 0.0f, PIECE_BASE_Y, true);
    AppendPoint(p, radius, PIECE_BASE_Y, true);
    AppendPoint(p, radius, -0.415f);
    AppendArc(p, radius - 0.035f, -0.415f, 0.035f, 0.0f, HALF_PI, 1);
    p.back().Crease = true;
    AppendPoint(p, radius - 0.07f, -0.38f, true);
    AppendArc(p, radius - 0.07f, -0.355f, 0.025f, -HALF_PI, HALF_PI, 2);
    p.back().Crease = true;
}

// A thin collar: a disc of the given radius with a rounded edge, from y0 to y0 + 2 * half.
void AppendCollar(std::vector<ProfilePoint>& p, float inner, float outer, float y0, float half) {
    AppendPoint(p, inner, y0, true);
    AppendPoint(p, outer, y0, true);
    AppendArc(p, outer, y0 + half, half, -HALF_PI, HALF_PI, 2);
    p.back().Crease = true;
    AppendPoint(p, inner, y0 + 2.0f * half, true);
}

// A ball of the given radius on a neck of radius neck, ending at the top on the axis.
void AppendBall(std::vector<ProfilePoint>& p, float neck, float centreY, float radius, int steps) {
    float start = -std::acos(neck / radius);
    AppendPoint(p, neck, centreY + radius * std::sin(start), true);
    AppendArc(p, 0.0f, centreY, radius, start, HALF_PI, steps);
}

void AppendPoints(std::vector<ProfilePoint>& p, const float* ry, size_t pairs) {
    for (size_t i = 0; i < pairs; ++i) AppendPoint(p, ry[2 * i], ry[2 * i + 1]);
}

const float PAWN_STEM[] = {0.200f, -0.300f, 0.172f, -0.260f, 0.128f, -0.160f, 0.114f, -0.125f};
const float ROOK_BODY[] = {0.245f, -0.300f, 0.222f, -0.260f, 0.210f, -0.150f, 0.200f, -0.020f};
const float BISHOP_STEM[] = {0.220f, -0.300f, 0.182f, -0.250f, 0.152f, -0.180f, 0.127f, -0.080f,
                             0.106f, 0.060f};
const float BISHOP_MITRE[] = {0.098f, 0.125f, 0.128f, 0.170f, 0.146f, 0.220f, 0.142f, 0.275f,
                              0.122f, 0.330f, 0.088f, 0.378f, 0.052f, 0.410f};
const float QUEEN_STEM[] = {0.245f, -0.300f, 0.205f, -0.250f, 0.168f, -0.170f, 0.138f, -0.060f,
                            0.108f, 0.120f};
const float QUEEN_CUP[] = {0.125f, 0.215f, 0.160f, 0.270f, 0.205f, 0.320f};
const float QUEEN_DOME[] = {0.165f, 0.420f, 0.115f, 0.458f, 0.065f, 0.480f};
const float KING_STEM[] = {0.255f, -0.300f, 0.215f, -0.250f, 0.178f, -0.160f, 0.148f, -0.040f,
                           0.118f, 0.165f};
const float KING_FLARE[] = {0.130f, 0.270f, 0.148f, 0.330f, 0.168f, 0.385f};
const float KING_DOME[] = {0.160f, 0.440f, 0.120f, 0.466f, 0.065f, 0.480f, 0.0f, 0.484f};

}  // namespace

MeshModel BuildCursor() {
    // A four-sided arrow pointing down at the square, its tip 0.1 above the mesh origin.
    MeshModel mesh;
    mesh.MaterialNames = {"Cursor"};
    std::vector<ProfilePoint> p;
    AppendPoint(p, 0.0f, 0.10f, true);
    AppendPoint(p, 0.27f, 0.40f, true);
    AppendPoint(p, 0.11f, 0.40f, true);
    AppendPoint(p, 0.11f, 0.78f, true);
    AppendPoint(p, 0.0f, 0.78f, true);
    AddLathe(mesh, p, 4, 0, {0.78f, 0.10f}, PI_F * 0.25f);
    MakeFaceted(mesh);
    return mesh;
}

MeshModel BuildPawn() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.33f);
    AppendPoints(p, PAWN_STEM, sizeof PAWN_STEM / sizeof PAWN_STEM[0] / 2);
    AppendCollar(p, 0.114f, 0.172f, -0.118f, 0.020f);
    AppendBall(p, 0.086f, 0.040f, 0.130f, 5);
    AddLathe(mesh, p, PIECE_SLICES, 0, {0.17f, PIECE_BASE_Y});
    return mesh;
}

MeshModel BuildRook() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    TextureSpan span = {0.28f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.35f);
    AppendPoints(p, ROOK_BODY, sizeof ROOK_BODY / sizeof ROOK_BODY[0] / 2);
    AppendCollar(p, 0.200f, 0.232f, 0.020f, 0.018f);
    AppendPoint(p, 0.205f, 0.066f);
    AppendPoint(p, 0.262f, 0.135f, true);
    AppendPoint(p, 0.262f, 0.145f, true);
    AppendPoint(p, 0.0f, 0.145f);  // closed under the rim, so no sliver between the two shows inside
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // Six merlons of 36 degrees with gaps of 24 degrees, one merlon on each side; each merlon's
    // top in two chords, each gap's floor in one.
    std::vector<RimSample> rim;
    const float high = 0.28f, low = 0.212f;
    auto at = [&](float degrees, float height) { rim.push_back({degrees * DEGREE, height}); };
    at(0.0f, high);
    for (int k = 0; k < 6; ++k) {
        float c = 60.0f * static_cast<float>(k);
        at(c + 18.0f, high);
        at(c + 18.0f, low);
        at(c + 42.0f, low);
        at(c + 42.0f, high);
        if (k < 5) at(c + 60.0f, high);
    }
    rim.push_back({2.0f * PI_F, high});
    AddRim(mesh, rim, 0.262f, 0.19f, 0.145f, 0.20f, 0, span);
    return mesh;
}

MeshModel BuildKnight() {
    MeshModel mesh;
    mesh.MaterialNames = {"Pedestal", "Head"};
    TextureSpan span = {0.405f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.35f);
    AppendPoint(p, 0.245f, -0.300f);
    AppendPoint(p, 0.250f, -0.255f, true);
    AppendPoint(p, 0.0f, -0.255f);
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    std::vector<float> outline(std::begin(KNIGHT_HEAD_OUTLINE), std::end(KNIGHT_HEAD_OUTLINE));
    // Full depth at the cheeks and the neck; narrower towards the muzzle, the forehead and the
    // mane, and thin ears, so the head seen from the front tapers like a horse's.
    std::vector<float> depth;
    for (size_t i = 0; i < outline.size() / 2; ++i) {
        float x = outline[2 * i], y = outline[2 * i + 1];
        float d = std::fmin(1.0f, 0.7f + 0.3f * (x + 0.343f) / 0.2f);
        if (y > 0.32f) d *= 0.45f;
        else if (y > 0.2f) d *= 1.0f - 0.35f * (y - 0.2f) / 0.12f;
        if (x > 0.17f) d *= 0.8f;
        depth.push_back(d);
    }
    AddExtrusion(mesh, outline, depth, KNIGHT_HEAD_HALF_DEPTH, 1, span);
    return mesh;
}

MeshModel BuildBishop() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.34f);
    AppendPoints(p, BISHOP_STEM, sizeof BISHOP_STEM / sizeof BISHOP_STEM[0] / 2);
    AppendCollar(p, 0.106f, 0.165f, 0.065f, 0.016f);
    AppendCollar(p, 0.100f, 0.135f, 0.097f, 0.012f);
    AppendPoints(p, BISHOP_MITRE, sizeof BISHOP_MITRE / sizeof BISHOP_MITRE[0] / 2);
    AppendBall(p, 0.022f, 0.452f, 0.038f, 3);
    AddLathe(mesh, p, PIECE_SLICES, 0, {0.49f, PIECE_BASE_Y});
    return mesh;
}

MeshModel BuildQueen() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    TextureSpan span = {0.59f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.36f);
    AppendPoints(p, QUEEN_STEM, sizeof QUEEN_STEM / sizeof QUEEN_STEM[0] / 2);
    AppendCollar(p, 0.108f, 0.172f, 0.125f, 0.016f);
    AppendPoints(p, QUEEN_CUP, sizeof QUEEN_CUP / sizeof QUEEN_CUP[0] / 2);
    AppendPoint(p, 0.235f, 0.350f, true);
    AppendPoint(p, 0.0f, 0.350f);  // closed under the coronet
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // A coronet of eight points around a domed top with a ball.
    std::vector<RimSample> rim;
    for (int k = 0; k <= 16; ++k)
        rim.push_back({static_cast<float>(k) * 2.0f * PI_F / 16.0f, (k % 2 == 0) ? 0.490f : 0.385f});
    AddRim(mesh, rim, 0.235f, 0.195f, 0.350f, 0.37f, 0, span);
    std::vector<ProfilePoint> dome;
    AppendPoint(dome, 0.195f, 0.37f, true);
    AppendPoints(dome, QUEEN_DOME, sizeof QUEEN_DOME / sizeof QUEEN_DOME[0] / 2);
    AppendBall(dome, 0.032f, 0.530f, 0.062f, 4);
    AddLathe(mesh, dome, PIECE_SLICES, 0, span);
    return mesh;
}

MeshModel BuildKing() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body", "Cross"};
    TextureSpan span = {0.77f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.37f);
    AppendPoints(p, KING_STEM, sizeof KING_STEM / sizeof KING_STEM[0] / 2);
    AppendCollar(p, 0.118f, 0.185f, 0.170f, 0.016f);
    AppendCollar(p, 0.112f, 0.150f, 0.202f, 0.011f);
    AppendPoints(p, KING_FLARE, sizeof KING_FLARE / sizeof KING_FLARE[0] / 2);
    AppendPoint(p, 0.182f, 0.400f, true);
    AppendPoint(p, 0.182f, 0.422f, true);
    AppendPoints(p, KING_DOME, sizeof KING_DOME / sizeof KING_DOME[0] / 2);
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // The cross faces the player: the upright and the bar lie in the x-y plane.
    AddBox(mesh, 0.0f, 0.625f, 0.0f, 0.038f, 0.145f, 0.038f, 1, span);
    AddBox(mesh, 0.0f, 0.665f, 0.0f, 0.110f, 0.036f, 0.038f, 1, span);
    return mesh;
}

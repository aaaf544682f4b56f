// The cursor and the chess pieces: lathed profiles, crenellated and pointed crowns, a slit
// mitre, an extruded horse's head and a boxed cross. Heights grow from pawn to king, and each
// head keeps an outline of its own even seen steeply from above, where the foot fills half of
// what the camera sees.
#include "tools/assetgen/meshes_pieces.h"

#include <cmath>

namespace {

// Sixteen slices keep a piece round to well under a pixel at the board's size; the software
// renderer pays for every triangle.
constexpr int PIECE_SLICES = 16;
constexpr float HALF_PI = PI_F * 0.5f;
constexpr float DEGREE = PI_F / 180.0f;

// The horse's head and neck seen from the side, facing -x: chest, the mane down the back of
// the neck, the ear, forehead, the long nose, muzzle, chin, jaw and throat (x, y pairs). The
// muzzle reaches out past the foot, so from above the head still shows as an arm to one side.
const float KNIGHT_HEAD_OUTLINE[] = {
    -0.160f, -0.280f,   0.210f, -0.280f,   0.235f, -0.185f,   0.245f, -0.089f,   0.264f, -0.057f,
     0.238f, -0.026f,   0.250f,  0.027f,   0.222f,  0.059f,   0.230f,  0.112f,   0.198f,  0.144f,
     0.200f,  0.197f,   0.168f,  0.234f,   0.160f,  0.292f,   0.130f,  0.345f,   0.112f,  0.388f,
     0.100f,  0.515f,   0.064f,  0.432f,   0.042f,  0.439f,   0.020f,  0.507f,  -0.018f,  0.422f,
    -0.070f,  0.404f,  -0.150f,  0.354f,  -0.230f,  0.282f,  -0.300f,  0.202f,  -0.360f,  0.144f,
    -0.404f,  0.107f,  -0.412f,  0.065f,  -0.391f,  0.033f,  -0.345f,  0.017f,  -0.285f,  0.022f,
    -0.215f,  0.038f,  -0.145f,  0.068f,  -0.080f,  0.066f,  -0.055f,  0.017f,  -0.070f, -0.047f,
    -0.105f, -0.142f,  -0.135f, -0.216f,
};
constexpr float KNIGHT_HEAD_HALF_DEPTH = 0.085f;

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

// Lathe profiles (radius, height pairs) between the foot and the head of each kind. The pawn's
// and the rook's broad feet against their short height, the slim king and the wide coronet of
// the queen keep the kinds apart in outline.
const float PAWN_STEM[] = {0.195f, -0.300f, 0.150f, -0.260f, 0.110f, -0.190f, 0.096f, -0.150f};
const float ROOK_BODY[] = {0.225f, -0.300f, 0.208f, -0.260f, 0.200f, -0.150f, 0.196f, 0.020f};
const float BISHOP_STEM[] = {0.200f, -0.300f, 0.160f, -0.250f, 0.128f, -0.170f, 0.104f, -0.050f,
                             0.092f, 0.070f};
const float BISHOP_MITRE[] = {0.090f, 0.125f, 0.130f, 0.170f, 0.152f, 0.225f, 0.154f, 0.285f,
                              0.140f, 0.345f, 0.110f, 0.405f, 0.068f, 0.460f, 0.030f, 0.495f};
// The slit's plane through (0.14, 0.39) and (-0.02, 0.14): its normal and offset, and half
// its width.
const float BISHOP_SLIT_NORMAL[2] = {0.842f, -0.539f};
constexpr float BISHOP_SLIT_OFFSET = -0.092f;
constexpr float BISHOP_SLIT_HALF_WIDTH = 0.017f;
const float QUEEN_STEM[] = {0.230f, -0.300f, 0.185f, -0.246f, 0.145f, -0.150f, 0.115f, -0.011f,
                            0.100f, 0.181f};
const float QUEEN_CUP[] = {0.118f, 0.278f, 0.165f, 0.347f, 0.230f, 0.412f};
const float QUEEN_DOME[] = {0.180f, 0.502f, 0.125f, 0.543f, 0.065f, 0.561f};
const float KING_STEM[] = {0.215f, -0.300f, 0.178f, -0.250f, 0.145f, -0.150f, 0.120f, -0.020f,
                           0.104f, 0.180f};
const float KING_FLARE[] = {0.112f, 0.275f, 0.128f, 0.340f, 0.150f, 0.390f};
const float KING_DOME[] = {0.145f, 0.440f, 0.110f, 0.468f, 0.060f, 0.484f, 0.0f, 0.488f};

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
    AppendFoot(p, 0.32f);
    AppendPoints(p, PAWN_STEM, sizeof PAWN_STEM / sizeof PAWN_STEM[0] / 2);
    AppendCollar(p, 0.096f, 0.190f, -0.160f, 0.020f);
    AppendBall(p, 0.090f, 0.005f, 0.150f, 6);
    AddLathe(mesh, p, PIECE_SLICES, 0, {0.155f, PIECE_BASE_Y});
    return mesh;
}

MeshModel BuildRook() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    TextureSpan span = {0.31f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.30f);
    AppendPoints(p, ROOK_BODY, sizeof ROOK_BODY / sizeof ROOK_BODY[0] / 2);
    AppendCollar(p, 0.196f, 0.226f, 0.020f, 0.016f);
    AppendPoint(p, 0.200f, 0.070f);
    AppendPoint(p, 0.290f, 0.150f, true);
    AppendPoint(p, 0.290f, 0.160f, true);
    AppendPoint(p, 0.0f, 0.160f);  // closed under the rim, so no sliver between the two shows inside
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // Six merlons of 32 degrees with deep gaps of 28 degrees, one gap towards each camera so
    // the battlements notch the far rim seen from above; each merlon's top in two chords,
    // each gap's floor in one.
    std::vector<RimSample> rim;
    const float high = 0.31f, low = 0.205f;
    auto at = [&](float degrees, float height) { rim.push_back({degrees * DEGREE, height}); };
    at(0.0f, high);
    for (int k = 0; k < 6; ++k) {
        float c = 60.0f * static_cast<float>(k);
        at(c + 16.0f, high);
        at(c + 16.0f, low);
        at(c + 44.0f, low);
        at(c + 44.0f, high);
        if (k < 5) at(c + 60.0f, high);
    }
    rim.push_back({2.0f * PI_F, high});
    AddRim(mesh, rim, 0.290f, 0.210f, 0.160f, 0.19f, 0, span);
    return mesh;
}

MeshModel BuildKnight() {
    MeshModel mesh;
    mesh.MaterialNames = {"Pedestal", "Head"};
    TextureSpan span = {0.515f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.30f);
    AppendPoint(p, 0.220f, -0.300f);
    AppendPoint(p, 0.225f, -0.255f, true);
    AppendPoint(p, 0.0f, -0.255f);
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    std::vector<float> outline(std::begin(KNIGHT_HEAD_OUTLINE), std::end(KNIGHT_HEAD_OUTLINE));
    // Full depth at the neck and the cheeks; narrower down the nose to the muzzle and up the
    // mane, and a thin ear, so the head is a slab whose profile both cameras see.
    std::vector<float> depth;
    for (size_t i = 0; i < outline.size() / 2; ++i) {
        float x = outline[2 * i], y = outline[2 * i + 1];
        float d = 1.0f;
        if (x < -0.1f && y > -0.05f) d = 1.0f - 0.35f * (-0.1f - x) / 0.3f;  // towards the muzzle
        if (y > 0.41f) d *= 0.4f;                                             // the ears
        if (x > 0.17f && y > -0.15f) d *= 0.6f;                               // the mane
        depth.push_back(d);
    }
    AddExtrusion(mesh, outline, depth, KNIGHT_HEAD_HALF_DEPTH, 1, span);
    return mesh;
}

MeshModel BuildBishop() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    TextureSpan span = {0.569f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.33f);
    AppendPoints(p, BISHOP_STEM, sizeof BISHOP_STEM / sizeof BISHOP_STEM[0] / 2);
    AppendCollar(p, 0.092f, 0.160f, 0.075f, 0.016f);
    AppendCollar(p, 0.090f, 0.120f, 0.107f, 0.009f);
    AppendPoint(p, 0.0f, 0.125f);  // closed under the mitre
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // The mitre, cut by its slit from the upper right down towards the middle of its base, so
    // both halves stand on the collar; the slit's plane holds the z axis, so both cameras see it.
    MeshModel mitre;
    std::vector<ProfilePoint> m;
    AppendPoint(m, 0.0f, 0.125f, true);
    AppendPoint(m, 0.090f, 0.125f, true);
    AppendPoints(m, BISHOP_MITRE, sizeof BISHOP_MITRE / sizeof BISHOP_MITRE[0] / 2);
    AppendPoint(m, 0.0f, 0.502f);
    AddLathe(mitre, m, PIECE_SLICES, 0, span);
    AddSlitSolid(mesh, mitre, BISHOP_SLIT_NORMAL[0], BISHOP_SLIT_NORMAL[1], BISHOP_SLIT_OFFSET, BISHOP_SLIT_HALF_WIDTH);
    std::vector<ProfilePoint> ball;
    AppendPoint(ball, 0.0f, 0.495f, true);
    AppendArc(ball, 0.0f, 0.532f, 0.037f, -HALF_PI, HALF_PI, 6);
    AddLathe(mesh, ball, PIECE_SLICES, 0, span);
    return mesh;
}

MeshModel BuildQueen() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body"};
    TextureSpan span = {0.684f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.31f);
    AppendPoints(p, QUEEN_STEM, sizeof QUEEN_STEM / sizeof QUEEN_STEM[0] / 2);
    AppendCollar(p, 0.100f, 0.165f, 0.181f, 0.016f);
    AppendPoints(p, QUEEN_CUP, sizeof QUEEN_CUP / sizeof QUEEN_CUP[0] / 2);
    AppendPoint(p, 0.275f, 0.449f, true);
    AppendPoint(p, 0.0f, 0.449f);  // closed under the coronet
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // A coronet of eight tall points around a domed top with a ball.
    std::vector<RimSample> rim;
    for (int k = 0; k <= 16; ++k)
        rim.push_back({static_cast<float>(k) * 2.0f * PI_F / 16.0f, (k % 2 == 0) ? 0.620f : 0.476f});
    AddRim(mesh, rim, 0.275f, 0.225f, 0.449f, 0.470f, 0, span);
    std::vector<ProfilePoint> dome;
    AppendPoint(dome, 0.225f, 0.470f, true);
    AppendPoints(dome, QUEEN_DOME, sizeof QUEEN_DOME / sizeof QUEEN_DOME[0] / 2);
    AppendBall(dome, 0.032f, 0.620f, 0.060f, 4);
    AddLathe(mesh, dome, PIECE_SLICES, 0, span);
    return mesh;
}

MeshModel BuildKing() {
    MeshModel mesh;
    mesh.MaterialNames = {"Body", "Cross"};
    TextureSpan span = {0.77f, PIECE_BASE_Y};
    std::vector<ProfilePoint> p;
    AppendFoot(p, 0.30f);
    AppendPoints(p, KING_STEM, sizeof KING_STEM / sizeof KING_STEM[0] / 2);
    AppendCollar(p, 0.104f, 0.165f, 0.180f, 0.016f);
    AppendCollar(p, 0.100f, 0.135f, 0.212f, 0.011f);
    AppendPoints(p, KING_FLARE, sizeof KING_FLARE / sizeof KING_FLARE[0] / 2);
    AppendPoint(p, 0.172f, 0.405f, true);
    AppendPoint(p, 0.172f, 0.428f, true);
    AppendPoints(p, KING_DOME, sizeof KING_DOME / sizeof KING_DOME[0] / 2);
    AddLathe(mesh, p, PIECE_SLICES, 0, span);
    // The cross faces the player: the upright and the bar lie in the x-y plane.
    AddBox(mesh, 0.0f, 0.625f, 0.0f, 0.048f, 0.145f, 0.048f, 1, span);
    AddBox(mesh, 0.0f, 0.672f, 0.0f, 0.140f, 0.046f, 0.048f, 1, span);
    return mesh;
}

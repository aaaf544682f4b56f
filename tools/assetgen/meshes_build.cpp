// Lathe, rim, extrusion and box builders for the piece meshes.
#include "tools/assetgen/meshes_build.h"

#include <algorithm>
#include <cmath>

namespace {

// The bevel round an extruded solid's edges: how far the caps lie inset at full depth, and the
// share of each half depth that the slanted strip takes.
constexpr float EXTRUSION_BEVEL = 0.022f;
constexpr float EXTRUSION_BEVEL_DEPTH = 0.4f;

struct Vec3 {
    float X, Y, Z;
};

Vec3 Sub(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
float Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec3 Normalised(Vec3 a) {
    float length = std::sqrt(Dot(a, a));
    // A vector with practically no length becomes straight up, which avoids dividing by zero and
    // still gives a unit normal.
    if (length < 1e-12f) return {0.0f, 1.0f, 0.0f};
    return {a.X / length, a.Y / length, a.Z / length};
}
Vec3 PositionOf(const MeshVertex& v) { return {v.Position[0], v.Position[1], v.Position[2]}; }

MeshVertex MakeVertex(Vec3 p, Vec3 n, float u, float v) {
    MeshVertex vertex;
    vertex.Position[0] = p.X;
    vertex.Position[1] = p.Y;
    vertex.Position[2] = p.Z;
    // Normals are brought to unit length here, so callers may pass plain sums of directions, as
    // AddLathe does.
    Vec3 unit = Normalised(n);
    vertex.Normal[0] = unit.X;
    vertex.Normal[1] = unit.Y;
    vertex.Normal[2] = unit.Z;
    vertex.Uv[0] = u;
    vertex.Uv[1] = v;
    return vertex;
}

// Adds the triangle of three existing vertices, turned so that it faces along hint;
// degenerate triangles are dropped.
void AddFacing(MeshModel& mesh, uint32_t a, uint32_t b, uint32_t c, Vec3 hint, uint32_t material) {
    Vec3 pa = PositionOf(mesh.Vertices[a]);
    Vec3 normal = Cross(Sub(PositionOf(mesh.Vertices[b]), pa), Sub(PositionOf(mesh.Vertices[c]), pa));
    // The cross product is twice the triangle's area long, so this drops areas below about 5e-8.
    // The builders rely on it: quads that collapse to a triangle at the axis need no case of their
    // own.
    if (Dot(normal, normal) < 1e-14f) return;
    // Swapping two corners reverses the winding, so that (b - a) x (c - a) points to the hint's
    // side. The vertex normals are not touched.
    if (Dot(normal, hint) < 0.0f) std::swap(b, c);
    mesh.Faces.push_back({{a, b, c}, material});
}

// Adds a quad of four new vertices (in order around its edge) facing along hint.
void AddQuad(MeshModel& mesh, const MeshVertex (&corners)[4], Vec3 hint, uint32_t material) {
    // The quad gets vertices of its own, so its normals are not shared with neighbouring quads and
    // the edges between them can stay hard. The split runs from corner 0 to corner 2.
    uint32_t first = static_cast<uint32_t>(mesh.Vertices.size());
    for (const MeshVertex& corner : corners) mesh.Vertices.push_back(corner);
    AddFacing(mesh, first, first + 1, first + 2, hint, material);
    AddFacing(mesh, first, first + 2, first + 3, hint, material);
}

// Angles around the y axis start at +x and turn towards the player (-z), so the texture seam
// lies at the side of a piece, where a mirrored load would leave it too.
Vec3 OnCircle(float r, float y, float angle) { return {r * std::cos(angle), y, -r * std::sin(angle)}; }
Vec3 Radial(float angle) { return {std::cos(angle), 0.0f, -std::sin(angle)}; }
// The direction in which OnCircle moves as the angle grows; at angle 0 it is (0, 0, -1), towards
// the player.
Vec3 Tangent(float angle) { return {-std::sin(angle), 0.0f, -std::cos(angle)}; }

// Outward normal of the profile segment from a to b in the (r, y) half plane.
void SegmentNormal(const ProfilePoint& a, const ProfilePoint& b, float& nr, float& ny) {
    // The direction (dr, dy) is turned to (dy, -dr), so the outside of a profile must run upwards.
    // From (0.3, 0) to (0.3, 1) the normal is (1, 0), outward; from (0.3, 1) in to (0, 1) it is
    // (0, 1), up. Two equal points give (0, 1).
    float dr = b.R - a.R, dy = b.Y - a.Y;
    float length = std::sqrt(dr * dr + dy * dy);
    nr = length > 0.0f ? dy / length : 0.0f;
    ny = length > 0.0f ? -dr / length : 1.0f;
}

// The shoelace sum: positive for a counter-clockwise outline and negative for a clockwise one. The
// last corner joins the first, so the outline must not repeat its first point.
float SignedArea(const std::vector<float>& xy) {
    size_t n = xy.size() / 2;
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        area += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    return area * 0.5f;
}

bool InsideTriangle(const std::vector<float>& xy, size_t a, size_t b, size_t c, size_t p) {
    auto side = [&](size_t i, size_t j) {
        return (xy[2 * j] - xy[2 * i]) * (xy[2 * p + 1] - xy[2 * i + 1]) -
               (xy[2 * j + 1] - xy[2 * i + 1]) * (xy[2 * p] - xy[2 * i]);
    };
    // Strictly inside, for a counter-clockwise a, b, c: a point lying on an edge does not count
    // and so does not block an ear.
    return side(a, b) > 0.0f && side(b, c) > 0.0f && side(c, a) > 0.0f;
}

// Ear clipping of a simple counter-clockwise polygon; returns index triples.
std::vector<uint32_t> Triangulate(const std::vector<float>& xy) {
    std::vector<size_t> left;
    for (size_t i = 0; i < xy.size() / 2; ++i) left.push_back(i);
    std::vector<uint32_t> triangles;
    size_t guard = 0;
    // Each pass cuts off one corner or ends the loop, so n corners need n - 3 passes and give n -
    // 2 triangles; the guard only caps the passes.
    while (left.size() > 3 && guard < 10000) {
        ++guard;
        bool clipped = false;
        for (size_t k = 0; k < left.size() && !clipped; ++k) {
            size_t a = left[(k + left.size() - 1) % left.size()], b = left[k],
                   c = left[(k + 1) % left.size()];
            // Positive where the outline turns left at b. Reflex and straight corners cannot be
            // ears and are skipped.
            float turn = (xy[2 * b] - xy[2 * a]) * (xy[2 * c + 1] - xy[2 * a + 1]) -
                         (xy[2 * b + 1] - xy[2 * a + 1]) * (xy[2 * c] - xy[2 * a]);
            if (turn <= 0.0f) continue;
            bool empty = true;
            for (size_t p : left)
                if (p != a && p != b && p != c && InsideTriangle(xy, a, b, c, p)) empty = false;
            if (!empty) continue;
            triangles.insert(triangles.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
            // Only b leaves the outline; a and c become neighbours. The indices in left still
            // refer to the original corners, which is what the caller needs.
            left.erase(left.begin() + static_cast<long>(k));
            clipped = true;
        }
        if (!clipped) break;
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {uint32_t(left[0]), uint32_t(left[1]), uint32_t(left[2])});
    return triangles;
}

// Starting from a copy of a keeps the fields that are not blended. The blended normal is shorter
// than its ends when they differ, so it is brought back to unit length.
MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
    MeshVertex v = a;
    for (int k = 0; k < 3; ++k) {
        v.Position[k] = a.Position[k] + (b.Position[k] - a.Position[k]) * t;
        v.Normal[k] = a.Normal[k] + (b.Normal[k] - a.Normal[k]) * t;
    }
    for (int k = 0; k < 2; ++k) v.Uv[k] = a.Uv[k] + (b.Uv[k] - a.Uv[k]) * t;
    Vec3 n = Normalised({v.Normal[0], v.Normal[1], v.Normal[2]});
    v.Normal[0] = n.X, v.Normal[1] = n.Y, v.Normal[2] = n.Z;
    return v;
}

// Appends the part of the solid where side * (plane distance) >= 0, with the cap that closes
// it; the faces keep the solid's winding.
void AddClippedPart(MeshModel& mesh, const MeshModel& solid, Vec3 normal, float offset, float side) {
    // A side of -1 flips the sign, so one test, distance >= 0, serves both parts. The normal must
    // have unit length for offset to be a true distance.
    auto distance = [&](const MeshVertex& v) { return side * (Dot(PositionOf(v), normal) - offset); };
    std::vector<MeshVertex> cut;
    for (const MeshFace& face : solid.Faces) {
        std::vector<MeshVertex> kept;
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& a = solid.Vertices[face.Corner[k]];
            const MeshVertex& b = solid.Vertices[face.Corner[(k + 1) % 3]];
            float da = distance(a), db = distance(b);
            if (da >= 0.0f) kept.push_back(a);
            // The walk keeps corners on the wanted side and adds a point where an edge crosses the
            // plane: one kept corner leaves a triangle, two leave a quad. With da = 0.3 and db =
            // -0.1 the point lies at 0.3 / 0.4 = 0.75 of the way. The signs differ here, so the
            // divisor is not zero.
            if ((da >= 0.0f) != (db >= 0.0f)) {
                kept.push_back(Between(a, b, da / (da - db)));
                cut.push_back(kept.back());
            }
        }
        if (kept.size() < 3) continue;
        uint32_t first = static_cast<uint32_t>(mesh.Vertices.size());
        for (const MeshVertex& v : kept) mesh.Vertices.push_back(v);
        // A fan from the first kept point; the points are still in the face's order, so the
        // winding carries over.
        for (uint32_t k = 1; k + 1 < kept.size(); ++k) mesh.Faces.push_back({{first, first + k, first + k + 1}, face.Material});
    }
    // Fewer than three crossings leave no opening to close.
    if (cut.size() < 3) return;
    // The cap: the cut points around their centre, a fan facing out of the part.
    Vec3 centre = {0.0f, 0.0f, 0.0f};
    for (const MeshVertex& v : cut) centre = {centre.X + v.Position[0], centre.Y + v.Position[1], centre.Z + v.Position[2]};
    float share = 1.0f / static_cast<float>(cut.size());
    centre = {centre.X * share, centre.Y * share, centre.Z * share};
    // These two directions span the cutting plane only because the normal has no z part, as
    // AddSlitSolid makes it.
    Vec3 across = {-normal.Y, normal.X, 0.0f}, depth = {0.0f, 0.0f, 1.0f};
    auto angleOf = [&](const MeshVertex& v) {
        Vec3 d = Sub(PositionOf(v), centre);
        return std::atan2(Dot(d, depth), Dot(d, across));
    };
    // The cut points arrive face by face in no useful order; sorting by angle makes neighbours
    // follow each other. This fits a cut whose outline is seen whole from its centre.
    std::sort(cut.begin(), cut.end(), [&](const MeshVertex& a, const MeshVertex& b) { return angleOf(a) < angleOf(b); });
    // The kept part lies on the side * normal side of the plane, so the cap faces the other way,
    // into the slit.
    Vec3 outward = {-side * normal.X, -side * normal.Y, 0.0f};
    uint32_t hub = static_cast<uint32_t>(mesh.Vertices.size());
    mesh.Vertices.push_back(MakeVertex(centre, outward, AngleU(centre.X, centre.Z), 1.0f));
    for (const MeshVertex& v : cut) mesh.Vertices.push_back(MakeVertex(PositionOf(v), outward, v.Uv[0], 1.0f));
    // Two faces sharing a cut edge each add the same point, so cut holds doubles. Sorted, they lie
    // side by side, and AddFacing drops the empty triangles between them. The remainder joins the
    // last point to the first.
    for (uint32_t k = 0; k < cut.size(); ++k) {
        uint32_t a = hub + 1 + k, b = hub + 1 + (k + 1) % static_cast<uint32_t>(cut.size());
        AddFacing(mesh, hub, a, b, outward, solid.Faces.front().Material);
    }
    // Only the cap's vertices, from the hub on. FitTextureV adds Shade to V, which pushes the
    // walls of the slit to the deep end of the texture.
    for (uint32_t k = hub; k < mesh.Vertices.size(); ++k) mesh.Vertices[k].Shade = 1.0f;
}

}  // namespace

void AddSlitSolid(MeshModel& mesh, const MeshModel& solid, float nx, float ny, float offset,
                  float halfWidth) {
    // AddClippedPart takes the cap's material from the first face, so there has to be one. The
    // solid must be a model other than mesh, because it is read while mesh grows.
    if (solid.Faces.empty()) return;
    Vec3 normal = Normalised({nx, ny, 0.0f});
    // What lies within halfWidth of the plane is left out: with offset 0.1 and halfWidth 0.02, the
    // parts kept are those from 0.12 up and from 0.08 down, each closed by its own cap.
    AddClippedPart(mesh, solid, normal, offset + halfWidth, 1.0f);
    AddClippedPart(mesh, solid, normal, offset - halfWidth, -1.0f);
}

float AngleU(float x, float z) {
    // The minus sign matches OnCircle: +x gives 0, the player's side (-z) 0.25, -x 0.5 and the
    // back (+z) 0.75. atan2 gives negative angles for the back half, so a full turn is added
    // there.
    float angle = std::atan2(-z, x);
    if (angle < 0.0f) angle += 2.0f * PI_F;
    return angle / (2.0f * PI_F);
}

// A flat projection that agrees with AngleU at the middle of the front, 0.25, and has the slope
// AngleU has there on a circle of radius 0.3. At x = 0.3 it gives about 0.25 - 0.159 = 0.091.
float FrontU(float x) { return 0.25f - x / (2.0f * PI_F * 0.3f); }

// The same projection seen from behind: it is centred on 0.75, and x counts the other way.
float BackU(float x) { return 0.75f + x / (2.0f * PI_F * 0.3f); }

// 0 at the top of the span and 1 at its bottom, so V grows downwards; heights outside the span
// fall outside 0 to 1. Top and Bottom must differ.
float SpanV(TextureSpan span, float y) { return (span.Top - y) / (span.Top - span.Bottom); }

void AppendPoint(std::vector<ProfilePoint>& profile, float r, float y, bool crease) {
    profile.push_back({r, y, crease});
}

void AppendArc(std::vector<ProfilePoint>& profile, float cr, float cy, float radius, float a0,
               float a1, int steps) {
    // Starts at 1, so the point at a0 is left out and the profile should already end there; the
    // last step lands on a1. Angles are in radians from +r towards +y: from 0 to a quarter turn in
    // 2 steps adds the points at 45 and 90 degrees.
    for (int i = 1; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        profile.push_back({cr + radius * std::cos(a), cy + radius * std::sin(a), false});
    }
}

void AddLathe(MeshModel& mesh, const std::vector<ProfilePoint>& profile, int slices,
              uint32_t material, TextureSpan span, float angleOffset) {
    size_t count = profile.size();
    if (count < 2) return;
    // Each profile point gets a ring where segments start and one where they end; they are the
    // same ring unless the point is a crease.
    std::vector<uint32_t> startRing(count), endRing(count);
    auto addRing = [&](const ProfilePoint& point, float nr, float ny) {
        uint32_t first = static_cast<uint32_t>(mesh.Vertices.size());
        // One vertex more than there are slices: the last lies where the first does but has u = 1
        // instead of 0, so the texture does not run backwards across the last slice.
        for (int j = 0; j <= slices; ++j) {
            float angle = angleOffset + 2.0f * PI_F * static_cast<float>(j) / static_cast<float>(slices);
            Vec3 normal = {nr * std::cos(angle), ny, -nr * std::sin(angle)};
            float u = static_cast<float>(j) / static_cast<float>(slices);
            mesh.Vertices.push_back(MakeVertex(OnCircle(point.R, point.Y, angle), normal, u, SpanV(span, point.Y)));
        }
        return first;
    };
    for (size_t i = 0; i < count; ++i) {
        float inR = 0, inY = 1, outR = 0, outY = 1;
        if (i > 0) SegmentNormal(profile[i - 1], profile[i], inR, inY);
        if (i + 1 < count) SegmentNormal(profile[i], profile[i + 1], outR, outY);
        // The end points touch a single segment and take its normal alone.
        if (i == 0) {
            startRing[i] = endRing[i] = addRing(profile[i], outR, outY);
        } else if (i + 1 == count) {
            startRing[i] = endRing[i] = addRing(profile[i], inR, inY);
        } else if (profile[i].Crease) {
            // At a crease the segment arriving and the one leaving get rings with normals of their
            // own, so the light breaks there instead of running smoothly over the edge.
            endRing[i] = addRing(profile[i], inR, inY);
            startRing[i] = addRing(profile[i], outR, outY);
        } else {
            // The sum of the two unit normals points halfway between them; MakeVertex restores its
            // length.
            startRing[i] = endRing[i] = addRing(profile[i], inR + outR, inY + outY);
        }
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        // A segment runs from the ring where it starts to the ring where the next point ends it,
        // so both carry this segment's side of a crease.
        uint32_t a = startRing[i], b = endRing[i + 1];
        for (int j = 0; j < slices; ++j) {
            // The hint is taken at the middle of the slice, where it matches the flat facet
            // between the two angles.
            float mid = angleOffset + 2.0f * PI_F * (static_cast<float>(j) + 0.5f) / static_cast<float>(slices);
            float nr, ny;
            SegmentNormal(profile[i], profile[i + 1], nr, ny);
            Vec3 hint = {nr * std::cos(mid), ny, -nr * std::sin(mid)};
            // Where a profile point lies on the axis its whole ring is one spot; one triangle of
            // each pair is then empty and dropped, leaving a fan.
            AddFacing(mesh, a + j, a + j + 1, b + j, hint, material);
            AddFacing(mesh, a + j + 1, b + j + 1, b + j, hint, material);
        }
    }
}

void AddRim(MeshModel& mesh, const std::vector<RimSample>& samples, float rOuter, float rInner,
            float baseY, float floorY, uint32_t material, TextureSpan span) {
    auto vertex = [&](float r, float y, float angle, Vec3 normal) {
        return MakeVertex(OnCircle(r, y, angle), normal, angle / (2.0f * PI_F), SpanV(span, y));
    };
    const Vec3 up = {0.0f, 1.0f, 0.0f};
    // Each pair of neighbouring samples makes one piece, and the last is not joined to the first,
    // so a closed rim needs a final sample a full turn after the first.
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        RimSample s0 = samples[i], s1 = samples[i + 1];
        // An exact comparison: a step needs two samples with the very same angle, or it becomes a
        // thin slanted piece.
        if (s0.Angle == s1.Angle) {
            // A vertical step: a wall in the radial plane facing the lower side.
            float a = s0.Angle, low = std::fmin(s0.Height, s1.Height), high = std::fmax(s0.Height, s1.Height);
            Vec3 tangent = Tangent(a);
            // The tangent points to growing angles, which is the lower side when the height drops;
            // when it rises, the lower side lies behind and the wall is turned round.
            if (s0.Height < s1.Height) tangent = {-tangent.X, 0.0f, -tangent.Z};
            MeshVertex wall[4] = {vertex(rOuter, low, a, tangent), vertex(rInner, low, a, tangent),
                                  vertex(rInner, high, a, tangent), vertex(rOuter, high, a, tangent)};
            AddQuad(mesh, wall, tangent, material);
            continue;
        }
        float a0 = s0.Angle, a1 = s1.Angle, mid = 0.5f * (a0 + a1);
        Vec3 out0 = Radial(a0), out1 = Radial(a1), in0 = {-out0.X, 0, -out0.Z}, in1 = {-out1.X, 0, -out1.Z};
        // The outer wall stands on baseY, while the inner one below stands on floorY, so the
        // hollow can be shallower than the rim is tall.
        MeshVertex outer[4] = {vertex(rOuter, baseY, a0, out0), vertex(rOuter, baseY, a1, out1),
                               vertex(rOuter, s1.Height, a1, out1), vertex(rOuter, s0.Height, a0, out0)};
        AddQuad(mesh, outer, Radial(mid), material);
        MeshVertex top[4] = {vertex(rOuter, s0.Height, a0, up), vertex(rOuter, s1.Height, a1, up),
                             vertex(rInner, s1.Height, a1, up), vertex(rInner, s0.Height, a0, up)};
        AddQuad(mesh, top, up, material);
        Vec3 inward = Radial(mid);
        inward = {-inward.X, 0.0f, -inward.Z};
        MeshVertex inner[4] = {vertex(rInner, floorY, a0, in0), vertex(rInner, floorY, a1, in1),
                               vertex(rInner, s1.Height, a1, in1), vertex(rInner, s0.Height, a0, in0)};
        AddQuad(mesh, inner, inward, material);
        // Corners 0 and 3 are both on the axis, so only the first of the quad's two triangles
        // survives: one wedge of the floor.
        MeshVertex floor[4] = {vertex(0.0f, floorY, a0, up), vertex(rInner, floorY, a0, up),
                               vertex(rInner, floorY, a1, up), vertex(0.0f, floorY, a1, up)};
        AddQuad(mesh, floor, up, material);
    }
}

void AddExtrusion(MeshModel& mesh, const std::vector<float>& outlineXy,
                  const std::vector<float>& depthAt, float halfDepth, uint32_t material,
                  TextureSpan span) {
    std::vector<float> xy = outlineXy;
    std::vector<float> depth = depthAt;
    size_t n = xy.size() / 2;
    // Triangulate and edgeNormal need a counter-clockwise outline, so a clockwise one is reversed.
    // The depths are reversed with it, so that each corner keeps its own; depthAt needs one value
    // per corner.
    if (SignedArea(xy) < 0.0f) {
        for (size_t i = 0; i < n / 2; ++i) {
            std::swap(xy[2 * i], xy[2 * (n - 1 - i)]);
            std::swap(xy[2 * i + 1], xy[2 * (n - 1 - i) + 1]);
            std::swap(depth[i], depth[n - 1 - i]);
        }
    }
    auto edgeNormal = [&](size_t i) {
        size_t j = (i + 1) % n;
        // The edge (dx, dy) turned to (dy, -dx) points out of a counter-clockwise outline: the
        // bottom edge from (0, 0) to (1, 0) gives (0, -1).
        return Normalised(Vec3{xy[2 * j + 1] - xy[2 * i + 1], -(xy[2 * j] - xy[2 * i]), 0.0f});
    };
    // Where each corner moves when the outline is inset: along the corner's outward direction,
    // lengthened at sharp corners (up to twice), and less where the solid is thin.
    std::vector<Vec3> inset(n);
    for (size_t i = 0; i < n; ++i) {
        Vec3 before = edgeNormal((i + n - 1) % n), after = edgeNormal(i);
        Vec3 out = Normalised(Vec3{before.X + after.X, before.Y + after.Y, 0.0f});
        // The dot product is the cosine of half the bend. At a right angle it is 0.707, so the
        // corner moves 1.414 times as far and both its edges move in by exactly the bevel width.
        // The floor of 0.5 limits the factor to 2.
        float stretch = 1.0f / std::fmax(0.5f, Dot(out, after));
        float bevel = EXTRUSION_BEVEL * depth[i] * stretch;
        inset[i] = {-out.X * bevel, -out.Y * bevel, 0.0f};
    }
    // A corner at the cap (inset, full depth) or where the wall meets the bevel.
    auto point = [&](size_t i, float side, bool cap) {
        // The wall takes 0.6 of the half depth: with halfDepth 0.1 and a depth of 1 it ends at z =
        // 0.06 and the cap lies at 0.1.
        float share = cap ? 1.0f : 1.0f - EXTRUSION_BEVEL_DEPTH;
        Vec3 p = {xy[2 * i], xy[2 * i + 1], side * halfDepth * depth[i] * share};
        if (cap) p = {p.X + inset[i].X, p.Y + inset[i].Y, p.Z};
        return p;
    };
    auto sideU = [](float side, float x) { return side < 0.0f ? FrontU(x) : BackU(x); };
    // Caps: the outline's triangulation at the front (-z) and the back (+z).
    std::vector<uint32_t> triangles = Triangulate(xy);
    for (float side : {-1.0f, 1.0f}) {
        Vec3 normal = {0.0f, 0.0f, side};
        uint32_t first = static_cast<uint32_t>(mesh.Vertices.size());
        // Corners go in by outline order, so the one set of triangles serves both caps; AddFacing
        // turns the winding for each.
        for (size_t i = 0; i < n; ++i) {
            Vec3 p = point(i, side, true);
            mesh.Vertices.push_back(MakeVertex(p, normal, sideU(side, p.X), SpanV(span, p.Y)));
        }
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            AddFacing(mesh, first + triangles[t], first + triangles[t + 1], first + triangles[t + 2], normal, material);
    }
    // Side walls, smooth around gentle bends of the outline and creased at sharp ones, and a
    // slanted bevel between each wall and each cap, so the shading turns over the edges.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        Vec3 edge = edgeNormal(i);
        auto cornerNormal = [&](Vec3 other) {
            // 0.64 is the cosine of about 50 degrees: gentler bends share an averaged normal,
            // sharper ones keep the edge's own. The neighbouring wall makes the same choice at
            // this corner, so the two sides agree.
            return Dot(edge, other) > 0.64f ? Normalised(Vec3{edge.X + other.X, edge.Y + other.Y, 0.0f}) : edge;
        };
        Vec3 ni = cornerNormal(edgeNormal((i + n - 1) % n));
        Vec3 nj = cornerNormal(edgeNormal(j));
        Vec3 p[4] = {point(i, -1.0f, false), point(j, -1.0f, false), point(j, 1.0f, false), point(i, 1.0f, false)};
        MeshVertex wall[4] = {MakeVertex(p[0], ni, FrontU(p[0].X), SpanV(span, p[0].Y)),
                              MakeVertex(p[1], nj, FrontU(p[1].X), SpanV(span, p[1].Y)),
                              MakeVertex(p[2], nj, FrontU(p[2].X), SpanV(span, p[2].Y)),
                              MakeVertex(p[3], ni, FrontU(p[3].X), SpanV(span, p[3].Y))};
        AddQuad(mesh, wall, edge, material);
        for (float side : {-1.0f, 1.0f}) {
            // Mixes the wall's normal with the cap's: 0.5 leans about 27 degrees towards the cap,
            // 2 about 63. The bevel's wall edge and cap edge use these, and 1, halfway, serves as
            // the facing hint.
            auto tilt = [&](Vec3 n0, float toward) { return Normalised(Vec3{n0.X, n0.Y, side * toward}); };
            Vec3 q[4] = {point(i, side, false), point(j, side, false), point(j, side, true), point(i, side, true)};
            MeshVertex bevel[4] = {MakeVertex(q[0], tilt(ni, 0.5f), sideU(side, q[0].X), SpanV(span, q[0].Y)),
                                   MakeVertex(q[1], tilt(nj, 0.5f), sideU(side, q[1].X), SpanV(span, q[1].Y)),
                                   MakeVertex(q[2], tilt(nj, 2.0f), sideU(side, q[2].X), SpanV(span, q[2].Y)),
                                   MakeVertex(q[3], tilt(ni, 2.0f), sideU(side, q[3].X), SpanV(span, q[3].Y))};
            AddQuad(mesh, bevel, tilt(edge, 1.0f), material);
        }
    }
}

void AddBox(MeshModel& mesh, float cx, float cy, float cz, float hx, float hy, float hz,
            uint32_t material, TextureSpan span) {
    static const float FACE_AXES[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& axis : FACE_AXES) {
        Vec3 n = {axis[0], axis[1], axis[2]};
        // Two directions across the face.
        Vec3 s = std::fabs(n.Y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // Each of n, s and t lies along a different axis, so every coordinate below gets exactly
        // one half size, added or taken away. For n = +x, the signs a = -1, b = 1 give (cx + hx,
        // cy - hy, cz + hz).
        Vec3 t = Cross(n, s);
        MeshVertex corners[4];
        // The signs go round the face, as AddQuad needs; row by row order would make the quad
        // cross itself.
        static const float SIGNS[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            float a = SIGNS[k][0], b = SIGNS[k][1];
            Vec3 p = {cx + hx * (n.X + a * s.X + b * t.X), cy + hy * (n.Y + a * s.Y + b * t.Y),
                      cz + hz * (n.Z + a * s.Z + b * t.Z)};
            corners[k] = MakeVertex(p, n, n.Z > 0.5f ? BackU(p.X) : FrontU(p.X), SpanV(span, p.Y));
        }
        AddQuad(mesh, corners, n, material);
    }
}

void MakeFaceted(MeshModel& mesh) {
    std::vector<MeshVertex> vertices;
    for (MeshFace& face : mesh.Faces) {
        Vec3 a = PositionOf(mesh.Vertices[face.Corner[0]]);
        // The normal comes from the winding alone, so the faces must already be turned outward, as
        // AddFacing leaves them.
        Vec3 normal = Normalised(Cross(Sub(PositionOf(mesh.Vertices[face.Corner[1]]), a),
                                       Sub(PositionOf(mesh.Vertices[face.Corner[2]]), a)));
        for (uint32_t& corner : face.Corner) {
            MeshVertex v = mesh.Vertices[corner];
            v.Normal[0] = normal.X;
            v.Normal[1] = normal.Y;
            v.Normal[2] = normal.Z;
            // The old index has been used just above, so it can now be replaced by the place of
            // the copy. Each face ends with three vertices of its own: 12 faces give 36, with
            // texture coordinates and Shade carried over.
            corner = static_cast<uint32_t>(vertices.size());
            vertices.push_back(v);
        }
    }
    // Replaced only after the loop, which still reads the old vertices.
    mesh.Vertices = vertices;
}

void MeshExtent(const MeshModel& mesh, float& minY, float& maxY, float& maxRadius) {
    // Starting values that a first vertex replaces; a mesh without vertices keeps minY above maxY
    // and a radius of 0.
    minY = 1e30f;
    maxY = -1e30f;
    maxRadius = 0.0f;
    for (const MeshVertex& v : mesh.Vertices) {
        minY = std::fmin(minY, v.Position[1]);
        maxY = std::fmax(maxY, v.Position[1]);
        maxRadius = std::fmax(maxRadius, std::hypot(v.Position[0], v.Position[2]));
    }
}

void FitTextureV(MeshModel& mesh) {
    float minY, maxY, radius;
    // The extent covers the whole mesh, so this belongs after the last part is added. It replaces
    // the V the builders set and leaves U alone.
    MeshExtent(mesh, minY, maxY, radius);
    for (MeshVertex& v : mesh.Vertices) {
        // 0 at the highest vertex and 1 at the lowest. The mesh must have some height, since SpanV
        // divides by it.
        float height = SpanV({maxY, minY}, v.Position[1]);
        float away = 0.5f * (1.0f - v.Normal[1]);  // 0 facing up, 1 facing down
        // Kept off 1, where a repeating, unfiltered sampler would wrap to the lit top row.
        v.Uv[1] = std::fmin(TEXTURE_V_DEEPEST, TEXTURE_V_HEIGHT * height + (1.0f - TEXTURE_V_HEIGHT) * away + v.Shade);
    }
}

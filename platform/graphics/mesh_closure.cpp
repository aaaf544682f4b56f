// Whether a mesh's triangles close around volumes facing outwards, so that drawn opaque
// with the depth test its back faces are always hidden by its front faces.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/internal.h"

using PositionBits = std::tuple<uint32_t, uint32_t, uint32_t>;
using Edge = std::pair<uint32_t, uint32_t>;

// Minus zero is the same point as zero.
static uint32_t CoordinateBits(float value) {
    uint32_t bits;
    value = value == 0.0f ? 0.0f : value;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// The welded surface: one number per distinct position (vertices split at a texture seam are
// one point), the first vertex of each, and the triangles' directed edges.
struct Surface {
    std::vector<uint32_t> Weld;
    std::vector<const float*> Points;
    std::vector<Edge> Edges;
};

static void WeldPositions(const float* positions, size_t stride, size_t vertexCount, Surface* surface) {
    std::map<PositionBits, uint32_t> ids;
    surface->Weld.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const float* p = positions + i * stride;
        PositionBits bits = {CoordinateBits(p[0]), CoordinateBits(p[1]), CoordinateBits(p[2])};
        auto found = ids.emplace(bits, uint32_t(ids.size()));
        if (found.second) surface->Points.push_back(p);
        surface->Weld[i] = found.first->second;
    }
}

// Where point m lies along the segment from a to b (0 to 1 inside it), or -1 when it is
// off the segment's line.
static double PlaceOnSegment(const float* a, const float* b, const float* m) {
    double d[3], e[3], length = 0, along = 0;
    for (int k = 0; k < 3; ++k) d[k] = double(b[k]) - a[k], e[k] = double(m[k]) - a[k];
    for (int k = 0; k < 3; ++k) length += d[k] * d[k], along += d[k] * e[k];
    if (length <= 0) return -1;
    double t = along / length, off = 0;
    for (int k = 0; k < 3; ++k) off += (e[k] - t * d[k]) * (e[k] - t * d[k]);
    return off <= 1e-10 * length ? t : -1;
}

// An edge with a vertex of other triangles lying on it (a T-junction) is met by the edges
// between those vertices: it is replaced by its pieces.
static void SplitEdge(const Surface& surface, Edge edge, std::vector<Edge>* out) {
    const float* a = surface.Points[edge.first];
    const float* b = surface.Points[edge.second];
    std::vector<std::pair<double, uint32_t>> inside;
    for (uint32_t m = 0; m < surface.Points.size(); ++m) {
        double t = PlaceOnSegment(a, b, surface.Points[m]);
        if (t > 1e-9 && t < 1 - 1e-9) inside.emplace_back(t, m);
    }
    std::sort(inside.begin(), inside.end());
    uint32_t from = edge.first;
    for (const auto& step : inside) out->emplace_back(from, step.second), from = step.second;
    out->emplace_back(from, edge.second);
}

static size_t CountOf(const std::vector<Edge>& sorted, Edge edge) {
    auto range = std::equal_range(sorted.begin(), sorted.end(), edge);
    return size_t(range.second - range.first);
}

// True when every directed edge is met as often as its reverse: the surface has no border.
static bool Balanced(const std::vector<Edge>& sorted) {
    for (size_t i = 0; i < sorted.size(); ++i)
        if ((i == 0 || sorted[i] != sorted[i - 1]) &&
            CountOf(sorted, sorted[i]) != CountOf(sorted, {sorted[i].second, sorted[i].first}))
            return false;
    return true;
}

// The edges without a matching reverse are split at the vertices lying on them.
static std::vector<Edge> MatchedEdges(const Surface& surface) {
    std::vector<Edge> sorted = surface.Edges, split;
    std::sort(sorted.begin(), sorted.end());
    if (Balanced(sorted)) return sorted;
    for (const Edge& edge : surface.Edges) {
        if (CountOf(sorted, edge) == CountOf(sorted, {edge.second, edge.first})) split.push_back(edge);
        else SplitEdge(surface, edge, &split);
    }
    std::sort(split.begin(), split.end());
    return split;
}

static uint32_t Root(std::vector<uint32_t>* parent, uint32_t v) {
    while ((*parent)[v] != v) v = (*parent)[v] = (*parent)[(*parent)[v]];
    return v;
}

// Six times the volume each connected part encloses, positive when its triangles, clockwise
// seen from the front in this left-handed world, face outwards.
static std::vector<double> PartVolumes(const Surface& surface, const std::vector<Edge>& edges,
                                       const float* positions, size_t stride, const uint32_t* indices,
                                       size_t indexCount) {
    std::vector<uint32_t> parent(surface.Points.size());
    std::iota(parent.begin(), parent.end(), 0u);
    for (const Edge& e : edges) parent[Root(&parent, e.first)] = Root(&parent, e.second);
    std::vector<double> volumes(surface.Points.size(), 0.0);
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        const float* a = positions + indices[t] * stride;
        const float* b = positions + indices[t + 1] * stride;
        const float* c = positions + indices[t + 2] * stride;
        double cx = double(b[1]) * c[2] - double(b[2]) * c[1];
        double cy = double(b[2]) * c[0] - double(b[0]) * c[2];
        double cz = double(b[0]) * c[1] - double(b[1]) * c[0];
        volumes[Root(&parent, surface.Weld[indices[t]])] += a[0] * cx + a[1] * cy + a[2] * cz;
    }
    for (uint32_t v = 0; v < parent.size(); ++v)
        if (Root(&parent, v) != v) volumes[v] = 0;
    return volumes;
}

bool IsClosedSurface(const float* positions, size_t stride, size_t vertexCount,
                     const uint32_t* indices, size_t indexCount) {
    if (indexCount < 12 || indexCount % 3 != 0) return false;
    for (size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return false;
    Surface surface;
    WeldPositions(positions, stride, vertexCount, &surface);
    for (size_t t = 0; t < indexCount; t += 3) {
        uint32_t v[3] = {surface.Weld[indices[t]], surface.Weld[indices[t + 1]], surface.Weld[indices[t + 2]]};
        if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) continue;  // covers no pixel
        for (int k = 0; k < 3; ++k) surface.Edges.emplace_back(v[k], v[(k + 1) % 3]);
    }
    if (surface.Edges.empty()) return false;
    std::vector<Edge> edges = MatchedEdges(surface);
    if (!Balanced(edges)) return false;
    // Parts that each enclose a volume outwards hide their own back faces, apart or joined.
    bool anyVolume = false;
    for (double volume : PartVolumes(surface, edges, positions, stride, indices, indexCount)) {
        if (volume < 0) return false;
        anyVolume = anyVolume || volume > 0;
    }
    return anyVolume;
}

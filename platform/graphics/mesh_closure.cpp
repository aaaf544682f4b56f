// Whether a mesh's triangles close around a volume facing outwards, so that drawn opaque
// with the depth test its back faces are always hidden by its front faces.
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/internal.h"

using PositionBits = std::tuple<uint32_t, uint32_t, uint32_t>;

static PositionBits BitsOf(const float* p) {
    uint32_t x, y, z;
    std::memcpy(&x, &p[0], 4), std::memcpy(&y, &p[1], 4), std::memcpy(&z, &p[2], 4);
    return {x, y, z};
}

// One number per distinct position: vertices split at a texture seam are one point.
static std::vector<uint32_t> WeldPositions(const float* positions, size_t stride, size_t vertexCount) {
    std::map<PositionBits, uint32_t> ids;
    std::vector<uint32_t> weld(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i)
        weld[i] = ids.emplace(BitsOf(positions + i * stride), uint32_t(ids.size())).first->second;
    return weld;
}

// The volume enclosed, positive when the triangles, clockwise seen from the front in this
// left-handed world, face outwards.
static double SignedVolume(const float* positions, size_t stride, const uint32_t* indices,
                           size_t indexCount) {
    double volume = 0;
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        const float* a = positions + indices[t] * stride;
        const float* b = positions + indices[t + 1] * stride;
        const float* c = positions + indices[t + 2] * stride;
        double cx = double(b[1]) * c[2] - double(b[2]) * c[1];
        double cy = double(b[2]) * c[0] - double(b[0]) * c[2];
        double cz = double(b[0]) * c[1] - double(b[1]) * c[0];
        volume += a[0] * cx + a[1] * cy + a[2] * cz;
    }
    return volume / 6.0;
}

bool IsClosedSurface(const float* positions, size_t stride, size_t vertexCount,
                     const uint32_t* indices, size_t indexCount) {
    if (indexCount < 12 || indexCount % 3 != 0) return false;
    for (size_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return false;
    std::vector<uint32_t> weld = WeldPositions(positions, stride, vertexCount);
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (size_t t = 0; t < indexCount; t += 3) {
        uint32_t v[3] = {weld[indices[t]], weld[indices[t + 1]], weld[indices[t + 2]]};
        if (v[0] == v[1] || v[1] == v[2] || v[2] == v[0]) continue;  // covers no pixel
        for (int k = 0; k < 3; ++k) edges.emplace_back(v[k], v[(k + 1) % 3]);
    }
    std::sort(edges.begin(), edges.end());
    // Each directed edge once, and its reverse once.
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i + 1 < edges.size() && edges[i + 1] == edges[i]) return false;
        auto reverse = std::make_pair(edges[i].second, edges[i].first);
        if (!std::binary_search(edges.begin(), edges.end(), reverse)) return false;
    }
    return !edges.empty() && SignedVolume(positions, stride, indices, indexCount) > 0;
}

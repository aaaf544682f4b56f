// Which meshes count as closed: every edge met as often each way (T-junctions split), and
// every part's volume enclosed by outward faces, whatever the vertex numbering at seams.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/graphics/internal.h"

namespace {

// A cube of side 2: its corners, and its faces as corner quads, clockwise seen from outside.
const float kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const uint32_t kFaces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                               {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}};

struct Shape {
    std::vector<float> Positions;
    std::vector<uint32_t> Indices;
};

Shape Cube() {
    Shape shape;
    for (const auto& corner : kCorners) shape.Positions.insert(shape.Positions.end(), corner, corner + 3);
    for (const auto& f : kFaces)
        for (uint32_t i : {f[0], f[1], f[2], f[0], f[2], f[3]}) shape.Indices.push_back(i);
    return shape;
}

// Another cube of half side |scale| centred at (x, y, z); a negative scale turns it inside out.
void AddCube(Shape* shape, float x, float y, float z, float scale) {
    const uint32_t base = uint32_t(shape->Positions.size() / 3);
    for (const auto& corner : kCorners)
        for (float value : {x + scale * corner[0], y + scale * corner[1], z + scale * corner[2]})
            shape->Positions.push_back(value);
    for (const auto& f : kFaces)
        for (uint32_t i : {f[0], f[1], f[2], f[0], f[2], f[3]}) shape->Indices.push_back(base + i);
}

// The face at x = 1 (corners 1, 2, 6, 5) drawn as a fan from a new corner m between corners 1
// and 2, where the face at z = -1 keeps its one edge from 2 to 1.
void SplitFaceAt(Shape* shape, std::array<float, 3> m) {
    const uint32_t mid = uint32_t(shape->Positions.size() / 3);
    shape->Positions.insert(shape->Positions.end(), m.begin(), m.end());
    shape->Indices.erase(shape->Indices.begin() + 18, shape->Indices.begin() + 24);
    for (uint32_t i : {mid, 2u, 6u, mid, 6u, 5u, mid, 5u, 1u}) shape->Indices.push_back(i);
}

bool Closed(const Shape& shape) {
    return IsClosedSurface(shape.Positions.data(), 3, shape.Positions.size() / 3, shape.Indices.data(),
                           shape.Indices.size());
}

}  // namespace

TEST(MeshClosure, OnlyAWholeOutwardSurfaceIsClosed) {
    struct Case {
        const char* Name;
        void (*Change)(Shape*);
        bool Closed;
    };
    const Case cases[] = {
        {"whole cube", [](Shape*) {}, true},
        {"corner split at a seam", [](Shape* s) {
             // A second vertex at corner 0's place, used by the faces that follow the first.
             s->Positions.insert(s->Positions.end(), kCorners[0], kCorners[0] + 3);
             for (size_t i = 6; i < s->Indices.size(); ++i)
                 if (s->Indices[i] == 0) s->Indices[i] = 8;
         }, true},
        {"one face missing", [](Shape* s) { s->Indices.resize(s->Indices.size() - 6); }, false},
        {"faces inwards", [](Shape* s) {
             for (size_t t = 0; t < s->Indices.size(); t += 3) std::swap(s->Indices[t + 1], s->Indices[t + 2]);
         }, false},
        {"one face turned over", [](Shape* s) { std::swap(s->Indices[1], s->Indices[2]); }, false},
        {"a face twice", [](Shape* s) {
             s->Indices.insert(s->Indices.end(), s->Indices.begin(), s->Indices.begin() + 6);
         }, false},
        {"index past the vertices", [](Shape* s) { s->Indices[0] = 8; }, false},
        {"a second cube sharing an edge", [](Shape* s) { AddCube(s, 2, 2, 0, 1); }, true},
        {"a second cube apart, facing inwards", [](Shape* s) { AddCube(s, 5, 0, 0, -0.5f); }, false},
        {"a face split at a corner on its neighbour's edge", [](Shape* s) { SplitFaceAt(s, {1, 0, -1}); }, true},
        {"a face split at a corner off the edge", [](Shape* s) { SplitFaceAt(s, {1, 0, -1.25f}); }, false},
    };
    for (const Case& c : cases) {
        Shape shape = Cube();
        c.Change(&shape);
        EXPECT_EQ(Closed(shape), c.Closed) << c.Name;
    }
}

// The generated meshes as files: each keeps to its triangle budget with texture coordinates
// and outward faces, stands on the board within its square, holds the piece its slot draws,
// and the cursor floats clear above every piece.
#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/assets/asset_files.h"

namespace {

struct LoadedMesh {
    std::vector<float> Xyz;      // three floats per vertex
    std::vector<float> Uv;       // two floats per vertex
    std::vector<uint32_t> Index; // three per triangle
    bool Loaded = false;
};

// Reads a mesh file with the import the game's loader uses, which keeps the file's left-handed
// positions, its texture coordinates (v downwards) and its winding.
LoadedMesh ReadMesh(const std::string& path) {
    LoadedMesh mesh;
    const aiScene* scene = aiImportFile(path.c_str(), aiProcess_ConvertToLeftHanded | aiProcess_Triangulate);
    if (!scene) return mesh;
    mesh.Loaded = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* part = scene->mMeshes[m];
        uint32_t first = static_cast<uint32_t>(mesh.Xyz.size() / 3);
        for (unsigned v = 0; v < part->mNumVertices; ++v) {
            mesh.Xyz.insert(mesh.Xyz.end(), {part->mVertices[v].x, part->mVertices[v].y, part->mVertices[v].z});
            float u = part->mTextureCoords[0] ? part->mTextureCoords[0][v].x : -1.0f;
            float w = part->mTextureCoords[0] ? part->mTextureCoords[0][v].y : -1.0f;
            mesh.Uv.insert(mesh.Uv.end(), {u, w});
        }
        for (unsigned f = 0; f < part->mNumFaces; ++f)
            for (unsigned k = 0; k < 3 && part->mFaces[f].mNumIndices == 3; ++k)
                mesh.Index.push_back(first + part->mFaces[f].mIndices[k]);
    }
    aiReleaseImport(scene);
    return mesh;
}

struct Extent {
    float MinY = 1e9f, MaxY = -1e9f, MaxRadius = 0.0f;
    float MinX = 1e9f, MaxX = -1e9f;  // above the foot
    float TopRadius = 0.0f;  // distance from the axis of the highest vertex
};

Extent MeasureExtent(const LoadedMesh& mesh) {
    Extent e;
    for (size_t i = 0; i < mesh.Xyz.size(); i += 3) {
        float x = mesh.Xyz[i], y = mesh.Xyz[i + 1], z = mesh.Xyz[i + 2];
        e.MinY = std::min(e.MinY, y);
        if (y > -0.2f) {  // above the foot every piece shares
            e.MinX = std::min(e.MinX, x);
            e.MaxX = std::max(e.MaxX, x);
        }
        e.MaxRadius = std::max(e.MaxRadius, std::hypot(x, z));
        if (y > e.MaxY) {
            e.MaxY = y;
            e.TopRadius = std::hypot(x, z);
        }
    }
    return e;
}

// Six times the enclosed volume; positive when every face's corners run clockwise seen from
// outside, which is how the device tells front faces.
double SignedVolume(const LoadedMesh& mesh) {
    double total = 0.0;
    for (size_t t = 0; t < mesh.Index.size(); t += 3) {
        const float* a = &mesh.Xyz[3 * mesh.Index[t]];
        const float* b = &mesh.Xyz[3 * mesh.Index[t + 1]];
        const float* c = &mesh.Xyz[3 * mesh.Index[t + 2]];
        total += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                 a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return total;
}

class MeshFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const MeshCase& c : MESH_CASES) Meshes.push_back(ReadMesh(DATA + "/" + c.Path));
    }
    static std::vector<LoadedMesh> Meshes;
};
std::vector<LoadedMesh> MeshFiles::Meshes;

TEST_F(MeshFiles, KeepToTheirTriangleBudgetWithTextureCoordinatesAndOutwardFaces) {
    for (size_t i = 0; i < Meshes.size(); ++i) {
        const MeshCase& c = MESH_CASES[i];
        const LoadedMesh& mesh = Meshes[i];
        SCOPED_TRACE(c.Path);
        ASSERT_TRUE(mesh.Loaded);
        size_t triangles = mesh.Index.size() / 3;
        EXPECT_GE(triangles, c.Slot == 0 ? 8u : 300u);
        EXPECT_LE(triangles, PIECE_TRIANGLE_BUDGET);
        for (float t : mesh.Uv) {
            EXPECT_GE(t, -0.001f);
            EXPECT_LE(t, 1.001f);
        }
        EXPECT_GT(SignedVolume(mesh), 0.0);
    }
}

TEST_F(MeshFiles, TheStartPositionKeepsToItsTriangleBudget) {
    size_t triangles = 0;
    for (size_t i = 0; i < Meshes.size(); ++i) triangles += MESH_CASES[i].AtTheStart * Meshes[i].Index.size() / 3;
    EXPECT_LE(triangles, START_POSITION_TRIANGLE_BUDGET);
}

TEST_F(MeshFiles, PiecesStandOnTheBoardWithinTheirSquare) {
    for (size_t i = 1; i < Meshes.size(); ++i) {
        SCOPED_TRACE(MESH_CASES[i].Path);
        Extent e = MeasureExtent(Meshes[i]);
        EXPECT_NEAR(e.MinY, -0.45f, 0.002f);  // drawn at y = 0.45, so the base touches y = 0
        EXPECT_GE(e.MaxRadius, 0.3f);
        EXPECT_LE(e.MaxRadius, 0.42f);
    }
}

TEST_F(MeshFiles, EachSlotHoldsThePieceItDraws) {
    // Heights grow pawn, rook, knight, bishop, queen, king.
    std::vector<std::pair<int, float>> tops;
    for (size_t i = 1; i < Meshes.size(); ++i) tops.push_back({MESH_CASES[i].Rank, MeasureExtent(Meshes[i]).MaxY});
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_GT(tops[i].second, tops[i - 1].second + 0.03f) << "rank " << tops[i].first;
    for (size_t i = 1; i < Meshes.size(); ++i) {
        const MeshCase& c = MESH_CASES[i];
        SCOPED_TRACE(c.Model);
        Extent e = MeasureExtent(Meshes[i]);
        bool knight = std::string(c.Model) == "knight", rook = std::string(c.Model) == "rook";
        // Only the knight's head makes a piece lopsided from the front.
        float lopsided = std::fabs(e.MaxX + e.MinX);
        if (knight) {
            EXPECT_GT(lopsided, 0.05f);
        } else {
            EXPECT_LT(lopsided, 0.01f);
        }
        // Only the rook's top is its battlements, away from the axis.
        if (rook) {
            EXPECT_GT(e.TopRadius, 0.15f);
        } else if (!knight) {
            EXPECT_LT(e.TopRadius, 0.1f);
        }
    }
}

TEST_F(MeshFiles, CursorFloatsClearAboveEveryPiece) {
    Extent cursor = MeasureExtent(Meshes[0]);
    Extent king = MeasureExtent(Meshes[6]);
    EXPECT_GT(cursor.MinY + 1.2f, king.MaxY + 0.45f + 0.05f);
    EXPECT_LE(cursor.MaxRadius, 0.45f);
    EXPECT_LT(cursor.MaxY + 1.2f, 2.5f);
}

}  // namespace

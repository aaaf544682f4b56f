// The mesh slots: DirectX .x files read by the formats library, one subset per material.
#include <algorithm>
#include <vector>

#include "platform/formats/mesh_file.h"
#include "platform/graphics/internal.h"

// Keeps loaded meshes in a fixed table of slots, each owning its GL mesh and its material array.
// Loading reads the file into memory, joins the subsets' indices into one buffer, measures the
// bounding box and tests for closedness, then uploads. Drawing a subset turns its number into an
// index range for the pipeline, which uses the box to skip meshes out of view. Creating or
// deleting GL objects here goes behind the pipeline's back, so both end by making it forget its
// cached state.
struct MeshSlotRecord {
    MeshData* Mesh;
    MeshMaterial* Materials;
    uint32_t MaterialCount;
};

static MeshSlotRecord MeshSlots[MESH_SLOT_COUNT] = {};

static bool ValidMeshSlot(MeshSlot slot) { return slot >= 0 && slot < MESH_SLOT_COUNT; }

MeshEntry GetMeshEntry(MeshSlot slot) {
    if (!ValidMeshSlot(slot)) return MeshEntry{nullptr, nullptr, 0};
    const MeshSlotRecord& record = MeshSlots[slot];
    return MeshEntry{record.Mesh, record.Materials, record.MaterialCount};
}

// Needs at least one vertex, since the box starts from the first; X and the two floats after it
// are read as an array of three.
static void FindMeshBox(const std::vector<MeshVertex>& vertices, MeshData* mesh) {
    for (int k = 0; k < 3; ++k) mesh->Low[k] = mesh->High[k] = (&vertices[0].X)[k];
    for (const MeshVertex& v : vertices)
        for (int k = 0; k < 3; ++k) {
            mesh->Low[k] = std::min(mesh->Low[k], (&v.X)[k]);
            mesh->High[k] = std::max(mesh->High[k], (&v.X)[k]);
        }
}

// Builds the GL buffers of a mesh; subsets follow each other in one index buffer.
static MeshData* CreateMeshData(const MeshFileContents& build) {
    std::vector<uint32_t> indices;
    MeshData* mesh = new MeshData{};
    mesh->SubsetCount = uint32_t(build.Subsets.size());
    mesh->Subsets = new MeshSubset[mesh->SubsetCount];
    for (uint32_t i = 0; i < mesh->SubsetCount; ++i) {
        // The start is the number of indices gathered so far: subsets of 6 and 9 indices become
        // {0, 6} and {6, 9}.
        mesh->Subsets[i] = {uint32_t(indices.size()), uint32_t(build.Subsets[i].size())};
        indices.insert(indices.end(), build.Subsets[i].begin(), build.Subsets[i].end());
    }
    mesh->VertexCount = uint32_t(build.Vertices.size());
    mesh->TriangleCount = uint32_t(indices.size() / 3);
    FindMeshBox(build.Vertices, mesh);
    // The stride is counted in floats, not bytes.
    mesh->Closed = IsClosedSurface(&build.Vertices[0].X, sizeof(MeshVertex) / sizeof(float),
                                   build.Vertices.size(), indices.data(), indices.size());
    glGenVertexArrays(1, &mesh->VertexArray);
    glBindVertexArray(mesh->VertexArray);
    glGenBuffers(1, &mesh->VertexBufferName);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->VertexBufferName);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(build.Vertices.size() * sizeof(MeshVertex)),
                 build.Vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh->IndexBufferName);
    // The vertex array records this binding, so it must be bound by now and unbound before the
    // index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->IndexBufferName);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    // Attribute 1, the colour, stays disabled, so draws take the constant colour the pipeline
    // sets.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    ForgetAppliedState();
    return mesh;
}

static void DeleteMeshData(MeshData* mesh) {
    if (!mesh) return;
    glDeleteVertexArrays(1, &mesh->VertexArray);
    glDeleteBuffers(1, &mesh->VertexBufferName);
    glDeleteBuffers(1, &mesh->IndexBufferName);
    delete[] mesh->Subsets;
    delete mesh;
    // GL may hand a deleted name out again, and a stale cache would then skip a needed bind.
    ForgetAppliedState();
}

static void ReleaseMeshSlot(MeshSlotRecord* record) {
    DeleteMeshData(record->Mesh);
    delete[] record->Materials;
    *record = {};
}

bool LoadMesh(const char* path, MeshSlot slot) {
    if (!path || !ValidMeshSlot(slot) || !GraphicsRunning()) return false;
    MeshFileContents contents;
    // Reading comes before the release, so a failed load leaves the slot's old mesh in place.
    if (!ReadMeshFile(path, &contents)) return false;
    MeshMaterial* materials = new MeshMaterial[contents.Materials.size()];
    std::copy(contents.Materials.begin(), contents.Materials.end(), materials);
    MeshSlotRecord& record = MeshSlots[slot];
    // Pointers obtained earlier through GetMeshEntry for this slot dangle from here on.
    ReleaseMeshSlot(&record);
    record = {CreateMeshData(contents), materials, uint32_t(contents.Materials.size())};
    return true;
}

bool MeshDrawSubset(const MeshData* mesh, uint32_t subset) {
    if (!mesh || subset >= mesh->SubsetCount) return false;
    const MeshSubset& range = mesh->Subsets[subset];
    // An empty subset counts as drawn, not as a failure.
    if (range.IndexCount == 0) return true;
    return DrawMeshRange(mesh, range.FirstIndex, range.IndexCount);
}

void ReleaseMeshSlots() {
    for (MeshSlotRecord& record : MeshSlots) ReleaseMeshSlot(&record);
}

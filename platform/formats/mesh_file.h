// A mesh file read into memory before anything goes to GL: what LoadMesh uploads, and
// what a test or a fuzzer can read without a window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/formats/material.h"

// Larger files are not meshes this game would load.
constexpr long MESH_FILE_MAX_BYTES = 8L * 1024 * 1024;

struct MeshVertex {
    float X, Y, Z, U, V;
};

// The triangles of each material in file order, and the materials themselves.
struct MeshFileContents {
    std::vector<MeshVertex> Vertices;
    std::vector<std::vector<uint32_t>> Subsets;
    std::vector<MeshMaterial> Materials;
};

// The bytes of a DirectX .x file in its text form, checked (CheckMeshText) and then read by
// Assimp; false when refused, when Assimp fails, or when no vertex is found.
bool ReadMeshBytes(const uint8_t* bytes, size_t size, MeshFileContents* out);

// A regular file of at most MESH_FILE_MAX_BYTES read as ReadMeshBytes reads its bytes.
bool ReadMeshFile(const char* path, MeshFileContents* out);

// True when the text form's grammar, counts and indices are all of a kind Assimp reads
// without throwing, crashing or allocating past what the bytes can hold, in bounded work.
bool CheckMeshText(const uint8_t* bytes, size_t size);

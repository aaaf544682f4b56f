// Writes a mesh as a DirectX .x text file ("xof 0303txt 0032").
#pragma once
#include <string>

#include "tools/assetgen/meshes_build.h"

// One Mesh with its normals, texture coordinates and a material list of plain white
// materials (one subset per material); returns false when the file cannot be written.
bool WriteXFile(const std::string& path, const std::string& meshName, const MeshModel& mesh);

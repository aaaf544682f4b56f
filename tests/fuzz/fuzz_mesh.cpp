// Mesh loading before upload: the text check, Assimp and the walk into subsets.
#include "platform/formats/mesh_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MeshFileContents contents;
    if (!ReadMeshBytes(data, size, &contents)) return 0;
    for (const std::vector<uint32_t>& subset : contents.Subsets)
        for (uint32_t index : subset)
            if (index >= contents.Vertices.size()) __builtin_trap();
    if (contents.Subsets.size() != contents.Materials.size()) __builtin_trap();
    return 0;
}

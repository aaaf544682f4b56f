// The colours of a mesh material and the picture file it names, as a mesh file gives them
// and the device draws them.
#pragma once
#include <cstdint>

struct ColorValue {
    float R, G, B, A;
};

struct Material {
    ColorValue Diffuse;
    ColorValue Ambient;
    ColorValue Specular;
    ColorValue Emissive;
    float Power;
};

constexpr int32_t MATERIAL_TEXTURE_NAME_SIZE = 260;

// One material of a mesh file: its colours and the picture file it names (may be empty).
struct MeshMaterial {
    Material Properties;
    char TextureFilename[MATERIAL_TEXTURE_NAME_SIZE];
};

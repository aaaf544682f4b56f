// Reading a DirectX .x file through Assimp into vertices, one triangle list per material
// in file order, and the materials.
#include <assimp/cimport.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdio>
#include <cstring>

#include "platform/formats/data_file.h"
#include "platform/formats/mesh_file.h"

// Copies one mesh into the shared vertex list and files its triangles under its material.
// WalkNodes calls it for each reference a node holds, so a mesh used by two nodes is stored twice,
// each copy placed by its own node's transform.
static void AppendMesh(const aiMesh* mesh, const aiMatrix4x4& transform, bool identity,
                       MeshFileContents* build) {
    // Subsets must already be sized to the material count. Leaving before the first push_back
    // means a skipped mesh adds no vertices either.
    if (mesh->mMaterialIndex >= build->Subsets.size()) return;
    // Faces number vertices from 0 within their own mesh, so the offset is taken before this
    // mesh's vertices go in: with 24 stored already, a face 0, 1, 2 becomes 24, 25, 26.
    uint32_t base = uint32_t(build->Vertices.size());
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        aiVector3D p = identity ? mesh->mVertices[i] : transform * mesh->mVertices[i];
        aiVector3D t = mesh->HasTextureCoords(0) ? mesh->mTextureCoords[0][i] : aiVector3D();
        build->Vertices.push_back({p.x, p.y, p.z, t.x, t.y});
    }
    std::vector<uint32_t>& indices = build->Subsets[mesh->mMaterialIndex];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        if (face.mNumIndices != 3) continue;  // points and lines are not drawn
        for (int k = 0; k < 3; ++k) indices.push_back(base + face.mIndices[k]);
    }
}

static void WalkNodes(const aiScene* scene, const aiNode* node, const aiMatrix4x4& parent,
                      MeshFileContents* build) {
    // Assimp's matrices act on column vectors, so the node's own transform applies first and the
    // parent's after it. With a parent scaling by 2 and a node moving x by 3, x = 1 becomes (1 +
    // 3) * 2 = 8; the other order would give 5.
    aiMatrix4x4 transform = parent * node->mTransformation;
    bool identity = transform.IsIdentity();
    for (unsigned i = 0; i < node->mNumMeshes; ++i)
        if (node->mMeshes[i] < scene->mNumMeshes)
            AppendMesh(scene->mMeshes[node->mMeshes[i]], transform, identity, build);
    for (unsigned i = 0; i < node->mNumChildren; ++i)
        WalkNodes(scene, node->mChildren[i], transform, build);
}

static ColorValue MaterialColor(const aiMaterial* material, const char* key, unsigned type,
                                unsigned index) {
    aiColor4D color(0, 0, 0, 0);
    if (aiGetMaterialColor(material, key, type, index, &color) != AI_SUCCESS) return {0, 0, 0, 0};
    return {color.r, color.g, color.b, color.a};
}

static void ReadMaterial(const aiMaterial* source, MeshMaterial* target) {
    // Whatever the source material lacks stays 0: the power, the texture name (empty) and the
    // fields not set below.
    std::memset(target, 0, sizeof *target);
    Material& m = target->Properties;
    m.Diffuse = MaterialColor(source, AI_MATKEY_COLOR_DIFFUSE);
    m.Specular = MaterialColor(source, AI_MATKEY_COLOR_SPECULAR);
    m.Emissive = MaterialColor(source, AI_MATKEY_COLOR_EMISSIVE);
    m.Specular.A = m.Emissive.A = 1.0f;
    float value = 0;
    // Opacity replaces the alpha that came with the diffuse colour, so this has to follow the
    // diffuse assignment.
    if (aiGetMaterialFloat(source, AI_MATKEY_OPACITY, &value) == AI_SUCCESS) m.Diffuse.A = value;
    if (aiGetMaterialFloat(source, AI_MATKEY_SHININESS, &value) == AI_SUCCESS) m.Power = value;
    aiString name;
    if (aiGetMaterialTexture(source, aiTextureType_DIFFUSE, 0, &name, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr) == AI_SUCCESS)
        std::snprintf(target->TextureFilename, sizeof target->TextureFilename, "%s", name.C_Str());
}

bool ReadMeshBytes(const uint8_t* bytes, size_t size, MeshFileContents* out) {
    if (!CheckMeshText(bytes, size)) return false;
    // The left-handed conversion gives back the file's own positions, texture
    // coordinates and winding, which Assimp's right-handed default would change.
    const aiScene* scene = aiImportFileFromMemory(reinterpret_cast<const char*>(bytes),
                                                  unsigned(size),
                                                  aiProcess_ConvertToLeftHanded | aiProcess_Triangulate, "x");
    if (!scene || !scene->mRootNode || scene->mNumMaterials == 0 ||
        (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
        if (scene) aiReleaseImport(scene);
        return false;
    }
    MeshFileContents contents;
    // Sized before the walk, because AppendMesh drops meshes whose material has no subset. A
    // material without triangles keeps an empty subset, so Subsets[i] and Materials[i] belong
    // together.
    contents.Subsets.resize(scene->mNumMaterials);
    WalkNodes(scene, scene->mRootNode, aiMatrix4x4(), &contents);
    contents.Materials.resize(scene->mNumMaterials);
    for (unsigned i = 0; i < scene->mNumMaterials; ++i)
        ReadMaterial(scene->mMaterials[i], &contents.Materials[i]);
    // The contents hold copies of everything taken from the scene, so it can go before the last
    // check, and both ways out have released it.
    aiReleaseImport(scene);
    if (contents.Vertices.empty()) return false;
    *out = std::move(contents);
    return true;
}

bool ReadMeshFile(const char* path, MeshFileContents* out) {
    std::vector<uint8_t> bytes;
    return ReadWholeFile(path, MESH_FILE_MAX_BYTES, &bytes) && ReadMeshBytes(bytes.data(), bytes.size(), out);
}

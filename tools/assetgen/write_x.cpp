// DirectX .x text writer for the piece meshes.
#include "tools/assetgen/write_x.h"

#include <cstdio>
#include <string>

namespace {

// Fixed six decimals, and never "-0.000000", so that the bytes do not depend on rounding noise.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(value));
    std::string s = text;
    if (s == "-0.000000") s = "0.000000";
    return s;
}

// Each component carries its own semicolon, and the caller then adds the Separator, so a vertex
// line ends in ";," or, for the last one, ";;".
std::string Vector3(const float* v) { return Number(v[0]) + ";" + Number(v[1]) + ";" + Number(v[2]) + ";"; }

// Ends the i-th of count list entries: "," between entries, ";" after the last.
const char* Separator(size_t i, size_t count) { return i + 1 < count ? "," : ";"; }

// Writes the face count, then one triangle a line, such as " 3;0,1,2;,". The leading 3 is the
// number of corners, and the corners index the vertex list.
void WriteFaces(std::string& out, const MeshModel& mesh) {
    out += " " + std::to_string(mesh.Faces.size()) + ";\n";
    for (size_t i = 0; i < mesh.Faces.size(); ++i) {
        const MeshFace& f = mesh.Faces[i];
        out += " 3;" + std::to_string(f.Corner[0]) + "," + std::to_string(f.Corner[1]) + "," +
               std::to_string(f.Corner[2]) + ";" + Separator(i, mesh.Faces.size()) + "\n";
    }
}

// The list gives the material count, the face count, one material index per face and then the
// materials themselves. Faces refer to materials by position, so these must be written in the
// order of MaterialNames.
void WriteMaterials(std::string& out, const MeshModel& mesh) {
    out += " MeshMaterialList {\n  " + std::to_string(mesh.MaterialNames.size()) + ";\n  " +
           std::to_string(mesh.Faces.size()) + ";\n";
    for (size_t i = 0; i < mesh.Faces.size(); ++i)
        out += "  " + std::to_string(mesh.Faces[i].Material) + Separator(i, mesh.Faces.size()) + "\n";
    for (const std::string& name : mesh.MaterialNames) {
        // White diffuse, no specular or emissive light: the texture alone gives the colour.
        out += "  Material " + name + " {\n   1.000000;1.000000;1.000000;1.000000;;\n   0.000000;\n"
               "   0.000000;0.000000;0.000000;;\n   0.000000;0.000000;0.000000;;\n  }\n";
    }
    out += " }\n";
}

}  // namespace

// The whole text is built before the file is opened. Positions, normals and texture coordinates
// are all written in the order of mesh.Vertices with the same count, so index i means the same
// vertex in each list.
bool WriteXFile(const std::string& path, const std::string& meshName, const MeshModel& mesh) {
    std::string out = "xof 0303txt 0032\n\nMesh " + meshName + " {\n";
    size_t count = mesh.Vertices.size();
    out += " " + std::to_string(count) + ";\n";
    for (size_t i = 0; i < count; ++i)
        out += " " + Vector3(mesh.Vertices[i].Position) + Separator(i, count) + "\n";
    WriteFaces(out, mesh);
    WriteMaterials(out, mesh);
    out += " MeshNormals {\n " + std::to_string(count) + ";\n";
    for (size_t i = 0; i < count; ++i)
        out += " " + Vector3(mesh.Vertices[i].Normal) + Separator(i, count) + "\n";
    // MeshNormals needs its own face list. Normal i belongs to vertex i, so the position faces are
    // repeated unchanged; splitting the normals from the vertices would need separate indices
    // here.
    WriteFaces(out, mesh);
    out += " }\n MeshTextureCoords {\n " + std::to_string(count) + ";\n";
    for (size_t i = 0; i < count; ++i)
        out += " " + Number(mesh.Vertices[i].Uv[0]) + ";" + Number(mesh.Vertices[i].Uv[1]) + ";" +
               Separator(i, count) + "\n";
    out += " }\n}\n";

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // A short write or a failed close both make the result false, and the file is closed in either
    // case.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return ok;
}

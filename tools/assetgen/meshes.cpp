// Writes the cursor and piece meshes under Data/Xfile and Data/XFile.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/assetgen/assetgen.h"
#include "tools/assetgen/meshes_pieces.h"
#include "tools/assetgen/write_x.h"

namespace {

struct MeshFile {
    const char* Path;  // under the Data folder
    const char* Name;  // the model it holds
    MeshModel (*Build)();
};

// The game fills mesh slot k from these files in this order and draws PieceCode k with slot k;
// slots 2, 3 and 4 (knight, bishop, rook) come from "rook.x", "knight.x" and "bishop.x", so
// those three files hold the knight, the bishop and the rook.
const MeshFile MESH_FILES[] = {
    {"Xfile/corsor.x", "Cursor", BuildCursor},
    {"Xfile/pawn.x", "Pawn", BuildPawn},
    {"Xfile/rook.x", "Knight", BuildKnight},
    {"Xfile/knight.x", "Bishop", BuildBishop},
    {"XFile/bishop.x", "Rook", BuildRook},
    {"XFile/queen.x", "Queen", BuildQueen},
    {"XFile/king.x", "King", BuildKing},
};

}  // namespace

bool WriteMeshes(const std::string& dataDir) {
    bool ok = true;
    for (const char* folder : {"/Xfile", "/XFile"}) {
        std::error_code error;
        std::filesystem::create_directories(dataDir + folder, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot create %s%s\n", dataDir.c_str(), folder);
            ok = false;
        }
    }
    for (const MeshFile& file : MESH_FILES) {
        MeshModel mesh = file.Build();
        FitTextureV(mesh);
        ok = WriteXFile(dataDir + "/" + file.Path, file.Name, mesh) && ok;
    }
    return ok;
}

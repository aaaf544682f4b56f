// marrowgate-assetgen DATA_DIR: writes every picture, mesh and sound the game reads.
// marrowgate-assetgen --icon-header PATH: writes the window icon as a C++ header.
#include <cstdio>
#include <cstring>

#include "tools/assetgen/assetgen.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--icon-header") == 0) return WriteIconHeader(argv[2]) ? 0 : 1;
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: marrowgate-assetgen DATA_DIR\n       marrowgate-assetgen --icon-header PATH\n");
        return 2;
    }
    std::string dataDir = argv[1];
    bool ok = WritePictures(dataDir);
    ok = WriteMeshes(dataDir) && ok;
    ok = WriteSounds(dataDir) && ok;
    return ok ? 0 : 1;
}

// marrowgate-assetgen DATA_DIR: writes every picture, mesh and sound the game reads.
// marrowgate-assetgen --icon-header PATH: writes the window icon as a C++ header.
// marrowgate-assetgen --icon-theme DIR: writes the icon at the icon theme's sizes under DIR.
#include <cstdio>
#include <cstring>

#include "tools/assetgen/assetgen.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--icon-header") == 0) return WriteIconHeader(argv[2]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--icon-theme") == 0) return WriteIconTheme(argv[2]) ? 0 : 1;
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: marrowgate-assetgen DATA_DIR\n       marrowgate-assetgen --icon-header PATH\n"
                     "       marrowgate-assetgen --icon-theme DIR\n");
        return 2;
    }
    std::string dataDir = argv[1];
    bool ok = WritePictures(dataDir);
    ok = WriteMeshes(dataDir) && ok;
    ok = WriteSounds(dataDir) && ok;
    return ok ? 0 : 1;
}

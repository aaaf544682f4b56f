// marrowgate-assetgen DATA_DIR: writes every picture, mesh and sound the game reads.
#include <cstdio>

#include "tools/assetgen/assetgen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marrowgate-assetgen DATA_DIR\n");
        return 2;
    }
    std::string dataDir = argv[1];
    bool ok = WritePictures(dataDir);
    ok = WriteMeshes(dataDir) && ok;
    ok = WriteSounds(dataDir) && ok;
    return ok ? 0 : 1;
}

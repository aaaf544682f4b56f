// Writes a picture under Data again as a progressive JPEG of many scans, the bad file the
// end-to-end runs put in its place. Usage: many-scans-jpeg SOURCE TARGET SCANS
#include <cstdio>
#include <cstdlib>

#include "tests/graphics/test_pictures.h"

int main(int argc, char** argv) {
    Image picture;
    if (argc != 4 || !LoadImageFile(argv[1], &picture)) {
        std::fprintf(stderr, "usage: many-scans-jpeg SOURCE TARGET SCANS (a picture the game reads)\n");
        return 2;
    }
    std::vector<uint8_t> jpeg = JpegWithScans(picture, std::atoi(argv[3]));
    return !jpeg.empty() && WriteBytes(argv[2], jpeg) ? 0 : 1;
}

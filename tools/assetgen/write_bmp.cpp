// BMP writer of the generator: uncompressed 24-bit, rows bottom first as the format stores them.
#include <cstdio>
#include <vector>

#include "tools/assetgen/picture_files.h"

// Appends a little-endian value of the given byte count.
static void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool WriteBmp(const std::string& path, const Image8& image) {
    uint32_t rowBytes = (static_cast<uint32_t>(image.Width) * 3 + 3) & ~3u;
    uint32_t pixelBytes = rowBytes * image.Height;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLittle(out, 54 + pixelBytes, 4);  // file size
    PutLittle(out, 0, 4);                // reserved
    PutLittle(out, 54, 4);               // offset of the pixels
    PutLittle(out, 40, 4);               // BITMAPINFOHEADER size
    PutLittle(out, image.Width, 4);
    PutLittle(out, image.Height, 4);     // positive: bottom-up rows
    PutLittle(out, 1, 2);                // planes
    PutLittle(out, 24, 2);               // bits per pixel
    PutLittle(out, 0, 4);                // BI_RGB
    PutLittle(out, pixelBytes, 4);
    PutLittle(out, 2835, 4);             // 72 dpi
    PutLittle(out, 2835, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    for (int y = image.Height - 1; y >= 0; --y) {
        const uint8_t* row = image.Data.data() + static_cast<size_t>(y) * image.Width * image.Channels;
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* p = row + x * image.Channels;
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        for (uint32_t pad = image.Width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "marrowgate-assetgen: cannot write %s\n", path.c_str());
    return ok;
}

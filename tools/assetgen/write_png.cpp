// PNG writer of the generator, through libpng; no time stamp or other varying chunk.
#include <png.h>

#include <cstdio>
#include <vector>

#include "tools/assetgen/picture_files.h"

// Writes the image as a non-interlaced PNG with 8 bits a channel, RGBA for four channels and RGB
// otherwise. After the setjmp, a libpng error jumps back into the failure branch, which frees the
// structs, closes the file and returns false.
bool WritePng(const std::string& path, const Image8& image) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The null tests come first because png_jmpbuf needs a live png struct.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::fprintf(stderr, "marrowgate-assetgen: PNG encoding failed for %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    int colourType = image.Channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, image.Width, image.Height, 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng takes one pointer per row, here straight into the image data: at width 100 with 4
    // channels, row 2 starts at byte 800.
    std::vector<png_bytep> rows(image.Height);
    for (int y = 0; y < image.Height; ++y)
        rows[y] = const_cast<png_bytep>(image.Data.data()) + static_cast<size_t>(y) * image.Width * image.Channels;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    bool ok = std::fclose(file) == 0;
    if (!ok) std::fprintf(stderr, "marrowgate-assetgen: cannot finish %s\n", path.c_str());
    return ok;
}

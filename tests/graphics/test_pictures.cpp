/*
 * Builds small RGBA pictures in memory and turns them into BMP, JPEG and PNG bytes for tests to
 * load. Pixels are held top row first, four bytes a texel with no padding, and the encoders read
 * them through TexelAt and leave alpha out. The BMP is written byte by byte, while libjpeg and
 * libpng produce the others. JpegWithScans edits the bytes that EncodeJpeg returns. Coordinates
 * are not checked, so callers must stay inside the picture.
 */
#include "tests/graphics/test_pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>

Image MakeImage(int32_t width, int32_t height, Rgba fill) {
    Image image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(size_t(width) * height * 4);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) SetTexel(&image, x, y, fill);
    return image;
}

void SetTexel(Image* image, int32_t x, int32_t y, Rgba color) {
    // In a picture 4 wide, texel (3, 1) starts at byte (1 * 4 + 3) * 4 = 28.
    uint8_t* p = image->Pixels.data() + (size_t(y) * image->Width + x) * 4;
    p[0] = color.R, p[1] = color.G, p[2] = color.B, p[3] = color.A;
}

Rgba TexelAt(const Image& image, int32_t x, int32_t y) {
    const uint8_t* p = image.Pixels.data() + (size_t(y) * image.Width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A file that can't be opened and an empty file both give an empty vector.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    // An int, because a char could not tell the byte 0xFF from EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(uint8_t(c));
    std::fclose(file);
    return bytes;
}

// Low byte first whatever the host's byte order; bits above 16 are dropped, which PutU32 relies
// on.
static void PutU16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back(uint8_t(v)), out->push_back(uint8_t(v >> 8));
}
static void PutU32(std::vector<uint8_t>* out, uint32_t v) { PutU16(out, v), PutU16(out, v >> 16); }

std::vector<uint8_t> EncodeBmp(const Image& image, int32_t bits) {
    // BMP rows are padded to a multiple of 4 bytes: 3 texels of 24 bits take 9 bytes and are
    // stored in 12.
    uint32_t rowBytes = (uint32_t(image.Width) * bits + 31) / 32 * 4;
    std::vector<uint8_t> out;
    out.push_back('B'), out.push_back('M');
    // The pixels begin after 54 bytes, a 14-byte file header and a 40-byte info header.
    PutU32(&out, 54 + rowBytes * image.Height);
    PutU32(&out, 0);
    PutU32(&out, 54);
    PutU32(&out, 40);
    PutU32(&out, uint32_t(image.Width));
    PutU32(&out, uint32_t(image.Height));
    PutU16(&out, 1);
    PutU16(&out, uint32_t(bits));
    // The first of these zeros marks the pixels as uncompressed.
    for (int i = 0; i < 6; ++i) PutU32(&out, 0);
    // A positive height means the bottom row comes first.
    for (int32_t y = image.Height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int32_t x = 0; x < image.Width; ++x) {
            Rgba c = TexelAt(image, x, y);
            out.push_back(c.B), out.push_back(c.G), out.push_back(c.R);
            if (bits == 32) out.push_back(0);
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, bool progressive) {
    jpeg_compress_struct info = {};
    jpeg_error_mgr errors = {};
    // The error handler must be in place before the compressor is created, since creation can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.Width);
    info.image_height = JDIMENSION(image.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above and would overwrite quality and
    // progression, so those follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(image.Width) * 3);
    while (info.next_scanline < info.image_height) {
        for (int32_t x = 0; x < image.Width; ++x) {
            Rgba c = TexelAt(image, x, int32_t(info.next_scanline));
            row[x * 3] = c.R, row[x * 3 + 1] = c.G, row[x * 3 + 2] = c.B;
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress. The library leaves the buffer to
    // the caller, so it is copied and then freed.
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<uint8_t> JpegWithScans(const Image& image, int32_t scans) {
    std::vector<uint8_t> jpeg = EncodeJpeg(image, true);
    std::vector<size_t> starts;  // in libjpeg's output 0xFF 0xDA is only ever a scan's marker
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) starts.push_back(i);
    // Scans can only be added, so asking for fewer than the file already has gives an empty
    // result.
    if (starts.empty() || scans < int32_t(starts.size())) return {};
    // This end mark lets scan i run from starts[i] to starts[i + 1], the last one included.
    starts.push_back(jpeg.size() - 2);  // EOI
    size_t smallest = 0;
    for (size_t i = 1; i + 1 < starts.size(); ++i)
        if (starts[i + 1] - starts[i] < starts[smallest + 1] - starts[smallest]) smallest = i;
    std::vector<uint8_t> scan(jpeg.begin() + long(starts[smallest]), jpeg.begin() + long(starts[smallest + 1]));
    std::vector<uint8_t> out(jpeg.begin(), jpeg.end() - 2);
    // The end mark is not a scan, hence the - 1: with 10 scans present and 100 wanted, 90 copies
    // are added.
    for (size_t n = starts.size() - 1; n < size_t(scans); ++n) out.insert(out.end(), scan.begin(), scan.end());
    out.push_back(0xFF), out.push_back(0xD9);
    return out;
}

static void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The vector needs no flushing, but with a null here libpng would treat it as a FILE.
static void IgnorePngFlush(png_structp) {}

std::vector<uint8_t> EncodePng16(const Image& image) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on a fatal error, so a failed encoding returns an empty vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, AppendPngBytes, IgnorePngFlush);
    png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), 16,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(image.Width) * 6);
    for (int32_t y = 0; y < image.Height; ++y) {
        for (int32_t x = 0; x < image.Width; ++x) {
            Rgba c = TexelAt(image, x, y);
            const uint8_t channels[3] = {c.R, c.G, c.B};
            // Both halves are equal, so byte order doesn't matter: 200 becomes 0xC8C8, which is
            // 51400.
            for (int k = 0; k < 3; ++k) row[size_t(x) * 6 + k * 2] = row[size_t(x) * 6 + k * 2 + 1] = channels[k];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

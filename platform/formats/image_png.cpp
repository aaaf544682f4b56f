// PNG decoding and writing through libpng's simplified interface.
#include <png.h>

#include <cstring>

#include "platform/formats/image.h"

constexpr size_t PNG_SIGNATURE_SIZE = 8;
constexpr size_t PNG_CHUNK_HEADER_SIZE = 8;  // length and type
constexpr size_t PNG_CHUNK_FRAME_SIZE = 12;  // the header and the CRC after the data

// libpng allocates a text chunk's buffer by the length the chunk claims before reading it
// (its chunk size limit only warns), so a short file could claim gigabytes; every chunk up
// to IEND has to lie within the data.
static bool ChunksLieWithinData(const uint8_t* data, size_t size) {
    size_t at = PNG_SIGNATURE_SIZE;
    while (size - at >= PNG_CHUNK_HEADER_SIZE) {
        const uint8_t* chunk = data + at;
        uint64_t length = uint64_t(chunk[0]) << 24 | uint32_t(chunk[1]) << 16 |
                          uint32_t(chunk[2]) << 8 | chunk[3];
        if (length + PNG_CHUNK_FRAME_SIZE > size - at) return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) return true;
        at += PNG_CHUNK_FRAME_SIZE + size_t(length);
    }
    return true;  // too short for a chunk header: libpng refuses it without allocating
}

bool DecodePng(const uint8_t* data, size_t size, Image* out) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!data || size < PNG_SIGNATURE_SIZE || !ChunksLieWithinData(data, size) ||
        !png_image_begin_read_from_memory(&png, data, size)) {
        png_image_free(&png);
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > uint32_t(IMAGE_MAX_SIDE) ||
        png.height > uint32_t(IMAGE_MAX_SIDE)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    // Without gamma information libpng takes 16-bit samples as linear and brightens them;
    // the stored values are the picture's colours, as for 8-bit files.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    out->Width = int32_t(png.width);
    out->Height = int32_t(png.height);
    out->Pixels.swap(pixels);
    return true;
}

bool WriteImagePng(const char* path, const Image& image) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    png.width = uint32_t(image.Width);
    png.height = uint32_t(image.Height);
    png.format = PNG_FORMAT_RGBA;
    if (image.Pixels.size() < size_t(image.Width) * image.Height * 4) return false;
    return png_image_write_to_file(&png, path, 0, image.Pixels.data(), 0, nullptr) != 0;
}

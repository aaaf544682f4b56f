// Pictures in memory for the texture loader: decoding, the colour key and the
// scaling to power-of-two sides. Nothing here needs a window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// RGBA bytes, top row first.
struct Image {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;
};

// Larger files are not pictures this game would load.
constexpr long IMAGE_FILE_MAX_BYTES = 256L * 1024 * 1024;
// Pictures larger than this on either side are refused as implausible.
constexpr int32_t IMAGE_MAX_SIDE = 4096;

bool DecodeBmp(const uint8_t* data, size_t size, Image* out);
bool DecodePng(const uint8_t* data, size_t size, Image* out);
bool DecodeJpeg(const uint8_t* data, size_t size, Image* out);
// Chooses the decoder by the file's signature, not its name.
bool DecodeImage(const uint8_t* data, size_t size, Image* out);
// A regular file of at most IMAGE_FILE_MAX_BYTES, decoded.
bool LoadImageFile(const char* path, Image* out);

// Texels of exactly this opaque colour become transparent black; only the low 8 bits count.
void ApplyColorKey(Image* image, int32_t red, int32_t green, int32_t blue);

int32_t NextPowerOfTwo(int32_t side);
// Scales with a linear filter so that the picture fills power-of-two sides; sides up to
// IMAGE_MAX_SIDE give the bytes of the single-precision filter it was first written as.
void ScaleToPowerOfTwo(const Image& in, Image* out);

bool WriteImagePng(const char* path, const Image& image);

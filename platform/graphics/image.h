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

// Pictures larger than this on either side are refused as implausible.
constexpr int32_t IMAGE_MAX_SIDE = 4096;

bool DecodeBmp(const uint8_t* data, size_t size, Image* out);
bool DecodePng(const uint8_t* data, size_t size, Image* out);
bool DecodeJpeg(const uint8_t* data, size_t size, Image* out);
// Chooses the decoder by the file's signature, not its name.
bool DecodeImage(const uint8_t* data, size_t size, Image* out);
bool LoadImageFile(const char* path, Image* out);
// The whole of a file of 1 to maxBytes bytes; false for an empty, larger or unreadable one.
bool ReadWholeFile(const char* path, long maxBytes, std::vector<uint8_t>* bytes);

// Texels of exactly this opaque colour become transparent black; only the low 8 bits count.
void ApplyColorKey(Image* image, int32_t red, int32_t green, int32_t blue);

int32_t NextPowerOfTwo(int32_t side);
// Scales with a linear filter so that the picture fills power-of-two sides.
void ScaleToPowerOfTwo(const Image& in, Image* out);

bool WriteImagePng(const char* path, const Image& image);

// Small pictures and files made by the tests themselves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/image.h"
#include "tests/support/temp_folder.h"

struct Rgba {
    uint8_t R, G, B, A;
    bool operator==(const Rgba& o) const { return R == o.R && G == o.G && B == o.B && A == o.A; }
};

Image MakeImage(int32_t width, int32_t height, Rgba fill);
void SetTexel(Image* image, int32_t x, int32_t y, Rgba color);
Rgba TexelAt(const Image& image, int32_t x, int32_t y);

std::vector<uint8_t> ReadBytes(const std::string& path);

// An uncompressed bottom-up BMP of 24 or 32 bits from an image.
std::vector<uint8_t> EncodeBmp(const Image& image, int32_t bits);
// A JPEG of an image at the highest quality, baseline or progressive.
std::vector<uint8_t> EncodeJpeg(const Image& image, bool progressive = false);
// A progressive JPEG whose smallest scan is repeated until the file has scans scans in all
// (libjpeg warns of the bogus progression and decodes it, every scan over the whole picture).
std::vector<uint8_t> JpegWithScans(const Image& image, int32_t scans);
// A 16-bit RGB PNG without gamma or colour-space chunks; each channel c is stored as c * 257.
std::vector<uint8_t> EncodePng16(const Image& image);

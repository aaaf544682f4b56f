// Picture file writers of the generator (PNG, JPEG, BMP) and the JPEG read-back that
// checks colour keys after compression.
#pragma once
#include <string>

#include "tools/assetgen/picture_canvas.h"

// Each writes the image to path and returns false, with a line on standard error,
// when the file cannot be written. Output depends only on the pixels.
bool WritePng(const std::string& path, const Image8& image);
bool WriteJpeg(const std::string& path, const Image8& image, int quality);  // RGB images
bool WriteBmp(const std::string& path, const Image8& image);                // 24-bit, RGB images
// Decodes a JPEG file into RGB pixels; an empty image (Width 0) when it cannot be read.
Image8 ReadJpeg(const std::string& path);

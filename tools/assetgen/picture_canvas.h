// Drawing surface of the picture generator: float RGBA pixels, anti-aliased shapes
// given as signed distances, deterministic noise, and conversion to 8-bit images.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    float r, g, b, a;  // 0..1, straight (not premultiplied) alpha
};

struct Canvas {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;
};

// A single-channel coverage picture (text, shapes to be painted later).
struct Mask {
    int Width = 0;
    int Height = 0;
    std::vector<float> Values;
};

// An 8-bit image ready for a writer: rows top first, Channels 3 (RGB) or 4 (RGBA).
struct Image8 {
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<uint8_t> Data;
};

using Paint = std::function<Rgba(float x, float y)>;
using Distance = std::function<float(float x, float y)>;

Rgba Hex(uint32_t rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Scale(Rgba c, float k);  // scales the colour channels, keeps alpha
Rgba WithAlpha(Rgba c, float alpha);
float Clamp01(float v);
float SmoothStep(float e0, float e1, float x);

Canvas MakeCanvas(int width, int height, Rgba fill);
Mask MakeMask(int width, int height);
Rgba& PixelAt(Canvas& canvas, int x, int y);
float MaskAt(const Mask& mask, int x, int y);  // 0 outside

// Source-over blend of colour into one pixel, weighted by coverage.
void BlendPixel(Canvas& canvas, int x, int y, Rgba colour, float coverage);
// Paints every pixel: colour = paint(x + 0.5, y + 0.5), replacing what was there.
void FillAll(Canvas& canvas, const Paint& paint);
// Like FillAll, averaging n by n samples per pixel (smooth edges in painted scenes).
void FillAllSupersampled(Canvas& canvas, const Paint& paint, int n);
// Blends paint over the pixels inside the shape (distance < 0), anti-aliased at its edge.
void FillShape(Canvas& canvas, const Distance& shape, const Paint& paint);
void FillShape(Canvas& canvas, const Distance& shape, Rgba colour);
// Blends paint over the canvas weighted by the mask placed with its top-left at (x, y).
void FillMask(Canvas& canvas, const Mask& mask, int x, int y, const Paint& paint);
void FillMask(Canvas& canvas, const Mask& mask, int x, int y, Rgba colour);
// Draws one canvas over another at (x, y).
void DrawCanvas(Canvas& target, const Canvas& source, int x, int y);

// Signed distances (negative inside) of the shapes the pictures are built from.
float DistCircle(float x, float y, float cx, float cy, float r);
float DistEllipse(float x, float y, float cx, float cy, float rx, float ry);
float DistBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius);
float DistSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
float DistPolygon(float x, float y, const std::vector<float>& xy);  // x0, y0, x1, y1, ...
float DistRing(float x, float y, float cx, float cy, float r, float halfWidth);

// Masks: grown by a radius (for outlines), blurred (for glows and shadows), combined.
Mask GrowMask(const Mask& mask, float radius);
Mask BlurMask(const Mask& mask, int radius);
Mask PadMask(const Mask& mask, int border);
Mask MaskFromShape(int width, int height, const Distance& shape);

// Deterministic noise in 0..1 from integer hashing: the same picture on every run.
float Hash2(int x, int y, uint32_t seed);
float ValueNoise(float x, float y, uint32_t seed);
float FractalNoise(float x, float y, int octaves, uint32_t seed);
// Noise that wraps around horizontally every `period` units (for textures wrapped on meshes).
float ValueNoiseWrapX(float x, float y, int period, uint32_t seed);
float FractalNoiseWrapX(float x, float y, int period, int octaves, uint32_t seed);

// Converts to 8 bits; the RGB form composites over the given background first.
Image8 ToRgba8(const Canvas& canvas);
Image8 ToRgb8(const Canvas& canvas, Rgba background);
// In an RGBA image, gives every fully transparent pixel the exact colour (r, g, b), so a
// loader keying on that colour and one keeping the alpha both see it as transparent.
void SetTransparentColour(Image8& image, uint8_t r, uint8_t g, uint8_t b);
// Moves every visible pixel of the exact colour (r, g, b) off it by one step, so the
// colour key never hits a pixel that has to stay visible.
void AvoidKeyColour(Image8& image, uint8_t r, uint8_t g, uint8_t b);

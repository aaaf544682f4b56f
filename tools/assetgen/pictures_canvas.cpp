// Drawing surface of the picture generator: pixels, blending, shapes, masks, noise.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/picture_canvas.h"

// Works on float pixels with straight alpha and turns them into bytes only at the end. Shapes and
// masks both reduce to a coverage from 0 to 1 per pixel, which BlendPixel uses to lay a colour
// over what is there; it also does the clipping, so drawing may run past the canvas. Signed
// distances are measured in pixels at pixel centres, hence the 0.5 offsets throughout. Noise
// depends only on its coordinates and seed, with no stored state.
Rgba Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Scale(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The edges must differ, since their difference is the divisor. With edges 0 and 10, x = 2.5 gives
// t = 0.25 and a result of 0.15625.
float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

Canvas MakeCanvas(int width, int height, Rgba fill) {
    Canvas canvas;
    canvas.Width = width;
    canvas.Height = height;
    canvas.Pixels.assign(static_cast<size_t>(width) * height, fill);
    return canvas;
}

Mask MakeMask(int width, int height) {
    Mask mask;
    mask.Width = width;
    mask.Height = height;
    mask.Values.assign(static_cast<size_t>(width) * height, 0.0f);
    return mask;
}

// Does no bounds check, so callers must keep x and y inside the canvas.
Rgba& PixelAt(Canvas& canvas, int x, int y) { return canvas.Pixels[static_cast<size_t>(y) * canvas.Width + x]; }

// Reading 0 outside lets GrowMask and BlurMask sample past the borders without special cases.
float MaskAt(const Mask& mask, int x, int y) {
    if (x < 0 || y < 0 || x >= mask.Width || y >= mask.Height) return 0.0f;
    return mask.Values[static_cast<size_t>(y) * mask.Width + x];
}

void BlendPixel(Canvas& canvas, int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= canvas.Width || y >= canvas.Height) return;
    float sa = Clamp01(colour.a * coverage);
    // Beyond this point sa is positive, so the division by outA is well defined.
    if (sa <= 0.0f) return;
    Rgba& d = PixelAt(canvas, x, y);
    float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) return;
    // The old colour counts by its own alpha times what the new one lets through. Over an opaque
    // pixel, sa = 0.5 averages the two colours; over a fully transparent one kd is 0 and the new
    // colour is taken unmixed.
    float kd = d.a * (1.0f - sa);
    d.r = (colour.r * sa + d.r * kd) / outA;
    d.g = (colour.g * sa + d.g * kd) / outA;
    d.b = (colour.b * sa + d.b * kd) / outA;
    d.a = outA;
}

void FillAll(Canvas& canvas, const Paint& paint) {
    for (int y = 0; y < canvas.Height; ++y)
        for (int x = 0; x < canvas.Width; ++x) PixelAt(canvas, x, y) = paint(x + 0.5f, y + 0.5f);
}

void FillAllSupersampled(Canvas& canvas, const Paint& paint, int n) {
    float step = 1.0f / n;
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            Rgba sum = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    Rgba c = paint(x + (i + 0.5f) * step, y + (j + 0.5f) * step);
                    // Colours are summed weighted by alpha, so clear samples do not tint the edge.
                    // One opaque red sample and three clear ones give pure red with alpha 0.25,
                    // not a dark red.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            Rgba& p = PixelAt(canvas, x, y);
            p = sum.a > 0.0f ? Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (n * n)} : Rgba{0, 0, 0, 0};
        }
    }
}

void FillShape(Canvas& canvas, const Distance& shape, const Paint& paint) {
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // The edge fades over one pixel: a distance of -0.5 gives full coverage, 0 gives half
            // and 0.5 gives none. This relies on distances being in pixels.
            float coverage = Clamp01(0.5f - d);
            if (coverage > 0.0f) BlendPixel(canvas, x, y, paint(x + 0.5f, y + 0.5f), coverage);
        }
    }
}

void FillShape(Canvas& canvas, const Distance& shape, Rgba colour) {
    FillShape(canvas, shape, [colour](float, float) { return colour; });
}

// The paint receives canvas coordinates, not mask coordinates, so a gradient stays fixed to the
// canvas wherever the mask is placed.
void FillMask(Canvas& canvas, const Mask& mask, int x, int y, const Paint& paint) {
    for (int my = 0; my < mask.Height; ++my) {
        for (int mx = 0; mx < mask.Width; ++mx) {
            float coverage = mask.Values[static_cast<size_t>(my) * mask.Width + mx];
            if (coverage <= 0.0f) continue;
            int px = x + mx, py = y + my;
            BlendPixel(canvas, px, py, paint(px + 0.5f, py + 0.5f), coverage);
        }
    }
}

void FillMask(Canvas& canvas, const Mask& mask, int x, int y, Rgba colour) {
    FillMask(canvas, mask, x, y, [colour](float, float) { return colour; });
}

// The source's own alpha does the weighting, so coverage is a constant 1.
void DrawCanvas(Canvas& target, const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.Height; ++sy)
        for (int sx = 0; sx < source.Width; ++sx)
            BlendPixel(target, x + sx, y + sy, source.Pixels[static_cast<size_t>(sy) * source.Width + sx], 1.0f);
}

float DistCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float DistEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    // Scaled circle distance: exact enough for anti-aliasing of moderate eccentricity.
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    // k is 1 on the outline. Dividing by the gradient turns the scaled excess back into pixels:
    // for both radii 10 and a point 12 away, k = 1.2 and gradient = 0.12, giving 0.2 * 1.2 / 0.12
    // = 2.
    float k = std::hypot(dx, dy);
    float gradient = std::hypot(dx / rx, dy / ry);
    // At the centre the gradient vanishes; the nearest edge is one smaller radius away.
    if (gradient < 1e-6f) return -std::min(rx, ry);
    return (k - 1.0f) * k / gradient;
}

float DistBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // The box is shrunk by the corner radius, and that radius is subtracted again at the end,
    // which rounds the corners. With halfW 10 and radius 2, a point 12 to the side of the centre
    // has qx = 4 and ends at distance 2.
    float qx = std::fabs(x - cx) - halfW + radius;
    float qy = std::fabs(y - cy) - halfH + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float DistSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // Clamping t to the ends gives the line round caps. When both ends coincide, t stays 0 and the
    // shape is a circle of radius halfWidth.
    float t = len2 > 0.0f ? Clamp01((px * dx + py * dy) / len2) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

// The distance comes from the nearest edge and the sign from counting edge crossings to the right
// of the point. Either winding works, and an empty list counts as outside everywhere.
float DistPolygon(float x, float y, const std::vector<float>& xy) {
    size_t n = xy.size() / 2;
    float best = 1e30f;
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included without repeating
    // the first point.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        best = std::min(best, DistSegment(x, y, xi, yi, xj, yj, 0.0f));
        // Comparing both ends with the same strict test counts a shared vertex once. It also
        // rejects horizontal edges before the division by yj - yi.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -best : best;
}

float DistRing(float x, float y, float cx, float cy, float r, float halfWidth) {
    // The band reaches halfWidth to both sides of the circle, so the line is twice that wide.
    return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth;
}

// Each pixel takes the strongest neighbour within the radius. The result keeps the mask's size, so
// growth past the border is lost unless PadMask has made room first.
Mask GrowMask(const Mask& mask, float radius) {
    Mask out = MakeMask(mask.Width, mask.Height);
    // The extra pixel covers the soft rim, which ends half a pixel beyond the radius.
    int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = 0; x < mask.Width; ++x) {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach && best < 1.0f; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    float m = MaskAt(mask, x + dx, y + dy);
                    // The weight is at most 1, so a neighbour no stronger than the best cannot
                    // improve it and the square root is saved.
                    if (m <= best) continue;
                    float weight = Clamp01(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                    best = std::max(best, m * weight);
                }
            }
            out.Values[static_cast<size_t>(y) * mask.Width + x] = best;
        }
    }
    return out;
}

// A box blur in two passes, rows then columns, which costs 2 * (2 * radius + 1) reads per pixel
// instead of the square of that width.
Mask BlurMask(const Mask& mask, int radius) {
    Mask pass = MakeMask(mask.Width, mask.Height);
    Mask out = MakeMask(mask.Width, mask.Height);
    // The divisor stays the full window width even at the borders, where outside pixels read as 0,
    // so ink near an edge fades. Pad the mask first to keep the whole glow.
    float norm = 1.0f / (2 * radius + 1);
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d) sum += MaskAt(mask, x + d, y);
            pass.Values[static_cast<size_t>(y) * mask.Width + x] = sum * norm;
        }
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            float sum = 0.0f;
            // Reads the row-blurred pass, not the original mask; otherwise the horizontal blur
            // would be lost.
            for (int d = -radius; d <= radius; ++d) sum += MaskAt(pass, x, y + d);
            out.Values[static_cast<size_t>(y) * mask.Width + x] = sum * norm;
        }
    return out;
}

// The old content moves by border to the right and down, so a caller must place the result that
// much further left and up to keep it aligned.
Mask PadMask(const Mask& mask, int border) {
    Mask out = MakeMask(mask.Width + 2 * border, mask.Height + 2 * border);
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x)
            out.Values[static_cast<size_t>(y + border) * out.Width + x + border] =
                mask.Values[static_cast<size_t>(y) * mask.Width + x];
    return out;
}

Mask MaskFromShape(int width, int height, const Distance& shape) {
    Mask mask = MakeMask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.Values[static_cast<size_t>(y) * width + x] = Clamp01(0.5f - shape(x + 0.5f, y + 0.5f));
    return mask;
}

float Hash2(int x, int y, uint32_t seed) {
    // Unsigned arithmetic makes overflow and negative coordinates well defined, which keeps the
    // values repeatable.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly; the divisor is the largest such value, so both 0
    // and 1 can be reached.
    return (h & 0xFFFFFFu) / 16777215.0f;
}

static float NoiseFromLattice(float x, float y, uint32_t seed, int period) {
    // Floor rather than truncation keeps cells even below zero: x = -0.25 lies in cell -1 with fx
    // = 0.75.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // The eased fractions have zero slope at the lattice points, so no creases show where cells
    // meet.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    // The second remainder handles negative columns: with period 8, -1 becomes 7. A period of 0
    // turns wrapping off.
    auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    float a = Hash2(wrap(x0), y0, seed), b = Hash2(wrap(x0 + 1), y0, seed);
    float c = Hash2(wrap(x0), y0 + 1, seed), d = Hash2(wrap(x0 + 1), y0 + 1, seed);
    return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

float ValueNoise(float x, float y, uint32_t seed) { return NoiseFromLattice(x, y, seed, 0); }

// Needs at least one octave, as the sum is divided by the total weight. Three octaves weigh 0.5,
// 0.25 and 0.125; dividing by 0.875 brings the result back to 0..1.
float FractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the layers do not repeat one pattern at different
        // scales.
        sum += amplitude * ValueNoise(x, y, seed + i * 101u);
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

float ValueNoiseWrapX(float x, float y, int period, uint32_t seed) { return NoiseFromLattice(x, y, seed, period); }

float FractalNoiseWrapX(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoiseWrapX(x, y, period, seed + i * 101u);
        total += amplitude;
        // The factor must be exactly 2 to match the doubled period. With period 4, x = 0 and x = 4
        // become 0 and 8 in the next octave, whose period is 8, so the seam still closes.
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        amplitude *= 0.5f;
    }
    return sum / total;
}

// Clamps first so that out-of-range colours cannot wrap around in the byte, then rounds to
// nearest: 0.5 becomes 128.
static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

Image8 ToRgba8(const Canvas& canvas) {
    Image8 image;
    image.Width = canvas.Width;
    image.Height = canvas.Height;
    image.Channels = 4;
    image.Data.reserve(canvas.Pixels.size() * 4);
    for (const Rgba& p : canvas.Pixels) {
        image.Data.push_back(ToByte(p.r));
        image.Data.push_back(ToByte(p.g));
        image.Data.push_back(ToByte(p.b));
        image.Data.push_back(ToByte(p.a));
    }
    return image;
}

Image8 ToRgb8(const Canvas& canvas, Rgba background) {
    Image8 image;
    image.Width = canvas.Width;
    image.Height = canvas.Height;
    image.Channels = 3;
    image.Data.reserve(canvas.Pixels.size() * 3);
    for (const Rgba& p : canvas.Pixels) {
        // Alpha acts as the blend weight: at 0.25 the result is a quarter picture and three
        // quarters background. The background's own alpha has no effect on the output.
        Rgba c = Mix(background, p, Clamp01(p.a));
        image.Data.push_back(ToByte(c.r));
        image.Data.push_back(ToByte(c.g));
        image.Data.push_back(ToByte(c.b));
    }
    return image;
}

void SetTransparentColour(Image8& image, uint8_t r, uint8_t g, uint8_t b) {
    if (image.Channels != 4) return;
    for (size_t i = 0; i + 3 < image.Data.size(); i += 4) {
        // The test is on the rounded byte, so a pixel with alpha below about 0.002 also counts as
        // fully transparent.
        if (image.Data[i + 3] != 0) continue;
        image.Data[i] = r;
        image.Data[i + 1] = g;
        image.Data[i + 2] = b;
    }
}

void AvoidKeyColour(Image8& image, uint8_t r, uint8_t g, uint8_t b) {
    int n = image.Channels;
    for (size_t i = 0; i + n - 1 < image.Data.size(); i += n) {
        // Fully transparent pixels may keep the key colour, so this can run before or after
        // SetTransparentColour.
        if (n == 4 && image.Data[i + 3] == 0) continue;
        // Changing green alone is enough to break an exact match: with key (0, 0, 0) the pixel
        // becomes (0, 1, 0). At 255 the step goes down, since going up would wrap to 0.
        if (image.Data[i] != r || image.Data[i + 1] != g || image.Data[i + 2] != b) continue;
        // Step the channel with most room so the pixel keeps its look.
        image.Data[i + 1] = g < 255 ? g + 1 : g - 1;
    }
}

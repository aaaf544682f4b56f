// Shared pieces of the picture generator: saving under colour keys, lettering styles,
// iron plates and frame lines.
#include <cmath>
#include <cstdio>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_files.h"

// Turns finished canvases into image files and draws the lettering, plates and frame lines that
// the picture sets share. Each save function converts the canvas to 8-bit colour and calls
// AvoidKeyColour before it writes, and returns false when the file cannot be written. The two text
// functions render a coverage mask, position it through PlaceLeft and paint from back to front, so
// the letters end up on top of their outline. Plates and frame lines are signed distances to a
// rounded box, negative inside.
static bool IsOpaque(const Canvas& canvas) {
    for (const Rgba& p : canvas.Pixels)
        if (p.a < 1.0f) return false;
    return true;
}

bool SavePng(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key) {
    Image8 image = IsOpaque(canvas) ? ToRgb8(canvas, Hex(COLOUR_INK)) : ToRgba8(canvas);
    // Only near-black keys are also stored in the image as its transparent colour: {1, 0, 0} and
    // {0, 0, 0} pass this test, {255, 0, 0} does not.
    if (key.G == 0 && key.B == 0 && key.R < 16) SetTransparentColour(image, key.R, key.G, key.B);
    AvoidKeyColour(image, key.R, key.G, key.B);
    return WritePng(imageDir + "/" + name, image);
}

bool SaveJpeg(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key) {
    Image8 image = ToRgb8(canvas, Rgba{key.R / 255.0f, key.G / 255.0f, key.B / 255.0f, 1.0f});
    AvoidKeyColour(image, key.R, key.G, key.B);
    std::string path = imageDir + "/" + name;
    if (!WriteJpeg(path, image, 92)) return false;
    // JPEG is lossy, so a pixel moved off the key can decode back onto it. Only the decoded file
    // shows this, and on failure the written file stays on disk.
    Image8 decoded = ReadJpeg(path);
    if (decoded.Width != image.Width || decoded.Height != image.Height) {
        std::fprintf(stderr, "marrowgate-assetgen: cannot read back %s\n", path.c_str());
        return false;
    }
    for (size_t i = 0; i + 2 < decoded.Data.size(); i += 3) {
        if (decoded.Data[i] == key.R && decoded.Data[i + 1] == key.G && decoded.Data[i + 2] == key.B) {
            std::fprintf(stderr, "marrowgate-assetgen: %s decodes to its key colour at pixel %zu\n", path.c_str(),
                         i / 3);
            return false;
        }
    }
    return true;
}

bool SaveBmp(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key) {
    Image8 image = ToRgb8(canvas, Hex(COLOUR_INK));
    AvoidKeyColour(image, key.R, key.G, key.B);
    // The key is painted after AvoidKeyColour, which would otherwise see these pixels too. A pixel
    // is either drawn or keyed: alpha 0.5 keeps its colour, 0.49 becomes the key.
    for (size_t i = 0; i < canvas.Pixels.size(); ++i) {
        if (canvas.Pixels[i].a >= 0.5f) continue;
        image.Data[3 * i] = key.R;
        image.Data[3 * i + 1] = key.G;
        image.Data[3 * i + 2] = key.B;
    }
    return WriteBmp(imageDir + "/" + name, image);
}

// Where the lettering's mask goes so that its ink is aligned as asked.
static int PlaceLeft(const Lettering& l, float x, int align) {
    float ink = static_cast<float>(TextInkWidth(l));
    // Align 0 puts the text origin on x, 1 centres the ink, and any other value ends the ink at x.
    // Centred at x 100 with 40 of ink and a pad of 9, the ink starts at 80 and the mask at 71.
    float left = align == 0 ? x - (l.OriginX - l.Pad) : align == 1 ? x - ink * 0.5f : x - ink;
    return static_cast<int>(std::lround(left)) - l.Pad;
}

void DrawBoneText(Canvas& canvas, FontFace face, float size, const std::string& text, float cx, float baselineY,
                  float outlineWidth, float tracking, float squeeze, float shadowOffset) {
    // The mask needs spare room on every side for the outline and blurred shadow to spread into;
    // an outline of 2.5 gives a pad of 9.
    int pad = static_cast<int>(std::ceil(outlineWidth)) + 6;
    Lettering l = RenderText(face, size, text, tracking, squeeze, pad);
    if (l.Coverage.Width == 0) return;
    int left = PlaceLeft(l, cx, 1);
    int top = static_cast<int>(std::lround(baselineY)) - l.BaselineY;
    Mask outline = GrowMask(l.Coverage, outlineWidth);
    Mask shadow = BlurMask(GrowMask(l.Coverage, outlineWidth + shadowOffset * 0.5f), shadowOffset > 1.0f ? 2 : 1);
    float cap = CapHeight(face, size);
    float capTop = baselineY - cap;
    int shift = static_cast<int>(std::lround(shadowOffset));
    // The shadow falls twice as far down as right. Integer division makes an offset of 2 move it 1
    // across and 2 down, while an offset of 1 moves it straight down.
    if (shadowOffset > 0.0f) FillMask(canvas, shadow, left + shift / 2, top + shift, Hex(COLOUR_INK, 0.75f));
    FillMask(canvas, outline, left, top, Hex(COLOUR_INK));
    FillMask(canvas, l.Coverage, left, top, [capTop, cap](float, float y) {
        // Runs from 0 at the top of the capitals to 1 at the baseline; tails below it clamp to the
        // darkest shade. Both ramps meet at COLOUR_BONE at 0.45, so no seam shows.
        float t = Clamp01((y - capTop) / (cap > 0 ? cap : 1.0f));
        Rgba c = t < 0.45f ? Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE), t / 0.45f)
                           : Mix(Hex(COLOUR_BONE), Hex(COLOUR_BONE_SHADE), (t - 0.45f) / 0.55f);
        return c;
    });
}

void DrawPlainText(Canvas& canvas, FontFace face, float size, const std::string& text, float x, float baselineY,
                   Rgba colour, int align, float outlineWidth, Rgba outline, float tracking) {
    int pad = static_cast<int>(std::ceil(outlineWidth)) + 2;
    Lettering l = RenderText(face, size, text, tracking, 1.0f, pad);
    if (l.Coverage.Width == 0) return;
    int left = PlaceLeft(l, x, align);
    int top = static_cast<int>(std::lround(baselineY)) - l.BaselineY;
    if (outlineWidth > 0.0f) FillMask(canvas, GrowMask(l.Coverage, outlineWidth), left, top, outline);
    FillMask(canvas, l.Coverage, left, top, colour);
}

void DrawIronPlate(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t seed) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
    auto shape = [=](float x, float y) { return DistBox(x, y, cx, cy, hw, hh, radius); };
    FillShape(canvas, shape, [=](float x, float y) {
        // The low x and high y frequencies stretch the noise into long horizontal streaks.
        float streak = FractalNoise(x * 0.015f, y * 0.55f, 3, seed);
        float grain = Hash2(static_cast<int>(x), static_cast<int>(y), seed + 7u);
        float depth = -shape(x, y);  // distance inside the edge
        float vertical = (y - y0) / (y1 - y0);
        Rgba base = Mix(Hex(COLOUR_IRON), Hex(COLOUR_IRON_DARK), vertical * 0.6f);
        base = Scale(base, 0.85f + 0.3f * streak + 0.06f * grain);
        if (depth < 3.0f) {
            // Bevel: lit from above, shadowed below.
            float edge = 1.0f - depth / 3.0f;
            // Runs from 1 at the top edge through 0 at mid-height to -1 at the bottom, so the
            // bevel fades out halfway down the sides.
            float light = (cy - y) / hh;
            base = Mix(base, light > 0 ? Hex(COLOUR_IRON_LIGHT) : Hex(COLOUR_IRON_DARK), edge * std::fabs(light));
        }
        return base;
    });
}

void DrawFrameLine(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, float width, Rgba colour) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
    // Taking the absolute distance turns the solid box into a band centred on its edge: a width of
    // 2.5 reaches 1.25 to either side.
    FillShape(canvas, [=](float x, float y) { return std::fabs(DistBox(x, y, cx, cy, hw, hh, radius)) - width * 0.5f; },
              colour);
}

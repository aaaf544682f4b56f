// The 3D board's square textures (board1..6.png: odd numbers light, even numbers dark, so
// any light and dark pair makes a chequer) and the piece textures (piece1..6.png), wrapped
// around the piece meshes with u the angle about the piece's axis and v from the lit top to
// the shaded base and undersides.
// Lighting is off in the match, so the piece textures carry their own shading.
#include <cmath>
#include <string>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

constexpr int SQUARE_TEXTURE_SIZE = 64;
constexpr int PIECE_TEXTURE_SIZE = 128;
constexpr float TWO_PI = 6.28318531f;
// The angle (as u) that faces the light: the player's left (u 0.5, towards -x).
constexpr float PIECE_LIGHT_U = 0.5f;

// Keeps a texture off the black colour key: no channel set falls below a dark floor.
static Rgba AboveKey(Rgba c) {
    float peak = std::max(c.r, std::max(c.g, c.b));
    if (peak >= 0.045f) return c;
    return {c.r + 0.045f - peak, c.g + 0.045f - peak, c.b + 0.045f - peak, 1.0f};
}

// Wood grain running along the square: rings bent by noise, with fine fibres.
static Rgba Wood(float x, float y, Rgba light, Rgba dark, uint32_t seed) {
    float warp = FractalNoise(x * 0.04f, y * 0.01f, 3, seed) * 6.0f;
    float ring = 0.5f + 0.5f * std::sin((x * 0.32f + warp) * 1.7f);
    float fibre = Hash2(static_cast<int>(x), static_cast<int>(y / 4.0f), seed + 3u);
    Rgba c = Mix(light, dark, ring * 0.55f + fibre * 0.12f);
    return Scale(c, 0.94f + 0.1f * FractalNoise(x * 0.1f, y * 0.1f, 2, seed + 9u));
}

// Marble: soft clouds crossed by thin veins.
static Rgba Marble(float x, float y, Rgba base, Rgba cloud, Rgba vein, uint32_t seed, float scale) {
    float n = FractalNoise(x * 0.03f * scale, y * 0.03f * scale, 5, seed);
    float v = std::fabs(std::sin((x * 0.05f + y * 0.035f) * scale + n * 7.0f));
    Rgba c = Mix(base, cloud, SmoothStep(0.35f, 0.75f, FractalNoise(x * 0.05f, y * 0.05f, 3, seed + 17u)) * 0.6f);
    return Mix(c, vein, (1.0f - SmoothStep(0.02f, 0.3f, v)) * 0.55f);
}

// Bone tile with a fine crackle.
static Rgba BoneTile(float x, float y, uint32_t seed) {
    float n = FractalNoise(x * 0.06f, y * 0.06f, 4, seed);
    float cell = ValueNoise(x * 0.18f, y * 0.18f, seed + 5u);
    float crack = 1.0f - SmoothStep(0.0f, 0.08f, std::fabs(cell - 0.5f));
    Rgba c = Mix(Hex(0xEDE2C6), Hex(0xCDBB92), n);
    return Mix(c, Hex(0xA8946E), crack * 0.35f);
}

// Forged iron: brushed streaks and a faint hammered mottling.
static Rgba ForgedIron(float x, float y, uint32_t seed) {
    float streak = FractalNoise(x * 0.02f, y * 0.5f, 3, seed);
    float mottle = FractalNoise(x * 0.12f, y * 0.12f, 3, seed + 11u);
    return Scale(Mix(Hex(0x3A3C44), Hex(0x24252B), mottle), 0.85f + 0.35f * streak);
}

// The material of board texture n (1 to 6) at texel (x, y).
static Rgba SquareMaterial(int n, float x, float y) {
    switch (n) {
        case 1: return Wood(x, y, Hex(0xD8B47C), Hex(0xB08850), 201u);                          // maple
        case 2: return Wood(x, y, Hex(0x7A5038), Hex(0x4A2C1E), 202u);                          // walnut
        case 3: return Marble(x, y, Hex(0xE8E6E0), Hex(0xD0CCC4), Hex(0x8A8A92), 203u, 1.0f);   // white marble
        case 4: return Marble(x, y, Hex(0x1E3A30), Hex(0x2A4A3C), Hex(0x9AC0A8), 204u, 1.3f);   // green serpentine
        case 5: return BoneTile(x, y, 205u);                                                    // bone
        default: return ForgedIron(x, y, 206u);                                                 // iron
    }
}

// One square texture: the material with an inlaid edge, so squares stay apart even when
// both kinds show the same texture.
static Canvas SquareTexture(int n) {
    Canvas canvas = MakeCanvas(SQUARE_TEXTURE_SIZE, SQUARE_TEXTURE_SIZE, Hex(COLOUR_INK));
    FillAll(canvas, [n](float x, float y) {
        Rgba c = SquareMaterial(n, x, y);
        float edge = std::min(std::min(x, SQUARE_TEXTURE_SIZE - x), std::min(y, SQUARE_TEXTURE_SIZE - y));
        if (edge < 1.0f) c = Scale(c, 0.62f);
        else if (edge < 2.0f) c = Scale(c, 1.12f);
        return AboveKey(c);
    });
    return canvas;
}

bool WriteSquareTextures(const std::string& imageDir) {
    bool ok = true;
    for (int n = 1; n <= 6; ++n)
        ok = SavePng(imageDir, "board" + std::to_string(n) + ".png", SquareTexture(n), ColourKey{0, 0, 0}) && ok;
    return ok;
}

// Baked light around the piece: a broad diffuse term from the player's left (the computer's
// right), so both sides see one flank lit and the other in shade; a darker rim at the sides
// both cameras see edge-on (u 0 and 0.5); and shade growing down v, which the meshes set from
// the height and from how far a surface faces down, so tops are lit and creases fall dark.
static float PieceLight(float u, float v, float shininess, float* highlight) {
    float facing = std::cos(TWO_PI * (u - PIECE_LIGHT_U));
    float diffuse = 0.58f + 0.42f * Clamp01(facing * 0.5f + 0.5f);
    float rim = 0.78f + 0.22f * std::fabs(std::sin(TWO_PI * u));
    float fall = 1.0f - v;
    *highlight = std::pow(Clamp01(facing), shininess) * fall * fall;
    return diffuse * rim * (1.12f - 0.78f * std::pow(v, 1.4f));
}

// A piece material at (u, v): base colour from a material function of the texel, lit.
struct PieceMaterial {
    Rgba (*Surface)(float x, float y);
    float Shininess;
    float HighlightStrength;
    Rgba HighlightColour;
};

// Noise that closes around the piece: period lattice cells across the texture's width.
static float AroundNoise(float x, float y, int period, float yScale, int octaves, uint32_t seed) {
    return FractalNoiseWrapX(x * period / PIECE_TEXTURE_SIZE, y * yScale, period, octaves, seed);
}

static Rgba IvorySurface(float x, float y) {
    float band = AroundNoise(x, y, 6, 0.02f, 4, 301u);
    return Mix(Hex(0xF6E6C0), Hex(0xDEC08A), band * 0.6f);
}

static Rgba EbonySurface(float x, float y) {
    float grain = AroundNoise(x, y, 12, 0.012f, 4, 302u);
    return Mix(Hex(0x5E4A40), Hex(0x2C201A), grain);
}

static Rgba JadeSurface(float x, float y) {
    float n = AroundNoise(x, y, 6, 0.05f, 5, 303u);
    float vein = std::fabs(std::sin(y * 0.06f + n * 8.0f));
    Rgba c = Mix(Hex(0x5ABE88), Hex(0x2A7A52), n);
    return Mix(c, Hex(0xB8E8C8), (1.0f - SmoothStep(0.0f, 0.12f, vein)) * 0.6f);
}

static Rgba GarnetSurface(float x, float y) {
    float n = AroundNoise(x, y, 5, 0.04f, 4, 304u);
    return Mix(Hex(0xD0383C), Hex(0x801A24), n);
}

static Rgba GoldSurface(float x, float y) {
    float brushed = AroundNoise(x, y, 3, 0.4f, 3, 305u);
    return Mix(Hex(0xE8BE58), Hex(0xA8782A), brushed * 0.7f);
}

static Rgba CobaltSurface(float x, float y) {
    float brushed = AroundNoise(x, y, 3, 0.35f, 3, 306u);
    return Mix(Hex(0x3A5ED0), Hex(0x1A2A78), brushed * 0.8f);
}

static const PieceMaterial PIECE_MATERIALS[6] = {
    {IvorySurface, 8.0f, 0.30f, Hex(0xFFFFFF)},   // 1 bone ivory, the player's first look
    {EbonySurface, 6.0f, 0.40f, Hex(0xD8C8B8)},   // 2 ebony, the computer's first look
    {JadeSurface, 12.0f, 0.35f, Hex(0xE8FFF0)},   // 3 jade
    {GarnetSurface, 14.0f, 0.40f, Hex(0xFFD0C8)}, // 4 garnet
    {GoldSurface, 20.0f, 0.60f, Hex(0xFFF6D8)},   // 5 gold
    {CobaltSurface, 20.0f, 0.55f, Hex(0xD8E8FF)}, // 6 cobalt steel
};

static Canvas PieceTexture(int n) {
    const PieceMaterial& m = PIECE_MATERIALS[n - 1];
    Canvas canvas = MakeCanvas(PIECE_TEXTURE_SIZE, PIECE_TEXTURE_SIZE, Hex(COLOUR_INK));
    FillAll(canvas, [&m](float x, float y) {
        float u = x / PIECE_TEXTURE_SIZE, v = y / PIECE_TEXTURE_SIZE;
        float highlight = 0.0f;
        float light = PieceLight(u, v, m.Shininess, &highlight);
        Rgba c = Scale(m.Surface(x, y), light);
        c = Mix(c, m.HighlightColour, highlight * m.HighlightStrength);
        return AboveKey(c);
    });
    return canvas;
}

bool WritePieceTextures(const std::string& imageDir) {
    bool ok = true;
    for (int n = 1; n <= 6; ++n)
        ok = SavePng(imageDir, "piece" + std::to_string(n) + ".png", PieceTexture(n), ColourKey{0, 0, 0}) && ok;
    return ok;
}

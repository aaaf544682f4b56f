// Shared pieces of the picture generator: the palette of the Marrowgate look, saving a
// canvas under its colour key, and the lettering styles the pictures share.
#pragma once
#include <string>

#include "tools/assetgen/picture_canvas.h"
#include "tools/assetgen/picture_text.h"

// Palette: bone, iron and ember.
constexpr uint32_t COLOUR_BONE_LIGHT = 0xF4EAD2;
constexpr uint32_t COLOUR_BONE = 0xE2D3B0;
constexpr uint32_t COLOUR_BONE_SHADE = 0xB09A72;
constexpr uint32_t COLOUR_IRON_LIGHT = 0x5A606A;
constexpr uint32_t COLOUR_IRON = 0x343840;
constexpr uint32_t COLOUR_IRON_DARK = 0x1A1C21;
constexpr uint32_t COLOUR_INK = 0x100C0A;  // outlines: near black, never the black key
constexpr uint32_t COLOUR_EMBER = 0xD8762E;
constexpr uint32_t COLOUR_EMBER_DEEP = 0x8A2A1C;
constexpr uint32_t COLOUR_GOLD = 0xC9A24E;

struct ColourKey {
    uint8_t R, G, B;
};

// Writes a PNG under Data/Image: RGBA when any pixel is not opaque, else RGB. Fully
// transparent pixels get the key colour when it is near black (no fringe when filtered);
// visible pixels never equal the key.
bool SavePng(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key);
// Writes a JPEG (composited over the key colour) and decodes it again: fails when a
// decoded pixel equals the key, which would punch a hole into the picture.
bool SaveJpeg(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key);
// Writes a 24-bit BMP: pixels less than half covered become the exact key colour, all
// others are kept off it.
bool SaveBmp(const std::string& imageDir, const std::string& name, const Canvas& canvas, ColourKey key);

// Lettering styles.
// Engraved bone capitals: light-to-shade gradient, dark outline of outlineWidth pixels and a
// soft drop shadow. The text is centred on cx with its baseline at baselineY.
void DrawBoneText(Canvas& canvas, FontFace face, float size, const std::string& text, float cx, float baselineY,
                  float outlineWidth, float tracking = 0.0f, float squeeze = 1.0f, float shadow = 2.0f);
// Plain text in one colour with an optional outline, placed by its pen start (align 0),
// centre (1) or right end (2).
void DrawPlainText(Canvas& canvas, FontFace face, float size, const std::string& text, float x, float baselineY,
                   Rgba colour, int align, float outlineWidth = 0.0f, Rgba outline = {0, 0, 0, 0},
                   float tracking = 0.0f);
// A brushed iron plate with a bevelled edge filling a rounded rectangle.
void DrawIronPlate(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, uint32_t seed);
// A thin bone-and-gold border line following a rounded rectangle.
void DrawFrameLine(Canvas& canvas, float x0, float y0, float x1, float y1, float radius, float width, Rgba colour);

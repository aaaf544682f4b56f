// Lettering for the generated pictures: strings rendered with FreeType from the
// DejaVu fonts into coverage masks.
#pragma once
#include <string>

#include "tools/assetgen/picture_canvas.h"

enum FontFace {
    FONT_SERIF_BOLD,
    FONT_SERIF_CONDENSED_BOLD,
    FONT_SANS,
    FONT_SANS_BOLD,
    FONT_SANS_CONDENSED_BOLD,
};

// A rendered line of text: its ink (plus Pad pixels of empty border on every side)
// and where its baseline and pen start fall inside the mask.
struct Lettering {
    Mask Coverage;
    int BaselineY = 0;  // row of the baseline, from the mask's top
    int OriginX = 0;    // column of the pen start, from the mask's left
    int Pad = 0;
};

// Renders UTF-8 text at pixelSize (the em size in pixels), with extra spacing between
// glyphs (tracking, pixels) and a horizontal squeeze factor. Returns an empty mask
// (Width 0) when the font cannot be read.
Lettering RenderText(FontFace face, float pixelSize, const std::string& text, float tracking = 0.0f,
                     float squeeze = 1.0f, int pad = 4);
// Height of the capital letters of a face at pixelSize, in pixels.
float CapHeight(FontFace face, float pixelSize);
// Ink width of the text as RenderText would lay it out, without padding.
int TextInkWidth(const Lettering& lettering);
// Whether every font file the pictures need can be opened.
bool FontsAvailable();

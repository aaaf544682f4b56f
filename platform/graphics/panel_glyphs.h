// The order of the panel glyphs in rows 4 to 9 of "Data/Image/font.png", shared by the
// picture generator and the panel text.
#pragma once
#include <cstdint>

// Cell 40 (column 0 of row 4) holds the first character, and so on across the rows.
constexpr int32_t PANEL_GLYPH_FIRST_CELL = 40;
constexpr char PANEL_GLYPHS[] =
    "abcdefghij"
    "klmnopqrst"
    "uvwxyz.,:;"
    "-+=/()?!#'"
    "\"*<>[]_%&@"
    "~^|{}$`\\";
constexpr int32_t PANEL_GLYPH_COUNT = int32_t(sizeof PANEL_GLYPHS) - 1;
static_assert(PANEL_GLYPH_FIRST_CELL + PANEL_GLYPH_COUNT <= 100, "the glyphs fit the grid");

// The flat board of the side panel and the tutorial (2dboard.png) and its piece atlas
// (2dpiece.png): the computer's dark pieces in the left half, the player's bone pieces
// in the right half.
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// The squares, as fractions of the board picture. The side panel draws the picture at
// 185 by 180 and the tutorial at 300 by 300 with different piece pitches; these squares
// lie under the piece rectangles of both (within about 1 and 2 pixels).
constexpr int BOARD2D_SIZE = 256;
constexpr float BOARD2D_LEFT = 0.0502f;
constexpr float BOARD2D_PITCH_X = 0.1178f;
constexpr float BOARD2D_TOP = 2.5f / 300.0f;
constexpr float BOARD2D_PITCH_Y = 35.0f / 300.0f;

constexpr int PIECE2D_CELL = 20;

// A piece kind's cell in the atlas and its glyph in the DejaVu chess symbols.
struct PieceCell {
    int Code;     // the PieceCode drawn from this cell
    int Column;   // cell column (u = Column / 4)
    int Row;      // cell row (v = Row / 4)
};
static const PieceCell PIECE_CELLS[12] = {
    {-4, 0, 0}, {-2, 1, 0}, {4, 2, 0}, {2, 3, 0}, {-1, 0, 1}, {-3, 1, 1},
    {1, 2, 1},  {3, 3, 1},  {-5, 0, 2}, {-6, 1, 2}, {5, 2, 2}, {6, 3, 2},
};
// Outline glyphs by kind (1 pawn .. 6 king); the filled glyph is six code points later.
static const char* const CHESS_OUTLINE_GLYPHS[7] = {"", "\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654"};
static const char* const CHESS_FILLED_GLYPHS[7] = {"", "\u265F", "\u265E", "\u265D", "\u265C", "\u265B", "\u265A"};

static Rgba BoardPictureAt(float x, float y) {
    float u = x / BOARD2D_SIZE, v = y / BOARD2D_SIZE;
    float col = (u - BOARD2D_LEFT) / BOARD2D_PITCH_X, row = (v - BOARD2D_TOP) / BOARD2D_PITCH_Y;
    float grain = FractalNoise(x * 0.15f, y * 0.02f, 3, 101u);
    if (col >= 0.0f && col < 8.0f && row >= 0.0f && row < 8.0f) {
        // Row 0 of the picture is board row 8; the player's corner (row 1, column 1) is dark.
        int c = static_cast<int>(col), r = 7 - static_cast<int>(row);
        bool dark = ((r + c) & 1) == 0;
        Rgba base = dark ? Hex(0x7A5E46) : Hex(0xDCCBA6);
        return Scale(base, 0.92f + 0.14f * grain);
    }
    // The frame: dark iron with a bone line next to the squares.
    float outside = std::max(std::max(-col, col - 8.0f) * BOARD2D_PITCH_X, std::max(-row, row - 8.0f) * BOARD2D_PITCH_Y) * BOARD2D_SIZE;
    Rgba frame = Scale(Hex(0x2C2A2E), 0.85f + 0.3f * grain);
    if (outside < 1.2f) return Hex(COLOUR_BONE_SHADE);
    return frame;
}

static bool WriteBoardPicture(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(BOARD2D_SIZE, BOARD2D_SIZE, Hex(COLOUR_INK));
    FillAllSupersampled(canvas, BoardPictureAt, 3);
    return SavePng(imageDir, "2dboard.png", canvas, ColourKey{255, 0, 0});
}

// Draws one piece glyph centred in its cell: bone with ink lines for the player, ebony
// with a bone rim for the computer.
static void DrawPieceCell(Canvas& canvas, const PieceCell& cell) {
    int kind = std::abs(cell.Code);
    float em = 19.0f;
    Lettering filled = RenderText(FONT_SANS, em, CHESS_FILLED_GLYPHS[kind], 0, 1, 2);
    Lettering outline = RenderText(FONT_SANS, em, CHESS_OUTLINE_GLYPHS[kind], 0, 1, 2);
    int left = cell.Column * PIECE2D_CELL + (PIECE2D_CELL - filled.Coverage.Width) / 2;
    int top = cell.Row * PIECE2D_CELL + (PIECE2D_CELL - filled.Coverage.Height) / 2;
    float y0 = static_cast<float>(top), h = static_cast<float>(filled.Coverage.Height);
    if (cell.Code > 0) {
        FillMask(canvas, GrowMask(filled.Coverage, 0.9f), left, top, Hex(COLOUR_INK));
        FillMask(canvas, filled.Coverage, left, top, [=](float, float y) {
            return Mix(Hex(0xFFF8E8), Hex(0xD2BE92), Clamp01((y - y0) / h));
        });
        FillMask(canvas, outline.Coverage, left, top, Hex(0x8A7050));
    } else {
        FillMask(canvas, GrowMask(filled.Coverage, 1.0f), left, top, Hex(0xE6D8B8));
        FillMask(canvas, filled.Coverage, left, top, [=](float, float y) {
            return Mix(Hex(0x4A3E3A), Hex(0x1C1616), Clamp01((y - y0) / h));
        });
    }
}

static bool WritePieceAtlas(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(4 * PIECE2D_CELL, 4 * PIECE2D_CELL, Hex(COLOUR_INK, 0.0f));
    for (const PieceCell& cell : PIECE_CELLS) DrawPieceCell(canvas, cell);
    return SavePng(imageDir, "2dpiece.png", canvas, ColourKey{255, 0, 0});
}

bool WriteMiniBoardPictures(const std::string& imageDir) {
    bool ok = WriteBoardPicture(imageDir);
    ok = WritePieceAtlas(imageDir) && ok;
    return ok;
}

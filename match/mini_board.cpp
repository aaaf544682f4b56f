// The 2D board in the panel's lower corner, with a small picture for every piece.
#include "match/match_draw.h"

static const ScreenRect MINI_BOARD_RECT = {610, 405, 795, 585};
constexpr float MINI_CELL = 0.25f;  // the piece sheet is a 4 by 4 grid

// Top-left corner of each piece's cell on the sheet, by PieceCode + 6: the computer's pieces in
// the left half, the player's in the right.
static const float PIECE_CELLS[13][2] = {
    {0.25f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}, {0.0f, 0.25f}, {0.0f, 0.0f},
    {0.5f, 0.25f}, {0.75f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.75f, 0.5f},
};

// 20 by 20 pixels, 22 apart across and 21 apart upwards, row 1 at the bottom.
static ScreenRect MiniSquareRect(int32_t row, int32_t column) {
    float left = 598.0f + 22.0f * float(column);
    float top = 554.0f - 21.0f * float(row - 1);
    return {left, top, left + 20.0f, top + 20.0f};
}

// A square's cell reaches halfway across the gaps to its neighbours.
static bool InsideMiniCell(int32_t row, int32_t column, float x, float y) {
    const ScreenRect cell = MiniSquareRect(row, column);
    return x >= cell.Left - 1.0f && x < cell.Right + 1.0f && y >= cell.Top - 0.5f && y < cell.Bottom + 0.5f;
}

SquareIndex MiniBoardSquareAt(int32_t x, int32_t y) {
    const float centreX = float(x) + 0.5f, centreY = float(y) + 0.5f;
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column)
            if (InsideMiniCell(row, column, centreX, centreY)) return MakeSquare(row, column);
    return -1;
}

void DrawMiniBoard(const int32_t* board) {
    DeviceSetTexture(0, GetTexture(TEXTURE_MINI_BOARD));
    DrawScreenQuad(MINI_BOARD_RECT);
    DeviceSetTexture(0, GetTexture(TEXTURE_MINI_PIECES));
    for (int32_t row = 1; row <= 8; ++row)
        for (int32_t column = 1; column <= 8; ++column) {
            PieceCode piece = board[MakeSquare(row, column)];
            if (piece == EMPTY || piece < -PIECE_KING || piece > PIECE_KING) continue;
            const float* cell = PIECE_CELLS[piece + PIECE_KING];
            DrawScreenQuad(MiniSquareRect(row, column),
                           {cell[0], cell[1], cell[0] + MINI_CELL, cell[1] + MINI_CELL});
        }
}

void DrawMiniBoardOutline(SquareIndex square, uint32_t color) {
    constexpr float WIDTH = 2.0f;
    const ScreenRect cell = MiniSquareRect(SquareRow(square), SquareColumn(square));
    DrawPanelBox({cell.Left, cell.Top, cell.Right, cell.Top + WIDTH}, color);
    DrawPanelBox({cell.Left, cell.Bottom - WIDTH, cell.Right, cell.Bottom}, color);
    DrawPanelBox({cell.Left, cell.Top + WIDTH, cell.Left + WIDTH, cell.Bottom - WIDTH}, color);
    DrawPanelBox({cell.Right - WIDTH, cell.Top + WIDTH, cell.Right, cell.Bottom - WIDTH}, color);
}

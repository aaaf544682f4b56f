// The piece name under the clock dial and, while a promotion is chosen, the panel over the
// top of the 3D view.
#include <cstdlib>

#include "match/match_draw.h"

static const char* const PIECE_NAMES[7] = {"NONE", "PAWN", "KNIGHT", "BISHOP", "ROOK", "QUEEN", "KING"};
static const ScreenRect PROMOTION_PANEL_RECT = {50, 20, 550, 150};
static const TexCoordRect PROMOTION_PANEL_UV = {0.0f, 0.25f, 1.0f, 0.5f};

static const char* PieceName(int32_t kind) {
    return kind >= 0 && kind <= PIECE_KING ? PIECE_NAMES[kind] : PIECE_NAMES[0];
}

static void DrawPieceName(int32_t kind) { DrawBitmapText(PieceName(kind), 620, 365, 30, 30); }

void DrawMatchTexts() {
    DrawBitmapText("CURSOR", 610, 345, 20, 20);
    if (CurrentGame.State != MATCH_PROMOTION) {
        const SquareIndex cursor = CurrentGame.Cursor;
        bool onBoard = IsPlayableSquare(cursor);
        return DrawPieceName(onBoard ? std::abs(CurrentGame.Now.Boards.Current[cursor]) : EMPTY);
    }
    DrawPieceName(CurrentGame.PromotionChoice);
    DeviceSetTexture(0, GetTexture(TEXTURE_RULE));
    DrawScreenQuad(PROMOTION_PANEL_RECT, PROMOTION_PANEL_UV);
}

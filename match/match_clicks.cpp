// The match's mouse: a left click acts where it lands as the keys would there, a right click
// is CANCEL.
#include "match/match_draw.h"
#include "match/match_internal.h"
#include "platform/input/mouse.h"

// On the player's turn the clicked square, on the 2D board or the 3D one, takes the cursor
// and DECISION acts on it.
static ButtonMask ClickOnBoard(ViewRange views, int32_t x, int32_t y) {
    SquareIndex square = MiniBoardSquareAt(x, y);
    if (square < 0) square = PickBoardSquare(views, x, y);
    if (square < 0) return 0;
    CurrentGame.Cursor = square;
    return BUTTON_DECISION;
}

// A click on a piece of the row chooses it; a click on the chosen one confirms it.
static ButtonMask ClickOnPromotion(ViewRange views, int32_t x, int32_t y) {
    const PieceCode piece = PromotionChoiceAt(views, CurrentGame.PromotionChoice, x, y);
    if (piece == EMPTY) return 0;
    if (piece == CurrentGame.PromotionChoice) return BUTTON_DECISION;
    CurrentGame.PromotionChoice = piece;
    return 0;
}

ButtonMask MatchClickButtons(ViewRange views) {
    const MouseReading mouse = GetMouseReading();
    const ButtonMask cancel = MouseCancelButtons(mouse);
    if (mouse.Click.Button != MOUSE_LEFT) return cancel;
    const int32_t x = mouse.Click.X, y = mouse.Click.Y;
    if (CurrentGame.Winner != 0) return IsOnJudgment(x, y) ? ButtonMask(BUTTON_DECISION) : ButtonMask(0);
    if (CurrentGame.State == MATCH_PROMOTION) return ClickOnPromotion(views, x, y);
    // Elsewhere the keys move no cursor and DECISION does nothing, and so does a click.
    if (CurrentGame.State == MATCH_TURN && IsPlayerTurn()) return ClickOnBoard(views, x, y);
    return 0;
}

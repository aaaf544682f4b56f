// The cursor under the direction buttons: one square per step, stopping at the edges.
#include "match/match_internal.h"

void MoveCursor(ButtonMask directions) {
    SquareIndex& cursor = CurrentGame.Cursor;
    if ((directions & BUTTON_UP) && SquareRow(cursor) < 8) cursor += 10;
    if ((directions & BUTTON_DOWN) && SquareRow(cursor) > 1) cursor -= 10;
    if ((directions & BUTTON_LEFT) && SquareColumn(cursor) > 1) cursor -= 1;
    if ((directions & BUTTON_RIGHT) && SquareColumn(cursor) < 8) cursor += 1;
}

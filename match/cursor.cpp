// The cursor under the direction buttons: one square per step, stopping at the edges.
#include "match/match_internal.h"

void MoveCursor(ButtonMask directions) {
    if ((directions & BUTTON_UP) && SquareRow(CursorSquare) < 8) CursorSquare += 10;
    if ((directions & BUTTON_DOWN) && SquareRow(CursorSquare) > 1) CursorSquare -= 10;
    if ((directions & BUTTON_LEFT) && SquareColumn(CursorSquare) > 1) CursorSquare -= 1;
    if ((directions & BUTTON_RIGHT) && SquareColumn(CursorSquare) < 8) CursorSquare += 1;
}

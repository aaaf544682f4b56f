// The judgment in the middle of the 3D view: the upper half of its picture for a win, the
// lower half for a loss.
#include "match/match_draw.h"

static const ScreenRect JUDGMENT_RECT = {200, 250, 400, 350};

bool IsOnJudgment(int32_t x, int32_t y) {
    return float(x) >= JUDGMENT_RECT.Left && float(x) < JUDGMENT_RECT.Right && float(y) >= JUDGMENT_RECT.Top &&
           float(y) < JUDGMENT_RECT.Bottom;
}

void DrawJudgment(int32_t playerSide, int32_t winner) {
    float top = winner == playerSide ? 0.0f : 0.5f;
    DeviceSetTexture(0, GetTexture(TEXTURE_JUDGMENT));
    DeviceSetFVF(FVF_SCREEN_TEX);
    DrawScreenQuad(JUDGMENT_RECT, {0.0f, top, 1.0f, top + 0.5f});
}

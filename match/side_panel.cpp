// The side panel over the right 200 pixels: frame, clock dial, the computer's face and the
// player's remaining game time.
#include "frontend/frontend.h"
#include "match/match_draw.h"

struct PanelPicture {
    TextureSlot Slot;
    ScreenRect Rect;
};

// Drawn in this order; the face's texture coordinates follow the search outcome.
static const PanelPicture PANEL_FRAME = {TEXTURE_FRAME, {600, 0, 800, 600}};
static const PanelPicture PANEL_DIAL = {TEXTURE_DIAL, {630, 220, 770, 340}};
static const PanelPicture PANEL_FACE = {TEXTURE_FACE, {620, 20, 780, 180}};
static const ClockBox GAME_TIME_BOX = {610, 190, 23, 215};

static void DrawPanelPicture(const PanelPicture& picture, const TexCoordRect& uv = WHOLE_TEXTURE) {
    DeviceSetTexture(0, GetTexture(picture.Slot));
    DrawScreenQuad(picture.Rect, uv);
}

// Outcome 0 the top-left quarter, 1 the top-right, 2 the bottom-left.
static TexCoordRect FaceQuarter(int32_t outcome) {
    float u = 0.5f * float(outcome % 2);
    float v = 0.5f * float(outcome / 2);
    return {u, v, u + 0.5f, v + 0.5f};
}

void DrawSidePanel(int32_t outcome) {
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
    DeviceSetFVF(FVF_SCREEN_TEX);
    DrawPanelPicture(PANEL_FRAME);
    DrawPanelPicture(PANEL_DIAL);
    DrawPanelPicture(PANEL_FACE, FaceQuarter(outcome));
    DeviceSetTexture(0, GetTexture(TEXTURE_CLOCK_DIGITS));
    DrawClockDigits(CLOCK_GAME, GAME_TIME_BOX);
}

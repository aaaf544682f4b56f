// Panel text: the bitmap font with its lower case and punctuation, over translucent boxes,
// drawn without disturbing the device state of the scene underneath.
#include <cstring>

#include "platform/graphics/internal.h"
#include "platform/graphics/panel_glyphs.h"

constexpr float PANEL_CELL_SIZE = 0.1f;
constexpr float PANEL_CELL_OVERLAP = 0.3f;  // of a step, on each side
static DeviceState SceneState = {};  // the scene's state while a panel is drawn

// The panel glyphs first, then whatever the bitmap text shows for the byte.
static GlyphCell PanelGlyphCell(unsigned char c) {
    if (c != 0)
        if (const char* found = std::strchr(PANEL_GLYPHS, c)) {
            const int32_t cell = PANEL_GLYPH_FIRST_CELL + int32_t(found - PANEL_GLYPHS);
            return {cell % 10, cell / 10};
        }
    return BitmapGlyphCell(c);
}

int32_t PanelGlyphCellIndex(char c) {
    const GlyphCell cell = PanelGlyphCell(static_cast<unsigned char>(c));
    return cell.Row * 10 + cell.Column;
}

void BeginPanelDrawing() {
    SceneState = *GetDeviceState();
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_FALSE);
    DeviceSetRenderState(RENDER_FILLMODE, FILL_SOLID);
    DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
    DeviceSetTextureStageState(0, STAGE_COLOROP, TEXOP_SELECTARG1);
    DeviceSetTextureStageState(0, STAGE_COLORARG1, TEXARG_TEXTURE);
    DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
    // Glyphs shrunk well below their texel size read better averaged than sampled.
    DeviceSetSamplerState(0, SAMPLER_MINFILTER, FILTER_LINEAR);
    DeviceSetSamplerState(0, SAMPLER_MAGFILTER, FILTER_LINEAR);
    DeviceSetSamplerState(0, SAMPLER_MIPFILTER, FILTER_NONE);
}

void EndPanelDrawing() { *GetDeviceState() = SceneState; }

void DrawPanelBox(const ScreenRect& rect, uint32_t color) {
    DeviceSetFVF(FVF_SCREEN_COLOR);
    DeviceSetTexture(0, nullptr);
    const uint32_t colors[4] = {color, color, color, color};
    DrawColorQuad(rect, colors);
}

void DrawPanelText(const char* text, float x, float y, float height, float width) {
    if (!text) return;
    DeviceSetFVF(FVF_SCREEN_TEX);
    DeviceSetTexture(0, GetTexture(0));
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i) {
        const GlyphCell glyph = PanelGlyphCell(static_cast<unsigned char>(text[i]));
        const float u = float(glyph.Column) / 10.0f, v = float(glyph.Row) / 10.0f;
        // The glyph's cell is wider than its step: the cells' empty edges overlap.
        const float left = x + float(i) * width - width * PANEL_CELL_OVERLAP;
        const ScreenRect cell = {left, y, left + width * (1 + 2 * PANEL_CELL_OVERLAP), y + height};
        DrawScreenQuad(cell, {u, v, u + PANEL_CELL_SIZE, v + PANEL_CELL_SIZE});
    }
}

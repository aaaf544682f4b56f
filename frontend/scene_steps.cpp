// The steps the front-end scenes share.
#include "frontend/scene_steps.h"

#include <cstring>

// Gives menu scenes their common steps, driven by tables. Loading fills numbered slots, and the
// picture drawing looks its textures up by the same numbers, so a scene's two tables must agree.
// The state setters run at initialisation and their settings stay on the device for later frames.
// A frame then runs BeginMenuFrame, the drawing, EndMenuFrame and PollMenuButtons, so input
// changes what the next frame shows.
void LoadSceneFiles(const SceneFile* files, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const SceneFile& file = files[i];
        if (file.Kind == LOAD_TEXTURE)
            LoadTexture(file.Path, file.Red, file.Green, file.Blue, file.Slot);
        else if (file.Kind == LOAD_SOLID_TEXTURE)
            CreateSolidTexture(0, file.Red, file.Green, file.Blue, file.Slot);
        else
            LoadSound(SOUND_PLAIN, file.Path, file.Slot);
    }
}

void SetFlatDrawingState() {
    DeviceSetRenderState(RENDER_ZENABLE, ZBUFFER_FALSE);
    DeviceSetRenderState(RENDER_DITHERENABLE, 0);
    DeviceSetRenderState(RENDER_LIGHTING, 0);
    DeviceSetSamplerState(0, SAMPLER_MINFILTER, FILTER_NONE);
    DeviceSetSamplerState(0, SAMPLER_MAGFILTER, FILTER_NONE);
    DeviceSetSamplerState(0, SAMPLER_MIPFILTER, FILTER_NONE);
}

void SetAlphaBlendState() {
    // Takes alpha from the first argument alone, so the second has no effect while this operation
    // is set.
    DeviceSetTextureStageState(0, STAGE_ALPHAOP, TEXOP_SELECTARG1);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG1, TEXARG_TEXTURE);
    DeviceSetTextureStageState(0, STAGE_ALPHAARG2, TEXARG_CURRENT);
    DeviceSetRenderState(RENDER_ALPHABLENDENABLE, 1);
    DeviceSetRenderState(RENDER_SRCBLEND, BLEND_SRCALPHA);
    DeviceSetRenderState(RENDER_DESTBLEND, BLEND_INVSRCALPHA);
}

void DrawScenePictures(const ScenePicture* pictures, int32_t count) {
    // With the depth test off, table order is painting order: backgrounds come first.
    for (int32_t i = 0; i < count; ++i) {
        DeviceSetTexture(0, GetTexture(pictures[i].Slot));
        DrawScreenQuad(pictures[i].Rect, pictures[i].Uv);
    }
}

void DrawSceneTexts(const SceneText* texts, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        DrawBitmapText(texts[i].Text, texts[i].X, texts[i].Y, texts[i].Size, texts[i].Size);
}

bool StepWithin(int32_t* value, int32_t step, int32_t lowest, int32_t highest) {
    const int32_t next = *value + step;
    // An outside result is refused, not clamped: 86000 + 3600 passes 86399, so the clock stays at
    // 86000.
    if (next < lowest || next > highest) return false;
    *value = next;
    return true;
}

void BeginMenuFrame() {
    DeviceClear(CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
}

void EndMenuFrame() {
    DeviceEndScene();
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
}

MenuButtons PollMenuButtons() {
    // Must come before the reads below, so that they all describe the same poll.
    PollInput();
    const ButtonMask repeat = GetRepeatButtons();
    const MouseReading mouse = GetMouseReading();
    // The right click joins the pressed set only, never the repeat set.
    return {repeat, ButtonMask(GetButtonState().Pressed | MouseCancelButtons(mouse)), mouse};
}

bool RectContains(const ScreenRect& rect, int32_t x, int32_t y) {
    const float px = float(x), py = float(y);
    // Excluding the right edge keeps touching rectangles apart: x = 440 belongs to the level 2
    // marker, not to level 1's 405 to 440.
    return px >= rect.Left && px < rect.Right && py >= rect.Top && py < rect.Bottom;
}

ScreenRect SceneTextRect(const SceneText& text) {
    // One square glyph per byte: "START" at size 40 is 200 pixels wide.
    const float width = float(std::strlen(text.Text)) * text.Size;
    return {text.X, text.Y, text.X + width, text.Y + text.Size};
}

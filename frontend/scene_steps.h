// The steps every front-end scene is made of: its load table, its 2D device state, its
// picture and text tables, and the frame around them.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// The sound slots the menus share: the title loads the first two for every scene after it,
// and each scene pair loads its own music and cursor sound.
enum : SoundSlot { SOUND_DECISION = 0, SOUND_CANCEL = 1, SOUND_MUSIC = 2, SOUND_CURSOR = 3 };

// ---- What a scene loads ----------------------------------------------------------

enum : int32_t { LOAD_TEXTURE = 0, LOAD_SOLID_TEXTURE = 1, LOAD_SOUND = 2 };

// A picture file with its colour key, a 1 by 1 texture of that colour, or a plain sound.
struct SceneFile {
    int32_t Kind;
    const char* Path;  // null for a solid texture
    int32_t Slot;
    int32_t Red, Green, Blue;
};

// Loads the table in order; the scenes go on with whatever could not be loaded.
void LoadSceneFiles(const SceneFile* files, int32_t count);
template <int32_t N>
void LoadSceneFiles(const SceneFile (&files)[N]) {
    LoadSceneFiles(files, N);
}

// ---- Device state ----------------------------------------------------------------

// No depth test, no dithering, no lighting, texels unfiltered.
void SetFlatDrawingState();
// Alpha taken from the texture and blended over what is drawn.
void SetAlphaBlendState();

// ---- What a scene draws ----------------------------------------------------------

struct ScenePicture {
    TextureSlot Slot;
    ScreenRect Rect;
    TexCoordRect Uv;
};
void DrawScenePictures(const ScenePicture* pictures, int32_t count);
template <int32_t N>
void DrawScenePictures(const ScenePicture (&pictures)[N]) {
    DrawScenePictures(pictures, N);
}

// Bitmap-font text at its origin, glyphs as high as they are wide.
struct SceneText {
    const char* Text;
    float X, Y, Size;
};
void DrawSceneTexts(const SceneText* texts, int32_t count);
template <int32_t N>
void DrawSceneTexts(const SceneText (&texts)[N]) {
    DrawSceneTexts(texts, N);
}

// The blink phase of the blinking arrows: bit 7 of the millisecond time.
inline int32_t BlinkPhase(uint32_t now) { return int32_t((now >> 7) & 1u); }

// ---- The buttons ---------------------------------------------------------------

// Adds step to the value when the result stays within lowest..highest; true when it did.
bool StepWithin(int32_t* value, int32_t step, int32_t lowest, int32_t highest);

// ---- The frame -------------------------------------------------------------------

// Clears the back buffer to opaque black and begins the scene.
void BeginMenuFrame();
// Ends the scene and presents, resetting the device once when presenting fails.
void EndMenuFrame();

// The buttons a menu acts on: the repeat set and the newly pressed set, in which a right
// click counts as CANCEL; and the mouse of the same reading.
struct MenuButtons {
    ButtonMask Repeat;
    ButtonMask Pressed;
    MouseReading Mouse;
};
// Polls the input once and reads both sets and the mouse.
MenuButtons PollMenuButtons();

// ---- The mouse -------------------------------------------------------------------

// What a left click did on a page: nothing, moved its arrow or marker (or changed a value),
// or landed on what was already chosen, which confirms it as DECISION would.
enum : int32_t { CLICK_NOTHING = 0, CLICK_MOVED = 1, CLICK_CONFIRMED = 2 };

// The point lies on the picture's rectangle, right and bottom edges excluded.
bool RectContains(const ScreenRect& rect, int32_t x, int32_t y);
// The rectangle a text of the table covers.
ScreenRect SceneTextRect(const SceneText& text);

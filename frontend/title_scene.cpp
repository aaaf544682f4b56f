// The title: START or END under a blinking arrow, over the title music.
#include "frontend/frontend.h"
#include "frontend/scene_steps.h"
#include "platform/platform.h"
#include "shell/shell.h"

// ---- State: the chosen entry, kept for the whole run -----------------------------
int32_t TitleCursor = TITLE_START;

// ---- What the title loads ----------------------------------------------------------
static const SceneFile TITLE_FILES[] = {
    {LOAD_TEXTURE, "Data/Image/font.png", 0, 1, 0, 0},
    {LOAD_TEXTURE, "Data/Image/arrow.bmp", 1, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/title.png", 2, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/background1.jpg", 3, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/title_help.png", 4, 1, 0, 0},
    {LOAD_SOUND, "Data/Sound/se00.wav", SOUND_DECISION, 0, 0, 0},
    {LOAD_SOUND, "Data/Sound/se01.wav", SOUND_CANCEL, 0, 0, 0},
    {LOAD_SOUND, "Data/Sound/title.wav", SOUND_MUSIC, 0, 0, 0},
    {LOAD_SOUND, "Data/Sound/se02.wav", SOUND_CURSOR, 0, 0, 0},
};

void TitleInit() {
    LoadSceneFiles(TITLE_FILES);
    SetFlatDrawingState();
    DeviceSetFVF(FVF_SCREEN_TEX);
    SetAlphaBlendState();
    // The title's frame drawn once unseen, so that its shaders are built while it loads.
    DeviceWarmUp([] { DrawTitleScreen(0); });
    SoundPlay(SOUND_MUSIC, SOUND_PLAY_LOOPING);
    CurrentScene += 1;
}

// ---- What the title draws ------------------------------------------------------------

// The two entries, and the cursor value of each: the clicks find them here too.
constexpr int32_t TITLE_ENTRY_COUNT = 2;
static const SceneText TITLE_TEXTS[TITLE_ENTRY_COUNT] = {
    {"START", 290, 300, 40},
    {"END", 330, 420, 40},
};
static const int32_t TITLE_TEXT_CURSORS[TITLE_ENTRY_COUNT] = {TITLE_START, TITLE_END};

void DrawTitleScreen(uint32_t now) {
    const float blink = BlinkPhase(now) ? 0.0f : 5.0f;
    const float arrowX = (TitleCursor == TITLE_START ? 260.0f : 300.0f) + blink;
    const float arrowY = 310.0f + 60.0f * float(TitleCursor);
    const float helpRow = float(TitleCursor) * 0.25f;
    const ScenePicture pictures[] = {
        {3, {0, 0, 800, 600}, WHOLE_TEXTURE},
        {2, {250, 100, 550, 180}, WHOLE_TEXTURE},
        {1, {arrowX, arrowY, arrowX + 30, arrowY + 20}, WHOLE_TEXTURE},
        {4, {330, 530, 470, 550}, {0, helpRow, 1, helpRow + 0.25f}},
    };
    DrawScenePictures(pictures);
    DrawSceneTexts(TITLE_TEXTS);
}

// ---- The title's buttons --------------------------------------------------------------
static void MoveTitleCursor(ButtonMask repeat) {
    // UP is taken before DOWN, so both together on END come back to END with two sounds.
    if ((repeat & BUTTON_UP) && StepWithin(&TitleCursor, -2, TITLE_START, TITLE_END))
        PlayMenuSound(SOUND_CURSOR);
    // On START with both held, UP is refused and DOWN moves to END with one sound.
    if ((repeat & BUTTON_DOWN) && StepWithin(&TitleCursor, +2, TITLE_START, TITLE_END))
        PlayMenuSound(SOUND_CURSOR);
}

// A click on an entry puts the arrow there; on the entry the arrow is at, it chooses it.
static int32_t ClickTitleEntry(const MouseClick& click) {
    if (click.Button != MOUSE_LEFT) return CLICK_NOTHING;
    for (int32_t i = 0; i < TITLE_ENTRY_COUNT; ++i) {
        if (!RectContains(SceneTextRect(TITLE_TEXTS[i]), click.X, click.Y)) continue;
        if (TitleCursor == TITLE_TEXT_CURSORS[i]) return CLICK_CONFIRMED;
        TitleCursor = TITLE_TEXT_CURSORS[i];
        PlayMenuSound(SOUND_CURSOR);
        return CLICK_MOVED;
    }
    return CLICK_NOTHING;
}

void TitleLoop() {
    const uint32_t now = TimeGetTime();
    BeginMenuFrame();
    DrawTitleScreen(now);
    EndMenuFrame();
    const MenuButtons buttons = PollMenuButtons();
    MoveTitleCursor(buttons.Repeat);
    const bool chosen = ClickTitleEntry(buttons.Mouse.Click) == CLICK_CONFIRMED;
    if ((buttons.Pressed & BUTTON_DECISION) || chosen) {
        SoundStop(SOUND_MUSIC);
        PlayMenuSound(SOUND_DECISION);
        CurrentScene = TitleCursor == TITLE_START ? SCENE_SETTINGS_INIT : SCENE_QUIT;
    }
}

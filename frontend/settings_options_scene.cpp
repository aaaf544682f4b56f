// The settings initialisation and the options page: the computer's level, who moves first and
// the four-view display.
#include "frontend/frontend.h"
#include "frontend/scene_steps.h"
#include "platform/platform.h"
#include "shell/shell.h"

// ---- State: the chosen row, kept for the whole run -------------------------------
int32_t SettingsRow = 0;

// ---- What the settings load (both pages) -----------------------------------------
static const SceneFile SETTINGS_FILES[] = {
    {LOAD_TEXTURE, "Data/Image/timer.png", 1, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/enclosure.bmp", 2, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/setting.png", 3, 4, 0, 0},
    {LOAD_TEXTURE, "Data/Image/background2.jpg", 4, 1, 0, 0},
    {LOAD_TEXTURE, "Data/Image/setting_help.png", 5, 1, 0, 0},
    {LOAD_TEXTURE, "Data/Image/alpha1.png", 6, 1, 0, 0},
    {LOAD_TEXTURE, "Data/Image/timer_help.png", 7, 4, 0, 0},
    {LOAD_SOLID_TEXTURE, nullptr, 8, 255, 0, 0},
    {LOAD_SOLID_TEXTURE, nullptr, 9, 0, 0, 255},
    {LOAD_SOUND, "Data/Sound/setting.wav", SOUND_MUSIC, 0, 0, 0},
    {LOAD_SOUND, "Data/Sound/se03.wav", SOUND_CURSOR, 0, 0, 0},
};

// Depth, dithering, lighting and the filters stay as the title set them.
void SettingsInit() {
    LoadSceneFiles(SETTINGS_FILES);
    DeviceSetFVF(FVF_SCREEN_TEX);
    SetAlphaBlendState();
    SetDefaultMatchSettings();
    SoundPlay(SOUND_MUSIC, SOUND_PLAY_LOOPING);
    CurrentScene += 1;
}

// ---- What the options page draws ---------------------------------------------------

// The markers' left edges by value: level 1 to 5, side 1 and 2, four views on and off.
static const float LEVEL_MARKER_X[5] = {405, 440, 473, 508, 543};
static const float SIDE_MARKER_X[2] = {418, 509};
static const float FOUR_VIEW_MARKER_X[2] = {518, 435};  // by FourViewDisplay 0, 1

// Each row's value, its range, the way RIGHT moves it (the four-view row reads "on" left
// of "off", so RIGHT turns it off), and its markers by value from the lowest: the clicks
// find the values where the markers are drawn.
struct OptionRow {
    int32_t* Value;
    int32_t Lowest, Highest;
    int32_t RightStep;
    const float* MarkerX;
    float MarkerTop, MarkerWidth;
};

constexpr int32_t OPTION_ROW_COUNT = 3;
static const OptionRow OPTION_ROWS[OPTION_ROW_COUNT] = {
    {&MatchSettings.ComputerLevel, 1, 5, +1, LEVEL_MARKER_X, 173, 35},
    {&MatchSettings.PlayerSide, 1, 2, +1, SIDE_MARKER_X, 233, 65},
    {&MatchSettings.FourViewDisplay, 0, 1, -1, FOUR_VIEW_MARKER_X, 295, 40},
};

static ScreenRect MarkerRect(int32_t row, int32_t value) {
    const OptionRow& r = OPTION_ROWS[row];
    const float x = r.MarkerX[value - r.Lowest];
    return {x, r.MarkerTop, x + r.MarkerWidth, r.MarkerTop + 40};
}

// The selected row's marker is the right half of the picture.
static ScenePicture Marker(int32_t row) {
    const float u = row == SettingsRow ? 0.5f : 0.0f;
    return {2, MarkerRect(row, *OPTION_ROWS[row].Value), {u, 0, u + 0.5f, 1}};
}

void DrawOptionsScreen() {
    const float helpRow = float(SettingsRow) * 0.25f;
    const ScenePicture pictures[] = {
        {4, {0, 0, 800, 600}, WHOLE_TEXTURE},
        {6, {180, 80, 620, 520}, WHOLE_TEXTURE},
        {3, {230, 180, 570, 210}, {0, 0, 1, 0.25f}},
        {3, {230, 237, 570, 267}, {0, 0.25f, 1, 0.5f}},
        {3, {230, 300, 570, 330}, {0, 0.5f, 1, 0.75f}},
        {5, {230, 450, 570, 475}, {0, helpRow, 1, helpRow + 0.25f}},
        Marker(0),
        Marker(1),
        Marker(2),
    };
    DrawScenePictures(pictures);
}

// ---- The options page's buttons -----------------------------------------------------

// True when the direction changed the row or a value.
static bool ApplyOptionDirection(ButtonMask direction) {
    const OptionRow& row = OPTION_ROWS[SettingsRow];
    switch (direction) {
    case BUTTON_UP: return StepWithin(&SettingsRow, -1, 0, 2);
    case BUTTON_DOWN: return StepWithin(&SettingsRow, +1, 0, 2);
    case BUTTON_LEFT: return StepWithin(row.Value, -row.RightStep, row.Lowest, row.Highest);
    case BUTTON_RIGHT: return StepWithin(row.Value, row.RightStep, row.Lowest, row.Highest);
    default: return false;
    }
}

// A click on a value chooses its row and steps the row to it; on the value already chosen
// in the chosen row, it confirms the page.
static int32_t ClickOptionValue(const MouseClick& click) {
    if (click.Button != MOUSE_LEFT) return CLICK_NOTHING;
    for (int32_t row = 0; row < OPTION_ROW_COUNT; ++row) {
        const OptionRow& r = OPTION_ROWS[row];
        for (int32_t value = r.Lowest; value <= r.Highest; ++value) {
            if (!RectContains(MarkerRect(row, value), click.X, click.Y)) continue;
            if (row == SettingsRow && *r.Value == value) return CLICK_CONFIRMED;
            SettingsRow = row;
            *r.Value = value;
            return CLICK_MOVED;
        }
    }
    return CLICK_NOTHING;
}

void SettingsOptionsLoop() {
    BeginMenuFrame();
    DrawOptionsScreen();
    EndMenuFrame();
    const MenuButtons buttons = PollMenuButtons();
    const int32_t click = ClickOptionValue(buttons.Mouse.Click);
    if (buttons.Pressed == BUTTON_DECISION || click == CLICK_CONFIRMED) {
        PlayMenuSound(SOUND_DECISION);
        CurrentScene = SCENE_SETTINGS_CLOCKS;
    } else if (buttons.Pressed == BUTTON_CANCEL) {
        SoundStop(SOUND_MUSIC);
        PlayMenuSound(SOUND_CANCEL);
        CurrentScene = SCENE_TITLE_INIT;
    }
    if (ApplyOptionDirection(buttons.Repeat) || click == CLICK_MOVED) PlayMenuSound(SOUND_CURSOR);
}

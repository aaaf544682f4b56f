// The clock page: the game clock and the move clock, changed digit by digit.
#include "frontend/frontend.h"
#include "frontend/scene_steps.h"
#include "platform/platform.h"
#include "shell/shell.h"

// ---- State: where the page was left, kept for the whole run ----------------------
int32_t ClockRow = CLOCK_GAME;
int32_t ClockDigit = 0;
int32_t ClockEditMode = 0;

// ---- What the clock page draws ------------------------------------------------------

static const ClockBox CLOCK_BOXES[CLOCK_COUNT] = {
    {270, 170, 30, 220},
    {270, 310, 30, 360},
};
// The markers' left corner by digit, 5 pixels inside its cell, and their bases by row.
static const float MARKER_X[CLOCK_DIGIT_COUNT] = {275, 305, 365, 395, 455, 485};
static const float MARKER_ABOVE[CLOCK_COUNT] = {165, 305};
static const float MARKER_BELOW[CLOCK_COUNT] = {225, 365};
static const TextureSlot MARKER_TEXTURES[2] = {8, 9};  // red to choose, blue to edit

static void DrawMarkerTriangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    const ScreenVertex triangle[3] = {
        {x0, y0, 0, 1, 0, 0},
        {x1, y1, 0, 1, 0, 0},
        {x2, y2, 0, 1, 0, 0},
    };
    DeviceDrawPrimitiveUP(PRIMITIVE_TRIANGLEFAN, 1, triangle, sizeof(ScreenVertex));
}

// One triangle pointing up above the digit and one pointing down below it.
static void DrawDigitMarkers() {
    const float x = MARKER_X[ClockDigit], a = MARKER_ABOVE[ClockRow], b = MARKER_BELOW[ClockRow];
    DeviceSetTexture(0, GetTexture(MARKER_TEXTURES[ClockEditMode]));
    DrawMarkerTriangle(x, a, x + 10, a - 10, x + 20, a);
    DrawMarkerTriangle(x, b, x + 20, b, x + 10, b + 10);
}

void DrawClocksScreen() {
    const float rowHelp = float(ClockRow) * 0.4f + 0.2f;
    const ScenePicture pictures[] = {
        {4, {0, 0, 800, 600}, WHOLE_TEXTURE},
        {6, {180, 80, 620, 520}, WHOLE_TEXTURE},
        {3, {200, 100, 350, 125}, {0, 0.75f, 0.5f, 1}},
        {3, {200, 250, 350, 275}, {0.5f, 0.75f, 1, 1}},
        {7, {210, 400, 590, 425}, {0, 0, 1, 0.2f}},
        {7, {210, 450, 590, 495}, {0, rowHelp, 1, rowHelp + 0.4f}},
    };
    DrawScenePictures(pictures);
    DeviceSetTexture(0, GetTexture(1));
    DrawClockDigits(CLOCK_GAME, CLOCK_BOXES[CLOCK_GAME]);
    DrawClockDigits(CLOCK_MOVE, CLOCK_BOXES[CLOCK_MOVE]);
    DrawDigitMarkers();
}

// ---- The clock page's buttons --------------------------------------------------------

// Adds the place value of the chosen digit, times sign, to the whole time; a result outside
// 0 .. one day is refused as a whole.
static bool StepClock(int32_t sign) {
    const int32_t step = sign * CLOCK_DIGIT_STEPS[ClockDigit];
    return StepWithin(&MatchSettings.ClockSeconds[ClockRow], step, 0, CLOCK_LIMIT_SECONDS - 1);
}

// True when the direction changed the row, the digit or a time.
static bool ApplyClockDirection(ButtonMask direction) {
    const bool edit = ClockEditMode == 1;
    switch (direction) {
    case BUTTON_UP: return edit ? StepClock(+1) : StepWithin(&ClockRow, -1, 0, CLOCK_COUNT - 1);
    case BUTTON_DOWN: return edit ? StepClock(-1) : StepWithin(&ClockRow, +1, 0, CLOCK_COUNT - 1);
    case BUTTON_LEFT: return !edit && StepWithin(&ClockDigit, -1, 0, CLOCK_DIGIT_COUNT - 1);
    case BUTTON_RIGHT: return !edit && StepWithin(&ClockDigit, +1, 0, CLOCK_DIGIT_COUNT - 1);
    default: return false;
    }
}

// Where a point lands on the clocks: a row and a digit, or false.
static bool ClockDigitUnder(int32_t x, int32_t y, int32_t* row, int32_t* digit) {
    for (int32_t clock = 0; clock < CLOCK_COUNT; ++clock) {
        *digit = ClockDigitAt(CLOCK_BOXES[clock], x, y);
        *row = clock;
        if (*digit >= 0) return true;
    }
    return false;
}

// A click on a digit puts the markers there; on the digit they mark, it confirms the page.
static int32_t ClickClockDigit(const MouseClick& click) {
    int32_t row = 0, digit = 0;
    if (click.Button != MOUSE_LEFT || !ClockDigitUnder(click.X, click.Y, &row, &digit)) return CLICK_NOTHING;
    if (row == ClockRow && digit == ClockDigit) return CLICK_CONFIRMED;
    ClockRow = row;
    ClockDigit = digit;
    return CLICK_MOVED;
}

// The wheel over a digit marks it and steps it once per notch, as UP and DOWN would in the
// edit mode; true when it marked another digit or changed a time.
static bool TurnClockDigit(const MouseReading& mouse) {
    int32_t row = 0, digit = 0;
    if (mouse.WheelSteps == 0 || !mouse.PointerInside ||
        !ClockDigitUnder(mouse.PointerX, mouse.PointerY, &row, &digit))
        return false;
    bool changed = row != ClockRow || digit != ClockDigit;
    ClockRow = row;
    ClockDigit = digit;
    const int32_t sign = mouse.WheelSteps > 0 ? +1 : -1;
    for (int32_t step = 0; step != mouse.WheelSteps; step += sign) changed = StepClock(sign) || changed;
    return changed;
}

void SettingsClocksLoop() {
    BeginMenuFrame();
    DrawClocksScreen();
    EndMenuFrame();
    const MenuButtons buttons = PollMenuButtons();
    const int32_t click = ClickClockDigit(buttons.Mouse.Click);
    if (buttons.Pressed == BUTTON_DECISION || click == CLICK_CONFIRMED) {
        SoundStop(SOUND_MUSIC);
        PlayMenuSound(SOUND_DECISION);
        DisableEmptyClocks();
        CurrentScene = SCENE_MATCH_INIT;
    } else if (buttons.Pressed == BUTTON_CANCEL) {
        SoundStop(SOUND_MUSIC);
        PlayMenuSound(SOUND_CANCEL);
        CurrentScene = SCENE_SETTINGS_OPTIONS;
    }
    // The edit mode toggles in silence.
    if (buttons.Repeat == BUTTON_HELP2) ClockEditMode = 1 - ClockEditMode;
    else if (ApplyClockDirection(buttons.Repeat)) PlayMenuSound(SOUND_CURSOR);
    const bool turned = TurnClockDigit(buttons.Mouse);
    if (click == CLICK_MOVED || turned) PlayMenuSound(SOUND_CURSOR);
}

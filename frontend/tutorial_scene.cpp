// The tutorial: the six kinds of piece in a list beside an example position. No menu leads
// here; it runs when a scene makes SCENE_TUTORIAL_INIT current.
#include "frontend/frontend.h"
#include "frontend/scene_steps.h"
#include "platform/platform.h"
#include "shell/shell.h"

// ---- State: the entry under the arrow, kept for the whole run --------------------
int32_t TutorialSelection = 0;

// ---- What the tutorial loads ---------------------------------------------------------
static const SceneFile TUTORIAL_FILES[] = {
    {LOAD_TEXTURE, "Data/Image/font.png", 0, 1, 0, 0},
    {LOAD_TEXTURE, "Data/Image/arrow.bmp", 1, 0, 0, 0},
    {LOAD_TEXTURE, "Data/Image/2dboard.png", 2, 255, 0, 0},
    {LOAD_TEXTURE, "Data/Image/2dpiece.png", 3, 255, 0, 0},
    {LOAD_SOUND, "Data/Sound/se03.wav", SOUND_CURSOR, 0, 0, 0},
};

// The vertex format changes within the frame, so the loop sets it.
void TutorialInit() {
    LoadSceneFiles(TUTORIAL_FILES);
    SetFlatDrawingState();
    SetAlphaBlendState();
    CurrentScene += 1;
}

// ---- What the tutorial draws --------------------------------------------------------------

// Row 0 first, drawn at the bottom: pawns with a free path, facing the queen, between a knight
// and a bishop, beside a pawn, and one row short of promotion.
const int32_t TUTORIAL_EXAMPLE[TUTORIAL_CELL_COUNT] = {
    0, 0, 0, 0,  0, 0,  0, 0,   // row 0
    1, 0, 0, 0,  1, 0,  0, 0,   // row 1
    0, 0, 0, 0,  0, 0,  0, 0,   // row 2
    0, 0, 0, 0, -5, 0,  1, 0,   // row 3
    0, 0, 1, -1, 0, -2, 0, -3,  // row 4
    0, 0, 0, 0,  0, 0,  0, 0,   // row 5
    0, 0, 0, 0,  1, 0,  0, 0,   // row 6
    0, 0, 0, 0,  0, 0,  0, 0,   // row 7
};

// Top-left corner (u, v) of each piece's cell in the piece atlas, by code + 6 (-6 to 6).
static const float PIECE_CELLS[13][2] = {
    {0.25f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.0f}, {0.0f, 0.25f},
    {0.0f, 0.0f},  // empty: never drawn
    {0.5f, 0.25f}, {0.75f, 0.0f}, {0.75f, 0.25f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.75f, 0.5f},
};

static const char* const PIECE_NAMES[6] = {"PAWN", "KNIGHT", "BISHOP", "ROOK", "QUEEN", "KING"};
static const float ARROW_Y[6] = {144, 210, 275, 340, 407, 470};
static const uint32_t LIST_PANEL_COLORS[4] = {0xFF0096FFu, 0xFF0096FFu, 0xFF0096FFu, 0xFF0096FFu};

void DrawTutorialBoard(const int32_t (&cells)[TUTORIAL_CELL_COUNT]) {
    const ScenePicture board[] = {{2, {370, 100, 670, 400}, WHOLE_TEXTURE}};
    DrawScenePictures(board);
    DeviceSetTexture(0, GetTexture(3));
    for (int32_t r = 0; r < 8; ++r)
        for (int32_t c = 0; c < 8; ++c) {
            const int32_t piece = cells[r * 8 + c];
            if (piece == 0 || piece < -6 || piece > 6) continue;
            const float u = PIECE_CELLS[piece + 6][0], v = PIECE_CELLS[piece + 6][1];
            const float x = 388.0f + 35.0f * float(c), y = 350.0f - 35.0f * float(r);
            DrawScreenQuad({x, y, x + 30, y + 30}, {u, v, u + 0.25f, v + 0.25f});
        }
}

void DrawTutorialScreen(uint32_t now) {
    DeviceSetFVF(FVF_SCREEN_COLOR);
    DeviceSetTexture(0, nullptr);
    DrawColorQuad({50, 120, 270, 520}, LIST_PANEL_COLORS);
    DeviceSetFVF(FVF_SCREEN_TEX);
    const float arrowX = BlinkPhase(now) ? 50.0f : 54.0f, arrowY = ARROW_Y[TutorialSelection];
    const ScenePicture arrow[] = {{1, {arrowX, arrowY, arrowX + 25, arrowY + 20}, WHOLE_TEXTURE}};
    DrawScenePictures(arrow);
    const SceneText texts[] = {
        {"TUTORIAL", 200, 30, 50},
        {PIECE_NAMES[0], 80, 140, 30},
        {PIECE_NAMES[1], 80, 205, 30},
        {PIECE_NAMES[2], 80, 270, 30},
        {PIECE_NAMES[3], 80, 335, 30},
        {PIECE_NAMES[4], 80, 400, 30},
        {PIECE_NAMES[5], 80, 465, 30},
    };
    DrawSceneTexts(texts);
    DrawTutorialBoard(TUTORIAL_EXAMPLE);
}

// ---- The tutorial's buttons ----------------------------------------------------------------

void TutorialLoop() {
    const uint32_t now = TimeGetTime();
    BeginMenuFrame();
    DrawTutorialScreen(now);
    EndMenuFrame();
    const MenuButtons buttons = PollMenuButtons();
    if (buttons.Pressed == BUTTON_DECISION) {
        PlayMenuSound(SOUND_DECISION);
    } else if (buttons.Pressed == BUTTON_CANCEL) {
        SoundStop(SOUND_MUSIC);
        PlayMenuSound(SOUND_CANCEL);
        CurrentScene = SCENE_TITLE_INIT;
    }
    const int32_t step = buttons.Repeat == BUTTON_UP ? -1 : buttons.Repeat == BUTTON_DOWN ? +1 : 0;
    if (step != 0 && StepWithin(&TutorialSelection, step, 0, 5)) PlayMenuSound(SOUND_CURSOR);
}

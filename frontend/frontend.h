// Front-end scenes: the title, the two settings pages and the tutorial, with the match settings
// record and the clock digits they share with the match.
#pragma once
#include <cstdint>

#include "shell/shell.h"

// ---- Match settings --------------------------------------------------------------
enum : int32_t { CLOCK_GAME = 0, CLOCK_MOVE = 1 };
constexpr int32_t CLOCK_COUNT = 2;
constexpr int32_t CLOCK_LIMIT_SECONDS = 86400;  // every clock value stays below one day

struct MatchSettingsRecord {
    int32_t PlayerSide;       // 1: the player moves first; 2: the computer does
    int32_t ComputerLevel;    // 1 to 5
    int32_t FourViewDisplay;  // 1: four views while the computer thinks
    int32_t ClockEnabled[CLOCK_COUNT];
    int32_t ClockSeconds[CLOCK_COUNT];
};
static_assert(sizeof(MatchSettingsRecord) == 7 * sizeof(int32_t), "seven fields in order");

// All zero at program start; the settings pages write it, the match reads it.
extern MatchSettingsRecord MatchSettings;

// Level 3, side 1, four views, both clocks on at 3600 and 5 seconds.
void SetDefaultMatchSettings();
// Turns off each clock whose time is 0, game clock first.
void DisableEmptyClocks();

// ---- Clock digits ----------------------------------------------------------------

// Back-buffer pixels: the left edge of the first of eight cells, the top, a cell's width, the bottom.
struct ClockBox {
    int32_t Left;
    int32_t Top;
    int32_t CellWidth;
    int32_t Bottom;
};
// Draws ClockSeconds[clock] as HH:MM:SS with the caller's texture (the digit atlas) and state.
void DrawClockDigits(int32_t clock, const ClockBox& box);
// The digit (0 tens of hours to 5 seconds) whose cell holds the back-buffer point, or -1
// (the separators hold none).
int32_t ClockDigitAt(const ClockBox& box, int32_t x, int32_t y);

// ---- Scenes ----------------------------------------------------------------------

void TitleInit();
void TitleLoop();
void SettingsInit();
void SettingsOptionsLoop();
void SettingsClocksLoop();
void TutorialInit();
void TutorialLoop();

// What each page shows, kept for the whole run and never reset.
enum : int32_t { TITLE_START = 0, TITLE_END = 2 };
extern int32_t TitleCursor;        // TITLE_START or TITLE_END
extern int32_t SettingsRow;        // 0 level, 1 side, 2 four views
extern int32_t ClockRow;           // CLOCK_GAME or CLOCK_MOVE
extern int32_t ClockDigit;         // 0 (tens of hours) to 5 (seconds)
extern int32_t ClockEditMode;      // 0: arrows choose the digit; 1: UP and DOWN change it
extern int32_t TutorialSelection;  // 0 pawn to 5 king

// Place values in seconds of the six clock digits, tens of hours first.
constexpr int32_t CLOCK_DIGIT_COUNT = 6;
extern const int32_t CLOCK_DIGIT_STEPS[CLOCK_DIGIT_COUNT];

// Each screen drawn from its state alone, between the begin and the end of a scene, with the
// slots and device state its initialisation set; now is the millisecond time of the blink.
void DrawTitleScreen(uint32_t now);
void DrawOptionsScreen();
void DrawClocksScreen();
void DrawTutorialScreen(uint32_t now);

// The tutorial's board: eight rows of eight piece codes, row 0 at the bottom; a value outside
// -6..6 draws nothing. Sets textures 2 and 3 itself; the caller sets FVF_SCREEN_TEX.
constexpr int32_t TUTORIAL_CELL_COUNT = 64;
extern const int32_t TUTORIAL_EXAMPLE[TUTORIAL_CELL_COUNT];
void DrawTutorialBoard(const int32_t (&cells)[TUTORIAL_CELL_COUNT]);

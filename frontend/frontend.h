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

// ---- Scenes ----------------------------------------------------------------------

void TitleInit();
void TitleLoop();
void SettingsInit();
void SettingsOptionsLoop();
void SettingsClocksLoop();
void TutorialInit();
void TutorialLoop();

// Until a scene is built: clear, present, poll, and follow DECISION / CANCEL alone.
void RunPlaceholderFrame(SceneId onDecision, SceneId onCancel);

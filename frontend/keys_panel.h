// The keys panel: every button with the key "Config.ini" gives it now, the extra keys and
// the mouse, shown over every scene while F1 has switched it on.
#pragma once
#include <cstdint>

constexpr int32_t KEYS_PANEL_LINE_COUNT = 24;
constexpr int32_t KEYS_PANEL_TEXT_SIZE = 48;

// One line: what is pressed, and what it does or which button it is.
struct KeysPanelLine {
    char Keys[KEYS_PANEL_TEXT_SIZE];
    char Meaning[KEYS_PANEL_TEXT_SIZE];
};
// Fills the panel's lines from the input service's mapping now; returns how many.
int32_t BuildKeysPanelLines(KeysPanelLine (&lines)[KEYS_PANEL_LINE_COUNT]);

// Draws the panel when the keys extra is switched on, over whatever the scene drew, and
// leaves the device state as it was; nothing at all when it is off.
void DrawKeysPanel();

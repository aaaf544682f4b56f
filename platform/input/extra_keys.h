// The extra keys beside the logical buttons: the keys panel, the move list, the hint, the
// take-back and saving, read at the same reading as the buttons.
#pragma once
#include <cstdint>

#include "platform/input/input.h"

enum : int32_t {
    EXTRA_KEYS_PANEL = 0,  // F1
    EXTRA_MOVE_LIST = 1,   // F2 or Tab
    EXTRA_HINT = 2,        // F3 or H
    EXTRA_TAKE_BACK = 3,   // F4 or Backspace
    EXTRA_SAVE = 4,        // F5
};
constexpr int32_t EXTRA_KEY_COUNT = 5;
constexpr int32_t EXTRA_KEY_CHOICES = 2;  // each extra has up to two keys

// An extra's name for the keys panel and its keys (key codes, 0 for none).
struct ExtraKey {
    const char* Name;
    uint8_t Codes[EXTRA_KEY_CHOICES];
};
extern const ExtraKey EXTRA_KEYS[EXTRA_KEY_COUNT];

// True when the extra was newly pressed at the last reading.
bool ExtraKeyPressed(int32_t extra);
// Off at start; every new press of the extra switches it.
bool ExtraKeyToggledOn(int32_t extra);
// The extra's key number which (0 or 1) as it works now: 0 when it has none or when
// "Config.ini" gives that key to a button, which then wins.
uint8_t ExtraKeyCode(int32_t extra, int32_t which);

// ---- For the input service ----------------------------------------------------------

// Nothing held, pressed or switched on.
void ResetExtraKeys();
// Notes the extras whose keys are down in this reading's keyboard.
void ReadExtraKeys(const uint8_t keys[KEY_CODE_COUNT]);
// Ends a reading: the newly pressed extras, then nothing held for the next.
void FinishExtraKeysReading();

// The extra keys: newly pressed per reading like the buttons, never on a key a button has.
#include "platform/input/extra_keys.h"

// Folds the keyboard into one bit per extra and finds what changed since the last reading. In each
// poll ReadExtraKeys, run only when the keyboard could be read, adds to ExtrasHeld;
// FinishExtraKeysReading then derives the pressed and toggled sets. ButtonMap is consulted at
// every lookup, so a reloaded configuration counts at once.
enum : uint8_t {
    KEY_TAB = 0x0F, KEY_H = 0x23, KEY_BACKSPACE = 0x0E,
    KEY_F1 = 0x3B, KEY_F2 = 0x3C, KEY_F3 = 0x3D, KEY_F4 = 0x3E, KEY_F5 = 0x3F,
};

// Rows are found by the EXTRA_ numbers, so their order must match that enum.
const ExtraKey EXTRA_KEYS[EXTRA_KEY_COUNT] = {
    {"keys", {KEY_F1, 0}},
    {"move list", {KEY_F2, KEY_TAB}},
    {"hint", {KEY_F3, KEY_H}},
    {"take back", {KEY_F4, KEY_BACKSPACE}},
    {"save game", {KEY_F5, 0}},
};

// One bit per extra, by its number.
static uint32_t ExtrasHeld = 0;
static uint32_t ExtrasPreviousHeld = 0;
static uint32_t ExtrasPressed = 0;
static uint32_t ExtrasToggled = 0;

static bool ValidExtra(int32_t extra) { return extra >= 0 && extra < EXTRA_KEY_COUNT; }

// Only the keyboard's buttons have keys; a controller's map holds button masks.
static bool KeyBelongsToButton(uint8_t code) {
    if (InputMode != INPUT_KEYBOARD) return false;
    for (int32_t entry = 0; entry < BUTTON_MAP_SIZE; ++entry)
        if (ButtonMap[entry] == code) return true;
    // The cursor keys give directions whatever ButtonMap holds, so they count as taken too.
    return code == DIK_UP || code == DIK_DOWN || code == DIK_LEFT || code == DIK_RIGHT;
}

uint8_t ExtraKeyCode(int32_t extra, int32_t which) {
    if (!ValidExtra(extra) || which < 0 || which >= EXTRA_KEY_CHOICES) return 0;
    const uint8_t code = EXTRA_KEYS[extra].Codes[which];
    return code != 0 && !KeyBelongsToButton(code) ? code : 0;
}

bool ExtraKeyPressed(int32_t extra) { return ValidExtra(extra) && (ExtrasPressed >> extra) & 1u; }

bool ExtraKeyToggledOn(int32_t extra) { return ValidExtra(extra) && (ExtrasToggled >> extra) & 1u; }

void ResetExtraKeys() { ExtrasHeld = ExtrasPreviousHeld = ExtrasPressed = ExtrasToggled = 0; }

void ReadExtraKeys(const uint8_t keys[KEY_CODE_COUNT]) {
    for (int32_t extra = 0; extra < EXTRA_KEY_COUNT; ++extra)
        for (int32_t which = 0; which < EXTRA_KEY_CHOICES; ++which) {
            const uint8_t code = ExtraKeyCode(extra, which);
            // Both keys share the extra's bit: Tab pressed while F2 is held is no new press.
            if (code != 0 && (keys[code] & KEY_DOWN_BIT) != 0) ExtrasHeld |= 1u << extra;
        }
}

void FinishExtraKeysReading() {
    // With 00110 held now and 00010 before, 00100 is pressed and only that toggle flips.
    ExtrasPressed = ExtrasHeld & ~ExtrasPreviousHeld;
    ExtrasToggled ^= ExtrasPressed;
    ExtrasPreviousHeld = ExtrasHeld;
    // ReadExtraKeys only adds bits, so without this a released key would stay held.
    ExtrasHeld = 0;
}

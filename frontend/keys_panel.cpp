// The keys panel: built from the mapping read at start-up, drawn just before each present.
#include "frontend/keys_panel.h"

#include <cstdio>
#include <cstring>

#include "platform/input/device.h"
#include "platform/platform.h"

// The ten configurable buttons as "Config.ini" names them, by ButtonMap entry, with what
// the scenes do with them.
static const char* const BUTTON_NAMES[BUTTON_MAP_SIZE] = {
    "DECISION choose",        "CANCEL back",          "HELP1 not used",
    "HELP2 camera, clock edit", "HELP3 board's look",  "HELP4 pieces' look",
    "HELP5 camera back",      "HELP6 animations",     "HELP7 resign",
    "UNDECIDED not used",
};

// What the player does that no "Config.ini" line sets.
struct FixedLine {
    const char* Keys;
    const char* Meaning;
};
// Kept apart from the other fixed lines because with a controller its meaning stays but its keys
// text becomes "Stick".
static const FixedLine DIRECTION_LINE = {"Arrow keys", "UP DOWN LEFT RIGHT"};
// Each entry takes one of the 24 places in the panel: the direction line, ten buttons and these
// five use 16, which leaves eight for the extra keys.
static const FixedLine OTHER_LINES[] = {
    {"Left click", "choose what is under it"},
    {"Right click", "CANCEL"},
    {"Wheel", "a clock digit up or down"},
    {"F11 or Alt+Return", "full screen or window"},
    {"Escape", "end the program"},
};

constexpr float PANEL_LEFT = 170, PANEL_TOP = 70, PANEL_RIGHT = 630;
// At 8 pixels a glyph, the 180 pixels between the two columns hold 22 characters of key text.
constexpr float TEXT_LEFT = 190, MEANING_LEFT = 370, TEXT_TOP = 84;
constexpr float LINE_STEP = 19, GLYPH_HEIGHT = 17, GLYPH_WIDTH = 8;
constexpr uint32_t PANEL_COLOR = 0xEC101010u;  // dark, a little of the scene shows through

static void SetLine(KeysPanelLine* line, const char* keys, const char* meaning) {
    // Longer text is cut to 47 characters and its terminator.
    std::snprintf(line->Keys, sizeof line->Keys, "%s", keys);
    std::snprintf(line->Meaning, sizeof line->Meaning, "%s", meaning);
}

// A key's name, or its code when no key of the table sends it.
static void KeyText(int32_t code, char* text, size_t size) {
    const char* name = KeyCodeName(code);
    if (name[0] != '\0') std::snprintf(text, size, "%s", name);
    else std::snprintf(text, size, "key code %d", int(code));
}

// The controller buttons whose mask holds the bit, "none" when no button does.
static void ControllerText(ButtonMask bit, char* text, size_t size) {
    size_t used = std::snprintf(text, size, "%s", "button");
    bool any = false;
    // snprintf returns the length it wanted, even when it cut the text, so used can pass size; the
    // test ends the loop before size - used could wrap. Buttons 0 and 3 give "button 0 3", with
    // used going 6, 8, 10.
    for (int32_t n = 0; n < BUTTON_MAP_SIZE && used < size; ++n)
        if (ButtonMap[n] & bit) {
            used += std::snprintf(text + used, size - used, " %d", int(n));
            any = true;
        }
    if (!any) std::snprintf(text, size, "%s", "none");
}

static void ExtraKeysText(int32_t extra, char* text, size_t size) {
    text[0] = '\0';
    size_t used = 0;
    for (int32_t which = 0; which < EXTRA_KEY_CHOICES && used < size; ++which) {
        const uint8_t code = ExtraKeyCode(extra, which);
        // Code 0 stands for no key in this choice. It leaves used alone, so " or " appears only
        // between names that were written.
        if (code == 0) continue;
        used += std::snprintf(text + used, size - used, "%s%s", used ? " or " : "", KeyCodeName(code));
    }
    if (used == 0) std::snprintf(text, size, "%s", "none (a button has it)");
}

int32_t BuildKeysPanelLines(KeysPanelLine (&lines)[KEYS_PANEL_LINE_COUNT]) {
    int32_t count = 0;
    char keys[KEYS_PANEL_TEXT_SIZE];
    if (InputMode == INPUT_KEYBOARD) SetLine(&lines[count++], DIRECTION_LINE.Keys, DIRECTION_LINE.Meaning);
    else SetLine(&lines[count++], "Stick", DIRECTION_LINE.Meaning);
    for (int32_t entry = 0; entry < BUTTON_MAP_SIZE; ++entry) {
        // ButtonMap is read in two ways. With the keyboard, the entry is the button and the value
        // its key code; with a controller, the index is the controller button and the value a
        // mask, so the map is searched for the bit. The shift needs the button bits to follow the
        // order of BUTTON_NAMES.
        if (InputMode == INPUT_KEYBOARD) KeyText(ButtonMap[entry], keys, sizeof keys);
        else ControllerText(ButtonMask(BUTTON_DECISION << entry), keys, sizeof keys);
        SetLine(&lines[count++], keys, BUTTON_NAMES[entry]);
    }
    for (int32_t extra = 0; extra < EXTRA_KEY_COUNT; ++extra) {
        ExtraKeysText(extra, keys, sizeof keys);
        SetLine(&lines[count++], keys, EXTRA_KEYS[extra].Name);
    }
    for (const FixedLine& line : OTHER_LINES) SetLine(&lines[count++], line.Keys, line.Meaning);
    return count;
}

void DrawKeysPanel() {
    if (!ExtraKeyToggledOn(EXTRA_KEYS_PANEL)) return;
    KeysPanelLine lines[KEYS_PANEL_LINE_COUNT];
    // Built again at each present while the panel is on, so a changed mapping or input mode shows
    // at once.
    const int32_t count = BuildKeysPanelLines(lines);
    BeginPanelDrawing();
    // Two steps beyond the lines make room for the heading and a bottom margin: 24 lines end the
    // box at 84 + 19 * 26 = 578.
    DrawPanelBox({PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, TEXT_TOP + LINE_STEP * float(count + 2)}, PANEL_COLOR);
    DrawPanelText("Keys (F1 to close)", TEXT_LEFT, TEXT_TOP, GLYPH_HEIGHT, GLYPH_WIDTH);
    for (int32_t i = 0; i < count; ++i) {
        // The extra 8 pixels set the list off from the heading, so the first line starts at 84 +
        // 19 + 8 = 111.
        const float y = TEXT_TOP + LINE_STEP * float(i + 1) + 8;
        DrawPanelText(lines[i].Keys, TEXT_LEFT, y, GLYPH_HEIGHT, GLYPH_WIDTH);
        DrawPanelText(lines[i].Meaning, MEANING_LEFT, y, GLYPH_HEIGHT, GLYPH_WIDTH);
    }
    EndPanelDrawing();
}

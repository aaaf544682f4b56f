// The table from SDL scancodes to set-1 key codes.
#include <SDL.h>

#include <map>
#include <set>

#include "input_test_support.h"

namespace {

// Checks KeyCodeOfScancode from several sides: known pairs, the relation between extended and
// plain keys, and a sweep over the whole scancode range for missing or doubled codes. The last
// test covers FillKeyCodes, which uses those codes as indexes to turn SDL's array of key states
// into one byte per key code. Code 0 stands for a key without a code, as the unknown scancode
// shows.
TEST(InputKeymap, WellKnownKeys) {
    const struct { SDL_Scancode Key; int Code; } keys[] = {
        {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15}, {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18}, {SDL_SCANCODE_P, 25}, {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_LCTRL, 29}, {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32},
        {SDL_SCANCODE_L, 38}, {SDL_SCANCODE_GRAVE, 41}, {SDL_SCANCODE_LSHIFT, 42},
        {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_M, 50}, {SDL_SCANCODE_SLASH, 53},
        {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_LALT, 56}, {SDL_SCANCODE_SPACE, 57},
        {SDL_SCANCODE_CAPSLOCK, 58}, {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F10, 68},
        {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_NONUSBACKSLASH, 86},
        {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_LEFT, 203},
        {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_KP_DIVIDE, 181}, {SDL_SCANCODE_PRINTSCREEN, 183}, {SDL_SCANCODE_RALT, 184},
        {SDL_SCANCODE_PAUSE, 197}, {SDL_SCANCODE_HOME, 199}, {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_LGUI, 219}, {SDL_SCANCODE_RGUI, 220}, {SDL_SCANCODE_APPLICATION, 221},
        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& key : keys)
        EXPECT_EQ(KeyCodeOfScancode(key.Key), key.Code) << SDL_GetScancodeName(key.Key);
}

// An extended key sends its plain twin's code behind an E0 prefix: the code plus 0x80.
TEST(InputKeymap, ExtendedKeysAreTheirTwinPlus0x80) {
    // Each pair holds the extended key first and its plain twin second. Keypad Enter is 156, which
    // is 28 for Enter plus 128. The plain codes lie below 0x80, so setting the bit equals adding
    // it.
    const SDL_Scancode pairs[][2] = {
        {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7}, {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8},
        {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9}, {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4},
        {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6}, {SDL_SCANCODE_END, SDL_SCANCODE_KP_1},
        {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2}, {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3},
        {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0}, {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD},
        {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_RETURN}, {SDL_SCANCODE_RCTRL, SDL_SCANCODE_LCTRL},
        {SDL_SCANCODE_RALT, SDL_SCANCODE_LALT}, {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_SLASH},
        {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_KP_MULTIPLY},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(KeyCodeOfScancode(pair[0]), KeyCodeOfScancode(pair[1]) | 0x80)
            << SDL_GetScancodeName(pair[0]);
}

TEST(InputKeymap, EveryKeyOfAStandardKeyboardHasItsOwnCode) {
    // HID usages A (4) to keypad "." (99) and the eight modifiers are the 104-key layout.
    std::map<int, std::set<int>> scancodesOfCode;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        int code = KeyCodeOfScancode(scancode);
        // The first range ends at the keypad's "." key; the Application key and the extra
        // backslash key lie outside both ranges and are named one by one.
        bool standard = (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_KP_PERIOD) ||
                        (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
                        scancode == SDL_SCANCODE_APPLICATION || scancode == SDL_SCANCODE_NONUSBACKSLASH;
        // Other keys may go without a code; if they have one, it still counts in the search for
        // doubles.
        if (standard) {
            EXPECT_NE(code, 0) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        }
        // Code 0 is left out, since many scancodes without a key of their own would meet there.
        if (code != 0) scancodesOfCode[code].insert(scancode);
    }
    // Only keys that send the same scan code share one.
    const std::map<int, std::set<int>> shared = {
        {0x2B, {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_NONUSHASH}},
        {0xB7, {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_SYSREQ}},
        {0xA0, {SDL_SCANCODE_MUTE, SDL_SCANCODE_AUDIOMUTE}},
        {0xB2, {SDL_SCANCODE_AC_HOME, SDL_SCANCODE_WWW}},
    };
    for (const auto& [code, scancodes] : scancodesOfCode) {
        // The table above says which codes may be shared, not which must be: a listed code with a
        // single key passes here.
        if (scancodes.size() == 1) continue;
        auto expected = shared.find(code);
        // Must be fatal, because the next line reads through the iterator.
        ASSERT_NE(expected, shared.end()) << "code " << code << " is shared";
        // The whole set is compared, so a third key on a permitted code fails too.
        EXPECT_EQ(scancodes, expected->second) << "code " << code;
    }
}

TEST(InputKeymap, FillKeyCodesMarksDownKeysOnly) {
    uint8_t sdlKeys[SDL_NUM_SCANCODES] = {};
    sdlKeys[SDL_SCANCODE_A] = 1;
    sdlKeys[SDL_SCANCODE_UP] = 1;
    sdlKeys[SDL_SCANCODE_KP_ENTER] = 1;
    uint8_t keys[KEY_CODE_COUNT];
    // 0xAA has bit 7 set, so a byte that FillKeyCodes leaves alone would look like a key held
    // down.
    std::memset(keys, 0xAA, sizeof keys);
    FillKeyCodes(sdlKeys, SDL_NUM_SCANCODES, keys);
    for (int code = 0; code < KEY_CODE_COUNT; ++code) {
        // These are A, cursor up and keypad Enter, the three keys set above; the other bytes must
        // be exactly 0.
        bool down = code == 30 || code == DIK_UP || code == 156;
        EXPECT_EQ(keys[code], down ? KEY_DOWN_BIT : 0) << "code " << code;
    }
    // A shorter state array than the table knows is read only as far as it goes.
    FillKeyCodes(sdlKeys, SDL_SCANCODE_UP, keys);
    // The count equals the scancode of cursor up, so that key is the first one beyond the end
    // while A is still inside.
    EXPECT_EQ(keys[30], KEY_DOWN_BIT);
    // The first call marked this byte, so 0 shows that the second call cleared the old contents as
    // well.
    EXPECT_EQ(keys[DIK_UP], 0);
}

}  // namespace

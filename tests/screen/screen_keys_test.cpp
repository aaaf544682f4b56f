// Which key presses switch the screen mode, and which keys the scenes then still see.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/device.h"
#include "shell/screen_mode.h"

namespace {

SDL_KeyboardEvent KeyDown(SDL_Keycode sym, uint16_t mod, uint8_t repeat = 0) {
    SDL_KeyboardEvent key = {};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.repeat = repeat;
    key.keysym.sym = sym;
    key.keysym.mod = mod;
    return key;
}

TEST(ScreenMode, AltEnterAndF11SwitchNothingElseDoes) {
    struct Case {
        SDL_Keycode Sym;
        uint16_t Mod;
        uint8_t Repeat;
        bool Switches;
    };
    const Case cases[] = {
        {SDLK_RETURN, KMOD_LALT, 0, true},  {SDLK_RETURN, KMOD_RALT, 0, true},
        {SDLK_KP_ENTER, KMOD_LALT, 0, true}, {SDLK_F11, KMOD_NONE, 0, true},
        {SDLK_F11, KMOD_LSHIFT, 0, true},    {SDLK_RETURN, KMOD_NONE, 0, false},
        {SDLK_RETURN, KMOD_LCTRL, 0, false}, {SDLK_a, KMOD_LALT, 0, false},
        {SDLK_F10, KMOD_NONE, 0, false},     {SDLK_RETURN, KMOD_LALT, 1, false},  // auto-repeat
        {SDLK_F11, KMOD_NONE, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsScreenModeKey(KeyDown(c.Sym, c.Mod, c.Repeat)), c.Switches)
            << SDL_GetKeyName(c.Sym) << " mod " << c.Mod << " repeat " << int(c.Repeat);
}

const uint8_t ENTER = KeyCodeOfScancode(SDL_SCANCODE_RETURN);
const uint8_t PAD_ENTER = KeyCodeOfScancode(SDL_SCANCODE_KP_ENTER);
const uint8_t F11 = KeyCodeOfScancode(SDL_SCANCODE_F11);
const uint8_t KEY_A = KeyCodeOfScancode(SDL_SCANCODE_A);

// One reading of the keyboard: which keys are down and whether Alt is held.
struct Reading {
    bool Alt;
    bool Enter, PadEnter, F11, A;
};

// What the scenes get from a sequence of readings, reading by reading; afterEnterSwitch as
// when the window has just handled an Alt+Enter press.
void ExpectSeen(const std::vector<Reading>& readings, const std::vector<Reading>& seen,
                bool afterEnterSwitch = false) {
    HideScreenModeKeys(false, std::vector<uint8_t>(KEY_CODE_COUNT, 0).data());  // forget earlier runs
    if (afterEnterSwitch) HideEnterUntilReleased();
    for (size_t i = 0; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        uint8_t keys[KEY_CODE_COUNT] = {};
        keys[ENTER] = r.Enter ? KEY_DOWN_BIT : 0;
        keys[PAD_ENTER] = r.PadEnter ? KEY_DOWN_BIT : 0;
        keys[F11] = r.F11 ? KEY_DOWN_BIT : 0;
        keys[KEY_A] = r.A ? KEY_DOWN_BIT : 0;
        HideScreenModeKeys(r.Alt, keys);
        EXPECT_EQ(keys[ENTER] != 0, seen[i].Enter) << "reading " << i;
        EXPECT_EQ(keys[PAD_ENTER] != 0, seen[i].PadEnter) << "reading " << i;
        EXPECT_EQ(keys[F11] != 0, seen[i].F11) << "reading " << i;
        EXPECT_EQ(keys[KEY_A] != 0, seen[i].A) << "reading " << i;
    }
}

TEST(ScreenMode, F11NeverReachesTheScenes) {
    ExpectSeen({{false, false, false, true, true}, {true, false, false, true, false}},
               {{false, false, false, false, true}, {false, false, false, false, false}});
}

TEST(ScreenMode, EnterWithAltStaysHiddenUntilReleasedEvenWhenAltGoesFirst) {
    ExpectSeen(
        {
            {true, false, false, false, false},  // Alt down
            {true, true, false, false, true},    // Enter down with Alt: hidden, A still seen
            {false, true, false, false, false},  // Alt released first, Enter still down
            {false, false, false, false, false}, // Enter released
            {false, true, false, false, false},  // Enter alone again: seen
        },
        {
            {false, false, false, false, false},
            {false, false, false, false, true},
            {false, false, false, false, false},
            {false, false, false, false, false},
            {false, true, false, false, false},
        });
}

TEST(ScreenMode, EnterHeldAloneIsSeenUntilAltJoinsIt) {
    ExpectSeen(
        {
            {false, true, false, false, false},  // Enter alone: seen
            {true, true, false, false, false},   // Alt joins: hidden from now on
            {false, false, false, false, false},
            {true, false, true, false, false},   // keypad Enter with Alt: hidden
            {false, false, true, false, false},  // and still after Alt is let go
        },
        {
            {false, true, false, false, false},
            {false, false, false, false, false},
            {false, false, false, false, false},
            {false, false, false, false, false},
            {false, false, false, false, false},
        });
}

// The switching press is handled before the scenes read the keyboard again, and by then
// Alt may already be up.
TEST(ScreenMode, EnterOfTheSwitchingPressStaysHiddenWithoutAlt) {
    ExpectSeen(
        {
            {false, true, false, false, false},  // Alt already up, Enter still down
            {false, true, false, false, true},
            {false, false, false, false, false},  // released
            {false, true, false, false, false},  // a new press of Enter alone
        },
        {
            {false, false, false, false, false},
            {false, false, false, false, true},
            {false, false, false, false, false},
            {false, true, false, false, false},
        },
        true);
}

}  // namespace

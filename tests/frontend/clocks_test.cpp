// The clock page driven by scripted keys: rows, digits, whole-time steps and leaving.
#include <algorithm>

#include "tests/frontend/scene_test_support.h"

namespace {

// Fixture for the clock page: a test sets the page's globals directly or reaches them through
// keys, runs SettingsClocksLoop frame by frame, then checks the globals and the sounds each frame
// returned.
class Clocks : public SceneTest {
protected:
    // The base set-up runs first, then the default times and the clock page are put in place.
    // Tests that set no row or digit count on starting at the game clock's first digit, outside
    // edit mode.
    void SetUp() override {
        SceneTest::SetUp();
        SetDefaultMatchSettings();
        CurrentScene = SCENE_SETTINGS_CLOCKS;
    }
    // One press of the key on its own, then nothing held.
    Sounds Press(int key) {
        // Only the sounds of the pressed frame are returned. The release after it makes the next
        // Press a new press instead of a held key waiting for the repeat delay.
        Sounds sounds = Frame(SettingsClocksLoop, {key});
        Release(SettingsClocksLoop);
        return sounds;
    }
    // Returns a reference, so tests both set and read the time through it. The index must be 0 or
    // 1, as 1 - clock is used for the other clock.
    int32_t& Seconds(int32_t clock) { return MatchSettings.ClockSeconds[clock]; }
};

TEST_F(Clocks, TheDefaultsAreOneHourAndFiveSeconds) {
    EXPECT_EQ(Seconds(CLOCK_GAME), 3600);
    EXPECT_EQ(Seconds(CLOCK_MOVE), 5);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_GAME], 1);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_MOVE], 1);
}

// One step in edit mode. Digit counts from the left of HH:MM:SS without the separators: 0 is worth
// 36000 seconds, 1 is 3600, 2 is 600, 3 is 60, 4 is 10 and 5 is 1.
struct StepCase {
    const char* Name;
    int32_t From;
    int32_t Digit;
    int Key;
    int32_t To;  // the same as From: refused, in silence
};

// A step is taken whole or not at all, within 0 to 86399. From 54000, ten hours more would be
// 90000, so the time stays; 3900 - 600 = 3300 shows a borrow across the hour, 01:05:00 to
// 00:55:00.
const StepCase STEP_CASES[] = {
    {"00:00:59 + 1 s carries", 59, 5, DIK_UP, 60},
    {"01:05:00 - 10 min borrows", 3900, 2, DIK_DOWN, 3300},
    {"15:00:00 + 10 h is refused", 54000, 0, DIK_UP, 54000},
    {"00:00:00 - 1 s is refused", 0, 5, DIK_DOWN, 0},
    {"23:59:58 + 1 s gives 23:59:59", 86398, 5, DIK_UP, 86399},
    {"23:59:59 + 1 s is refused", 86399, 5, DIK_UP, 86399},
    {"00:30:00 - 1 h is refused, not clipped", 1800, 1, DIK_DOWN, 1800},
    {"01:00:00 - 1 h gives 00:00:00", 3600, 1, DIK_DOWN, 0},
};

TEST_F(Clocks, EditModeStepsTheWholeTimeByTheDigitsPlaceValue) {
    ClockEditMode = 1;
    for (int32_t clock : {CLOCK_GAME, CLOCK_MOVE})
        for (const StepCase& c : STEP_CASES) {
            ClockRow = clock;
            ClockDigit = c.Digit;
            Seconds(clock) = c.From;
            // Taken after the clock under test is set and before the press, so a step that reaches
            // the wrong clock shows up whatever the earlier cases left there.
            const int32_t other = Seconds(1 - clock);
            Sounds sounds = Press(c.Key);
            EXPECT_EQ(Seconds(clock), c.To) << c.Name << ", clock " << clock;
            EXPECT_EQ(sounds, c.To == c.From ? Sounds{} : Sounds{"menu 3"}) << c.Name;
            EXPECT_EQ(Seconds(1 - clock), other) << c.Name;
            // Outside edit mode the same keys would move the row, so it must stay put here.
            EXPECT_EQ(ClockRow, clock) << c.Name;
        }
}

// Every digit set by the keys alone, from 00:00:00 to 23:59:59.
TEST_F(Clocks, TheLastSecondOfTheDayCanBeSetDigitByDigit) {
    Seconds(CLOCK_GAME) = 0;
    // 2 * 36000 + 3 * 3600 + 5 * 600 + 9 * 60 + 5 * 10 + 9 = 86399.
    const int32_t presses[CLOCK_DIGIT_COUNT] = {2, 3, 5, 9, 5, 9};
    for (int32_t digit = 0; digit < CLOCK_DIGIT_COUNT; ++digit) {
        // Right moves the digit only outside edit mode, so each round switches the mode on for the
        // Up presses and off again before the next move.
        if (digit > 0) Press(DIK_RIGHT);
        Press(KEY_HELP2);
        for (int32_t n = 0; n < presses[digit]; ++n) Press(DIK_UP);
        Press(KEY_HELP2);
    }
    EXPECT_EQ(Seconds(CLOCK_GAME), 86399);
    // At the limit even the smallest step would give 86400, so Up must be refused on all six
    // digits.
    ClockEditMode = 1;
    for (int32_t digit = 0; digit < CLOCK_DIGIT_COUNT; ++digit) {
        ClockDigit = digit;
        EXPECT_TRUE(Press(DIK_UP).empty()) << "digit " << digit;
    }
    EXPECT_EQ(Seconds(CLOCK_GAME), 86399);
}

TEST_F(Clocks, HeldUpOnTheSecondsCountsOnceThenEveryFrameUntilTheLastSecond) {
    ClockEditMode = 1;
    ClockDigit = 5;
    Seconds(CLOCK_GAME) = 86390;
    // The repeat delay runs from the last reading with nothing held.
    Release(SettingsClocksLoop);
    const uint32_t start = ScriptNow;
    EXPECT_EQ(Frame(SettingsClocksLoop, {DIK_UP}), Sounds{"menu 3"});
    EXPECT_TRUE(HoldUntil(SettingsClocksLoop, {DIK_UP}, start + REPEAT_DELAY_MS - 1).empty());
    EXPECT_EQ(Seconds(CLOCK_GAME), 86391);
    // From 86391 eight steps reach 86399. The key stays held after that, but refused steps add no
    // sound, so exactly eight are logged.
    EXPECT_EQ(HoldUntil(SettingsClocksLoop, {DIK_UP}, start + 2000), Sounds(8, "menu 3"));
    EXPECT_EQ(Seconds(CLOCK_GAME), 86399);
}

// One arrow press outside edit mode. At an edge the target equals the start, and the press must
// then be silent.
struct ChooseCase {
    int32_t Row, Digit;
    int Key;
    int32_t ToRow, ToDigit;
};

const ChooseCase CHOOSE_CASES[] = {
    {0, 0, DIK_UP, 0, 0},    {1, 3, DIK_UP, 0, 3},    {0, 3, DIK_DOWN, 1, 3}, {1, 0, DIK_DOWN, 1, 0},
    {0, 0, DIK_LEFT, 0, 0},  {0, 1, DIK_LEFT, 0, 0},  {1, 4, DIK_RIGHT, 1, 5}, {1, 5, DIK_RIGHT, 1, 5},
};

TEST_F(Clocks, OutsideEditModeTheArrowsChooseRowAndDigitWithoutWrapping) {
    for (const ChooseCase& c : CHOOSE_CASES) {
        ClockRow = c.Row;
        ClockDigit = c.Digit;
        Sounds sounds = Press(c.Key);
        EXPECT_EQ(ClockRow, c.ToRow) << c.Row << "," << c.Digit << " key " << c.Key;
        EXPECT_EQ(ClockDigit, c.ToDigit) << c.Row << "," << c.Digit << " key " << c.Key;
        const bool changed = c.ToRow != c.Row || c.ToDigit != c.Digit;
        EXPECT_EQ(sounds, changed ? Sounds{"menu 3"} : Sounds{});
        EXPECT_EQ(Seconds(CLOCK_GAME), 3600);
        EXPECT_EQ(Seconds(CLOCK_MOVE), 5);
    }
}

// Up on the lower row would choose the game clock outside edit mode; here it must turn 5 seconds
// into 6 and leave the row alone.
TEST_F(Clocks, InEditModeLeftAndRightAreInertAndUpOnTheMoveClockAddsTime) {
    ClockEditMode = 1;
    ClockRow = CLOCK_MOVE;
    ClockDigit = 5;
    EXPECT_TRUE(Press(DIK_LEFT).empty());
    EXPECT_TRUE(Press(DIK_RIGHT).empty());
    EXPECT_EQ(ClockDigit, 5);
    EXPECT_EQ(Press(DIK_UP), Sounds{"menu 3"});
    EXPECT_EQ(ClockRow, CLOCK_MOVE);
    EXPECT_EQ(Seconds(CLOCK_MOVE), 6);
}

TEST_F(Clocks, HelpTwoTogglesTheEditModeSilentlyAndRepeatsWhenHeld) {
    // The repeat delay runs from the last reading with nothing held.
    Release(SettingsClocksLoop);
    const uint32_t start = ScriptNow;
    EXPECT_TRUE(Frame(SettingsClocksLoop, {KEY_HELP2}).empty());
    EXPECT_EQ(ClockEditMode, 1);
    // Up to one millisecond before the delay ends the first toggle must stand. The next frame
    // passes the delay and toggles back to 0, and the one after it toggles again.
    HoldUntil(SettingsClocksLoop, {KEY_HELP2}, start + REPEAT_DELAY_MS - 1);
    EXPECT_EQ(ClockEditMode, 1);
    EXPECT_TRUE(Frame(SettingsClocksLoop, {KEY_HELP2}).empty());
    EXPECT_EQ(ClockEditMode, 0);
    Frame(SettingsClocksLoop, {KEY_HELP2});
    EXPECT_EQ(ClockEditMode, 1);
}

TEST_F(Clocks, ADirectionWithAnotherButtonDoesNothing) {
    ClockEditMode = 1;
    for (const Keys& keys : {Keys{DIK_UP, DIK_DOWN}, Keys{DIK_UP, KEY_HELP2}, Keys{DIK_UP, DIK_LEFT}}) {
        EXPECT_TRUE(Frame(SettingsClocksLoop, keys).empty());
        Release(SettingsClocksLoop);
    }
    EXPECT_EQ(ClockEditMode, 1);
    // Up alone would be accepted from 3600 on any digit, so an unchanged time shows the key pair
    // was ignored and not refused at a limit.
    EXPECT_EQ(Seconds(CLOCK_GAME), 3600);
}

TEST_F(Clocks, AZeroGameTimeGivesAMatchWithoutAGameClock) {
    ClockEditMode = 1;
    ClockDigit = 1;
    Press(DIK_DOWN);
    // The hour step takes 3600 to exactly 0; without that the checks on leaving would mean
    // nothing.
    ASSERT_EQ(Seconds(CLOCK_GAME), 0);
    EXPECT_EQ(Frame(SettingsClocksLoop, {KEY_DECISION}), (Sounds{"stop 2", "menu 0"}));
    EXPECT_EQ(CurrentScene, SCENE_MATCH_INIT);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_GAME], 0);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_MOVE], 1);
    EXPECT_EQ(Seconds(CLOCK_MOVE), 5);
}

// Back to the options page the settings music stays off: the initialisation does not run.
TEST_F(Clocks, CancelGoesBackToTheOptionsKeepingThePageAsItWas) {
    // Row, digit, mode and time all differ from their starting values, so a reset on returning to
    // the page would be seen.
    ClockRow = CLOCK_MOVE;
    ClockDigit = 4;
    ClockEditMode = 1;
    Seconds(CLOCK_MOVE) = 95;
    EXPECT_EQ(Frame(SettingsClocksLoop, {KEY_CANCEL}), (Sounds{"stop 2", "menu 1"}));
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
    // A frame with nothing held on the options page lets the following decision count as a new
    // press.
    Release(SettingsOptionsLoop);
    EXPECT_EQ(Frame(SettingsOptionsLoop, {KEY_DECISION}), Sounds{"menu 0"});
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_CLOCKS);
    EXPECT_EQ(ClockRow, CLOCK_MOVE);
    EXPECT_EQ(ClockDigit, 4);
    EXPECT_EQ(ClockEditMode, 1);
    EXPECT_EQ(Seconds(CLOCK_MOVE), 95);
}

TEST_F(Clocks, DecisionOrCancelWithAnotherButtonDoNotLeave) {
    for (const Keys& keys :
         {Keys{KEY_DECISION, KEY_CANCEL}, Keys{KEY_DECISION, DIK_UP}, Keys{KEY_CANCEL, KEY_HELP2}}) {
        Frame(SettingsClocksLoop, keys);
        Release(SettingsClocksLoop);
        EXPECT_EQ(CurrentScene, SCENE_SETTINGS_CLOCKS);
    }
    // Leaving by decision or cancel logs "stop 2", so none in the whole log means no frame began
    // to leave, even briefly.
    EXPECT_EQ(std::count(SoundLog.begin(), SoundLog.end(), "stop 2"), 0);
}

}  // namespace

// The menus driven by scripted clicks and wheel steps: arrows and markers go where the click
// lands, a click on what is chosen confirms it, a right click cancels, and the wheel turns
// the clock digit under the pointer.
#include <cstdlib>
#include <cstring>

#include "platform/input/mouse.h"

#include "tests/frontend/scene_test_support.h"

namespace {

// Queues mouse events, runs a single frame of a scene function with no key held, and checks the
// sounds of that frame and the globals it changed. Scene functions are called directly, so
// CurrentScene is only a result to check and does not decide what runs next. A move of the arrow
// or marker gives "menu 3", a confirmation "menu 0" and a cancel "menu 1". The two derived
// fixtures start from the default match settings on the options page and the clock page.
class MenuClicks : public SceneTest {
protected:
    // One frame of the scene with nothing held and one click queued before it.
    Sounds Click(void (*scene)(), int32_t x, int32_t y, int32_t button = MOUSE_LEFT) {
        QueueMouseClick(button, x, y);
        return Frame(scene, {});
    }
    Sounds Wheel(void (*scene)(), int32_t x, int32_t y, int32_t steps) {
        // The wheel event carries no position, so the pointer has to be placed first; true puts it
        // on the picture.
        MoveMousePointer(x, y, true);
        QueueMouseWheel(steps);
        return Frame(scene, {});
    }
};

// Inside each title entry's text.
constexpr int32_t START_X = 300, START_Y = 310, END_X = 340, END_Y = 430;

TEST_F(MenuClicks, TitleClickMovesTheArrowThenChoosesTheEntry) {
    CurrentScene = SCENE_TITLE;
    EXPECT_EQ(Click(TitleLoop, END_X, END_Y), (Sounds{"menu 3"}));
    EXPECT_EQ(TitleCursor, TITLE_END);
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
    EXPECT_EQ(Click(TitleLoop, START_X, START_Y), (Sounds{"menu 3"}));
    EXPECT_EQ(TitleCursor, TITLE_START);
    // Beside the entries, a right click (the title has no CANCEL) and a middle click: nothing.
    for (int32_t button : {MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE})
        EXPECT_TRUE(Click(TitleLoop, 600, 310, button).empty()) << button;
    EXPECT_TRUE(Click(TitleLoop, START_X, START_Y, MOUSE_RIGHT).empty());
    EXPECT_TRUE(Click(TitleLoop, 289, 310).empty()) << "just left of START";
    EXPECT_TRUE(Click(TitleLoop, START_X, 340).empty()) << "just below START";
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
    // The clicks that did nothing have left the arrow on START, so this one confirms instead of
    // moving.
    EXPECT_EQ(Click(TitleLoop, START_X, START_Y), (Sounds{"stop 2", "menu 0"}));
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_INIT);
}

// Both clicks hit the same entry: the first frame moves the arrow to END, and only the second
// finds it already chosen and quits. Taking both in one frame would end the program before the
// move was shown.
TEST_F(MenuClicks, TitleClicksQueuedTogetherAreTakenOnePerFrame) {
    CurrentScene = SCENE_TITLE;
    QueueMouseClick(MOUSE_LEFT, END_X, END_Y);
    QueueMouseClick(MOUSE_LEFT, END_X, END_Y);
    EXPECT_EQ(Frame(TitleLoop, {}), (Sounds{"menu 3"}));
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
    EXPECT_EQ(Frame(TitleLoop, {}), (Sounds{"stop 2", "menu 0"}));
    EXPECT_EQ(CurrentScene, SCENE_QUIT);
    EXPECT_TRUE(Frame(TitleLoop, {}).empty()) << "no click is taken twice";
}

// Row 0 is the computer's level, row 1 the player's side and row 2 the four-view display, whose
// value 1 is drawn to the left of 0.
struct ValuePoint {
    int32_t Row, Value;
    int32_t X, Y;  // inside the value's marker
};

// Every value of every row, where its marker is drawn.
const ValuePoint VALUE_POINTS[] = {
    {0, 1, 415, 190}, {0, 2, 450, 190}, {0, 3, 485, 190}, {0, 4, 518, 190}, {0, 5, 570, 190},
    {1, 1, 430, 250}, {1, 2, 560, 250},
    {2, 1, 445, 310}, {2, 0, 550, 310},
};

class OptionClicks : public MenuClicks {
protected:
    void SetUp() override {
        MenuClicks::SetUp();
        SetDefaultMatchSettings();
        CurrentScene = SCENE_SETTINGS_OPTIONS;
    }
    // Reads the setting behind a row, in the row order that VALUE_POINTS uses.
    static int32_t Value(int32_t row) {
        const int32_t values[3] = {MatchSettings.ComputerLevel, MatchSettings.PlayerSide,
                                   MatchSettings.FourViewDisplay};
        return values[row];
    }
};

// Runs all 81 pairs of the nine values. The first click brings the page to the from value and the
// second goes to the to value; the nine pairs of equal values confirm, the others only step.
TEST_F(OptionClicks, AClickOnAValueChoosesItsRowAndStepsTheRowToIt) {
    for (const ValuePoint& from : VALUE_POINTS)
        for (const ValuePoint& to : VALUE_POINTS) {
            SetDefaultMatchSettings();
            // A click on the chosen value of the chosen row would confirm. With the default level
            // 3 and row 0 chosen, the first click for {0, 3} would leave for the clock page;
            // starting on row 1 makes it a move.
            SettingsRow = (from.Row + 1) % 3;  // so this first click only moves
            CurrentScene = SCENE_SETTINGS_OPTIONS;
            Click(SettingsOptionsLoop, from.X, from.Y);
            ASSERT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
            ASSERT_EQ(SettingsRow, from.Row);
            ASSERT_EQ(Value(from.Row), from.Value);
            // Taken before the second click, so a value that the first click set in another row is
            // also checked for staying put.
            const int32_t otherRows[2] = {Value((to.Row + 1) % 3), Value((to.Row + 2) % 3)};
            const Sounds sounds = Click(SettingsOptionsLoop, to.X, to.Y);
            if (from.Row == to.Row && from.Value == to.Value) {
                EXPECT_EQ(sounds, (Sounds{"menu 0"})) << "the chosen value confirms";
                EXPECT_EQ(CurrentScene, SCENE_SETTINGS_CLOCKS);
                continue;
            }
            // One sound for the click, however many values the row steps through, as from level 1
            // to 5.
            EXPECT_EQ(sounds, (Sounds{"menu 3"})) << to.Row << " " << to.Value;
            EXPECT_EQ(SettingsRow, to.Row);
            EXPECT_EQ(Value(to.Row), to.Value);
            EXPECT_EQ(Value((to.Row + 1) % 3), otherRows[0]) << "other rows keep their values";
            EXPECT_EQ(Value((to.Row + 2) % 3), otherRows[1]);
            EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
        }
}

// The same empty point is clicked with both buttons: left does nothing there, while right cancels
// wherever it lands.
TEST_F(OptionClicks, AnotherValueOfTheChosenRowOnlyStepsAndARightClickCancels) {
    EXPECT_EQ(Click(SettingsOptionsLoop, 570, 190), (Sounds{"menu 3"}));
    EXPECT_EQ(MatchSettings.ComputerLevel, 5);
    EXPECT_TRUE(Click(SettingsOptionsLoop, 400, 400).empty()) << "beside the values";
    EXPECT_EQ(Click(SettingsOptionsLoop, 400, 400, MOUSE_RIGHT), (Sounds{"stop 2", "menu 1"}));
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
}

// Inside each digit's cell: tens of hours to seconds, then the rows' vertical middles.
const int32_t DIGIT_X[CLOCK_DIGIT_COUNT] = {285, 315, 375, 405, 465, 495};
const int32_t ROW_Y[CLOCK_COUNT] = {195, 335};

class ClockClicks : public MenuClicks {
protected:
    void SetUp() override {
        MenuClicks::SetUp();
        SetDefaultMatchSettings();
        CurrentScene = SCENE_SETTINGS_CLOCKS;
    }
};

TEST_F(ClockClicks, AClickOnADigitMarksItAndOnTheMarkedDigitStartsTheMatch) {
    for (int32_t row = 0; row < CLOCK_COUNT; ++row)
        for (int32_t digit = 0; digit < CLOCK_DIGIT_COUNT; ++digit) {
            const bool marked = row == ClockRow && digit == ClockDigit;
            // A click on the marked digit would start the match. After each click the marker is on
            // the digit just visited, so this can skip no more than the very first one.
            if (marked) continue;
            EXPECT_EQ(Click(SettingsClocksLoop, DIGIT_X[digit], ROW_Y[row]), (Sounds{"menu 3"}));
            EXPECT_EQ(ClockRow, row);
            EXPECT_EQ(ClockDigit, digit);
        }
    // The separators, the gap between the clocks and a right click's point mark nothing.
    for (int32_t x : {345, 435, 525, 269})
        EXPECT_TRUE(Click(SettingsClocksLoop, x, ROW_Y[CLOCK_MOVE]).empty()) << x;
    EXPECT_TRUE(Click(SettingsClocksLoop, DIGIT_X[0], 260).empty());
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], 3600) << "a click changes no time";
    MatchSettings.ClockSeconds[CLOCK_GAME] = 0;
    // The loop ended on the last digit of the move clock and the clicks since then marked nothing,
    // so this click lands on the marked digit.
    EXPECT_EQ(Click(SettingsClocksLoop, DIGIT_X[5], ROW_Y[CLOCK_MOVE]), (Sounds{"stop 2", "menu 0"}));
    EXPECT_EQ(CurrentScene, SCENE_MATCH_INIT);
    EXPECT_EQ(MatchSettings.ClockEnabled[CLOCK_GAME], 0) << "empty clocks are turned off as by DECISION";
}

TEST_F(ClockClicks, ARightClickGoesBackToTheOptions) {
    EXPECT_EQ(Click(SettingsClocksLoop, DIGIT_X[3], ROW_Y[0], MOUSE_RIGHT), (Sounds{"stop 2", "menu 1"}));
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
    EXPECT_EQ(ClockDigit, 0) << "a right click marks nothing";
}

// From and To are whole clock times in seconds, Steps is in notches with up positive, and Sound is
// false only where neither the marker nor the time changes.
struct WheelCase {
    const char* Name;
    int32_t Row, Digit;
    int32_t From, Steps, To;
    bool Sound;
};

TEST_F(ClockClicks, TheWheelMarksTheDigitUnderThePointerAndStepsItPerNotch) {
    // A notch is worth the digit's place: two on the minutes give 5 + 2 * 60 = 125, one down on
    // the tens of seconds 25 - 10 = 15. An hour off 1800 would go below zero and is refused. From
    // 86398 the first of three notches reaches 86399, or 23:59:59, and the others are refused. The
    // order matters: the last case is silent because the one before it left the marker on that
    // digit.
    const WheelCase cases[] = {
        {"minutes up two", CLOCK_MOVE, 3, 5, +2, 125, true},
        {"tens of seconds down one", CLOCK_MOVE, 4, 25, -1, 15, true},
        {"down past zero is refused, the marker still moves", CLOCK_GAME, 1, 1800, -1, 1800, true},
        {"up to the limit and no further", CLOCK_GAME, 5, 86398, +3, 86399, true},
        {"refused on the marked digit: silence", CLOCK_GAME, 5, 86399, +1, 86399, false},
    };
    for (const WheelCase& c : cases) {
        MatchSettings.ClockSeconds[c.Row] = c.From;
        const Sounds sounds = Wheel(SettingsClocksLoop, DIGIT_X[c.Digit], ROW_Y[c.Row], c.Steps);
        EXPECT_EQ(MatchSettings.ClockSeconds[c.Row], c.To) << c.Name;
        EXPECT_EQ(ClockRow, c.Row) << c.Name;
        EXPECT_EQ(ClockDigit, c.Digit) << c.Name;
        EXPECT_EQ(sounds, c.Sound ? Sounds{"menu 3"} : Sounds{}) << c.Name;
    }
    // Over a separator, or with the pointer off the picture: nothing.
    const int32_t before = MatchSettings.ClockSeconds[CLOCK_GAME];
    EXPECT_TRUE(Wheel(SettingsClocksLoop, 345, ROW_Y[CLOCK_GAME], +1).empty());
    // The position is that of a digit, so only the false flag keeps the wheel from acting.
    MoveMousePointer(DIGIT_X[0], ROW_Y[CLOCK_GAME], false);
    QueueMouseWheel(1);
    EXPECT_TRUE(Frame(SettingsClocksLoop, {}).empty());
    EXPECT_EQ(MatchSettings.ClockSeconds[CLOCK_GAME], before);
    EXPECT_EQ(ClockEditMode, 0) << "the wheel leaves the edit mode alone";
}

// Clicks alone from the title into the match, choosing on the way; no random number is drawn.
TEST_F(MenuClicks, ClicksAloneLeadIntoTheMatchAndDrawNoRandomNumber) {
    // The same seed gives the same first number, so the menus run between the second seeding and
    // the last check; a std::rand call in them would make that check see a later number.
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    CurrentScene = SCENE_TITLE;
    Click(TitleLoop, START_X, START_Y);
    ASSERT_EQ(CurrentScene, SCENE_SETTINGS_INIT);
    Frame(SettingsInit, {});
    Click(SettingsOptionsLoop, 570, 190);  // level 5
    Click(SettingsOptionsLoop, 560, 250);  // the computer first
    Click(SettingsOptionsLoop, 560, 250);  // confirmed
    ASSERT_EQ(CurrentScene, SCENE_SETTINGS_CLOCKS);
    // The wheel also marks the seconds digit, 5 + 3 = 8, which is why the next click there
    // confirms at once.
    Wheel(SettingsClocksLoop, DIGIT_X[5], ROW_Y[CLOCK_MOVE], +3);  // 8 s a move
    Click(SettingsClocksLoop, DIGIT_X[5], ROW_Y[CLOCK_MOVE]);       // on the marked digit
    ASSERT_EQ(CurrentScene, SCENE_MATCH_INIT);
    const MatchSettingsRecord chosen = {2, 5, 1, {1, 1}, {3600, 8}};
    // Comparing bytes covers the untouched fields too, the display and the game clock; the record
    // is seven 32-bit fields, so no padding can differ.
    EXPECT_EQ(std::memcmp(&MatchSettings, &chosen, sizeof chosen), 0);
    EXPECT_EQ(std::rand(), expected);
}

}  // namespace

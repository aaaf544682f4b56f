// The settings initialisation and the options page driven by scripted keys.
#include <cstring>

#include "tests/frontend/scene_test_support.h"

namespace {

// Drives the settings initialisation and the options page one frame at a time and checks the
// chosen value, the row, the next scene and the sounds of each frame. The scenes share their state
// through globals: SettingsRow, MatchSettings and CurrentScene. The fixture starts each test from
// the default settings on the options page, and the base class puts the globals back afterwards,
// so the row begins at 0. Tests let go of all keys between presses, because a key still down
// counts as held, not as pressed anew.
class Options : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SetDefaultMatchSettings();
        CurrentScene = SCENE_SETTINGS_OPTIONS;
    }
    // Rows follow the page, not the record: row 0 is the level although the side comes first in
    // the record. The result refers to the record itself, so tests can also write through it; row
    // must be 0 to 2, as nothing checks it.
    int32_t& Value(int32_t row) {
        int32_t* values[3] = {&MatchSettings.ComputerLevel, &MatchSettings.PlayerSide,
                              &MatchSettings.FourViewDisplay};
        return *values[row];
    }
};

TEST_F(Options, StartAlwaysGivesLevelThreeSideOneAndFourViewsWhateverWasChosen) {
    // Each of the seven fields differs from its default, so one that the initialisation left alone
    // would show in the comparison below.
    MatchSettings = {2, 5, 0, {0, 0}, {0, 77}};
    CurrentScene = SCENE_TITLE;
    Frame(TitleLoop, {KEY_DECISION});
    ASSERT_EQ(CurrentScene, SCENE_SETTINGS_INIT);
    EXPECT_EQ(Frame(SettingsInit, {}),
              (Sounds{"load 2 Data/Sound/setting.wav", "load 3 Data/Sound/se03.wav", "play 2 loop"}));
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
    const MatchSettingsRecord defaults = {1, 3, 1, {1, 1}, {3600, 5}};
    // Comparing bytes is sound here because the record is seven 32-bit fields without padding.
    EXPECT_EQ(std::memcmp(&MatchSettings, &defaults, sizeof defaults), 0);
}

struct DirectionCase {
    int32_t Row;
    int32_t From;
    int Key;
    int32_t To;  // the same as From: nothing changes and nothing sounds
};

// Row 2 runs backwards: the four views (1) are at the left end, so RIGHT takes 1 to 0 and LEFT
// takes 0 to 1.
const DirectionCase DIRECTION_CASES[] = {
    {0, 1, DIK_LEFT, 1},  {0, 1, DIK_RIGHT, 2}, {0, 5, DIK_RIGHT, 5}, {0, 5, DIK_LEFT, 4},
    {1, 1, DIK_LEFT, 1},  {1, 1, DIK_RIGHT, 2}, {1, 2, DIK_RIGHT, 2}, {1, 2, DIK_LEFT, 1},
    {2, 1, DIK_LEFT, 1},  {2, 1, DIK_RIGHT, 0}, {2, 0, DIK_RIGHT, 0}, {2, 0, DIK_LEFT, 1},
};

TEST_F(Options, LeftAndRightStopAtTheEndsInSilence) {
    for (const DirectionCase& c : DIRECTION_CASES) {
        SettingsRow = c.Row;
        Value(c.Row) = c.From;
        // Without this, a case with the same key as the one before would be a held key, silent for
        // the wrong reason.
        Release(SettingsOptionsLoop);
        Sounds sounds = Frame(SettingsOptionsLoop, {c.Key});
        EXPECT_EQ(Value(c.Row), c.To) << "row " << c.Row << " from " << c.From << " key " << c.Key;
        EXPECT_EQ(sounds, c.To == c.From ? Sounds{} : Sounds{"menu 3"})
            << "row " << c.Row << " from " << c.From << " key " << c.Key;
        EXPECT_EQ(SettingsRow, c.Row);
    }
}

TEST_F(Options, UpAndDownChooseTheRowWithoutWrapping) {
    EXPECT_TRUE(Frame(SettingsOptionsLoop, {DIK_UP}).empty());
    Release(SettingsOptionsLoop);
    for (int32_t row : {1, 2}) {
        EXPECT_EQ(Frame(SettingsOptionsLoop, {DIK_DOWN}), Sounds{"menu 3"});
        EXPECT_EQ(SettingsRow, row);
        Release(SettingsOptionsLoop);
    }
    EXPECT_TRUE(Frame(SettingsOptionsLoop, {DIK_DOWN}).empty());
    EXPECT_EQ(SettingsRow, 2);
}

TEST_F(Options, HeldRightStepsOnceThenEveryFrameAfterTheRepeatDelay) {
    Value(0) = 1;
    // The repeat delay runs from the last reading with nothing held.
    Release(SettingsOptionsLoop);
    const uint32_t start = ScriptNow;
    EXPECT_EQ(Frame(SettingsOptionsLoop, {DIK_RIGHT}), Sounds{"menu 3"});
    // The last frame here falls before start + REPEAT_DELAY_MS, so the next one is the first to
    // repeat.
    EXPECT_TRUE(HoldUntil(SettingsOptionsLoop, {DIK_RIGHT}, start + REPEAT_DELAY_MS - 1).empty());
    EXPECT_EQ(Value(0), 2);
    for (int32_t level : {3, 4, 5}) {
        EXPECT_EQ(Frame(SettingsOptionsLoop, {DIK_RIGHT}), Sounds{"menu 3"});
        EXPECT_EQ(Value(0), level);
    }
    EXPECT_TRUE(HoldUntil(SettingsOptionsLoop, {DIK_RIGHT}, start + 2000).empty());
    EXPECT_EQ(Value(0), 5);
}

// DECISION or CANCEL with any other button does nothing; with a direction the direction is
// not taken either, since the repeat set holds both.
TEST_F(Options, DecisionOrCancelWithAnotherButtonDoNothingAtAll) {
    for (const Keys& keys : {Keys{KEY_DECISION, DIK_RIGHT}, Keys{KEY_CANCEL, DIK_DOWN},
                             Keys{KEY_DECISION, KEY_CANCEL}, Keys{KEY_DECISION, KEY_HELP2}}) {
        EXPECT_TRUE(Frame(SettingsOptionsLoop, keys).empty()) << keys[0] << "+" << keys[1];
        Release(SettingsOptionsLoop);
    }
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
    EXPECT_EQ(Value(0), 3);
    EXPECT_EQ(SettingsRow, 0);
}

TEST_F(Options, DecisionAloneWhileADirectionIsHeldLeavesWithoutTakingTheDirection) {
    for (uint32_t heldFor : {uint32_t(0), REPEAT_DELAY_MS + 100}) {
        Value(0) = 3;
        CurrentScene = SCENE_SETTINGS_OPTIONS;
        Release(SettingsOptionsLoop);
        Frame(SettingsOptionsLoop, {DIK_RIGHT});
        // With heldFor 0 this runs no frame, as the next would already be past the limit; the
        // other case reaches the repeat.
        HoldUntil(SettingsOptionsLoop, {DIK_RIGHT}, ScriptNow + heldFor);
        // Read after the hold, since RIGHT has already stepped: with heldFor 0 the level is 4, and
        // taking the direction again would give 5.
        const int32_t level = Value(0);
        EXPECT_EQ(Frame(SettingsOptionsLoop, {DIK_RIGHT, KEY_DECISION}), Sounds{"menu 0"}) << heldFor;
        EXPECT_EQ(CurrentScene, SCENE_SETTINGS_CLOCKS) << heldFor;
        EXPECT_EQ(Value(0), level) << heldFor;
    }
}

TEST_F(Options, CancelStopsTheMusicAndGoesBackToTheTitle) {
    EXPECT_EQ(Frame(SettingsOptionsLoop, {KEY_CANCEL}), (Sounds{"stop 2", "menu 1"}));
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
}

// The row is never reset: through the title and START the page opens where it was left,
// while the values go back to their defaults.
TEST_F(Options, TheRowIsKeptAcrossVisits) {
    Frame(SettingsOptionsLoop, {DIK_DOWN});
    Release(SettingsOptionsLoop);
    // On row 1 this moves the side from 1 to 2, so the 1 expected at the end can only come from
    // the defaults.
    Frame(SettingsOptionsLoop, {DIK_RIGHT});
    Frame(SettingsOptionsLoop, {KEY_CANCEL});
    Frame(TitleInit, {});
    Frame(TitleLoop, {KEY_DECISION});
    Frame(SettingsInit, {});
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_OPTIONS);
    EXPECT_EQ(SettingsRow, 1);
    EXPECT_EQ(MatchSettings.PlayerSide, 1);
}

}  // namespace

// The title menu driven by scripted keys: the cursor, its sounds and where DECISION leads.
#include <cstring>

#include "tests/frontend/scene_test_support.h"

namespace {

class Title : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CurrentScene = SCENE_TITLE;
    }
};

// Run first in a fresh process (ctest runs every test in one of its own).
TEST(FrontEndAtStart, EveryPageOpensOnItsFirstEntryAndTheSettingsAreZero) {
    EXPECT_EQ(TitleCursor, TITLE_START);
    EXPECT_EQ(SettingsRow, 0);
    EXPECT_EQ(ClockRow, CLOCK_GAME);
    EXPECT_EQ(ClockDigit, 0);
    EXPECT_EQ(ClockEditMode, 0);
    EXPECT_EQ(TutorialSelection, 0);
    const MatchSettingsRecord zero = {};
    EXPECT_EQ(std::memcmp(&MatchSettings, &zero, sizeof zero), 0);
}

TEST_F(Title, InitLoadsItsFilesStartsTheMusicAndMovesOn) {
    CurrentScene = SCENE_TITLE_INIT;
    EXPECT_EQ(Frame(TitleInit, {}), (Sounds{"load 0 Data/Sound/se00.wav", "load 1 Data/Sound/se01.wav",
                                          "load 2 Data/Sound/title.wav", "load 3 Data/Sound/se02.wav",
                                          "play 2 loop"}));
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
}

TEST_F(Title, HeldDownMovesOnceAndHeldUpComesBackOnce) {
    EXPECT_EQ(HoldUntil(TitleLoop, {DIK_DOWN}, 1000), (Sounds{"menu 3"}));
    EXPECT_EQ(TitleCursor, TITLE_END);
    Release(TitleLoop);
    EXPECT_EQ(HoldUntil(TitleLoop, {DIK_UP}, 2000), (Sounds{"menu 3"}));
    EXPECT_EQ(TitleCursor, TITLE_START);
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
}

struct BothCase {
    int32_t From;
    size_t CursorSounds;
};

// UP is taken first: on START it does nothing; on END it moves up and DOWN moves back.
TEST_F(Title, UpAndDownTogetherEndOnEnd) {
    for (const BothCase& c : {BothCase{TITLE_START, 1}, BothCase{TITLE_END, 2}}) {
        TitleCursor = c.From;
        Release(TitleLoop);
        EXPECT_EQ(Frame(TitleLoop, {DIK_UP, DIK_DOWN}), Sounds(c.CursorSounds, "menu 3")) << c.From;
        EXPECT_EQ(TitleCursor, TITLE_END) << c.From;
    }
}

TEST_F(Title, DownWithDecisionOnStartMovesFirstAndEndsTheProgram) {
    EXPECT_EQ(Frame(TitleLoop, {DIK_DOWN, KEY_DECISION}), (Sounds{"menu 3", "stop 2", "menu 0"}));
    EXPECT_EQ(TitleCursor, TITLE_END);
    EXPECT_EQ(CurrentScene, SCENE_QUIT);
}

TEST_F(Title, DecisionCountsWhateverElseIsPressed) {
    EXPECT_EQ(Frame(TitleLoop, {KEY_DECISION, KEY_CANCEL, KEY_HELP2}), (Sounds{"stop 2", "menu 0"}));
    EXPECT_EQ(CurrentScene, SCENE_SETTINGS_INIT);
}

TEST_F(Title, OtherButtonsDoNothing) {
    for (int key : {KEY_CANCEL, KEY_HELP2, int(DIK_LEFT), int(DIK_RIGHT), int(DIK_UP)}) {
        EXPECT_TRUE(Frame(TitleLoop, {key}).empty()) << key;
        Release(TitleLoop);
    }
    EXPECT_EQ(TitleCursor, TITLE_START);
    EXPECT_EQ(CurrentScene, SCENE_TITLE);
}

// Leaving the title any way but START ends the program, so it comes back on START; the
// cursor itself is never reset.
TEST_F(Title, TheCursorIsKeptWhenTheTitleStartsAgain) {
    TitleCursor = TITLE_END;
    CurrentScene = SCENE_TITLE_INIT;
    Frame(TitleInit, {});
    EXPECT_EQ(TitleCursor, TITLE_END);
}

}  // namespace

// The tutorial driven by scripted keys: the list, its sounds and the way back to the title.
#include "tests/frontend/scene_test_support.h"

namespace {

// Feeds TutorialInit and TutorialLoop one frame of keys at a time and checks the sounds logged in
// that frame, the selection and the current scene. SetUp enters SCENE_TUTORIAL directly, so the
// loop can run without init. Release between frames makes the next key count as a new press.
class Tutorial : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        CurrentScene = SCENE_TUTORIAL;
    }
};

TEST_F(Tutorial, InitLoadsTheCursorSoundAndStartsNoMusic) {
    CurrentScene = SCENE_TUTORIAL_INIT;
    EXPECT_EQ(Frame(TutorialInit, {}), Sounds{"load 3 Data/Sound/se03.wav"});
    EXPECT_EQ(CurrentScene, SCENE_TUTORIAL);
}

TEST_F(Tutorial, UpAndDownWalkTheListAndItsEndsAreSilent) {
    EXPECT_TRUE(Frame(TutorialLoop, {DIK_UP}).empty());
    Release(TutorialLoop);
    for (int32_t entry = 1; entry <= 5; ++entry) {
        EXPECT_EQ(Frame(TutorialLoop, {DIK_DOWN}), Sounds{"menu 3"});
        EXPECT_EQ(TutorialSelection, entry);
        Release(TutorialLoop);
    }
    // The list has entries 0 to 5 and does not wrap: a sixth DOWN stays on 5 and plays nothing.
    EXPECT_TRUE(Frame(TutorialLoop, {DIK_DOWN}).empty());
    EXPECT_EQ(TutorialSelection, 5);
    Release(TutorialLoop);
    EXPECT_EQ(Frame(TutorialLoop, {DIK_UP}), Sounds{"menu 3"});
    EXPECT_EQ(TutorialSelection, 4);
}

TEST_F(Tutorial, ADirectionWithAnotherButtonDoesNothing) {
    // Starting at 2, away from both ends, leaves the second button as the only reason for silence.
    // UP and then DOWN would also finish on 2, so for that pair the empty sound list is the proof.
    TutorialSelection = 2;
    for (const Keys& keys :
         {Keys{DIK_UP, DIK_LEFT}, Keys{DIK_DOWN, KEY_HELP2}, Keys{DIK_UP, DIK_DOWN}}) {
        EXPECT_TRUE(Frame(TutorialLoop, keys).empty());
        Release(TutorialLoop);
    }
    EXPECT_EQ(TutorialSelection, 2);
}

TEST_F(Tutorial, DecisionOnlyPlaysItsSound) {
    TutorialSelection = 3;
    EXPECT_EQ(Frame(TutorialLoop, {KEY_DECISION}), Sounds{"menu 0"});
    EXPECT_EQ(CurrentScene, SCENE_TUTORIAL);
    EXPECT_EQ(TutorialSelection, 3);
}

TEST_F(Tutorial, CancelStopsTheMusicSlotAndGoesBackToTheTitle) {
    EXPECT_EQ(Frame(TutorialLoop, {KEY_CANCEL}), (Sounds{"stop 2", "menu 1"}));
    // Going through SCENE_TITLE_INIT loads the title's own sounds again, as the tutorial put
    // se03.wav in slot 3.
    EXPECT_EQ(CurrentScene, SCENE_TITLE_INIT);
}

TEST_F(Tutorial, DecisionOrCancelWithAnotherButtonDoNothing) {
    EXPECT_TRUE(Frame(TutorialLoop, {KEY_DECISION, KEY_CANCEL}).empty());
    Release(TutorialLoop);
    EXPECT_TRUE(Frame(TutorialLoop, {KEY_CANCEL, KEY_HELP2}).empty());
    EXPECT_EQ(CurrentScene, SCENE_TUTORIAL);
}

}  // namespace

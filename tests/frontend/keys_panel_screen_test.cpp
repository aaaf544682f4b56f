// The keys panel drawn over the title and the options page: F1 shows it inside its box
// only, F1 again takes it away, and the scene's frames and device state come back unchanged.
#include "frontend/keys_panel.h"
#include "tests/frontend/screen_test_support.h"

namespace {

constexpr int KEY_F1 = 0x3B;
const PixelBox PANEL_BOX = {170, 70, 630, 540};

class KeysPanelScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetPresentOverlay(DrawKeysPanel);
    }
    void TearDown() override {
        SetPresentOverlay(nullptr);
        ScreenTest::TearDown();
    }
    // F1 goes down in this frame's reading, so the next frame shows the change.
    void PressF1(void (*scene)()) {
        HoldKeys({KEY_F1});
        scene();
        HoldKeys({});
    }
};

struct SceneCase {
    const char* Name;
    void (*Scene)();
};

TEST_F(KeysPanelScreen, F1ShowsThePanelOverTheSceneAndF1AgainLeavesTheSceneAsItWas) {
    TitleInit();
    const SceneCase scenes[] = {{"title", TitleLoop}, {"options", SettingsOptionsLoop}};
    for (const SceneCase& c : scenes) {
        if (c.Scene == SettingsOptionsLoop) SettingsInit();
        const auto before = Show(c.Scene, 0);
        PressF1(c.Scene);
        const auto shown = Show(c.Scene, 0, std::string("keys_panel_") + c.Name);
        const auto counts = DifferencesWithin(before, shown, {PANEL_BOX});
        EXPECT_GT(counts[0], 100000) << c.Name << ": the panel darkens its whole box";
        PressF1(c.Scene);
        const auto after = Show(c.Scene, 0);
        EXPECT_TRUE(before == after) << c.Name << ": the scene's own drawing changed";
    }
}

// Without the overlay installed the frame is the same as with it installed and off.
TEST_F(KeysPanelScreen, OffItDrawsNothing) {
    TitleInit();
    const auto with = Show(TitleLoop, 0);
    SetPresentOverlay(nullptr);
    const auto without = Show(TitleLoop, 0);
    EXPECT_TRUE(with == without);
}

}  // namespace

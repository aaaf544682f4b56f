// From the title through both settings pages into the match on the main loop, one scripted
// key set per turn: the choices made on the way are what the match starts with.
#include <algorithm>
#include <initializer_list>

#include "tests/frontend/scene_test_support.h"

namespace {

std::vector<Keys> Script;
size_t Turn = 0;
MatchSettingsRecord AtMatchStart;
std::vector<SceneId> Visited;

// Each scene runs with the next key set of the script, a frame's time later.
template <SceneFunction Scene>
void Scripted() {
    HoldKeys(Turn < Script.size() ? Script[Turn] : Keys{});
    ++Turn;
    ScriptNow += FRAME_MS;
    if (Visited.empty() || Visited.back() != CurrentScene) Visited.push_back(CurrentScene);
    Scene();
}

// Stands in for the match: notes what it was handed and ends the run.
void RecordMatchStart() {
    AtMatchStart = MatchSettings;
    Visited.push_back(CurrentScene);
    CurrentScene = SCENE_QUIT;
}

void FillFrontEnd() {
    SceneTable[SCENE_TITLE_INIT] = Scripted<TitleInit>;
    SceneTable[SCENE_TITLE] = Scripted<TitleLoop>;
    SceneTable[SCENE_SETTINGS_INIT] = Scripted<SettingsInit>;
    SceneTable[SCENE_SETTINGS_OPTIONS] = Scripted<SettingsOptionsLoop>;
    SceneTable[SCENE_SETTINGS_CLOCKS] = Scripted<SettingsClocksLoop>;
    SceneTable[SCENE_MATCH_INIT] = RecordMatchStart;
}

bool NoEvent() { return false; }

// Each key pressed for one turn and let go for the next.
void Press(std::initializer_list<int> keys) {
    for (int key : keys) {
        Script.push_back({key});
        Script.push_back({});
    }
}

class Journey : public SceneTest {};

TEST_F(Journey, EveryChoiceOfBothPagesReachesTheMatch) {
    Script = {{}};  // the title's initialisation
    Press({DIK_DOWN, DIK_UP, KEY_DECISION});
    Script.push_back({});  // the settings' initialisation
    Press({DIK_RIGHT, DIK_RIGHT, DIK_DOWN, DIK_RIGHT, DIK_DOWN, DIK_RIGHT, KEY_DECISION});
    // The clock page: the game clock to 0, then back to the options page and again.
    Press({DIK_RIGHT, KEY_HELP2, DIK_DOWN, KEY_HELP2, KEY_CANCEL, KEY_DECISION});
    // The move clock from 5 to 8 seconds.
    Press({DIK_DOWN, DIK_RIGHT, DIK_RIGHT, DIK_RIGHT, DIK_RIGHT, KEY_HELP2, DIK_UP, DIK_UP, DIK_UP});
    Press({KEY_DECISION});
    FillFrontEnd();
    EXPECT_EQ(RunMainLoop(EventSource{NoEvent, NoEvent}), 0);

    const std::vector<SceneId> expected = {
        SCENE_TITLE_INIT,       SCENE_TITLE,           SCENE_SETTINGS_INIT,
        SCENE_SETTINGS_OPTIONS, SCENE_SETTINGS_CLOCKS, SCENE_SETTINGS_OPTIONS,
        SCENE_SETTINGS_CLOCKS,  SCENE_MATCH_INIT,
    };
    EXPECT_EQ(Visited, expected);
    EXPECT_EQ(AtMatchStart.ComputerLevel, 5);
    EXPECT_EQ(AtMatchStart.PlayerSide, 2);
    EXPECT_EQ(AtMatchStart.FourViewDisplay, 0);
    EXPECT_EQ(AtMatchStart.ClockEnabled[CLOCK_GAME], 0);
    EXPECT_EQ(AtMatchStart.ClockSeconds[CLOCK_GAME], 0);
    EXPECT_EQ(AtMatchStart.ClockEnabled[CLOCK_MOVE], 1);
    EXPECT_EQ(AtMatchStart.ClockSeconds[CLOCK_MOVE], 8);
    // Both musics started once and stopped once; the settings music stayed off after the
    // clock page's CANCEL, so the second DECISION on the clock page stops a silent slot.
    EXPECT_EQ(std::count(SoundLog.begin(), SoundLog.end(), "play 2 loop"), 2);
    EXPECT_EQ(std::count(SoundLog.begin(), SoundLog.end(), "menu 1"), 1);
}

}  // namespace

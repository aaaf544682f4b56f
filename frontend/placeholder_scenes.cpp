// Stand-in front-end scenes: a black frame that follows the scene transitions.
// They are replaced scene by scene as the front end is built.
#include "frontend/frontend.h"
#include "platform/platform.h"

void RunPlaceholderFrame(SceneId onDecision, SceneId onCancel) {
    DeviceClear(CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
    DeviceEndScene();
    if (!DevicePresent()) DeviceReset(GetPresentParameters());
    PollInput();
    ButtonMask pressed = GetButtonState().Pressed;
    if (pressed == BUTTON_DECISION && onDecision >= 0) CurrentScene = onDecision;
    else if (pressed == BUTTON_CANCEL && onCancel >= 0) CurrentScene = onCancel;
}

void TitleInit() { CurrentScene += 1; }
// The title's cursor starts on START, so DECISION leads to the settings.
void TitleLoop() { RunPlaceholderFrame(SCENE_SETTINGS_INIT, -1); }
void SettingsInit() { CurrentScene += 1; }
void SettingsOptionsLoop() { RunPlaceholderFrame(SCENE_SETTINGS_CLOCKS, SCENE_TITLE_INIT); }
void SettingsClocksLoop() { RunPlaceholderFrame(SCENE_MATCH_INIT, SCENE_SETTINGS_OPTIONS); }
void TutorialInit() { CurrentScene += 1; }
void TutorialLoop() { RunPlaceholderFrame(-1, SCENE_TITLE_INIT); }

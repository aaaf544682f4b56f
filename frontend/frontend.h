// Front-end scenes: the title, the two settings pages and the tutorial.
#pragma once
#include "shell/shell.h"

void TitleInit();
void TitleLoop();
void SettingsInit();
void SettingsOptionsLoop();
void SettingsClocksLoop();
void TutorialInit();
void TutorialLoop();

// Until a scene is built: clear, present, poll, and follow DECISION / CANCEL alone.
void RunPlaceholderFrame(SceneId onDecision, SceneId onCancel);

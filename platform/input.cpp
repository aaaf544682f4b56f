// Placeholder until the input service lands: no device, nothing held.
#include "platform/input.h"

int32_t InputMode = INPUT_KEYBOARD;
int32_t ButtonMap[BUTTON_MAP_SIZE] = {};
static ButtonState State = {};

bool StartInput(SDL_Window*) { return true; }
void StopInput() {}
void PollInput() {}
ButtonState GetButtonState() { return State; }
ButtonMask GetRepeatButtons() { return 0; }
void LoadInputConfig() {}

// The scripted device and timer: what the input service and the timer read instead of the system.
#include "tests/support/scripted_input.h"

#include <cstring>

#include "platform/input/input.h"
#include "platform/timer.h"

uint8_t ScriptKeys[KEY_CODE_COUNT];
JoystickState ScriptJoystick;
bool ScriptReadable = true;
uint32_t ScriptNow = 0;

bool ReadScriptKeys(uint8_t keys[KEY_CODE_COUNT]) {
    // A failed read leaves the caller's array untouched, so it keeps whatever it held before.
    if (!ScriptReadable) return false;
    std::memcpy(keys, ScriptKeys, KEY_CODE_COUNT);
    return true;
}

bool ReadScriptJoystick(JoystickState* state) {
    if (!ScriptReadable) return false;
    *state = ScriptJoystick;
    return true;
}

uint32_t ScriptTime() { return ScriptNow; }

bool StartScriptedInput(int32_t mode) {
    std::memset(ScriptKeys, 0, sizeof ScriptKeys);
    ScriptJoystick = {};
    ScriptReadable = true;
    ScriptNow = 0;
    // The timer is switched over even when the input service then fails to start, so
    // StopScriptedInput is needed after a failure too.
    SetTimeSource(ScriptTime);
    return StartInputWith(InputDevice{mode, ReadScriptKeys, ReadScriptJoystick, nullptr});
}

void StopScriptedInput() {
    StopInput();
    SetTimeSource(nullptr);
}

void HoldKeys(const std::vector<int>& codes) {
    // Clearing first releases the keys held before, so an empty list lets everything go. Each code
    // indexes ScriptKeys directly and must be below KEY_CODE_COUNT.
    std::memset(ScriptKeys, 0, sizeof ScriptKeys);
    for (int code : codes) ScriptKeys[code] = KEY_DOWN_BIT;
}

// The scripted keyboard, joystick and millisecond timer with which tests and tools drive the game.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/device.h"

// The scripted device: a key-code array, a joystick record and whether it can be read; and
// the time the timer reports.
extern uint8_t ScriptKeys[KEY_CODE_COUNT];
extern JoystickState ScriptJoystick;
extern bool ScriptReadable;
extern uint32_t ScriptNow;

bool ReadScriptKeys(uint8_t keys[KEY_CODE_COUNT]);
bool ReadScriptJoystick(JoystickState* state);
uint32_t ScriptTime();

// Everything let go, the time at 0, and the timer and the input service on the scripted
// device in the mode; false when the input service did not start.
bool StartScriptedInput(int32_t mode);
// The input service stopped and the timer back on the system's clock.
void StopScriptedInput();

// Puts exactly these key codes down.
void HoldKeys(const std::vector<int>& codes);

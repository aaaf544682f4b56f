// The presses a device saw between two readings, handed out one per reading in their order.
#pragma once
#include <cstdint>

// More taps than this between two readings: the oldest are dropped.
constexpr int32_t PRESS_QUEUE_SIZE = 8;
// Codes 0 to 255: key codes, or joystick buttons 0 to 9.
constexpr int32_t PRESS_CODE_COUNT = 256;

struct QueuedPress {
    uint8_t Code;
    bool Released;  // let go again before a reading handed it out: a tap
};

// One per device. A code is at most once unreleased: in Waiting or in Down.
struct PressQueue {
    QueuedPress Waiting[PRESS_QUEUE_SIZE];  // not handed out yet, oldest first
    int32_t WaitingCount;
    bool Down[PRESS_CODE_COUNT];      // handed out and not released since
    bool Reported[PRESS_CODE_COUNT];  // down in the last reading
};

void ClearPresses(PressQueue* queue);
// A code going down; a code already down is no new press.
void NotePress(PressQueue* queue, int32_t code);
void NoteRelease(PressQueue* queue, int32_t code);
// Turns the device's state (count codes, down where a byte has one of downBits) into this
// reading, in place (downBits where down, else 0): the codes down and handed out before, the
// codes the device holds that no waiting press stands for, and the oldest waiting presses:
// a tap alone, or the presses still held that follow one another. A press whose code was down
// in the last reading comes one reading later, so that it is a new press.
void TakePressReading(PressQueue* queue, uint8_t* state, int32_t count, uint8_t downBits);

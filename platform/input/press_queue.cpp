// The ordered presses between readings: taps shorter than a frame, and several in one frame.
#include "platform/input/press_queue.h"

#include <cstring>

void ClearPresses(PressQueue* queue) {
    std::memset(queue, 0, sizeof *queue);
}

static bool ValidCode(int32_t code) {
    return code >= 0 && code < PRESS_CODE_COUNT;
}

// The waiting press of the code that is still down, or -1.
static int32_t UnreleasedWaiting(const PressQueue* queue, int32_t code) {
    for (int32_t at = 0; at < queue->WaitingCount; ++at)
        if (queue->Waiting[at].Code == code && !queue->Waiting[at].Released) return at;
    return -1;
}

static bool IsWaiting(const PressQueue* queue, int32_t code) {
    for (int32_t at = 0; at < queue->WaitingCount; ++at)
        if (queue->Waiting[at].Code == code) return true;
    return false;
}

static void DropOldest(PressQueue* queue) {
    std::memmove(queue->Waiting, queue->Waiting + 1, sizeof(QueuedPress) * (PRESS_QUEUE_SIZE - 1));
    --queue->WaitingCount;
}

void NotePress(PressQueue* queue, int32_t code) {
    if (!ValidCode(code) || queue->Down[code] || UnreleasedWaiting(queue, code) >= 0) return;
    if (queue->WaitingCount == PRESS_QUEUE_SIZE) DropOldest(queue);
    queue->Waiting[queue->WaitingCount++] = QueuedPress{uint8_t(code), false};
}

void NoteRelease(PressQueue* queue, int32_t code) {
    if (!ValidCode(code)) return;
    int32_t waiting = UnreleasedWaiting(queue, code);
    if (waiting >= 0) queue->Waiting[waiting].Released = true;
    else queue->Down[code] = false;
}

// How many of the oldest waiting presses this reading hands out: a press whose code was down
// in the last reading must wait for one without it, and a tap comes alone, so that a scene
// sees it as the only new press; presses still held come together, as a chord.
static int32_t PressesToHandOut(const PressQueue* queue) {
    int32_t count = 0;
    while (count < queue->WaitingCount) {
        const QueuedPress& next = queue->Waiting[count];
        if (queue->Reported[next.Code]) break;
        if (count > 0 && (next.Released || queue->Waiting[0].Released)) break;
        ++count;
    }
    return count;
}

void TakePressReading(PressQueue* queue, uint8_t* state, int32_t count, uint8_t downBits) {
    if (count > PRESS_CODE_COUNT) count = PRESS_CODE_COUNT;
    for (int32_t code = 0; code < count; ++code) {
        bool down = queue->Down[code] || ((state[code] & downBits) != 0 && !IsWaiting(queue, code));
        state[code] = down ? downBits : 0;
    }
    const int32_t handedOut = PressesToHandOut(queue);
    for (int32_t at = 0; at < handedOut; ++at) {
        const QueuedPress& press = queue->Waiting[at];
        if (press.Code >= count) continue;  // a code this device does not read
        state[press.Code] = downBits;
        queue->Down[press.Code] = !press.Released;
    }
    std::memmove(queue->Waiting, queue->Waiting + handedOut,
                 sizeof(QueuedPress) * size_t(queue->WaitingCount - handedOut));
    queue->WaitingCount -= handedOut;
    for (int32_t code = 0; code < count; ++code) queue->Reported[code] = state[code] != 0;
}

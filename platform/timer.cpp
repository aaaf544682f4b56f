/*
 * Returns SDL's millisecond ticks unless a substitute clock has been set.
 */
#include "platform/timer.h"

#include <SDL.h>

static uint32_t (*TimeSource)() = nullptr;

uint32_t TimeGetTime() {
    return TimeSource ? TimeSource() : SDL_GetTicks();
}

void SetTimeSource(uint32_t (*source)()) {
    TimeSource = source;
}

// The 32-bit millisecond timer that animations, clocks and the button repeat read.
#pragma once
#include <cstdint>

uint32_t TimeGetTime();
// Tests replace the clock with their own; nullptr restores the real one.
void SetTimeSource(uint32_t (*source)());

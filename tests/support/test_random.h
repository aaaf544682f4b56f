// The tests' own random numbers, a linear congruential generator on a state of the caller's,
// so that a test draws the same numbers on every run and leaves rand() alone.
#pragma once
#include <cstdint>

inline uint32_t NextTestRandom(uint32_t* state) {
    *state = *state * 1664525u + 1013904223u;
    return *state >> 8;
}

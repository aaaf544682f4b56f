// The clock digits: eight cells HH:MM:SS from the atlas in the caller's texture.
#include "frontend/frontend.h"
#include "platform/platform.h"

// Place values of the six digits, tens of hours first, and the cells they go to.
const int32_t CLOCK_DIGIT_STEPS[CLOCK_DIGIT_COUNT] = {36000, 3600, 600, 60, 10, 1};
static const int32_t DIGIT_CELLS[CLOCK_DIGIT_COUNT] = {0, 1, 3, 4, 6, 7};
static const TexCoordRect SEPARATOR = {0.0f, 0.5f, 0.1f, 1.0f};

void DrawClockDigits(int32_t clock, const ClockBox& box) {
    TexCoordRect cells[8] = {SEPARATOR, SEPARATOR, SEPARATOR, SEPARATOR,
                             SEPARATOR, SEPARATOR, SEPARATOR, SEPARATOR};
    int32_t value = MatchSettings.ClockSeconds[clock];
    for (int32_t k = 0; k < CLOCK_DIGIT_COUNT; ++k) {
        const int32_t digit = value / CLOCK_DIGIT_STEPS[k];
        value -= digit * CLOCK_DIGIT_STEPS[k];
        const float u = float(digit) * 0.1f;
        cells[DIGIT_CELLS[k]] = {u, 0.0f, u + 0.1f, 0.5f};
    }
    for (int32_t k = 0; k < 8; ++k) {
        const ScreenRect rect = {float(box.Left + k * box.CellWidth), float(box.Top),
                                 float(box.Left + (k + 1) * box.CellWidth), float(box.Bottom)};
        DrawScreenQuad(rect, cells[k]);
    }
}

int32_t ClockDigitAt(const ClockBox& box, int32_t x, int32_t y) {
    if (y < box.Top || y >= box.Bottom) return -1;
    for (int32_t k = 0; k < CLOCK_DIGIT_COUNT; ++k) {
        const int32_t left = box.Left + DIGIT_CELLS[k] * box.CellWidth;
        if (x >= left && x < left + box.CellWidth) return k;
    }
    return -1;
}

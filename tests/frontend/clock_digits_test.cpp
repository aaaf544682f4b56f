// The clock digits on a test atlas whose every digit and the separator are a colour of their own.
#include "tests/frontend/screen_test_support.h"

namespace {

const Rgba SEPARATOR{0, 250, 0, 255}, BLACK{0, 0, 0, 255};
Rgba DigitColor(int32_t digit) { return {uint8_t(20 + 20 * digit), 0, 200, 255}; }

// 256 by 64: the upper half ten digit columns of 25.6 texels, the lower half the separator
// in its first tenth and white after it.
Image DigitAtlas() {
    Image atlas = MakeImage(256, 64, {255, 255, 255, 255});
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 256; ++x) {
            if (y < 32) SetTexel(&atlas, x, y, DigitColor(int32_t(x / 25.6)));
            else if (x < 25) SetTexel(&atlas, x, y, SEPARATOR);
        }
    return atlas;
}

struct DigitsCase {
    int32_t Seconds;
    const char* Reads;
};

class ClockDigits : public RenderTest {
protected:
    // The text the eight cells of the box show, read at each cell's centre.
    std::string Read(const ClockBox& box) {
        std::string text;
        for (int32_t k = 0; k < 8; ++k) {
            const int32_t x = box.Left + k * box.CellWidth + box.CellWidth / 2;
            const Rgba c = Pixel(x, (box.Top + box.Bottom) / 2);
            char shown = '?';
            if (c == SEPARATOR) shown = ':';
            for (int32_t d = 0; d < 10; ++d)
                if (c == DigitColor(d)) shown = char('0' + d);
            text += shown;
        }
        return text;
    }
};

TEST_F(ClockDigits, ReadHoursMinutesAndSeconds) {
    ASSERT_TRUE(LoadPicture(DigitAtlas(), "digits.png", 1));
    UseFrontEndState();
    const ClockBox box = {270, 170, 30, 220};
    const DigitsCase cases[] = {
        {3600, "01:00:00"}, {5, "00:00:05"}, {86399, "23:59:59"}, {0, "00:00:00"}, {45296, "12:34:56"},
    };
    for (const DigitsCase& c : cases)
        for (int32_t clock : {CLOCK_GAME, CLOCK_MOVE}) {
            MatchSettings.ClockSeconds[clock] = c.Seconds;
            MatchSettings.ClockSeconds[1 - clock] = 77777;
            BeginFrame();
            DeviceSetTexture(0, GetTexture(1));
            DrawClockDigits(clock, box);
            EndFrame();
            Frame.assign(800 * 600 * 4, 0);
            ASSERT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
            EXPECT_EQ(Read(box), c.Reads) << c.Seconds << " seconds, clock " << clock;
        }
    MatchSettings = {};
}

// The side panel's box: eight cells of 23 from x 610, so the last ends at 794.
TEST_F(ClockDigits, TheSidePanelBoxSpansItsEightCells) {
    ASSERT_TRUE(LoadPicture(DigitAtlas(), "digits.png", 1));
    UseFrontEndState();
    MatchSettings.ClockSeconds[CLOCK_GAME] = 3547;
    const ClockBox box = {610, 190, 23, 215};
    BeginFrame();
    DeviceSetTexture(0, GetTexture(1));
    DrawClockDigits(CLOCK_GAME, box);
    EndFrame();
    ReadFrame("clock_digits_side_panel");
    EXPECT_EQ(Read(box), "00:59:07");
    EXPECT_EQ(CountOther(610, 190, 794, 215, BLACK), 184 * 25) << "every pixel of the cells drawn";
    EXPECT_EQ(CountOther(600, 180, 800, 230, BLACK), 184 * 25) << "nothing outside them";
    MatchSettings = {};
}

}  // namespace

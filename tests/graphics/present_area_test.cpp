// Where the 800x600 picture shows in windows of other sizes and densities, and which
// back-buffer pixel a window point lands on.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/graphics.h"

namespace {

TEST(PresentArea, LargestCentredAreaOfThePicturesShape) {
    struct Case {
        int32_t Width, Height;
        PresentArea Expected;  // counted from the bottom-left
    } cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {640, 480, {0, 0, 640, 480}},
        {1000, 700, {33, 0, 933, 700}},
        {1280, 1024, {0, 32, 1280, 960}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {800, 603, {0, 1, 800, 600}},  // the odd row goes to the top bar
        {1, 1, {0, 0, 1, 0}},
        {0, 600, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PresentArea area = FindPresentArea(c.Width, c.Height, 800, 600);
        EXPECT_EQ(area.X, c.Expected.X) << c.Width << "x" << c.Height;
        EXPECT_EQ(area.Y, c.Expected.Y) << c.Width << "x" << c.Height;
        EXPECT_EQ(area.Width, c.Expected.Width) << c.Width << "x" << c.Height;
        EXPECT_EQ(area.Height, c.Expected.Height) << c.Width << "x" << c.Height;
    }
}

TEST(PresentArea, WindowPointsMapToTheBackBufferPixelTheyShow) {
    const int32_t OUTSIDE = -1;
    struct Case {
        WindowSizes Window;
        int32_t X, Y, BackX, BackY;  // BackX OUTSIDE: no pixel
    } cases[] = {
        {{800, 600, 800, 600}, 0, 0, 0, 0},
        {{800, 600, 800, 600}, 799, 599, 799, 599},
        {{800, 600, 800, 600}, 800, 300, OUTSIDE, 0},
        {{800, 600, 800, 600}, -1, 300, OUTSIDE, 0},
        {{800, 600, 800, 600}, 400, 600, OUTSIDE, 0},
        {{640, 480, 640, 480}, 320, 240, 400, 300},
        {{640, 480, 640, 480}, 639, 479, 799, 599},
        // 933x700 from x 33: the bars are 33 and 34 pixels wide.
        {{1000, 700, 1000, 700}, 32, 350, OUTSIDE, 0},
        {{1000, 700, 1000, 700}, 33, 0, 0, 0},
        {{1000, 700, 1000, 700}, 965, 699, 799, 599},
        {{1000, 700, 1000, 700}, 966, 350, OUTSIDE, 0},
        {{1000, 700, 1000, 700}, 499, 350, 400, 300},
        // Full screen on 1280x1024: bars of 32 rows above and below.
        {{1280, 1024, 1280, 1024}, 640, 31, OUTSIDE, 0},
        {{1280, 1024, 1280, 1024}, 640, 32, 400, 0},
        {{1280, 1024, 1280, 1024}, 0, 991, 0, 599},
        {{1280, 1024, 1280, 1024}, 0, 992, OUTSIDE, 0},
        // Three odd rows: two above the picture, one below.
        {{800, 603, 800, 603}, 0, 1, OUTSIDE, 0},
        {{800, 603, 800, 603}, 0, 2, 0, 0},
        {{800, 603, 800, 603}, 0, 601, 0, 599},
        {{800, 603, 800, 603}, 0, 602, OUTSIDE, 0},
        // Twice as many drawable pixels as window units: the same mapping.
        {{800, 600, 1600, 1200}, 10, 20, 10, 20},
        {{800, 600, 1600, 1200}, 799, 599, 799, 599},
        {{500, 350, 1000, 700}, 15, 175, OUTSIDE, 0},
        {{500, 350, 1000, 700}, 17, 175, 1, 300},
        {{0, 0, 0, 0}, 0, 0, OUTSIDE, 0},
    };
    for (const Case& c : cases) {
        int32_t backX = OUTSIDE, backY = OUTSIDE;
        bool inside = MapWindowPoint(c.Window, 800, 600, c.X, c.Y, &backX, &backY);
        std::string where = std::to_string(c.X) + "," + std::to_string(c.Y) + " in " +
                            std::to_string(c.Window.Width) + "x" + std::to_string(c.Window.Height) +
                            " (" + std::to_string(c.Window.DrawableWidth) + " pixels wide)";
        EXPECT_EQ(inside, c.BackX != OUTSIDE) << where;
        if (!inside || c.BackX == OUTSIDE) continue;
        EXPECT_EQ(backX, c.BackX) << where;
        EXPECT_EQ(backY, c.BackY) << where;
    }
}

}  // namespace

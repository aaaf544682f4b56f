// The front-end screens on a hidden window, from the generated Data, with scripted keys.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/frontend.h"
#include "tests/frontend/scene_test_support.h"
#include "tests/support/play_folder.h"
#include "tests/support/render_fixture.h"

// A rectangle of the screen, right and bottom excluded.
struct PixelBox {
    int32_t Left, Top, Right, Bottom;
    bool Holds(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// Each test runs in a working directory of its own that holds "Config.ini" and the Data folder.
class ScreenTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(EnterPlayFolder(&Place, "frontend-screen", MARROWGATE_DATA_DIR));
        Directory = Place.Folder;
        StartScriptedInput(INPUT_KEYBOARD);
    }
    void TearDown() override {
        StopScriptedInput();
        ResetFrontEnd();
        LeavePlayFolder(&Place);
        RenderTest::TearDown();
    }
    // Runs one frame of the scene at the given time with nothing held and reads it back;
    // with a name, the frame is also kept as shots/<name>.png.
    std::vector<uint8_t> Show(void (*scene)(), uint32_t now, const std::string& shot = "") {
        HoldKeys({});
        ScriptNow = now;
        scene();
        if (!shot.empty()) {
            ReadFrame(shot);
            return Frame;
        }
        Frame.assign(800 * 600 * 4, 0);
        EXPECT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
        return Frame;
    }
    // The pixels that differ between two frames, all of which must lie in one of the boxes;
    // gives the count of differing pixels per box.
    std::vector<int32_t> DifferencesWithin(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                           const std::vector<PixelBox>& boxes) {
        std::vector<int32_t> counts(boxes.size(), 0);
        int32_t outside = 0;
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x) {
                size_t at = (size_t(y) * 800 + x) * 4;
                if (std::equal(&a[at], &a[at] + 4, &b[at])) continue;
                bool inside = false;
                for (size_t i = 0; i < boxes.size(); ++i)
                    if (boxes[i].Holds(x, y)) {
                        ++counts[i];
                        inside = true;
                    }
                if (!inside && ++outside <= 3) ADD_FAILURE() << "pixel " << x << "," << y << " changed";
            }
        EXPECT_EQ(outside, 0);
        return counts;
    }
    PlayFolder Place;
    std::filesystem::path Directory;
};

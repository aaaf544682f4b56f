// The title, both settings pages and the tutorial drawn from the generated Data.
#include <algorithm>
#include <cstdlib>

#include "tests/frontend/screen_test_support.h"

namespace {

const Rgba RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, LIST_PANEL{0, 150, 255, 255};
constexpr uint32_t BLINK_LEFT = 128, BLINK_RIGHT = 0;  // bit 7 of the time set, then clear

TEST_F(ScreenTest, TitleArrowBlinksInFrontOfTheChosenEntry) {
    TitleInit();
    const auto startRight = Show(TitleLoop, BLINK_RIGHT, "title_start");
    const auto startLeft = Show(TitleLoop, BLINK_LEFT + 256);
    // The arrow is 30 by 20 at x 260 or 265 on START, 300 or 305 on END.
    auto counts = DifferencesWithin(startRight, startLeft, {{260, 310, 295, 330}});
    EXPECT_GT(counts[0], 0) << "the arrow did not move";
    TitleCursor = TITLE_END;
    const auto endRight = Show(TitleLoop, BLINK_RIGHT + 512, "title_end");
    const auto endLeft = Show(TitleLoop, BLINK_LEFT + 1024);
    EXPECT_GT(DifferencesWithin(endRight, endLeft, {{300, 430, 335, 450}})[0], 0);
    // Choosing END moves the arrow and the help strip's row, nothing else.
    counts = DifferencesWithin(startRight, endRight, {{265, 310, 295, 330}, {305, 430, 335, 450},
                                                      {330, 530, 470, 550}});
    for (int32_t count : counts) EXPECT_GT(count, 0);
}

TEST_F(ScreenTest, OptionsPageHighlightsTheChosenRowsMarker) {
    TitleInit();
    SettingsInit();
    std::vector<std::vector<uint8_t>> rows;
    for (int32_t row = 0; row < 3; ++row) {
        SettingsRow = row;
        rows.push_back(Show(SettingsOptionsLoop, 0, "options_row" + std::to_string(row)));
    }
    // Level 3, side 1 and four views on: the markers at x 473, 418 and 435.
    const PixelBox help{230, 450, 570, 475};
    const PixelBox markers[3] = {{473, 173, 508, 213}, {418, 233, 483, 273}, {435, 295, 475, 335}};
    for (int32_t row = 1; row < 3; ++row) {
        auto counts = DifferencesWithin(rows[0], rows[row], {help, markers[0], markers[row]});
        for (int32_t count : counts) EXPECT_GT(count, 0) << "row " << row;
    }
}

struct MarkerCase {
    int32_t Row;
    int32_t From, To;
    PixelBox Old, New;
};

// Each value moves its row's marker from one place to another and changes nothing else.
TEST_F(ScreenTest, OptionsMarkersStandAtTheirValues) {
    TitleInit();
    SettingsInit();
    const MarkerCase cases[] = {
        {0, 1, 5, {405, 173, 440, 213}, {543, 173, 578, 213}},
        {0, 2, 4, {440, 173, 475, 213}, {508, 173, 543, 213}},
        {1, 1, 2, {418, 233, 483, 273}, {509, 233, 574, 273}},
        {2, 1, 0, {435, 295, 475, 335}, {518, 295, 558, 335}},
    };
    int32_t* values[3] = {&MatchSettings.ComputerLevel, &MatchSettings.PlayerSide,
                          &MatchSettings.FourViewDisplay};
    for (const MarkerCase& c : cases) {
        *values[c.Row] = c.From;
        const auto before = Show(SettingsOptionsLoop, 0);
        *values[c.Row] = c.To;
        const auto after = Show(SettingsOptionsLoop, 0);
        auto counts = DifferencesWithin(before, after, {c.Old, c.New});
        EXPECT_GT(counts[0], 0) << "row " << c.Row << " value " << c.From;
        EXPECT_GT(counts[1], 0) << "row " << c.Row << " value " << c.To;
        SetDefaultMatchSettings();
    }
}

struct ClockMarkerCase {
    int32_t Row, Digit, EditMode;
    int32_t X, Above, Below;  // the triangles' left corner and bases
    Rgba Color;
};

TEST_F(ScreenTest, ClockMarkersAreRedToChooseAndBlueToEdit) {
    TitleInit();
    SettingsInit();
    const ClockMarkerCase cases[] = {
        {0, 0, 0, 275, 165, 225, RED},
        {1, 5, 0, 485, 305, 365, RED},
        {0, 3, 1, 395, 165, 225, BLUE},
        {1, 2, 1, 365, 305, 365, BLUE},
    };
    for (const ClockMarkerCase& c : cases) {
        ClockRow = c.Row;
        ClockDigit = c.Digit;
        ClockEditMode = c.EditMode;
        const std::string name = c.EditMode ? "clocks_edit" : "clocks_choose";
        Show(SettingsClocksLoop, 0, c.Row == 0 ? name : "");
        // Inside each triangle near its tip, and just outside its base corners.
        EXPECT_EQ(Pixel(c.X + 10, c.Above - 8), c.Color) << name << " row " << c.Row;
        EXPECT_EQ(Pixel(c.X + 10, c.Above - 1), c.Color);
        EXPECT_EQ(Pixel(c.X + 10, c.Below + 8), c.Color);
        EXPECT_EQ(Pixel(c.X + 10, c.Below), c.Color);
        EXPECT_FALSE(Pixel(c.X + 1, c.Above - 8) == c.Color);
        EXPECT_FALSE(Pixel(c.X + 19, c.Below + 8) == c.Color);
    }
}

// The two clocks drawn from the atlas. The panel shows through around the glyphs, and a glyph's
// edge may fall on the next texel row from one clock to the other, so cells read alike when
// few of their pixels differ by more than a few levels.
TEST_F(ScreenTest, ClockPageShowsTheDefaultTimes) {
    TitleInit();
    SettingsInit();
    Show(SettingsClocksLoop, 0, "clocks_defaults");
    auto alike = [&](int32_t topA, int32_t kA, int32_t topB, int32_t kB) {
        int32_t differing = 0;
        for (int32_t y = 0; y < 50; ++y)
            for (int32_t x = 0; x < 30; ++x) {
                const Rgba a = Pixel(270 + 30 * kA + x, topA + y);
                const Rgba b = Pixel(270 + 30 * kB + x, topB + y);
                differing += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 16;
            }
        return differing < 60;
    };
    // 01:00:00 over 00:00:05: cells 1 and 7 differ, the others match.
    for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(alike(170, k, 310, k), k != 1 && k != 7) << "cell " << k;
    EXPECT_TRUE(alike(170, 0, 170, 3)) << "both read 0";
    EXPECT_FALSE(alike(170, 0, 170, 1)) << "0 and 1";
    EXPECT_FALSE(alike(310, 6, 310, 7)) << "0 and 5";
}

TEST_F(ScreenTest, TutorialShowsTheListAndTheSameBoardWhateverIsChosen) {
    TutorialInit();
    std::vector<std::vector<uint8_t>> frames;
    for (int32_t entry : {0, 5}) {
        TutorialSelection = entry;
        frames.push_back(Show(TutorialLoop, BLINK_RIGHT, "tutorial" + std::to_string(entry)));
        // The list panel shows its own colour below the names.
        EXPECT_EQ(Pixel(60, 510), LIST_PANEL);
        EXPECT_EQ(Pixel(265, 125), LIST_PANEL);
        EXPECT_FALSE(Pixel(49, 125) == LIST_PANEL);
    }
    // Only the arrow moves: from y 144 to y 470.
    auto counts = DifferencesWithin(frames[0], frames[1], {{54, 144, 79, 164}, {54, 470, 79, 490}});
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    const auto blinked = Show(TutorialLoop, BLINK_LEFT, "tutorial_blink");
    EXPECT_GT(DifferencesWithin(frames[1], blinked, {{50, 470, 79, 490}})[0], 0);
}

// A value outside -6..6 draws nothing and the cells after it still draw.
TEST_F(ScreenTest, TutorialBoardSkipsCellsOutsideThePieceCodes) {
    TutorialInit();
    auto board = [&](const int32_t (&cells)[TUTORIAL_CELL_COUNT], const std::string& name) {
        BeginFrame();
        DeviceSetFVF(FVF_SCREEN_TEX);
        DrawTutorialBoard(cells);
        EndFrame();
        ReadFrame(name);
        return Frame;
    };
    int32_t cells[TUTORIAL_CELL_COUNT] = {};
    const auto empty = board(cells, "tutorial_board_empty");
    cells[0] = 7;
    cells[1] = -7;
    cells[2] = 99;
    cells[8] = 1000000;
    cells[63] = -6;  // row 7, column 7: (633, 105)-(663, 135)
    cells[9] = 6;    // row 1, column 1: (423, 315)-(453, 345)
    const auto odd = board(cells, "tutorial_board_odd");
    auto counts = DifferencesWithin(empty, odd, {{633, 105, 663, 135}, {423, 315, 453, 345}});
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
}

}  // namespace

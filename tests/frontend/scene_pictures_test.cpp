// What each initialisation puts into the texture slots: every picture with its colour key,
// and the settings' two solid colours. Every picture file is replaced by a small picture of
// its own that holds each colour key in use and a colour naming the file; each slot is then
// drawn texel for texel over white, so a wrong file, slot or key shows. Then atlases of
// coloured regions show which part of each picture every element of the pages draws.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/frontend/screen_test_support.h"

namespace {

struct SlotPicture {
    const char* File;  // under Data/Image; null for a 1 by 1 solid texture of the key's colour
    TextureSlot Slot;
    int32_t R, G, B;
};

struct SceneLoads {
    const char* Scene;
    void (*Init)();
    std::vector<SlotPicture> Pictures;
};

const SceneLoads SCENE_LOADS[] = {
    {"title", TitleInit,
     {{"font.png", 0, 1, 0, 0},
      {"arrow.bmp", 1, 0, 0, 0},
      {"title.png", 2, 0, 0, 0},
      {"background1.jpg", 3, 0, 0, 0},
      {"title_help.png", 4, 1, 0, 0}}},
    {"settings", SettingsInit,
     {{"timer.png", 1, 0, 0, 0},
      {"enclosure.bmp", 2, 0, 0, 0},
      {"setting.png", 3, 4, 0, 0},
      {"background2.jpg", 4, 1, 0, 0},
      {"setting_help.png", 5, 1, 0, 0},
      {"alpha1.png", 6, 1, 0, 0},
      {"timer_help.png", 7, 4, 0, 0},
      {nullptr, 8, 255, 0, 0},
      {nullptr, 9, 0, 0, 255}}},
    {"tutorial", TutorialInit,
     {{"font.png", 0, 1, 0, 0},
      {"arrow.bmp", 1, 0, 0, 0},
      {"2dboard.png", 2, 255, 0, 0},
      {"2dpiece.png", 3, 255, 0, 0}}},
};

constexpr TextureSlot WHITE_SLOT = 18;  // no front-end scene uses it

// The colour keys the scenes use, one texel each, then a colour of the file's own.
const Rgba KEY_COLOURS[] = {{0, 0, 0, 255}, {1, 0, 0, 255}, {4, 0, 0, 255}, {255, 0, 0, 255}};
constexpr int32_t KEY_COUNT = 4, PICTURE_WIDTH = 8;

// A colour no other picture file has (the files' names differ in their first letters).
Rgba FileColour(const std::string& file) {
    uint32_t hash = 2166136261u;
    for (char c : file) hash = (hash ^ uint8_t(c)) * 16777619u;
    return {uint8_t(hash), uint8_t(hash >> 8), uint8_t(64 + (hash >> 16) % 128), 255};
}

// 8 by 1, so the loader keeps it as it is: the keys, then the file's colour four times.
Image TestPicture(const std::string& file) {
    Image picture = MakeImage(PICTURE_WIDTH, 1, FileColour(file));
    for (int32_t k = 0; k < KEY_COUNT; ++k) SetTexel(&picture, k, 0, KEY_COLOURS[k]);
    return picture;
}

class SceneLoadsTest : public ScreenTest {
protected:
    // The real Data gives way to test pictures under every name the scenes load (the
    // decoder goes by the content, so BMP bytes serve for every name).
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::remove(Directory / "Data");
        std::filesystem::create_directories(Directory / "Data" / "Image");
        for (const SceneLoads& scene : SCENE_LOADS)
            for (const SlotPicture& p : scene.Pictures)
                if (p.File) WritePicture(p.File, TestPicture(p.File));
    }
    void WritePicture(const std::string& file, const Image& picture) {
        const std::vector<uint8_t> bytes = EncodeBmp(picture, 24);
        std::ofstream(Directory / "Data" / "Image" / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // What the slot should show over white, texel by texel.
    static std::vector<Rgba> Expected(const SlotPicture& p) {
        const Rgba white{255, 255, 255, 255};
        if (!p.File) return {{uint8_t(p.R), uint8_t(p.G), uint8_t(p.B), 255}};
        std::vector<Rgba> texels(PICTURE_WIDTH, FileColour(p.File));
        for (int32_t k = 0; k < KEY_COUNT; ++k) {
            const Rgba& key = KEY_COLOURS[k];
            texels[size_t(k)] = key.R == p.R && key.G == p.G && key.B == p.B ? white : key;
        }
        return texels;
    }
    // The slot's texture drawn over white, one texel per pixel, read back along the top row.
    std::vector<Rgba> Shown(TextureSlot slot, int32_t width) {
        BeginFrame();
        DeviceSetTexture(0, GetTexture(WHITE_SLOT));
        RenderTest::DrawScreenQuad(0, 0, 800, 600);
        DeviceSetTexture(0, GetTexture(slot));
        RenderTest::DrawScreenQuad(0, 0, float(width), 1);
        EndFrame();
        Frame.assign(800 * 600 * 4, 0);
        EXPECT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
        std::vector<Rgba> row;
        for (int32_t x = 0; x < width; ++x) row.push_back(Pixel(x, 0));
        return row;
    }
};

TEST_F(SceneLoadsTest, EachInitialisationFillsItsTextureSlots) {
    for (const SceneLoads& scene : SCENE_LOADS) {
        scene.Init();
        CreateSolidTexture(0, 255, 255, 255, WHITE_SLOT);
        UseFrontEndState();
        for (const SlotPicture& p : scene.Pictures) {
            const char* name = p.File ? p.File : "solid colour";
            const std::vector<Rgba> expected = Expected(p);
            const Texture* texture = GetTexture(p.Slot);
            ASSERT_NE(texture, nullptr) << scene.Scene << ": slot " << p.Slot << " " << name;
            EXPECT_EQ(texture->Width, int32_t(expected.size())) << scene.Scene << ": " << name;
            EXPECT_EQ(Shown(p.Slot, int32_t(expected.size())), expected)
                << scene.Scene << ": slot " << p.Slot << " " << name;
        }
    }
}

// ---- Which part of each atlas every element shows ---------------------------------

// Sixteen colours of their own, none of them a colour key.
Rgba RegionColour(int32_t region) { return {uint8_t(20 + 15 * region), uint8_t(230 - 13 * region), 90, 255}; }

// 8 texels across; region r fills the rows and columns given, in texels.
struct AtlasRegion {
    int32_t Left, Top, Right, Bottom;
};
Image Atlas(int32_t height, const std::vector<AtlasRegion>& regions) {
    Image atlas = MakeImage(PICTURE_WIDTH, height, {250, 250, 250, 255});
    for (size_t r = 0; r < regions.size(); ++r)
        for (int32_t y = regions[r].Top; y < regions[r].Bottom; ++y)
            for (int32_t x = regions[r].Left; x < regions[r].Right; ++x) SetTexel(&atlas, x, y, RegionColour(int32_t(r)));
    return atlas;
}
// Four rows of equal height, two texels each.
Image FourRows() { return Atlas(8, {{0, 0, 8, 2}, {0, 2, 8, 4}, {0, 4, 8, 6}, {0, 6, 8, 8}}); }

struct RegionProbe {
    int32_t X, Y;
    int32_t Region;
};

class AtlasRegionsTest : public SceneLoadsTest {
protected:
    void SetUp() override {
        SceneLoadsTest::SetUp();
        WritePicture("title_help.png", FourRows());
        WritePicture("setting_help.png", FourRows());
        // The three option labels, then the two clock labels side by side in the last row.
        WritePicture("setting.png", Atlas(8, {{0, 0, 8, 2}, {0, 2, 8, 4}, {0, 4, 8, 6}, {0, 6, 4, 8}, {4, 6, 8, 8}}));
        WritePicture("enclosure.bmp", Atlas(8, {{0, 0, 4, 8}, {4, 0, 8, 8}}));
        // A fifth for the general help, then two fifths for each clock.
        WritePicture("timer_help.png", Atlas(5, {{0, 0, 8, 1}, {0, 1, 8, 3}, {0, 3, 8, 5}}));
    }
    void ExpectRegions(void (*scene)(), const std::vector<RegionProbe>& probes, const std::string& what) {
        Show(scene, 0);
        for (const RegionProbe& p : probes)
            EXPECT_EQ(Pixel(p.X, p.Y), RegionColour(p.Region)) << what << " at " << p.X << "," << p.Y;
    }
};

TEST_F(AtlasRegionsTest, TheTitlesHelpStripShowsTheRowOfTheChosenEntry) {
    TitleInit();
    for (int32_t cursor : {TITLE_START, TITLE_END}) {
        TitleCursor = cursor;
        ExpectRegions(TitleLoop, {{400, 540, cursor}}, "cursor " + std::to_string(cursor));
    }
}

// The labels by row, the help of the chosen row, and the right half of the chosen row's marker.
TEST_F(AtlasRegionsTest, TheOptionsPageShowsEachRowsPartOfItsPictures) {
    TitleInit();
    SettingsInit();
    MatchSettings.ComputerLevel = 2;  // its marker at x 440
    for (int32_t row = 0; row < 3; ++row) {
        SettingsRow = row;
        ExpectRegions(SettingsOptionsLoop,
                      {{300, 195, 0}, {300, 252, 1}, {300, 315, 2}, {400, 462, row},
                       {457, 193, row == 0}, {450, 253, row == 1}, {455, 315, row == 2}},
                      "row " + std::to_string(row));
    }
}

TEST_F(AtlasRegionsTest, TheClockPageShowsTheLabelHalvesAndTheHelpOfTheChosenClock) {
    TitleInit();
    SettingsInit();
    for (int32_t clock : {CLOCK_GAME, CLOCK_MOVE}) {
        ClockRow = clock;
        ExpectRegions(SettingsClocksLoop, {{275, 112, 3}, {275, 262, 4}, {400, 412, 0}, {400, 472, 1 + clock}},
                      "clock " + std::to_string(clock));
    }
}

struct PieceCell {
    int32_t Code;
    int32_t Region;  // row * 4 + column of the atlas cell
};

// Each piece from its own cell of the four-by-four piece atlas.
TEST_F(AtlasRegionsTest, TheTutorialDrawsEachPieceFromItsAtlasCell) {
    std::vector<AtlasRegion> cells;
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c) cells.push_back({2 * c, 2 * r, 2 * c + 2, 2 * r + 2});
    WritePicture("2dpiece.png", Atlas(8, cells));
    TutorialInit();
    const PieceCell pieces[] = {{1, 6},  {2, 3},  {3, 7},  {4, 2},  {5, 10},  {6, 11},
                                {-1, 4}, {-2, 1}, {-3, 5}, {-4, 0}, {-5, 8}, {-6, 9}};
    // The player's pieces along row 0, the computer's along row 1.
    int32_t board[TUTORIAL_CELL_COUNT] = {};
    for (int32_t i = 0; i < 12; ++i) board[(i / 6) * 8 + i % 6] = pieces[i].Code;
    BeginFrame();
    DeviceSetFVF(FVF_SCREEN_TEX);
    DrawTutorialBoard(board);
    EndFrame();
    Frame.assign(800 * 600 * 4, 0);
    ASSERT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t row = i / 6, column = i % 6;
        EXPECT_EQ(Pixel(403 + 35 * column, 365 - 35 * row), RegionColour(pieces[i].Region)) << "piece " << pieces[i].Code;
    }
}

}  // namespace

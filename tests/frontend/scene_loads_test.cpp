// What each initialisation puts into the texture slots: every picture with its colour key,
// and the settings' two solid colours. Every picture file is replaced by a small picture of
// its own that holds each colour key in use and a colour naming the file; each slot is then
// drawn texel for texel over white, so a wrong file, slot or key shows.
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
            for (const SlotPicture& p : scene.Pictures) {
                if (!p.File) continue;
                const std::vector<uint8_t> bytes = EncodeBmp(TestPicture(p.File), 24);
                std::ofstream(Directory / "Data" / "Image" / p.File, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            }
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

}  // namespace

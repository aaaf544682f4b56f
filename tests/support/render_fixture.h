// A hidden 800 by 600 window with the graphics service started, and pixel read-back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/graphics/test_pictures.h"

struct SDL_Window;

using ColorVertex = ScreenColorVertex;

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the back buffer and writes it to shots/<name>.png for looking at.
    void ReadFrame(const std::string& name);
    // The shots folder: beside the test program.
    static std::string ShotFolder();
    Rgba Pixel(int32_t x, int32_t y) const;
    // Pixels in [left, right) x [top, bottom) that differ from the colour.
    int32_t CountOther(int32_t left, int32_t top, int32_t right, int32_t bottom, Rgba color) const;

    // The state the front-end scenes set: no depth test, unfiltered texels, alpha from the
    // texture, blending by source alpha.
    static void UseFrontEndState();
    static void DrawScreenQuad(float left, float top, float right, float bottom, float u0 = 0,
                               float v0 = 0, float u1 = 1, float v1 = 1);
    static void BeginFrame();
    static void EndFrame();
    // Writes a picture to a PNG file and loads it into a slot with a colour key.
    static bool LoadPicture(const Image& image, const std::string& name, TextureSlot slot,
                            int32_t red = 1, int32_t green = 2, int32_t blue = 3);

    SDL_Window* Window = nullptr;
    std::vector<uint8_t> Frame;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c);

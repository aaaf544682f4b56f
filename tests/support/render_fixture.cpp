// The render fixture: the hidden window, pixel read-back and the front end's drawing state.
#include "tests/support/render_fixture.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>

#include "frontend/scene_steps.h"

// "shots" beside the test program, whichever program the fixture is linked into.
std::string RenderTest::ShotFolder() {
    std::error_code error;
    // The link names the running program itself, so the folder does not depend on the working
    // directory. With an error_code the call does not throw, and a failure falls back to a
    // relative "shots".
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("shots") : (program.parent_path() / "shots").string();
}

// The int casts make byte-sized channels print as numbers; a stream would write them as
// characters.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << int(c.R) << "," << int(c.G) << "," << int(c.B) << "," << int(c.A) << ")";
}

// A failed ASSERT returns from here at once and the test body is skipped, but TearDown still runs,
// so Window can still be null there.
void RenderTest::SetUp() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Window = SDL_CreateWindow("graphics test", 0, 0, 800, 600, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(Window, nullptr) << SDL_GetError();
    ASSERT_TRUE(StartGraphics(Window, 800, 600));
    SetFramePacing(false);
}

void RenderTest::TearDown() {
    // Graphics stops first because it was started on this window, and the window goes before SDL
    // itself shuts down.
    StopGraphics();
    if (Window) SDL_DestroyWindow(Window);
    SDL_Quit();
}

void RenderTest::ReadFrame(const std::string& name) {
    Frame.assign(800 * 600 * 4, 0);
    ASSERT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
    const std::string folder = ShotFolder();
    // The result is ignored because the folder usually exists from an earlier frame; a folder that
    // could not be made shows up as the failed PNG write below.
    mkdir(folder.c_str(), 0755);
    std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(WriteFramePng(path.c_str())) << path;
}

Rgba RenderTest::Pixel(int32_t x, int32_t y) const {
    // Four bytes a pixel, rows of 800: Pixel(10, 2) starts at byte (2 * 800 + 10) * 4 = 6440.
    // Nothing checks the range, so x and y must lie in the window and ReadFrame must have filled
    // Frame.
    const uint8_t* p = Frame.data() + (size_t(y) * 800 + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

int32_t RenderTest::CountOther(int32_t left, int32_t top, int32_t right, int32_t bottom,
                               Rgba color) const {
    int32_t count = 0;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) count += Pixel(x, y) == color ? 0 : 1;
    return count;
}

// In the order the title sets them.
void RenderTest::UseFrontEndState() {
    SetFlatDrawingState();
    DeviceSetFVF(FVF_SCREEN_TEX);
    SetAlphaBlendState();
}

void RenderTest::DrawScreenQuad(float left, float top, float right, float bottom, float u0,
                                float v0, float u1, float v1) {
    // The leading :: is needed because the plain name would find this member instead of the
    // graphics service's function.
    EXPECT_TRUE(::DrawScreenQuad({left, top, right, bottom}, {u0, v0, u1, v1}));
}

void RenderTest::BeginFrame() {
    DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000u, 1.0f, 0);
    DeviceBeginScene();
}

void RenderTest::EndFrame() { DeviceEndScene(); }

bool RenderTest::LoadPicture(const Image& image, const std::string& name, TextureSlot slot,
                             int32_t red, int32_t green, int32_t blue) {
    std::string path = TempPath(name);
    return WriteImagePng(path.c_str(), image) && LoadTexture(path.c_str(), red, green, blue, slot);
}

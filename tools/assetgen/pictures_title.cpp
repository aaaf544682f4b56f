// The title's pictures: the gate at night (background1.jpg), the name (title.png), the
// menu arrow (arrow.bmp) and the help strip (title_help.png).
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// The gate: a pointed arch whose opening spans GATE_LEFT to GATE_RIGHT, springing at
// GATE_SPRING, standing on a chequered floor that meets the sky at GATE_HORIZON.
constexpr float GATE_LEFT = 250.0f;
constexpr float GATE_RIGHT = 550.0f;
constexpr float GATE_SPRING = 250.0f;
constexpr float GATE_RADIUS = 180.0f;
constexpr float GATE_HORIZON = 330.0f;
constexpr float GATE_RING = 26.0f;    // width of the arch stones around the opening
constexpr float WALL_LEFT = 110.0f;
constexpr float WALL_RIGHT = 690.0f;
constexpr float WALL_TOP = 46.0f;

// Distance from the gate opening's outline (negative inside the opening).
static float GateOpening(float x, float y, float grow) {
    float leftArc = DistCircle(x, y, GATE_LEFT + GATE_RADIUS, GATE_SPRING, GATE_RADIUS + grow);
    float rightArc = DistCircle(x, y, GATE_RIGHT - GATE_RADIUS, GATE_SPRING, GATE_RADIUS + grow);
    float arch = std::max(leftArc, rightArc);
    if (y < GATE_SPRING) return arch;
    float side = std::fabs(x - 400.0f) - (GATE_RIGHT - GATE_LEFT) * 0.5f - grow;
    return side;
}

// Stone blocks: a staggered course pattern with dark mortar and noisy faces.
static Rgba StoneBlocks(float x, float y, float courseHeight, Rgba tone, uint32_t seed) {
    int course = static_cast<int>(std::floor(y / courseHeight));
    float blockWidth = courseHeight * 2.1f;
    float shifted = x + (course % 2) * blockWidth * 0.5f;
    int block = static_cast<int>(std::floor(shifted / blockWidth));
    float fx = shifted / blockWidth - block, fy = y / courseHeight - course;
    float mortar = std::min(std::min(fx, 1.0f - fx) * blockWidth, std::min(fy, 1.0f - fy) * courseHeight);
    float face = 0.8f + 0.35f * Hash2(block, course, seed) + 0.25f * (FractalNoise(x * 0.08f, y * 0.08f, 3, seed) - 0.5f);
    Rgba c = Scale(tone, face);
    return Mix(Scale(tone, 0.35f), c, SmoothStep(0.5f, 2.0f, mortar));
}

// Night sky behind the gate: dark violet-grey with drifting haze.
static Rgba NightSky(float x, float y) {
    float haze = FractalNoise(x * 0.006f, y * 0.012f, 4, 11u);
    Rgba top = Hex(0x161A26), low = Hex(0x3A2E3C);
    Rgba c = Mix(top, low, Clamp01(y / GATE_HORIZON));
    c = Mix(c, Hex(0x4A4658), haze * 0.45f * Clamp01(y / GATE_HORIZON + 0.3f));
    // A pale moon high on the right, with its halo.
    float moon = std::hypot(x - 742.0f, y - 78.0f);
    c = Mix(c, Hex(0x6A6A80), Clamp01(1.0f - moon / 150.0f) * 0.5f);
    float craters = FractalNoise(x * 0.12f, y * 0.12f, 3, 13u);
    Rgba face = Mix(Hex(0xF0ECE0), Hex(0xA8A498), SmoothStep(0.45f, 0.75f, craters));
    return Mix(c, face, SmoothStep(23.0f, 21.0f, moon));
}

// The glowing passage seen through the open gate.
static Rgba GateGlow(float x, float y) {
    float dx = (x - 400.0f) / 150.0f, dy = (y - GATE_HORIZON) / 260.0f;
    float glow = Clamp01(1.0f - std::sqrt(dx * dx * 0.8f + dy * dy * 1.6f));
    float mist = FractalNoise(x * 0.012f, y * 0.02f, 4, 23u);
    Rgba deep = Hex(0x2A0E0C), ember = Hex(COLOUR_EMBER), bright = Hex(0xF2C27A);
    Rgba c = Mix(deep, ember, SmoothStep(0.0f, 0.8f, glow));
    c = Mix(c, bright, SmoothStep(0.65f, 1.0f, glow) * 0.7f);
    return Scale(c, 0.8f + 0.4f * mist);
}

// The chequered floor in perspective, lit by the gate and lost in fog towards the horizon.
static Rgba ChequerFloor(float x, float y) {
    float depth = y - GATE_HORIZON;
    float u = (x - 400.0f) / depth * 2.0f, v = 640.0f / depth;
    int cu = static_cast<int>(std::floor(u + 0.5f)), cv = static_cast<int>(std::floor(v));
    bool light = ((cu + cv) & 1) == 0;
    float grain = FractalNoise(u * 6.0f, v * 6.0f, 3, light ? 5u : 9u);
    Rgba c = light ? Hex(0x8A7D64) : Hex(0x202228);
    c = Scale(c, 0.85f + 0.3f * grain);
    float lit = Clamp01(1.0f - std::hypot((x - 400.0f) / 330.0f, (y - GATE_HORIZON) / 200.0f));
    c = Mix(c, Mix(c, Hex(COLOUR_EMBER), 0.45f), lit);
    c = Scale(c, 0.35f + 0.75f * lit);
    float fog = Clamp01(1.0f - depth / 120.0f);
    return Mix(c, Hex(0x3A2A2A), fog * 0.9f);
}

// The wall around the gate, with battlements and the ring of arch stones.
static Rgba GateWall(float x, float y, float opening) {
    Rgba wall = StoneBlocks(x, y, 22.0f, Hex(0x4A4A52), 31u);
    if (opening < GATE_RING && y < GATE_HORIZON) {
        // Arch stones: radial joints around the opening, lighter and rim-lit by the fire.
        float angle = std::atan2(y - GATE_SPRING, x - 400.0f);
        float joint = std::fabs(std::sin(angle * 13.0f));
        Rgba stone = Scale(Hex(0x6A6460), 0.85f + 0.3f * FractalNoise(x * 0.1f, y * 0.1f, 2, 41u));
        stone = Mix(Scale(stone, 0.4f), stone, SmoothStep(0.03f, 0.12f, joint));
        float rim = SmoothStep(10.0f, 0.0f, opening);
        stone = Mix(stone, Hex(0xE09050), rim * 0.55f);
        wall = stone;
    }
    float edge = std::min(x - WALL_LEFT, WALL_RIGHT - x);
    float shade = (0.45f + 0.45f * Clamp01(1.0f - std::fabs(x - 400.0f) / 320.0f)) * (0.55f + 0.45f * SmoothStep(0.0f, 14.0f, edge));
    wall = Scale(wall, shade * (0.8f + 0.2f * SmoothStep(WALL_TOP - 24.0f, WALL_TOP + 60.0f, y)));
    float spill = Clamp01(1.0f - opening / 90.0f) * SmoothStep(40.0f, GATE_HORIZON, y);
    return Mix(wall, Mix(wall, Hex(COLOUR_EMBER), 0.5f), spill * 0.6f);
}

// Whether (x, y) lies on the wall's outline with its crenellated top.
static bool InsideWall(float x, float y) {
    if (x < WALL_LEFT || x > WALL_RIGHT || y > GATE_HORIZON) return false;
    float top = WALL_TOP;
    bool tower = x < 200.0f || x > 600.0f;
    if (tower) top -= 22.0f;
    float merlon = std::fmod(x - WALL_LEFT, 36.0f);
    if (merlon > 20.0f) top += 16.0f;
    return y > top;
}

static Rgba TitleBackgroundAt(float x, float y) {
    Rgba c;
    if (y >= GATE_HORIZON) {
        c = ChequerFloor(x, y);
    } else {
        float opening = GateOpening(x, y, 0.0f);
        if (opening < 0.0f) c = GateGlow(x, y);
        else if (InsideWall(x, y)) c = GateWall(x, y, opening);
        else c = NightSky(x, y);
    }
    // Vignette keeps the corners dark and the menu readable.
    float vx = (x - 400.0f) / 430.0f, vy = (y - 300.0f) / 340.0f;
    float vignette = Clamp01(1.15f - (vx * vx + vy * vy));
    c = Scale(c, 0.25f + 0.75f * vignette);
    // Never fully black: the picture is keyed on black.
    return {std::max(c.r, 0.035f), std::max(c.g, 0.03f), std::max(c.b, 0.035f), 1.0f};
}

static bool WriteTitleBackground(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(800, 600, Hex(COLOUR_INK));
    FillAllSupersampled(canvas, TitleBackgroundAt, 3);
    return SaveJpeg(imageDir, "background1.jpg", canvas, ColourKey{0, 0, 0});
}

// The game's name over the gate, with a rule and a small line under it.
static bool WriteTitleName(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(300, 80, Hex(COLOUR_INK, 0.0f));
    Lettering probe = RenderText(FONT_SERIF_BOLD, 46.0f, "MARROWGATE", 1.0f, 1.0f, 0);
    float squeeze = std::min(1.0f, 284.0f / TextInkWidth(probe));
    DrawBoneText(canvas, FONT_SERIF_BOLD, 46.0f, "MARROWGATE", 150.0f, 48.0f, 3.0f, 1.0f, squeeze, 2.0f);
    Rgba gold = Hex(COLOUR_GOLD);
    for (float side : {-1.0f, 1.0f}) {
        float a = 150.0f + side * 42.0f, b = 150.0f + side * 128.0f;
        FillShape(canvas, [=](float x, float y) { return DistSegment(x, y, a, 64.5f, b, 64.5f, 1.9f); }, Hex(COLOUR_INK));
        FillShape(canvas, [=](float x, float y) { return DistSegment(x, y, a, 64.5f, b, 64.5f, 0.7f); }, gold);
    }
    DrawPlainText(canvas, FONT_SANS_BOLD, 10.0f, "CHESS", 150.0f, 68.5f, gold, 1, 1.5f, Hex(COLOUR_INK), 3.0f);
    return SavePng(imageDir, "title.png", canvas, ColourKey{0, 0, 0});
}

// The menu arrow: a bone spearhead with an ember core, pointing right.
static bool WriteArrow(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(30, 20, Hex(COLOUR_INK, 0.0f));
    std::vector<float> head = {3.0f, 2.5f, 27.5f, 10.0f, 3.0f, 17.5f, 9.0f, 10.0f};
    std::vector<float> core = {9.0f, 6.5f, 20.0f, 10.0f, 9.0f, 13.5f, 12.0f, 10.0f};
    auto headShape = [&](float x, float y) { return DistPolygon(x, y, head); };
    FillShape(canvas, [&](float x, float y) { return headShape(x, y) - 1.4f; }, Hex(COLOUR_INK));
    FillShape(canvas, headShape, [](float, float y) { return Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE_SHADE), y / 20.0f); });
    FillShape(canvas, [&](float x, float y) { return DistPolygon(x, y, core); }, Hex(COLOUR_EMBER));
    return SaveBmp(imageDir, "arrow.bmp", canvas, ColourKey{0, 0, 0});
}

// The help strip: four rows of 20 pixels, row 0 for START and row 2 for END.
static bool WriteTitleHelp(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(140, 80, Hex(COLOUR_INK, 0.0f));
    const char* rows[4] = {"Begin a new game", nullptr, "Leave Marrowgate", nullptr};
    for (int row = 0; row < 4; ++row) {
        if (!rows[row]) continue;
        float top = row * 20.0f;
        FillShape(canvas, [=](float x, float y) { return DistBox(x, y, 70.0f, top + 10.0f, 69.0f, 9.0f, 4.0f); },
                  Hex(0x120E0C, 0.78f));
        DrawFrameLine(canvas, 1.0f, top + 1.0f, 139.0f, top + 19.0f, 4.0f, 1.0f, Hex(COLOUR_BONE_SHADE, 0.8f));
        DrawPlainText(canvas, FONT_SANS_BOLD, 11.0f, rows[row], 70.0f, top + 14.0f, Hex(COLOUR_BONE_LIGHT), 1);
    }
    return SavePng(imageDir, "title_help.png", canvas, ColourKey{1, 0, 0});
}

bool WriteTitlePictures(const std::string& imageDir) {
    bool ok = WriteTitleBackground(imageDir);
    ok = WriteTitleName(imageDir) && ok;
    ok = WriteArrow(imageDir) && ok;
    ok = WriteTitleHelp(imageDir) && ok;
    return ok;
}

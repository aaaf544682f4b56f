// The settings pages' pictures: background2.jpg, the panel alpha1.png, the row labels
// setting.png with the values under the markers, the markers enclosure.bmp, the help
// strips and the clock digit atlas timer.png.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// Where the options page puts its label rows and markers (screen x of the label's left
// edge, and the left edges and widths of the markers of each value).
constexpr float LABEL_SCREEN_LEFT = 230.0f;
constexpr float LABEL_ROW_HEIGHT = 30.0f;
struct ValueSpot {
    const char* Text;
    float MarkerLeft;
    float MarkerWidth;
};
static const ValueSpot LEVEL_VALUES[5] = {{"1", 405, 35}, {"2", 440, 35}, {"3", 473, 35}, {"4", 508, 35}, {"5", 543, 35}};
static const ValueSpot SIDE_VALUES[2] = {{"YOU", 418, 65}, {"CPU", 509, 65}};
static const ValueSpot VIEW_VALUES[2] = {{"ON", 435, 40}, {"OFF", 518, 40}};
static const char* const ROW_LABELS[3] = {"LEVEL", "FIRST MOVE", "FOUR VIEWS"};

// Dark slate wall with a faint diagonal chequer and warm light rising from below.
static Rgba SettingsBackgroundAt(float x, float y) {
    float a = (x + y) / 70.0f, b = (x - y) / 70.0f;
    bool cell = ((static_cast<int>(std::floor(a)) + static_cast<int>(std::floor(b))) & 1) == 0;
    float fa = a - std::floor(a), fb = b - std::floor(b);
    float line = std::min(std::min(fa, 1.0f - fa), std::min(fb, 1.0f - fb)) * 70.0f;
    float grain = FractalNoise(x * 0.01f, y * 0.01f, 5, 51u);
    Rgba c = cell ? Hex(0x23232A) : Hex(0x1B1B21);
    c = Scale(c, 0.8f + 0.45f * grain);
    c = Mix(c, Hex(0x6A5A40), (1.0f - SmoothStep(0.0f, 1.6f, line)) * 0.45f);
    float warm = Clamp01(1.0f - std::hypot((x - 400.0f) / 520.0f, (y - 640.0f) / 420.0f));
    c = Mix(c, Mix(c, Hex(COLOUR_EMBER_DEEP), 0.8f), warm * 0.7f);
    float vx = (x - 400.0f) / 460.0f, vy = (y - 300.0f) / 380.0f;
    c = Scale(c, 0.45f + 0.55f * Clamp01(1.2f - (vx * vx + vy * vy)));
    return {std::max(c.r, 0.04f), std::max(c.g, 0.035f), std::max(c.b, 0.04f), 1.0f};
}

static bool WriteSettingsBackground(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(800, 600, Hex(COLOUR_INK));
    FillAllSupersampled(canvas, SettingsBackgroundAt, 2);
    return SaveJpeg(imageDir, "background2.jpg", canvas, ColourKey{1, 0, 0});
}

// A small bone diamond, the ornament of frames and rules.
static void DrawDiamond(Canvas& canvas, float cx, float cy, float r, Rgba colour) {
    std::vector<float> d = {cx, cy - r, cx + r, cy, cx, cy + r, cx - r, cy};
    FillShape(canvas, [&](float x, float y) { return DistPolygon(x, y, d) - 1.2f; }, Hex(COLOUR_INK));
    FillShape(canvas, [&](float x, float y) { return DistPolygon(x, y, d); }, colour);
}

// The translucent panel of both pages: smoky glass in a double bone-and-gold frame.
static bool WritePanel(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(440, 440, Hex(COLOUR_INK, 0.0f));
    FillShape(canvas, [](float x, float y) { return DistBox(x, y, 220, 220, 216, 216, 14); }, [](float x, float y) {
        float smoke = FractalNoise(x * 0.012f, y * 0.012f, 4, 61u);
        return Mix(Hex(0x0E0C10, 0.84f), Hex(0x241C1E, 0.84f), smoke * 0.8f + y / 440.0f * 0.2f);
    });
    DrawFrameLine(canvas, 6, 6, 434, 434, 12, 2.5f, Hex(COLOUR_BONE_SHADE));
    DrawFrameLine(canvas, 13, 13, 427, 427, 7, 1.0f, Hex(COLOUR_GOLD, 0.8f));
    for (float cx : {13.0f, 427.0f})
        for (float cy : {13.0f, 427.0f}) DrawDiamond(canvas, cx, cy, 6.0f, Hex(COLOUR_BONE_LIGHT));
    DrawDiamond(canvas, 220, 6, 5.0f, Hex(COLOUR_BONE));
    DrawDiamond(canvas, 220, 434, 5.0f, Hex(COLOUR_BONE));
    return SavePng(imageDir, "alpha1.png", canvas, ColourKey{1, 0, 0});
}

// The share of a marker's width inside its frame (see enclosure.bmp below), less a margin.
constexpr float MARKER_INNER_SHARE = 0.70f;
constexpr float VALUE_MARGIN = 4.0f;
constexpr float VALUE_SIZE = 16.0f;

// One row's values, each centred under the marker the page draws around it; the row's
// text is made smaller where a value would not fit inside its frame.
static void DrawRowValues(Canvas& canvas, int row, const ValueSpot* values, int count) {
    float size = VALUE_SIZE;
    for (int i = 0; i < count; ++i) {
        float ink = static_cast<float>(TextInkWidth(RenderText(FONT_SANS_CONDENSED_BOLD, VALUE_SIZE, values[i].Text)));
        float room = values[i].MarkerWidth * MARKER_INNER_SHARE - VALUE_MARGIN;
        if (ink > room) size = std::min(size, VALUE_SIZE * room / ink);
    }
    float baseline = row * LABEL_ROW_HEIGHT + 21.0f;
    for (int i = 0; i < count; ++i) {
        float centre = values[i].MarkerLeft + values[i].MarkerWidth * 0.5f - LABEL_SCREEN_LEFT;
        DrawPlainText(canvas, FONT_SANS_CONDENSED_BOLD, size, values[i].Text, centre, baseline, Hex(COLOUR_BONE_LIGHT), 1, 1.5f,
                      Hex(COLOUR_INK));
    }
}

// setting.png: the three option rows (label and values) and the two clock labels.
static bool WriteRowLabels(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(340, 120, Hex(COLOUR_INK, 0.0f));
    for (int row = 0; row < 3; ++row) {
        Lettering l = RenderText(FONT_SERIF_BOLD, 17.0f, ROW_LABELS[row], 1.0f, 1.0f, 0);
        DrawBoneText(canvas, FONT_SERIF_BOLD, 17.0f, ROW_LABELS[row], 8.0f + TextInkWidth(l) * 0.5f,
                     row * LABEL_ROW_HEIGHT + 21.0f, 1.5f, 1.0f, 1.0f, 1.0f);
    }
    DrawRowValues(canvas, 0, LEVEL_VALUES, 5);
    DrawRowValues(canvas, 1, SIDE_VALUES, 2);
    DrawRowValues(canvas, 2, VIEW_VALUES, 2);
    DrawBoneText(canvas, FONT_SERIF_BOLD, 18.0f, "GAME CLOCK", 85.0f, 112.0f, 1.5f, 1.0f, 1.0f, 1.0f);
    DrawBoneText(canvas, FONT_SERIF_BOLD, 18.0f, "MOVE CLOCK", 255.0f, 112.0f, 1.5f, 1.0f, 1.0f, 1.0f);
    return SavePng(imageDir, "setting.png", canvas, ColourKey{4, 0, 0});
}

// enclosure.bmp: the value marker, dim bone when its row is not selected (left half),
// glowing ember and gold when it is (right half). 128 by 64, so the loader keeps it as it
// is; each half is drawn in the level marker's 35 by 40 pixels and keeps a clear column at
// its sides, so neither half's frame shows at the edge of the other's marker.
constexpr int MARKER_HALF_TEXELS = 64;
constexpr float MARKER_WIDTH = 35.0f, MARKER_HEIGHT = 40.0f;
constexpr float MARKER_TEXELS_PER_PIXEL = 1.7f;  // 64 / 35 across, 64 / 40 down

// A frame line around the marker of the half that starts at texel column halfLeft, as a
// distance in texels; the frame's edge box is halfW by halfH in marker pixels.
static Distance MarkerFrame(float halfLeft, float halfW, float halfH, float width) {
    return [=](float x, float y) {
        float mx = (x - halfLeft) * MARKER_WIDTH / MARKER_HALF_TEXELS, my = y * MARKER_HEIGHT / MARKER_HALF_TEXELS;
        float d = DistBox(mx, my, MARKER_WIDTH * 0.5f, MARKER_HEIGHT * 0.5f, halfW, halfH, 5.0f);
        return (std::fabs(d) - width) * MARKER_TEXELS_PER_PIXEL;
    };
}

static bool WriteMarkers(const std::string& imageDir) {
    const float plain = 0.0f, chosen = static_cast<float>(MARKER_HALF_TEXELS);
    Canvas canvas = MakeCanvas(2 * MARKER_HALF_TEXELS, MARKER_HALF_TEXELS, Hex(COLOUR_INK, 0.0f));
    FillShape(canvas, MarkerFrame(plain, 14.6f, 17.6f, 1.8f), Hex(0x2A2420));
    FillShape(canvas, MarkerFrame(plain, 14.6f, 17.6f, 0.9f), Hex(COLOUR_BONE_SHADE));
    FillShape(canvas, MarkerFrame(chosen, 14.4f, 17.4f, 2.0f), Hex(COLOUR_EMBER_DEEP));
    FillShape(canvas, MarkerFrame(chosen, 14.4f, 17.4f, 1.1f), [](float, float y) {
        return Mix(Hex(0xF6D890), Hex(COLOUR_EMBER), y / MARKER_HALF_TEXELS);
    });
    return SaveBmp(imageDir, "enclosure.bmp", canvas, ColourKey{0, 0, 0});
}

// A help row: bone text on a dark translucent plate.
static void DrawHelpPlate(Canvas& canvas, float top, float height, const char* lines[], int lineCount, float size) {
    float w = static_cast<float>(canvas.Width);
    FillShape(canvas, [=](float x, float y) { return DistBox(x, y, w * 0.5f, top + height * 0.5f, w * 0.5f - 1, height * 0.5f - 1, 5); },
              Hex(0x120E0C, 0.72f));
    DrawFrameLine(canvas, 1, top + 1, w - 1, top + height - 1, 5, 1.0f, Hex(COLOUR_BONE_SHADE, 0.7f));
    float lineGap = size * 1.45f;
    float first = top + height * 0.5f - (lineCount - 1) * lineGap * 0.5f + size * 0.36f;
    for (int i = 0; i < lineCount; ++i)
        DrawPlainText(canvas, FONT_SANS_BOLD, size, lines[i], w * 0.5f, first + i * lineGap, Hex(COLOUR_BONE_LIGHT), 1);
}

// setting_help.png: four rows of 25 pixels, the help of the three option rows.
static bool WriteOptionHelp(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(340, 100, Hex(COLOUR_INK, 0.0f));
    const char* rows[3][1] = {{"\u25C0 \u25B6  How strongly the computer plays"},
                              {"\u25C0 \u25B6  Who makes the first move"},
                              {"\u25C0 \u25B6  Four cameras while the computer thinks"}};
    for (int row = 0; row < 3; ++row) DrawHelpPlate(canvas, row * 25.0f, 25.0f, rows[row], 1, 12.0f);
    return SavePng(imageDir, "setting_help.png", canvas, ColourKey{1, 0, 0});
}

// timer_help.png: the page's general help (a fifth of the height), then two fifths for
// each clock. The keys named are those "Config.ini" is written with.
static bool WriteClockHelp(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(380, 125, Hex(COLOUR_INK, 0.0f));
    const char* general[1] = {"\u25B2\u25BC clock   \u25C0\u25B6 digit   Q edit   A play   S back"};
    const char* game[2] = {"Your thinking time for the whole game.", "At 00:00:00 the game has no clock."};
    const char* move[2] = {"Time for each move; when it runs out", "a random move is made for you."};
    DrawHelpPlate(canvas, 0.0f, 25.0f, general, 1, 12.0f);
    DrawHelpPlate(canvas, 25.0f, 50.0f, game, 2, 13.0f);
    DrawHelpPlate(canvas, 75.0f, 50.0f, move, 2, 13.0f);
    return SavePng(imageDir, "timer_help.png", canvas, ColourKey{4, 0, 0});
}

// One flip-clock tile of the digit atlas, 30 by 50, with the digit in bone.
static void DrawDigitTile(Canvas& canvas, float left, const std::string& digit) {
    float cx = left + 15.0f;
    FillShape(canvas, [=](float x, float y) { return DistBox(x, y, cx, 25.0f, 13.5f, 23.5f, 4.0f); }, Hex(0x0C0A0A));
    FillShape(canvas, [=](float x, float y) { return DistBox(x, y, cx, 25.0f, 12.5f, 22.5f, 3.5f); },
              [](float, float y) { return Mix(Hex(0x3C3E46), Hex(0x1C1D22), y / 50.0f); });
    FillShape(canvas, [=](float x, float y) { return DistSegment(x, y, cx - 12.0f, 25.0f, cx + 12.0f, 25.0f, 0.6f); },
              Hex(0x0C0A0A, 0.8f));
    DrawPlainText(canvas, FONT_SANS_BOLD, 38.0f, digit, cx, 39.0f, Hex(COLOUR_BONE_LIGHT), 1, 1.5f, Hex(0x0C0A0A));
}

// timer.png: digits 0 to 9 on tiles across the upper half, the separator first in the lower.
static bool WriteClockDigits(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(300, 100, Hex(COLOUR_INK, 0.0f));
    for (int d = 0; d < 10; ++d) DrawDigitTile(canvas, d * 30.0f, std::string(1, static_cast<char>('0' + d)));
    for (float cy : {66.0f, 84.0f}) {
        FillShape(canvas, [=](float x, float y) { return DistCircle(x, y, 15.0f, cy, 4.5f); }, Hex(0x0C0A0A));
        FillShape(canvas, [=](float x, float y) { return DistCircle(x, y, 15.0f, cy, 3.2f); }, Hex(COLOUR_EMBER));
    }
    return SavePng(imageDir, "timer.png", canvas, ColourKey{0, 0, 0});
}

bool WriteSettingsPictures(const std::string& imageDir) {
    bool ok = WriteSettingsBackground(imageDir);
    ok = WritePanel(imageDir) && ok;
    ok = WriteRowLabels(imageDir) && ok;
    ok = WriteMarkers(imageDir) && ok;
    ok = WriteOptionHelp(imageDir) && ok;
    ok = WriteClockHelp(imageDir) && ok;
    ok = WriteClockDigits(imageDir) && ok;
    return ok;
}

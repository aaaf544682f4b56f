// The match's overlays: the judgment plaques (judgment.png, won above, lost below) and the
// promotion panel in the second quarter of rule.png.
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// A plaque of a translucent dark plate in a double frame, filling width by height at top.
static void DrawPlaque(Canvas& c, float top, float width, float height, Rgba frame, float alpha) {
    float cx = width * 0.5f, cy = top + height * 0.5f;
    FillShape(c, [=](float x, float y) { return DistBox(x, y, cx, cy, cx - 2, height * 0.5f - 2, 10); }, [=](float x, float y) {
        float smoke = FractalNoise(x * 0.02f, y * 0.02f, 3, 91u);
        return Mix(Hex(0x100D10, alpha), Hex(0x2A2024, alpha), smoke * 0.7f);
    });
    DrawFrameLine(c, 4, top + 4, width - 4, top + height - 4, 8, 2.5f, frame);
    DrawFrameLine(c, 10, top + 10, width - 10, top + height - 10, 4, 1.0f, WithAlpha(frame, 0.7f));
}

static bool WriteJudgment(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(200, 200, Hex(COLOUR_INK, 0.0f));
    DrawPlaque(canvas, 0, 200, 100, Hex(COLOUR_GOLD), 0.9f);
    DrawBoneText(canvas, FONT_SERIF_BOLD, 29.0f, "VICTORY", 100, 56, 2.5f, 1.0f, 1.0f, 2.0f);
    DrawPlainText(canvas, FONT_SANS_BOLD, 11.0f, "THE KING HAS FALLEN", 100, 77, Hex(COLOUR_GOLD), 1, 0, Hex(0), 1.0f);
    DrawPlaque(canvas, 100, 200, 100, Hex(0xB04A30), 0.9f);
    DrawBoneText(canvas, FONT_SERIF_BOLD, 29.0f, "DEFEAT", 100, 156, 2.5f, 1.0f, 1.0f, 2.0f);
    DrawPlainText(canvas, FONT_SANS_BOLD, 11.0f, "THE GAME IS LOST", 100, 177, Hex(0xE08A60), 1, 0, Hex(0), 1.5f);
    return SavePng(imageDir, "judgment.png", canvas, ColourKey{255, 0, 0});
}

// rule.png: four quarters of 500 by 130; the match shows only the second, the promotion panel.
static bool WriteRulePanel(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(500, 520, Hex(0, 0.0f));
    DrawPlaque(canvas, 130, 500, 130, Hex(COLOUR_GOLD), 0.85f);
    DrawBoneText(canvas, FONT_SERIF_BOLD, 30.0f, "PROMOTION", 250, 176, 2.5f, 3.0f, 1.0f, 2.0f);
    DrawPlainText(canvas, FONT_SANS_BOLD, 16.0f, "Choose the new piece with LEFT and RIGHT,", 250, 210,
                  Hex(COLOUR_BONE_LIGHT), 1);
    DrawPlainText(canvas, FONT_SANS_BOLD, 16.0f, "then confirm it with DECISION.", 250, 234, Hex(COLOUR_BONE_LIGHT), 1);
    return SavePng(imageDir, "rule.png", canvas, ColourKey{0, 0, 0});
}

bool WriteOverlayPictures(const std::string& imageDir) {
    bool ok = WriteJudgment(imageDir);
    ok = WriteRulePanel(imageDir) && ok;
    return ok;
}

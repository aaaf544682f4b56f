// The match's side panel: the iron frame (window.jpg), the computer's face in its three
// moods (face.jpg), the move clock's dial (turntimer.png) and hand (sisin.bmp).
#include <cmath>

#include "tools/assetgen/picture_common.h"
#include "tools/assetgen/picture_sets.h"

// Recessed wells of the frame, in panel pixels (the panel starts at screen x 600): the
// face, the game time, the dial, the cursor texts and the 2D board sit in them.
struct Well {
    float X0, Y0, X1, Y1;
};
static const Well PANEL_WELLS[5] = {
    {13, 13, 187, 187},    // face (620, 20)-(780, 180)
    {6, 186, 198, 219},    // game time (610, 190)-(794, 215)
    {26, 222, 174, 338},   // dial (630, 220)-(770, 340)
    {6, 342, 198, 398},    // "CURSOR" and the piece name
    {5, 400, 199, 590},    // 2D board (610, 405)-(795, 585)
};

enum FaceMood { FACE_CALM, FACE_LOSING, FACE_WINNING, FACE_ASLEEP };

static Rgba PanelAt(float x, float y) {
    float streak = FractalNoise(x * 0.02f, y * 0.3f, 3, 71u);
    Rgba c = Scale(Mix(Hex(0x3A3C44), Hex(0x24252B), y / 600.0f), 0.8f + 0.35f * streak);
    for (const Well& w : PANEL_WELLS) {
        float d = DistBox(x, y, (w.X0 + w.X1) * 0.5f, (w.Y0 + w.Y1) * 0.5f, (w.X1 - w.X0) * 0.5f, (w.Y1 - w.Y0) * 0.5f, 6.0f);
        if (d < 0.0f) c = Scale(Hex(0x15151A), 0.9f + 0.2f * streak);
        else if (d < 3.0f) c = Mix(Hex(COLOUR_BONE_SHADE), c, d / 3.0f);  // bone rim of the well
        if (d < 0.0f && d > -4.0f) c = Mix(c, Hex(0x050507), (4.0f + d) / 4.0f * 0.6f);  // inner shadow
    }
    // Rivets in the margins and a bone trim along the edge facing the board.
    for (float ry : {6.0f, 594.0f})
        for (float rx : {5.0f, 195.0f})
            if (DistCircle(x, y, rx, ry, 2.5f) < 0.0f) c = Mix(Hex(COLOUR_IRON_LIGHT), Hex(0x8A8E96), Clamp01((ry - y + 2.5f) / 5.0f));
    if (x < 3.0f) c = Mix(Hex(COLOUR_BONE), Hex(COLOUR_BONE_SHADE), x / 3.0f);
    return c;
}

static bool WritePanelFrame(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(200, 600, Hex(COLOUR_INK));
    FillAllSupersampled(canvas, PanelAt, 2);
    return SaveJpeg(imageDir, "window.jpg", canvas, ColourKey{255, 0, 0});
}

// The colour of the eyes' glow and of the aura behind the skull for each mood.
static Rgba MoodGlow(FaceMood mood) {
    switch (mood) {
        case FACE_LOSING: return Hex(0x7FC8F0);
        case FACE_WINNING: return Hex(0xF06A28);
        case FACE_ASLEEP: return Hex(0x6A6A78);
        default: return Hex(0xE8B45A);
    }
}

// The skull's silhouette: cranium, cheekbones and jaw, centred in a 160 square.
static float SkullShape(float x, float y) {
    float cranium = DistEllipse(x, y, 80, 66, 50, 48);
    float cheeks = DistBox(x, y, 80, 96, 42, 14, 12);
    float jaw = DistBox(x, y, 80, 118, 29, 22, 12);
    return std::min(std::min(cranium, cheeks), jaw);
}

// Brows over both eyes, tilted by mood: inner ends raised when worried, lowered when gloating.
static void DrawBrows(Canvas& c, float ox, float oy, FaceMood mood) {
    float tilt = mood == FACE_LOSING ? -7.0f : mood == FACE_WINNING ? 7.0f : 0.0f;
    for (float side : {-1.0f, 1.0f}) {
        float outerX = ox + 80 + side * 40, innerX = ox + 80 + side * 10;
        float outerY = oy + 58 - tilt * 0.3f, innerY = oy + 58 + tilt;
        FillShape(c, [=](float x, float y) { return DistSegment(x, y, outerX, outerY, innerX, innerY, 3.2f); }, Hex(0x4A3A2C));
    }
}

// Eyes: dark sockets with a glowing point; closed lines for the sleeping face.
static void DrawEyes(Canvas& c, float ox, float oy, FaceMood mood) {
    Rgba glow = MoodGlow(mood);
    for (float side : {-1.0f, 1.0f}) {
        float ex = ox + 80 + side * 22, ey = oy + 78;
        float ry = mood == FACE_WINNING ? 9.0f : 12.0f;
        FillShape(c, [=](float x, float y) { return DistEllipse(x, y, ex, ey, 14, ry); }, Hex(0x17100E));
        if (mood == FACE_ASLEEP) {
            FillShape(c, [=](float x, float y) { return DistSegment(x, y, ex - 9, ey + 2, ex + 9, ey + 2, 1.6f); }, Hex(0x8A7A6A));
            continue;
        }
        float pr = mood == FACE_LOSING ? 3.0f : 5.0f;
        FillShape(c, [=](float x, float y) { return DistCircle(x, y, ex, ey + 1, pr + 4); }, WithAlpha(glow, 0.35f));
        FillShape(c, [=](float x, float y) { return DistCircle(x, y, ex, ey + 1, pr); }, glow);
        FillShape(c, [=](float x, float y) { return DistCircle(x, y, ex - 1.5f, ey - 0.5f, pr * 0.35f); }, Hex(0xFFF4E0));
    }
}

// Teeth along a mouth line that bends up (grin), down (dismay) or stays level.
static void DrawMouth(Canvas& c, float ox, float oy, FaceMood mood) {
    float bend = mood == FACE_WINNING ? -7.0f : mood == FACE_LOSING ? 6.0f : 0.0f;
    float width = mood == FACE_WINNING ? 30.0f : 24.0f;
    auto lineY = [=](float x) {
        float t = (x - ox - 80) / width;
        return oy + 122 + bend * t * t;
    };
    FillShape(c, [=](float x, float y) {
        if (std::fabs(x - ox - 80) > width) return 1e9f;
        return std::fabs(y - lineY(x)) - 6.5f;
    }, Hex(0x1E1410));
    for (int k = -3; k <= 3; ++k) {
        float tx = ox + 80 + k * width / 3.6f;
        float ty = lineY(tx);
        FillShape(c, [=](float x, float y) { return DistBox(x, y, tx, ty, width / 8.5f, 5.5f, 1.8f); },
                  [=](float, float y) { return Mix(Hex(COLOUR_BONE_LIGHT), Hex(COLOUR_BONE_SHADE), Clamp01((y - ty + 5) / 11)); });
    }
}

// One 160 by 160 quarter of face.jpg.
static void DrawFace(Canvas& c, float ox, float oy, FaceMood mood) {
    Rgba aura = MoodGlow(mood);
    FillShape(c, [=](float x, float y) { return DistBox(x, y, ox + 80, oy + 80, 80, 80, 0); }, [=](float x, float y) {
        float r = std::hypot(x - ox - 80, y - oy - 78) / 110.0f;
        return Mix(Mix(Hex(0x1A1A20), aura, 0.35f), Hex(0x101014), SmoothStep(0.2f, 1.0f, r));
    });
    auto skull = [=](float x, float y) { return SkullShape(x - ox, y - oy); };
    FillShape(c, [=](float x, float y) { return skull(x, y) - 2.0f; }, Hex(0x1C1612));
    FillShape(c, skull, [=](float x, float y) {
        float depth = Clamp01(-skull(x, y) / 22.0f);
        float light = Clamp01(1.0f - std::hypot(x - ox - 66, y - oy - 44) / 120.0f);
        float grain = FractalNoise(x * 0.09f, y * 0.09f, 3, 81u);
        Rgba bone = Mix(Hex(0x9C8A6A), Hex(COLOUR_BONE_LIGHT), 0.35f + 0.45f * depth + 0.3f * light);
        return Scale(bone, 0.92f + 0.12f * grain);
    });
    // Cheek hollows under the eyes, then the nose.
    for (float side : {-1.0f, 1.0f})
        FillShape(c, [=](float x, float y) { return DistEllipse(x, y, ox + 80 + side * 30, oy + 100, 9, 5); }, Hex(0x8A7858, 0.35f));
    std::vector<float> nose = {ox + 80, oy + 92, ox + 86, oy + 106, ox + 74, oy + 106};
    FillShape(c, [&](float x, float y) { return DistPolygon(x, y, nose) - 1.0f; }, Hex(0x22160F));
    DrawEyes(c, ox, oy, mood);
    DrawBrows(c, ox, oy, mood);
    DrawMouth(c, ox, oy, mood);
    if (mood == FACE_LOSING) {  // a bead of cold sweat
        FillShape(c, [=](float x, float y) {
            return std::min(DistCircle(x, y, ox + 128, oy + 58, 5), DistPolygon(x, y, {ox + 123.5f, oy + 57, ox + 128, oy + 44, ox + 132.5f, oy + 57}));
        }, Hex(0x9AD8F8));
    }
}

static bool WriteFaces(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(320, 320, Hex(COLOUR_INK));
    DrawFace(canvas, 0, 0, FACE_CALM);
    DrawFace(canvas, 160, 0, FACE_LOSING);
    DrawFace(canvas, 0, 160, FACE_WINNING);
    DrawFace(canvas, 160, 160, FACE_ASLEEP);
    return SaveJpeg(imageDir, "face.jpg", canvas, ColourKey{255, 0, 0});
}

// The dial: an ivory face in a brass ring, centred where the hand pivots.
constexpr float DIAL_CX = 70.5f;
constexpr float DIAL_CY = 65.0f;

static bool WriteDial(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(140, 120, Hex(COLOUR_INK, 0.0f));
    FillShape(canvas, [](float x, float y) { return DistCircle(x, y, DIAL_CX, DIAL_CY, 55); }, Hex(0x1C1612));
    FillShape(canvas, [](float x, float y) { return DistCircle(x, y, DIAL_CX, DIAL_CY, 53.5f); },
              [](float, float y) { return Mix(Hex(0xE8C878), Hex(0x7A5A28), Clamp01((y - 12) / 106)); });
    FillShape(canvas, [](float x, float y) { return DistCircle(x, y, DIAL_CX, DIAL_CY, 48); }, [](float x, float y) {
        float r = std::hypot(x - DIAL_CX + 12, y - DIAL_CY + 14) / 80.0f;
        return Mix(Hex(COLOUR_BONE_LIGHT), Hex(0xC8B68E), Clamp01(r));
    });
    for (int k = 0; k < 12; ++k) {
        float a = k * 3.14159265f / 6.0f;
        float sx = std::sin(a), sy = -std::cos(a);
        float inner = k % 3 == 0 ? 36.0f : 41.0f;
        float half = k % 3 == 0 ? 1.8f : 1.0f;
        FillShape(canvas, [=](float x, float y) {
            return DistSegment(x, y, DIAL_CX + sx * inner, DIAL_CY + sy * inner, DIAL_CX + sx * 45, DIAL_CY + sy * 45, half);
        }, Hex(0x3A2A20));
    }
    DrawPlainText(canvas, FONT_SANS_BOLD, 9.0f, "MOVE", DIAL_CX, DIAL_CY + 27.0f, Hex(0x6A5440), 1, 0.0f, Hex(0), 1.5f);
    return SavePng(imageDir, "turntimer.png", canvas, ColourKey{0, 0, 0});
}

// The hand, 32 by 64 texels: the sprite is drawn at half width, so every shape is twice as
// wide here as on screen. It pivots on texel (11, 55) and points up at rotation 0.
constexpr float HAND_PIVOT_X = 11.0f;
constexpr float HAND_PIVOT_Y = 55.0f;

static bool WriteHand(const std::string& imageDir) {
    Canvas canvas = MakeCanvas(32, 64, Hex(COLOUR_INK, 0.0f));
    auto stretched = [](const Distance& screenShape) {
        return [screenShape](float x, float y) { return screenShape(HAND_PIVOT_X + (x - HAND_PIVOT_X) * 0.5f, y); };
    };
    std::vector<float> needle = {HAND_PIVOT_X - 2.6f, HAND_PIVOT_Y, HAND_PIVOT_X - 0.6f, 9.0f, HAND_PIVOT_X + 0.6f, 9.0f,
                                 HAND_PIVOT_X + 2.6f, HAND_PIVOT_Y, HAND_PIVOT_X + 2.2f, 63.0f, HAND_PIVOT_X - 2.2f, 63.0f};
    auto needleShape = stretched([&](float x, float y) { return DistPolygon(x, y, needle); });
    FillShape(canvas, needleShape, [](float, float y) { return Mix(Hex(0xC03A22), Hex(0x6A1A12), y / 64.0f); });
    FillShape(canvas, stretched([](float x, float y) { return DistCircle(x, y, HAND_PIVOT_X, HAND_PIVOT_Y, 4.5f); }), Hex(0x2A2420));
    FillShape(canvas, stretched([](float x, float y) { return DistCircle(x, y, HAND_PIVOT_X, HAND_PIVOT_Y, 3.0f); }), Hex(COLOUR_GOLD));
    return SaveBmp(imageDir, "sisin.bmp", canvas, ColourKey{0, 0, 0});
}

bool WritePanelPictures(const std::string& imageDir) {
    bool ok = WritePanelFrame(imageDir);
    ok = WriteFaces(imageDir) && ok;
    ok = WriteDial(imageDir) && ok;
    ok = WriteHand(imageDir) && ok;
    return ok;
}

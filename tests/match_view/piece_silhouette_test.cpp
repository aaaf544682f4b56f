// Each piece kind drawn alone by the match's own 3D pass, light and dark, from the player's
// camera and from the computer's side: the outlines of any two kinds read apart at the same
// height, the light set shows its form in shades, the dark set stands off the dark squares,
// and every piece is closed and wound so that culling its back faces takes nothing away.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/match_view/view_fixture.h"

namespace {

// Outlines are compared at this height, each centred on its own bounding box.
constexpr int32_t OUTLINE_HEIGHT = 96;
constexpr int32_t OUTLINE_WIDTH = 2 * OUTLINE_HEIGHT;
constexpr double MOST_OVERLAP = 0.85;     // intersection over union of two kinds
constexpr double LEAST_LIGHT_SPAN = 0.35;  // of the luminance range, 5th to 95th percentile
constexpr double LEAST_DARK_CONTRAST = 20.0;  // mean luminance levels off the dark squares
// Pixels a piece may gain or lose when its back faces are culled: a closed mesh wound the
// device's way loses none, bar where two edges meet without sharing corners.
constexpr int32_t MOST_CULLED_PIXELS = 3;
// Nothing the pieces are painted with is pure magenta.
constexpr uint32_t CLEAR_COLOUR = 0xFFFF00FFu;

const char* const KIND_NAMES[7] = {"", "pawn", "knight", "bishop", "rook", "queen", "king"};

struct Sight {
    const char* Name;
    Camera Eye;
    SquareIndex Square;
};

// The player's default camera and its mirror behind the computer's pieces, each looking at a
// piece on the near back row (seen steeply from above) and on the far one.
const Sight SIGHTS[] = {
    {"player camera, near", {{0, 7, -6.5f}, {0, 1, 0}, {0, 1, 0}}, 14},
    {"player camera, far", {{0, 7, -6.5f}, {0, 1, 0}, {0, 1, 0}}, 85},
    {"computer camera, near", {{0, 7, 6.5f}, {0, 1, 0}, {0, 1, 0}}, 85},
    {"computer camera, far", {{0, 7, 6.5f}, {0, 1, 0}, {0, 1, 0}}, 14},
};
// Cameras a random placement can give: low at the side, high across, and from under a tilt.
const Sight ODD_SIGHTS[] = {
    {"low at the side", {{-5, 1, 0}, {0, 1, 0}, {0, 1, 0}}, 45},
    {"high across", {{4, 6, -3}, {0, 1, 0}, {0, 1, 0}}, 45},
    {"from low, tilted", {{2, 0.6f, 3}, {0, 1, -2}, {0, 1, 0}}, 45},
};

double Luminance(const uint8_t* p) { return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]; }

struct Drawn {
    std::vector<uint8_t> Covered;  // 600 by 600, 1 where the piece is
    std::vector<double> Luminances;
    int32_t Left = 600, Top = 600, Right = -1, Bottom = -1;
};

class PieceSilhouette : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        if (HasFatalFailure()) return;
        ::Frame();  // the side panel leaves the blending the 3D pass draws with
        SavedCamera = MatchCamera(0);
    }
    void TearDown() override {
        MatchCamera(0) = SavedCamera;
        MatchViewTest::TearDown();
    }

    // The piece alone on its square, drawn by the match's view 0 through the camera.
    Drawn DrawAlone(PieceCode piece, const Sight& sight) {
        Board board;
        CopyBoard(board, START_POSITION);
        for (SquareIndex square = 11; square <= 88; ++square)
            if (IsPlayableSquare(square)) board[square] = EMPTY;
        board[sight.Square] = piece;
        MatchCamera(0) = sight.Eye;
        const Viewport whole = {0, 0, 800, 600, 0.0f, 1.0f};
        DeviceSetViewport(&whole);
        DeviceClear(CLEAR_TARGET | CLEAR_ZBUFFER, CLEAR_COLOUR, 1.0f, 0);
        DeviceBeginScene();
        SetUpMatchView(0);
        DrawPieces(board, 0);
        DeviceEndScene();
        Frame.assign(800 * 600 * 4, 0);
        EXPECT_TRUE(ReadBackFrame(Frame.data(), Frame.size()));
        Drawn drawn;
        drawn.Covered.assign(600 * 600, 0);
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 600; ++x) {
                const uint8_t* p = &Frame[(size_t(y) * 800 + x) * 4];
                if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
                drawn.Covered[size_t(y) * 600 + x] = 1;
                drawn.Luminances.push_back(Luminance(p));
                drawn.Left = std::min(drawn.Left, x), drawn.Right = std::max(drawn.Right, x);
                drawn.Top = std::min(drawn.Top, y), drawn.Bottom = std::max(drawn.Bottom, y);
            }
        return drawn;
    }

    Camera SavedCamera = {};
};

// The outline scaled to OUTLINE_HEIGHT rows and centred in an OUTLINE_WIDTH wide mask.
std::vector<uint8_t> ScaledOutline(const Drawn& drawn) {
    std::vector<uint8_t> outline(size_t(OUTLINE_WIDTH) * OUTLINE_HEIGHT, 0);
    if (drawn.Bottom < drawn.Top) return outline;
    double scale = double(drawn.Bottom - drawn.Top + 1) / OUTLINE_HEIGHT;
    double centre = 0.5 * (drawn.Left + drawn.Right + 1);
    for (int32_t y = 0; y < OUTLINE_HEIGHT; ++y)
        for (int32_t x = 0; x < OUTLINE_WIDTH; ++x) {
            int32_t sx = int32_t(centre + (x + 0.5 - OUTLINE_WIDTH / 2) * scale);
            int32_t sy = int32_t(drawn.Top + (y + 0.5) * scale);
            if (sx >= 0 && sx < 600 && sy >= 0 && sy < 600) outline[size_t(y) * OUTLINE_WIDTH + x] = drawn.Covered[size_t(sy) * 600 + sx];
        }
    return outline;
}

double Overlap(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int64_t both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) both += a[i] & b[i], either += a[i] | b[i];
    return either ? double(both) / double(either) : 1.0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values) sum += v;
    return values.empty() ? 0.0 : sum / double(values.size());
}

// The mean luminance of the dark squares' picture as the match loaded it.
double DarkSquareLuminance() {
    Image walnut;
    if (!LoadImageFile("Data/Image/board2.png", &walnut)) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i + 3 < walnut.Pixels.size(); i += 4) sum += Luminance(&walnut.Pixels[i]);
    return sum / double(walnut.Pixels.size() / 4);
}

}  // namespace

TEST_F(PieceSilhouette, AnyTwoKindsReadApartFromBothSidesAtTheSameHeight) {
    for (const Sight& sight : SIGHTS)
        for (int32_t side : {1, -1}) {
            SCOPED_TRACE(std::string(sight.Name) + (side > 0 ? ", light" : ", dark"));
            std::vector<uint8_t> outlines[7];
            for (PieceCode kind = PIECE_PAWN; kind <= PIECE_KING; ++kind) {
                Drawn drawn = DrawAlone(PieceCode(side * kind), sight);
                ASSERT_GT(drawn.Bottom - drawn.Top, 20) << KIND_NAMES[kind];
                outlines[kind] = ScaledOutline(drawn);
            }
            for (PieceCode a = PIECE_PAWN; a <= PIECE_KING; ++a)
                for (PieceCode b = PieceCode(a + 1); b <= PIECE_KING; ++b)
                    EXPECT_LE(Overlap(outlines[a], outlines[b]), MOST_OVERLAP) << KIND_NAMES[a] << " and " << KIND_NAMES[b];
        }
}

TEST_F(PieceSilhouette, LightPiecesShowTheirFormAndDarkOnesStandOffTheDarkSquares) {
    double walnut = DarkSquareLuminance();
    ASSERT_GT(walnut, 0.0);
    for (const Sight& sight : SIGHTS)
        for (PieceCode kind = PIECE_PAWN; kind <= PIECE_KING; ++kind) {
            SCOPED_TRACE(std::string(sight.Name) + ", " + KIND_NAMES[kind]);
            Drawn light = DrawAlone(kind, sight);
            double span = Percentile(light.Luminances, 0.95) - Percentile(light.Luminances, 0.05);
            EXPECT_GE(span / 255.0, LEAST_LIGHT_SPAN);
            Drawn dark = DrawAlone(PieceCode(-kind), sight);
            EXPECT_GE(std::fabs(Mean(dark.Luminances) - walnut), LEAST_DARK_CONTRAST);
        }
}


TEST_F(PieceSilhouette, CullingBackFacesLeavesEveryPieceWhole) {
    std::vector<Sight> sights(std::begin(SIGHTS), std::end(SIGHTS));
    sights.insert(sights.end(), std::begin(ODD_SIGHTS), std::end(ODD_SIGHTS));
    for (const Sight& sight : sights)
        for (PieceCode kind = PIECE_PAWN; kind <= PIECE_KING; ++kind) {
            SCOPED_TRACE(std::string(sight.Name) + ", " + KIND_NAMES[kind]);
            Drawn whole = DrawAlone(kind, sight);
            DeviceSetRenderState(RENDER_CULLMODE, CULL_CCW);
            Drawn culled = DrawAlone(kind, sight);
            DeviceSetRenderState(RENDER_CULLMODE, CULL_NONE);
            int32_t changed = 0;
            for (size_t i = 0; i < whole.Covered.size(); ++i) changed += whole.Covered[i] != culled.Covered[i];
            EXPECT_LE(changed, MOST_CULLED_PIXELS);
        }
}

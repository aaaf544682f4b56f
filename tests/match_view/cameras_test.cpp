// The cameras: the order in which the random ones draw their values, the player's camera
// under HELP2 and HELP5, and a random camera that cannot be looked through.
#include <cmath>
#include <cstdlib>

#include "platform/graphics/internal.h"
#include "tests/match_view/view_fixture.h"

namespace {

// rand() mod Range + Offset, in the order the values are drawn for one camera.
struct Draw {
    int32_t Range, Offset;
};
const Draw CAMERA_DRAWS[8] = {{10, -5}, {6, 1}, {10, -5},  // eye x, y, z
                              {5, -3},  {2, 1}, {5, -3},   // target x, y, z
                              {2, -1},  {2, -1}};          // up x and z; up y is 1

Camera ExpectedCamera() {
    float v[8];
    for (int32_t i = 0; i < 8; ++i) v[i] = float(std::rand() % CAMERA_DRAWS[i].Range + CAMERA_DRAWS[i].Offset);
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], 1.0f, v[7]}};
}

void ExpectCamera(const Camera& shown, const Camera& expected, int32_t index) {
    const float* a = &shown.Eye.X;
    const float* b = &expected.Eye.X;
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(a[i], b[i]) << "camera " << index << " value " << i;
}

TEST(PlaceRandomCameras, DrawsEyeTargetAndUpOfCameras1To3InOrder) {
    for (unsigned seed : {1u, 7u, 2024u, 99991u}) {
        const Camera player = MatchCamera(0);
        std::srand(seed);
        PlaceRandomCameras();
        int32_t next = std::rand();
        std::srand(seed);
        for (int32_t index = 1; index <= 3; ++index) ExpectCamera(MatchCamera(index), ExpectedCamera(), index);
        EXPECT_EQ(next, std::rand()) << "24 values drawn, no more";
        ExpectCamera(MatchCamera(0), player, 0);
    }
}

TEST(PlayerCamera, Help2ThrowsTheEyeAndHelp5BringsItBack) {
    MatchCamera(0) = {{0, 7, -6.5f}, {0, 1, 0}, {0, 1, 0}};
    std::srand(5);
    ThrowPlayerCamera();
    std::srand(5);
    float x = float(std::rand() % 10 - 5), y = float(std::rand() % 6 + 1), z = float(std::rand() % 10 - 5);
    EXPECT_EQ(MatchCamera(0).Eye.X, x);
    EXPECT_EQ(MatchCamera(0).Eye.Y, y);
    EXPECT_EQ(MatchCamera(0).Eye.Z, z);
    EXPECT_EQ(MatchCamera(0).At.Y, 1.0f);
    EXPECT_EQ(MatchCamera(0).Up.Y, 1.0f);
    RestorePlayerCamera();
    EXPECT_EQ(MatchCamera(0).Eye.X, 0.0f);
    EXPECT_EQ(MatchCamera(0).Eye.Y, 7.0f);
    EXPECT_EQ(MatchCamera(0).Eye.Z, -6.5f);
}

TEST(CameraUsable, EyeOnTargetOrUpAlongTheSightCannotBeLookedThrough) {
    struct Case {
        const char* Name;
        Camera View;
        bool Usable;
    };
    const Case cases[] = {
        {"player", {{0, 7, -6.5f}, {0, 1, 0}, {0, 1, 0}}, true},
        {"eye on target", {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}, false},
        {"looking straight down", {{-1, 5, -2}, {-1, 1, -2}, {0, 1, 0}}, false},
        {"looking up along a tilted up", {{1, 1, 1}, {0, 2, 0}, {-1, 1, -1}}, false},
        {"up against the sight", {{-1, 2, -1}, {0, 1, 0}, {-1, 1, -1}}, false},
        {"tilted up", {{4, 2, -5}, {1, 2, -2}, {-1, 1, 0}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCameraUsable(c.View), c.Usable) << c.Name;
}

bool FiniteMatrix(const Matrix& m) {
    for (float v : m.m)
        if (!std::isfinite(v)) return false;
    return true;
}

// Finds a seed whose first placement gives camera 2 (view 3) its eye on its target or its up
// along its sight, as about one computer turn in forty does.
unsigned SeedWithUnusableCamera2() {
    for (unsigned seed = 1; seed < 100000; ++seed) {
        std::srand(seed);
        PlaceRandomCameras();
        if (!IsCameraUsable(MatchCamera(2)) && IsCameraUsable(MatchCamera(1)) && IsCameraUsable(MatchCamera(3))) return seed;
    }
    return 0;
}

TEST_F(MatchViewTest, AnUnusableRandomCameraLeavesItsViewBlackAndTheOthersDrawn) {
    StartGame(SIDE_SECOND, 1);  // the computer's turn, in four views
    unsigned seed = SeedWithUnusableCamera2();
    ASSERT_NE(seed, 0u);
    std::srand(seed);
    PlaceRandomCameras();
    int32_t next = std::rand();
    std::srand(seed);
    PlaceRandomCameras();
    EXPECT_FALSE(SetUpMatchView(3));
    EXPECT_TRUE(FiniteMatrix(GetDeviceState()->View));
    EXPECT_EQ(std::rand(), next) << "setting up the view draws no random number";
    CurrentGame.ThinkCounter = 1;  // the cameras stay as placed: no new placement, no search
    DrawFrame("unusable_camera");
    EXPECT_EQ(CurrentGame.ThinkCounter, 9) << "the black view's pass still counts";
    const Rgba black = {0, 0, 0, 255};
    EXPECT_EQ(CountOther(0, 300, 300, 600, black), 0) << "view 3 stays black";
    EXPECT_GT(CountOther(0, 0, 300, 300, black), 10000) << "view 1";
    EXPECT_GT(CountOther(300, 0, 600, 300, black) + CountOther(300, 300, 600, 600, black), 0) << "views 2 and 4";
    EXPECT_GT(CountOther(600, 0, 800, 600, black), 100000) << "the panel";
    // The next placement that can be looked through draws the view again.
    MatchCamera(2) = {{4, 2, -5}, {1, 2, -2}, {-1, 1, 0}};
    EXPECT_TRUE(SetUpMatchView(3));
    CurrentGame.ThinkCounter = 1;
    DrawFrame("usable_camera_again");
    EXPECT_GT(CountOther(0, 300, 300, 600, black), 10000);
}

TEST_F(MatchViewTest, ThePlayersThrownCameraOnItsTargetDrawsBlackToo) {
    MatchCamera(0).Eye = MatchCamera(0).At;
    DrawFrame("player_camera_on_target");
    EXPECT_TRUE(FiniteMatrix(GetDeviceState()->View));
    EXPECT_EQ(CountOther(0, 0, 600, 600, {0, 0, 0, 255}), 0);
}

}  // namespace

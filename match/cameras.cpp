// The cameras: three placed at random on every computer turn, and the player's camera under
// the HELP2 and HELP5 buttons. Each value is its own rand() call, in a fixed order.
#include <cstdlib>

#include "match/match_draw.h"

// rand() mod range + offset, as a float; one call per value keeps the order readable.
static float RandomWhole(int32_t range, int32_t offset) { return float(std::rand() % range + offset); }

static Vector3 RandomEye() {
    Vector3 eye;
    eye.X = RandomWhole(10, -5);
    eye.Y = RandomWhole(6, 1);
    eye.Z = RandomWhole(10, -5);
    return eye;
}

void PlaceRandomCameras() {
    for (int32_t index = 1; index < CAMERA_COUNT; ++index) {
        Camera& camera = MatchCamera(index);
        camera.Eye = RandomEye();
        camera.At.X = RandomWhole(5, -3);
        camera.At.Y = RandomWhole(2, 1);
        camera.At.Z = RandomWhole(5, -3);
        camera.Up.X = RandomWhole(2, -1);
        camera.Up.Y = 1.0f;
        camera.Up.Z = RandomWhole(2, -1);
    }
}

void ThrowPlayerCamera() { MatchCamera(0).Eye = RandomEye(); }

void RestorePlayerCamera() { MatchCamera(0).Eye = PLAYER_CAMERA_START.Eye; }

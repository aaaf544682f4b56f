// Picking: a back-buffer point carried back through the matrices of the view that shows it,
// to the board square or the object under the pointer.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "match/match_draw.h"

static bool InsideArea(const Viewport& area, int32_t x, int32_t y) {
    return x >= int32_t(area.X) && y >= int32_t(area.Y) && x < int32_t(area.X + area.Width) &&
           y < int32_t(area.Y + area.Height);
}

int32_t ViewAtPoint(ViewRange views, int32_t x, int32_t y) {
    for (int32_t view = views.First; view <= views.Last; ++view)
        if (view >= 0 && view < VIEW_COUNT && InsideArea(ViewLayout[view].Area, x, y)) return view;
    return -1;
}

// Our matrices hold row vectors, so GLM reads them transposed: p * View * Projection is
// projection * view * p in its terms.
static glm::vec3 Unproject(const glm::mat4& inverse, float ndcX, float ndcY, float depth) {
    const glm::vec4 point = inverse * glm::vec4(ndcX, ndcY, depth, 1.0f);
    return glm::vec3(point) / point.w;
}

bool ViewRayAt(int32_t view, int32_t x, int32_t y, PickRay* ray) {
    if (view < 0 || view >= VIEW_COUNT) return false;
    const Viewport& area = ViewLayout[view].Area;
    if (!InsideArea(area, x, y)) return false;
    Matrix look, projection;
    if (!GetMatchViewMatrices(view, &look, &projection)) return false;  // drawn black
    const glm::mat4 inverse = glm::inverse(glm::make_mat4(projection.m) * glm::make_mat4(look.m));
    // The pixel's centre, in the view's device coordinates (y up, depth 0 near to 1 far).
    const float ndcX = (float(x - int32_t(area.X)) + 0.5f) / float(area.Width) * 2.0f - 1.0f;
    const float ndcY = 1.0f - (float(y - int32_t(area.Y)) + 0.5f) / float(area.Height) * 2.0f;
    const glm::vec3 near = Unproject(inverse, ndcX, ndcY, 0.0f), far = Unproject(inverse, ndcX, ndcY, 1.0f);
    const glm::vec3 direction = far - near;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) return false;
    *ray = {{near.x, near.y, near.z}, {direction.x, direction.y, direction.z}};
    return true;
}

bool RayMeetsPlane(const PickRay& ray, int32_t axis, float value, Vector3* point) {
    const float origin[3] = {ray.Origin.X, ray.Origin.Y, ray.Origin.Z};
    const float direction[3] = {ray.Direction.X, ray.Direction.Y, ray.Direction.Z};
    if (axis < 0 || axis > 2 || direction[axis] == 0.0f) return false;
    const float t = (value - origin[axis]) / direction[axis];
    // Only what lies between the near and the far plane is drawn.
    if (!(t >= 0.0f && t <= 1.0f)) return false;
    *point = {origin[0] + t * direction[0], origin[1] + t * direction[1], origin[2] + t * direction[2]};
    return true;
}

SquareIndex PickBoardSquare(ViewRange views, int32_t x, int32_t y) {
    PickRay ray;
    Vector3 point;
    if (!ViewRayAt(ViewAtPoint(views, x, y), x, y, &ray)) return -1;
    if (!RayMeetsPlane(ray, AXIS_Y, BOARD_LAYOUT.PlaneY, &point)) return -1;
    return SquareAtBoardPoint(point.X, point.Z);
}

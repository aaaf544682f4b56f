// The matrix helpers against matrices written out by hand in the row-vector convention.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/graphics.h"

namespace {

void ExpectMatrix(const Matrix& actual, const float (&expected)[16]) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected[i], 1e-5f) << "element " << i;
}

}  // namespace

TEST(Matrices, ScalingTranslationRotationAndProduct) {
    Matrix s, t, r, p;
    const float scaling[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1};
    ExpectMatrix(*MatrixScaling(&s, 2, 3, 4), scaling);
    const float translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -3.5f, 0.45f, 2.5f, 1};
    ExpectMatrix(*MatrixTranslation(&t, -3.5f, 0.45f, 2.5f), translation);
    float c = std::cos(0.3f), n = std::sin(0.3f);
    const float rotation[16] = {c, 0, -n, 0, 0, 1, 0, 0, n, 0, c, 0, 0, 0, 0, 1};
    ExpectMatrix(*MatrixRotationY(&r, 0.3f), rotation);
    // Scale first, then move: the translation row is not scaled.
    const float scaleThenMove[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, -3.5f, 0.45f, 2.5f, 1};
    ExpectMatrix(*MatrixMultiply(&p, &s, &t), scaleThenMove);
    const float moveThenScale[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, -7, 1.35f, 10, 1};
    ExpectMatrix(*MatrixMultiply(&p, &t, &s), moveThenScale);
}

TEST(Matrices, LookAtAndPerspectiveOfTheMatchCamera) {
    Vector3 eye{0, 7, -6.5f}, at{0, 1, 0}, up{0, 1, 0};
    Matrix view, projection;
    MatrixLookAtLH(&view, &eye, &at, &up);
    // z axis towards the target, x = up x z, y = z x x; rows hold the axes as columns.
    float length = std::sqrt(36.0f + 42.25f);
    float zy = -6.0f / length, zz = 6.5f / length;
    float yy = zz, yz = -zy;
    const float expectedView[16] = {1, 0, 0, 0,
                                    0, yy, zy, 0,
                                    0, yz, zz, 0,
                                    0, -(7 * yy + -6.5f * yz), -(7 * zy + -6.5f * zz), 1};
    ExpectMatrix(view, expectedView);
    MatrixPerspectiveFovLH(&projection, 1.0821041f, 1.0f, 0.1f, 15.0f);
    float yScale = 1.0f / std::tan(1.0821041f / 2);
    float q = 15.0f / (15.0f - 0.1f);
    const float expectedProjection[16] = {yScale, 0, 0, 0, 0, yScale, 0, 0,
                                          0, 0, q, 1, 0, 0, -0.1f * q, 0};
    ExpectMatrix(projection, expectedProjection);
}

// Matrix helpers in the row-vector, left-handed convention, built on GLM. A glm::mat4
// holding our 16 floats is the transpose of our matrix, so a product a * b is b * a in GLM.
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/graphics/graphics.h"

// Fills the caller's Matrix with common transforms by letting GLM compute them and copying the 16
// floats across unchanged. GLM stores columns where this code reads rows, so the plain copy
// already gives the row-vector form and no transpose is needed. Each function returns out, so
// calls can be nested.
static glm::mat4 ToGlm(const Matrix* m) { return glm::make_mat4(m->m); }

static Matrix* FromGlm(Matrix* out, const glm::mat4& g) {
    std::memcpy(out->m, glm::value_ptr(g), sizeof out->m);
    return out;
}

Matrix* MatrixIdentity(Matrix* out) { return FromGlm(out, glm::mat4(1.0f)); }

Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b) {
    // A row vector meets a first, then b. Both inputs are copied before out is written, so out may
    // be a or b.
    return FromGlm(out, ToGlm(b) * ToGlm(a));
}

Matrix* MatrixScaling(Matrix* out, float x, float y, float z) {
    return FromGlm(out, glm::scale(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

Matrix* MatrixTranslation(Matrix* out, float x, float y, float z) {
    return FromGlm(out, glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)));
}

Matrix* MatrixRotationY(Matrix* out, float angle) {
    // The angle is in radians; a quarter turn takes (1, 0, 0) to (0, 0, -1).
    return FromGlm(out, glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 1.0f, 0.0f)));
}

Matrix* MatrixRotationZ(Matrix* out, float angle) {
    return FromGlm(out, glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

Matrix* MatrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up) {
    // eye and at must differ and up must not be parallel to the view direction, or a zero-length
    // vector gets normalised.
    return FromGlm(out, glm::lookAtLH(glm::vec3(eye->X, eye->Y, eye->Z),
                                      glm::vec3(at->X, at->Y, at->Z),
                                      glm::vec3(up->X, up->Y, up->Z)));
}

Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovY, float aspect, float zNear, float zFar) {
    // Depth runs from 0 at zNear to 1 at zFar.
    return FromGlm(out, glm::perspectiveLH_ZO(fovY, aspect, zNear, zFar));
}

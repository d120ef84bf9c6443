#include "framework/core/math/matrix4x_extensions.h"

namespace Matrix4xExtensions {

Matrix4 Sub(const Matrix4& m0, const Matrix4& m1) {
    return m0 - m1;
}

Vector3 Position(const Matrix4& m) {
    return m[3];
}

Vector3 Scale(const Matrix4& m) {
    return {Length(m[0]), Length(m[1]), Length(m[2])};
}

Quaternion Rotation(const Matrix4& m) {
    const auto component = [](float sum, float sign) {
        const float size = std::sqrt(std::max(0.f, sum)) / 2;
        return sign < 0 ? -size : size;
    };
    // A matrix is indexed by column first.
    Quaternion rotation;
    rotation.w = component(1 + m[0][0] + m[1][1] + m[2][2], 1);
    rotation.x = component(1 + m[0][0] - m[1][1] - m[2][2], m[1][2] - m[2][1]);
    rotation.y = component(1 - m[0][0] + m[1][1] - m[2][2], m[2][0] - m[0][2]);
    rotation.z = component(1 - m[0][0] - m[1][1] + m[2][2], m[0][1] - m[1][0]);
    return rotation;
}

}  // namespace Matrix4xExtensions

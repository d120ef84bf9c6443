/*
 * Holds the colour, box, angle, rotation and matrix helpers that are too long for the header.
 * Degenerate input is often given a fixed result in place of NaN, and the rotations rely on
 * `Normalized` returning exactly zero for a vector too short to have a direction. Matrices are
 * indexed by column first, so `m[2][0]` is the x of the turned z axis. The integer conversions all
 * end in `TruncateToInt`.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace engine {

bool ParseColor(std::string_view text, Color& color) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return false;
    }
    const size_t digits = text.size() == 4 ? 1 : 2;
    float channels[] = {0, 0, 0, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends one short and
        // is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return false;
        }
        // Dividing one digit by 15 equals doubling it: 8 / 15 is 0x88 / 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void Bounds::Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = MultiplyPoint(matrix, Center());
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each half-axis reaches along the output axes, whatever its sign, which
        // spares transforming eight corners. Extents (1, 2, 3) turned by 90 degrees about z give
        // (2, 1, 3).
        reach += glm::abs(Vector3(matrix[axis])) * Extents()[axis];
    }
    return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return target >= current ? current + maxDelta : current - maxDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // A negative `maxDistance` moves away from the target; the test for zero then keeps equal
    // points from a division by zero.
    if (distance == 0 || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) / distance * maxDistance;
}

float Repeat(float value, float length) {
    // The floor wraps negative values upwards: -30 in 360 gives 330. The clamp catches rounding at
    // the edges. `length` must not be zero.
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers, so near zero it is tiny: 0 and 1e-7 are not equal. The
    // floor of a few denormals lets 0 equal 0 under the strict comparison.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

bool Approximately(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < 1e-10f;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both int limits exactly; a float would round the upper one
    // out of range.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    return Dot(axis, Cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the turned z axis. It is never negative, so x comes out in -90..90
    // before wrapping.
    const float cosX = std::hypot(m[2][0], m[2][2]);
    Vector3 radians(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-4f) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down, y and z turn about one axis.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    // -10 becomes 350, but rounding noise just below zero becomes 0 and not almost 360.
    auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(0.f, angle); };
    const Vector3 degrees = radians * kRadToDeg;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) {
        return {};
    }
    Vector3 x = Normalized(Cross(up, z));
    if (x == Vector3()) {
        // `up` is zero or parallel to `z`, so x is taken from the part of another axis that is
        // square to `z`. Looking along +y gives x = (1, 0, 0).
        x = Normalized(Cross(z, Cross(std::abs(z.x) < 0.9f ? kRight : kForward, z)));
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Turns under
    // about 0.16 degrees count as 0, as `acos` is imprecise there.
    const float dot = std::abs(glm::dot(a, b));
    return dot > 1 - 1e-6f ? 0 : 2 * std::acos(dot) * kRadToDeg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // `Slerp` clamps the share: 30 of 90 degrees goes a third of the way, and 120 of 90 stops at
    // `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 InverseAffine(const Matrix4& matrix) {
    const glm::mat3 axes(matrix);
    // `isnormal` turns down a determinant that is zero, denormal, infinite or NaN. The zero matrix
    // used instead also makes the translation below zero.
    const glm::mat3 inverse = std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) : glm::mat3(0);
    Matrix4 result(inverse);
    result[3] = Vector4(-(inverse * Vector3(matrix[3])), 1);
    return result;
}

std::string ToString(Vector2 v) {
    return Format("({:.1f}, {:.1f})", v.x, v.y);
}

std::string ToString(Vector3 v) {
    return Format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}  // namespace engine

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>
#include <string>

/// Space has x to the right, y up and z away from the viewer. Angles are in degrees. Vectors start at
/// zero, and quaternions and matrices at the identity.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};

/// Not premultiplied; channels from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; false, with `color` unchanged, for anything else.
bool ParseColor(std::string_view text, Color& color);

/// (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// The low edges are inside, the high edges outside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) / 2.f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() / 2.f; }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box round this one's eight corners after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;
};

/// Unlike std::clamp, defined for reversed bounds: `min` is tested first. NaN passes through.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);
/// Less than 1e-5 apart.
bool Approximately(Vector3 a, Vector3 b);
/// Toward zero. Saturates, and gives 0 for NaN, where a cast would be undefined.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

template <class V>
float Dot(V a, V b) {
    return glm::dot(a, b);
}

template <class V>
float Length(V v) {
    return glm::length(v);
}

template <class V>
float SquaredLength(V v) {
    return glm::dot(v, v);
}

template <class V>
float Distance(V a, V b) {
    return glm::length(a - b);
}

/// Zero for a vector too short to have a direction.
template <class V>
V Normalized(V v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
/// The unsigned angle between two directions; 0 when one is zero.
float Angle(Vector3 a, Vector3 b);
/// Negative when the turn from `a` to `b` is a negative one about `axis`.
float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);

/// Turns about z, then x, then y. A positive y angle takes +z to +x.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Takes +z to `forward`; the identity when that is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Inverse(Quaternion rotation);
/// The short way round, with `t` clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion a, Quaternion b);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
/// The inverse of an affine matrix. One that flattens space has none: every point is then taken to zero.
Matrix4 InverseAffine(const Matrix4& matrix);
inline Vector3 MultiplyPoint(const Matrix4& m, Vector3 point) {
    return m * Vector4(point, 1);
}
inline Vector3 MultiplyVector(const Matrix4& m, Vector3 vector) {
    return m * Vector4(vector, 0);
}

/// "(1.0, 2.5)", for logs.
std::string ToString(Vector2 v);
std::string ToString(Vector3 v);

}  // namespace engine

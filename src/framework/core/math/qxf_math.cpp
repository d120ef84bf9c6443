#include "framework/core/math/qxf_math.h"

#include "framework/core/math/core_math.h"

namespace QXFMath {
namespace {

using CoreMath::WrappingAdd;
using CoreMath::WrappingMul;
using CoreMath::WrappingSub;

/// The points with a x + b y = k.
struct LineEquation {
    LineEquation(Vector2 point, Vector2 direction) {
        const Vector2 second = point + direction;
        a = second.y - point.y;
        b = point.x - second.x;
        k = a * point.x + b * point.y;
    }

    float a;
    float b;
    float k;
};

bool AreCollinear(Vector2 v1, Vector2 v2, Vector2 v3, float threshold) {
    const float doubledArea = v1.x * (v2.y - v3.y) + v2.x * (v3.y - v1.y) + v3.x * (v1.y - v2.y);
    return std::abs(doubledArea) <= threshold;
}

bool IsBetween(Vector2 point, Vector2 first, Vector2 second) {
    return Dot(first - point, second - point) < 0;
}

template <class Result, class T, class Mean>
Result MedianOf(std::vector<T> values, Mean mean) {
    // A strong order puts NaN at an end, where `<` would break the sort.
    std::ranges::stable_sort(values, [](T a, T b) { return std::strong_order(a, b) < 0; });
    const size_t middle = values.size() / 2;
    const T upper = values.at(middle);
    return values.size() % 2 == 1 ? static_cast<Result>(upper) : mean(values[middle - 1], upper);
}

}  // namespace

Vector3Int Vector3IntLerp(Vector3Int v0, Vector3Int v1, int t) {
    return {CoreMath::IntLerp(v0.x, v1.x, t), CoreMath::IntLerp(v0.y, v1.y, t),
            CoreMath::IntLerp(v0.z, v1.z, t)};
}

Vector3Int Vector3IntNormalize(Vector3Int v) {
    const int magnitude = IntMagnitude(v);
    if (magnitude == 0) {
        return {};
    }
    const auto scaled = [&](int component) {
        return WrappingMul(component, CoreMath::kThousandths) / magnitude;
    };
    return {scaled(v.x), scaled(v.y), scaled(v.z)};
}

Vector3Int normalized(Vector3Int v) {
    return Vector3IntNormalize(v);
}

int IntMagnitude(Vector3Int v) {
    const auto squared = [](int64_t component) { return static_cast<uint64_t>(component * component); };
    const auto sum = static_cast<int64_t>(squared(v.x) + squared(v.y) + squared(v.z));
    return static_cast<int>(CoreMath::LongSqrt(sum));
}

int IntDistance(Vector3Int v1, Vector3Int v2) {
    return IntMagnitude({WrappingSub(v2.x, v1.x), WrappingSub(v2.y, v1.y), WrappingSub(v2.z, v1.z)});
}

int Vector3IntDot(Vector3Int v0, Vector3Int v1) {
    return WrappingAdd(WrappingAdd(WrappingMul(v0.x, v1.x), WrappingMul(v0.y, v1.y)),
                       WrappingMul(v0.z, v1.z));
}

float DistancePointToLine(Vector2 point, Vector2 lineDir, Vector2 linePoint) {
    return std::abs(lineDir.y * (linePoint.x - point.x) - lineDir.x * (linePoint.y - point.y));
}

bool PointIsOnLine(Vector2 point, Vector2 lineDir, Vector2 linePoint, float threshold) {
    return AreCollinear(point, linePoint, linePoint + lineDir, threshold);
}

bool PointIsOnSegment(Vector2 point, Vector2 firstPoint, Vector2 secondPoint, float threshold) {
    return AreCollinear(point, firstPoint, secondPoint, threshold) &&
           IsBetween(point, firstPoint, secondPoint);
}

float SignedDistancePlanePoint(Vector3 point, Vector3 planeNormal, Vector3 planePoint) {
    return Dot(planeNormal, planePoint - point);
}

Vector3 ProjectPointOnPlane(Vector3 point, Vector3 planeNormal, Vector3 planePoint) {
    return point + SetVectorLength(planeNormal, SignedDistancePlanePoint(point, planeNormal, planePoint));
}

Vector3 ProjectVectorOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - ProjectVectorOnLine(vector, planeNormal);
}

std::optional<Vector2> LineLineIntersection(Vector2 linePoint1, Vector2 lineDir1, Vector2 linePoint2,
                                            Vector2 lineDir2) {
    const LineEquation first(linePoint1, lineDir1);
    const LineEquation second(linePoint2, lineDir2);
    const float determinant = first.a * second.b - second.a * first.b;
    if (determinant == 0) {
        return std::nullopt;
    }
    return Vector2(second.b * first.k - first.b * second.k, first.a * second.k - second.a * first.k) /
           determinant;
}

bool SegmentIntersecting(Vector2 firstPoint1, Vector2 secondPoint1, Vector2 firstPoint2, Vector2 secondPoint2,
                         float /*threshold*/) {
    const std::optional<Vector2> crossing =
        LineLineIntersection(firstPoint1, Normalized(firstPoint1 - secondPoint1), firstPoint2,
                             Normalized(firstPoint2 - secondPoint2));
    return crossing && IsBetween(*crossing, firstPoint1, secondPoint1) &&
           IsBetween(*crossing, firstPoint2, secondPoint2);
}

float Median(std::vector<int> source) {
    return MedianOf<float>(std::move(source),
                           [](int a, int b) { return static_cast<float>(WrappingAdd(a, b)) / 2; });
}

float Median(std::vector<float> source) {
    return MedianOf<float>(std::move(source), [](float a, float b) { return (a + b) / 2; });
}

double Median(std::vector<double> source) {
    return MedianOf<double>(std::move(source), [](double a, double b) { return (a + b) / 2; });
}

float Median(std::vector<char> source) {
    return MedianOf<float>(std::vector<unsigned char>(source.begin(), source.end()),
                           [](int a, int b) { return static_cast<float>((a + b) >> 1); });
}

}  // namespace QXFMath

/*
 * Compares splines and animation curves in float, integer and fraction form with values worked out
 * by hand. Curves receive their points or keys as shared lists and are then evaluated at a time or
 * at a segment and ratio. Integer variants count ratios and tangents in thousandths, and fraction
 * variants must match exactly. The last tests start from engine curves, searching them for a time
 * or converting them to the exact kinds.
 */
#include "framework/core/math/animation_curve_extensions.h"
#include "framework/core/math/catmull_rom.h"
#include "framework/core/math/cubic_spline.h"
#include "framework/core/math/exact_curves.h"
#include "framework/core/math/near.h"
#include "support/engine_test.h"

namespace {

template <class T>
std::shared_ptr<std::vector<T>> Shared(std::vector<T> list) {
    return std::make_shared<std::vector<T>>(std::move(list));
}

TEST(CubicSpline, ASegmentFollowsItsEndsAndTangents) {
    SimpleCubicSpline2D segment({1, 2}, {0, 0}, {3, 0}, {0, 0});
    segment.SetEnd({5, 6});
    segment.SetEndTangent({0, 8});
    EXPECT_THAT(segment.Interpolate(1), Near(5, 6));
    // The halfway point is the mean of the ends plus an eighth of the start tangent minus an
    // eighth of the end tangent: (3, 4) + (0.375, 0) - (0, 1) = (3.375, 3).
    EXPECT_THAT(segment.Interpolate(0.5f), Near(3.375f, 3));
    EXPECT_THAT(segment.SplineTangent(0), Near(3, 0));
    EXPECT_THAT(segment.SplineTangent(1), Near(0, 8));
}

TEST(CubicSpline, AChainSharesItsPointsButKeepsItsBends) {
    const auto points = Shared<Vector3>({{0, 0, 0}, {1, 0, 0}, {1, 4, 0}});
    const CubicSpline chain(points, Shared<Vector3>({kRight, kUp, kForward}));
    EXPECT_THAT(chain.Interpolate(1, 1), Near(1, 4, 0));
    EXPECT_THAT(chain.SplineTangent(1, 1), Near(0, 0, 1));
    (*points)[1].z = 7;
    EXPECT_THAT(chain.Interpolate(1, 1), Near(1, 4, 7));
    // Three points make two segments, so 1 is the highest segment index. The constructor also
    // refuses lists of different lengths and a single point, which has no segment.
    EXPECT_THROW(chain.Interpolate(2, 0), std::out_of_range);
    EXPECT_THROW(CubicSpline(points, Shared<Vector3>({kUp, kUp})), std::invalid_argument);
    EXPECT_THROW(CubicSpline(Shared<Vector3>({kUp}), Shared<Vector3>({kUp})), std::invalid_argument);
}

TEST(CubicSpline, IntegersTruncateTowardZeroAtEveryStep) {
    const CubicSplineInt chain(Shared<Vector3Int>({{0, 0, 5}, {100, -100, 5}}), Shared<Vector3Int>({{}, {}}));
    // The exact weight at 0.333 is about 0.2588, giving 25.88 and -25.88. Truncation brings both
    // toward zero, so the results stay mirror images; rounding down would give -26.
    EXPECT_EQ(chain.Interpolate(0, 333), Vector3Int(25, -25, 5));
    // A ratio above 1000 is held at the end of the segment.
    EXPECT_EQ(chain.Interpolate(0, 1200), Vector3Int(100, -100, 5));
    EXPECT_EQ(chain.SplineTangent(0, 500), Vector3Int(150, -150, 0));
}

TEST(CatmullRom, RunsBetweenItsMiddlePoints) {
    const Vector2 a{0, 0};
    const Vector2 b{1, 1};
    const Vector2 c{2, 1};
    const Vector2 d{3, 0};
    // At the middle the weights are -1, 9, 9, -1 sixteenths, so y is (9 + 9) / 16 = 1.125.
    EXPECT_THAT(CatmullRom2D::Get(a, b, c, d, 0.5f), Near(1.5f, 1.125f));
    EXPECT_THAT(CatmullRom2D::GetFirstDerivative(a, b, c, d, 1), Near(1, -0.5f));
    // Halfway, the first derivative is (1, 0) and the second (0, -1), which gives a curvature of
    // 1.
    EXPECT_FLOAT_EQ(CatmullRom2D::GetCurvature(a, b, c, d, 0.5f), 1);

    EXPECT_EQ(CatmullRom::Get(7.f, 1.f, 2.f, -9.f, 1), 2);
    EXPECT_THAT(CatmullRom::GetSecondDerivative({}, {}, {}, kUp, 1), Near(0, 2, 0));
    // Evenly spaced points give a constant speed of 2 per unit of ratio, so a world distance of 1
    // is a ratio step of 0.5.
    EXPECT_EQ(CatmullRom::WorldDistanceToSplineDistance({}, 2.f * kUp, 4.f * kUp, 6.f * kUp, 0.25f, 1), 0.5f);
    // Coinciding points have no speed to divide by; the largest float stands for the curvature
    // instead of NaN.
    EXPECT_EQ(CatmullRom::GetCurvature(kUp, kUp, kUp, kUp, 0), std::numeric_limits<float>::max());
}

TEST(ExactCurves, FractionsStayExact) {
    using Key = RationalAnimationCurve::Keyframe;
    // Keys hold time, value, incoming tangent and outgoing tangent. At 1/3 the first segment gives
    // 3/9 - 2/27 = 7/27. At 2, halfway through a segment of length 2, the tangents 1 and -1 add
    // 1/4 each to the value 1.
    const RationalAnimationCurve curve(Shared<Key>({{0, 0, 0, 0}, {1, 1, 0, 1}, {3, 1, -1, 0}}));
    EXPECT_EQ(curve.Evaluate(Rational::third), Rational(7, 27));
    EXPECT_EQ(curve.Evaluate(2), Rational(3, 2));
    EXPECT_EQ(curve.Evaluate(9), 1);
    EXPECT_THROW(RationalAnimationCurve(nullptr), std::invalid_argument);
}

TEST(ExactCurves, IntegersPickTheirSegmentAndSaturate) {
    using Key = IntegerAnimationCurve::Keyframe;
    const IntegerAnimationCurve curve(Shared<Key>({{0, 10}, {100, 110, 0, 1000}, {200, 110, -1000, 0}}));
    // Times outside the keys take the nearest key's value. At 150 the tangents of 1000 and -1000,
    // slopes of 1 and -1, each add 100 / 8 = 12.5 to 110.
    for (const auto& [time, value] : {std::pair{-5, 10}, {50, 60}, {100, 110}, {150, 135}, {999, 110}}) {
        EXPECT_EQ(curve.Evaluate(time), value) << time;
    }
    constexpr int kMost = std::numeric_limits<int>::max();
    // The steep outgoing tangent lifts the curve above the largest int, so the result has to
    // saturate instead of wrapping.
    EXPECT_EQ(IntegerAnimationCurve::Evaluate(500, {0, kMost, 0, kMost}, {1000, kMost}), kMost);
    // Two keys at the same time leave a segment of length zero to divide by.
    EXPECT_THROW(IntegerAnimationCurve(Shared<Key>({{4, 0}, {4, 1}})).Evaluate(4), std::domain_error);
}

using KeyframedCurves = EngineTest;

TEST_F(KeyframedCurves, AreSearchedBackward) {
    using AnimationCurveExtensions::EvaluateInverse;
    // Between its keys this curve is -80(1 - t)², with t counted from time 1. It rises throughout,
    // so each value belongs to one time.
    const Curve volume({{1, -80, 0, 160}, {2, 0, 0, 0}});
    for (const float time : {1.f, 1.1f, 1.5f, 1.8f, 2.f}) {
        EXPECT_NEAR(EvaluateInverse(volume, volume.Evaluate(time), 15), time, 0x1p-14);
    }
    // With 0 as the last argument the result is the first key's time, although the curve reaches
    // -3 only at about 1.81.
    EXPECT_EQ(EvaluateInverse(volume, -3, 0), 1);
    // An empty curve hands the value back as the time and logs an error.
    EXPECT_EQ(EvaluateInverse(Curve(), 7, 15), 7);
    EXPECT_TRUE(TakeError("Null curve given"));
}

TEST_F(KeyframedCurves, ConvertToExactOnes) {
    using namespace AnimationCurveExtensions;
    const Curve curve({{2.5f, 0.3333f, 0, -0.25f}, {3.5f, 1}});
    const IntegerAnimationCurve integers = ToIntegerAnimationCurve(curve);
    // Times are rounded with halves going to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(integers.GetFirstKey().time, 2);
    EXPECT_EQ(integers.GetFirstKey().outTangent, -250);
    EXPECT_EQ(integers.GetLastKey().time, 4);
    // 0.3333 is taken as 1/3. Halfway to 1 that gives 2/3, and the tangent of -1/4 takes off 1/32,
    // leaving 61/96.
    EXPECT_EQ(ToRationalAnimationCurve(curve).Evaluate(3), Rational(61, 96));
    EXPECT_THROW(ToIntegerAnimationCurve(Curve()), std::invalid_argument);
}

}  // namespace

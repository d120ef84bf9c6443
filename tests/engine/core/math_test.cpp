/*
 * Fixes the conventions for rotations, in degrees, and the results of float to int conversions at
 * their edges.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, APositiveTurnAboutYTakesForwardToRight) {
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
    EXPECT_NEAR(ToEuler(LookRotation(kRight)).y, 90, 1e-3);
    EXPECT_TRUE(Approximately(LookRotation(kUp) * kForward, kUp));
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    // The angles lie from 0 up to 360, the range ToEuler answers in. At an x of 90 the y and z
    // turns share an axis, so that case needs its own handling to come back unchanged.
    for (Vector3 angles : {Vector3(10, 200, 30), Vector3(350, 0, 181), Vector3(90, 40, 0), Vector3()}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.01f) << ToString(angles);
    }
}

TEST(Math, ConversionsToIntAreDefinedForEveryValue) {
    // Halves go to the even neighbour, values too large stop at the limit, and NaN becomes 0.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace engine

/*
 * Pins down exact fractions and the integer maths beside them, including rounding, clamping and
 * overflow. Fractions are mostly compared through their stored numerator and denominator, because
 * the form in which they are kept is part of what is tested. An unset fraction counts as zero in
 * sums, products and comparisons but is refused as a divisor.
 */
#include "framework/core/math/rational.h"

#include "framework/core/math/core_math.h"

namespace {

using Limits = std::numeric_limits<int>;
using testing::StrEq;
using testing::ThrowsMessage;

// Shows both stored parts, so that a value which is equal but not reduced would be noticed.
std::string Stored(Rational r) {
    return fmt::format("{}/{}", r.GetNumerator(), r.GetDenominator());
}

TEST(Rational, IsCappedThenReduced) {
    // A denominator above 10000 is brought down by tens, cutting the numerator alike, before
    // reduction: 12345/100000 becomes 1234/10000 and then 617/5000. Precision is lost on the way,
    // so 1/30000 ends as 0/1. The sign always moves to the numerator in these cases.
    const std::pair<Rational, std::string> cases[] = {
        {{2, -4}, "-1/2"},
        {{0, 5}, "0/1"},
        {{1, 30000}, "0/1"},
        {{12345, 100000}, "617/5000"},
        {{15, 30000}, "1/3000"},
        {{1, -30000}, "-1/30000"},
        {{Limits::min(), -1}, "-2147483648/1"},
    };
    for (const auto& [value, stored] : cases) {
        EXPECT_EQ(Stored(value), stored);
    }
    EXPECT_THAT([] { Rational(3, 0); },
                ThrowsMessage<std::domain_error>(StrEq("Denominator must not be 0.")));
}

TEST(Rational, CalculatesExactlyAndTakesAnUnsetValueForZero) {
    // An empty interval gives 1 from InverseLerp instead of dividing by zero. Products are
    // computed in 32 bits and wrap: 65536 * 65537 is 2^32 + 65536, which leaves 65536.
    const std::pair<Rational, std::string> cases[] = {
        {Rational(1, 4) + Rational(1, 6), "5/12"},
        {Rational::third - Rational::half, "-1/6"},
        {Rational(2, 3) * Rational(-3, 4), "-1/2"},
        {Rational::half / Rational(-1, 8), "-4/1"},
        {Rational::half.Power(3), "1/8"},
        {Rational::half.Power(0), "1/1"},
        {Rational::Absolute(-Rational::third), "1/3"},
        {Rational::InverseLerp(1, 5, 2), "1/4"},
        {Rational::InverseLerp(1, 1, 1), "1/1"},
        {Rational(65536) * 65537, "65536/1"},
        {Rational() + Rational::half, "1/2"},
        {Rational() * Rational::half, "0/1"},
        {-Rational(), "0/1"},
    };
    for (const auto& [value, stored] : cases) {
        EXPECT_EQ(Stored(value), stored);
    }
    EXPECT_THROW(Rational::one / Rational(), std::domain_error);
    EXPECT_EQ(Rational::LCM(4, 6), 24);
    EXPECT_EQ(Rational::LCM(8, 2), 8);
    EXPECT_EQ(Rational::Gcd(-12, 18), 6);
    EXPECT_EQ(Rational::Gcd(0, 18), 0);
}

TEST(Rational, ComparesAndConverts) {
    EXPECT_TRUE(Rational::third < Rational::half && 1 > Rational::half && Rational() >= 0);
    // Both denominators exceed the cap, so both fractions have already become 0 when compared.
    EXPECT_EQ(Rational(1, 10001), Rational(1, 10002));
    EXPECT_EQ(Rational::third.CompareTo(Rational::half), -1);
    // CompareTo and Equals do not convert a plain int: any fraction here ranks after 7, and one
    // does not equal 1. The operators, in contrast, do convert.
    EXPECT_EQ(Rational::third.CompareTo(7), 1);
    EXPECT_FALSE(Rational::one.Equals(1));
    EXPECT_EQ(Rational(-7, 2).Floor(), -3);
    EXPECT_EQ(Rational::third.ToMilli(), 333);
    EXPECT_EQ(Rational(3).ToString(), "3");
    EXPECT_EQ(Rational(1, 4).ToString(), "1/4 (0.25)");
    EXPECT_EQ(Rational::third.ToStringWithDigits(0), "0.3");
}

TEST(Rational, ApproximatesADoubleWithinABound) {
    // The second number limits the denominator. For 3.14159265 and 100, 311/99 is off by about
    // 0.0002, while 22/7 would be off by 0.0013. NaN, infinity and values too large for an int are
    // refused below.
    const std::tuple<double, int, std::string> cases[] = {
        {0.5, 4096, "1/2"},       {0.3333, 4096, "1/3"}, {-2.25, 4096, "-9/4"}, {7, 4096, "7/1"},
        {0, 4096, "0/1"},         {1e-30, 4096, "0/1"},  {-2.9, 1, "-2/1"},     {3.14159265, 100, "311/99"},
        {0.0004, 4096, "1/2500"},
    };
    for (const auto& [value, bound, stored] : cases) {
        EXPECT_EQ(Stored(Rational::FromDouble(value, bound)), stored) << value;
    }
    for (const double value : {double{NAN}, double{INFINITY}, 1e300}) {
        EXPECT_THROW(Rational::FromDouble(value, 4096), std::invalid_argument);
    }
}

TEST(Rational, RandomFractionsIncludeBothEnds) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Stored(Rational::RandomRational01(2)));
    }
    // The set sorts its entries as text, which puts 1/1 before 1/2.
    EXPECT_THAT(seen, testing::ElementsAre("0/1", "1/1", "1/2"));
}

TEST(CoreMath, SquareRootsRoundDown) {
    for (int number = 0; number < 200; ++number) {
        EXPECT_EQ(CoreMath::IntSqrt(number), static_cast<int>(std::sqrt(number)));
    }
    // The square of 3037000500 would exceed the largest 64-bit integer.
    EXPECT_EQ(CoreMath::LongSqrt(std::numeric_limits<int64_t>::max()), 3037000499);
    EXPECT_EQ(CoreMath::IntSqrt(-2), 0);
}

TEST(CoreMath, InterpolatesClampsAndWraps) {
    // Ratios are in thousandths: half of -101 is -50.5, truncated to -50. A ratio of 2000 is held
    // at 1000.
    EXPECT_EQ(CoreMath::IntLerp(0, -101, 500), -50);
    EXPECT_EQ(CoreMath::IntLerp(0, 100, 2000), 100);
    // With the bounds reversed, the upper one decides.
    EXPECT_EQ(CoreMath::Clamp(5, 10, 0), 0);
    EXPECT_EQ(CoreMath::InverseLerp(4.f, 0.f, 1.f), 0.75f);
    EXPECT_EQ(CoreMath::InverseLerp(4.f, 0.f, -1.f), 1);
    // An empty interval is NaN for floating point, but the integer version throws.
    EXPECT_TRUE(std::isnan(CoreMath::InverseLerp(2.0, 2.0, 2.0)));
    EXPECT_THROW(CoreMath::IntInverseLerp(3, 3, 3), std::domain_error);
    EXPECT_EQ(CoreMath::Abs(Limits::min()), Limits::min());
    EXPECT_EQ(CoreMath::Sign(-Rational::third), -1);

    const auto [low, high] = CoreMath::LongToInts(-5'000'000'000);
    // The high half rounds down: -5000000000 is -2 * 2^32 + 3589934592. That low half has its top
    // bit set, so joining the halves must not extend its sign.
    EXPECT_EQ(high, -2);
    EXPECT_EQ(CoreMath::IntsToLong(low, high), -5'000'000'000);

    Rational x;
    Rational y;
    CoreMath::Rotate45(0, 10, x, y);
    // 10 * 0.7071 is 7.071. The negative x shows a counterclockwise turn.
    EXPECT_EQ(Stored(x), "-7071/1000");
    EXPECT_EQ(Stored(y), "7071/1000");
}

}  // namespace

/*
 * Scalar helpers whose integer versions avoid floating point and wrap on overflow instead of
 * leaving it undefined. Interpolation clamps its parameter or result, and fractions are returned
 * as rationals where an integer would lose them.
 */
#include "framework/core/math/core_math.h"

#include "framework/core/math/rational.h"

namespace CoreMath {
namespace {

// Ranges may run downwards: from 10 to 0, the value 7.5 gives 0.25. With equal ends, a value above
// them gives 0 and one below gives 1.
template <class T>
T ClampedInverseLerp(T from, T to, T value) {
    const bool rising = from < to;
    if (rising ? value < from : value > from) {
        return 0;
    }
    if (rising ? value > to : value < to) {
        return 1;
    }
    return (value - from) / (to - from);
}

// The product wraps once `value` goes beyond 303702 either way.
Rational TimesCos45(int value) {
    return {WrappingMul(value, 7071), 10000};
}

}  // namespace

int IntSqrt(int num) {
    return static_cast<int>(LongSqrt(num));
}

int64_t LongSqrt(int64_t num) {
    if (num <= 0) {
        return 0;
    }
    // Newton's method must start at or above the root, as it then falls until it stops; the added
    // 1 also prevents division by zero. For 10 the steps are 6, 3, and 3 again, which ends it.
    int64_t root = num / 2 + 1;
    while (true) {
        const int64_t closer = (root + num / root) / 2;
        if (closer >= root) {
            return root;
        }
        root = closer;
    }
}

int Max(int a, int b) {
    return std::max(a, b);
}

int Min(int a, int b) {
    return std::min(a, b);
}

int Abs(int i) {
    return i < 0 ? WrappingSub(0, i) : i;
}

int Sign(int i) {
    return i > 0 ? 1 : i < 0 ? -1 : 0;
}

int Sign(Rational r) {
    return r.CompareTo(Rational::zero);
}

std::string SignString(int i) {
    return i > 0 ? "+" : i < 0 ? "-" : "";
}

int Squared(int i) {
    return WrappingMul(i, i);
}

float Lerp(float a, float b, float t) {
    t = Clamp(t, 0.f, 1.f);
    return t * b + (1 - t) * a;
}

float InverseLerp(float from, float to, float value) {
    return ClampedInverseLerp(from, to, value);
}

double InverseLerp(double from, double to, double value) {
    return ClampedInverseLerp(from, to, value);
}

int IntLerp(int a, int b, int t) {
    t = Clamp(t, 0, kThousandths);
    // From 10 to 20 at 250 this is 12500 / 1000, cut to 12. Inputs beyond about 2.1 million can
    // wrap.
    return WrappingAdd(WrappingMul(b, t), WrappingMul(kThousandths - t, a)) / kThousandths;
}

Rational IntInverseLerp(int min, int max, int val) {
    return {WrappingSub(Clamp(val, min, max), min), WrappingSub(max, min)};
}

std::array<int, 2> LongToInts(int64_t a) {
    return {static_cast<int>(a), static_cast<int>(a >> 32)};
}

int64_t IntsToLong(int a1, int a2) {
    // The low half passes through unsigned, or the sign bits of a negative `a1` would overwrite
    // the high half.
    return int64_t{a2} << 32 | static_cast<uint32_t>(a1);
}

void Rotate45(int x1, int y1, Rational& x2, Rational& y2) {
    x2 = TimesCos45(x1) - TimesCos45(y1);
    y2 = TimesCos45(x1) + TimesCos45(y1);
}

}  // namespace CoreMath

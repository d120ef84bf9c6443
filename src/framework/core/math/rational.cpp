/*
 * Does fraction arithmetic on pairs of 32-bit integers. The two-argument constructor goes through
 * `Set`, which cuts large denominators, reduces, and moves the sign to the numerator, so the
 * operators return reduced results. Sums and comparisons first bring copies of both operands to a
 * shared denominator. A value can still be 0/0 or, after a public call of `Approximate`,
 * unreduced, so the arithmetic operators normalise their copies or replace a zero denominator.
 */
#include "framework/core/math/rational.h"

#include <numeric>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/core/math/core_math.h"

using CoreMath::WrappingAdd;
using CoreMath::WrappingMul;
using CoreMath::WrappingSub;

namespace {

constexpr int kLargestDenominator = 10000;
constexpr int kMostDoublings = 62;
constexpr int kMostTerms = 64;

/// Wide enough that a term of a continued fraction times a denominator cannot overflow.
struct WideFraction {
    __int128 numerator;
    __int128 denominator;
};

void RequireDenominator(int denominator) {
    if (denominator == 0) {
        throw std::domain_error("Denominator must not be 0.");
    }
}

// Doubling a binary floating-point value is exact, so 0.75 becomes 1.5, then 3, and ends as 3/4.
// The limit of 62 keeps the power of two within a signed 64-bit integer.
WideFraction OverPowerOfTwo(double value) {
    int doublings = 0;
    while (value != std::floor(value) && doublings < kMostDoublings) {
        value *= 2;
        ++doublings;
    }
    return {static_cast<int64_t>(value), int64_t{1} << doublings};
}

/// Expands `rest` as a continued fraction for as long as the denominator stays within the bound.
WideFraction BestConvergent(WideFraction rest, int maximumDenominator) {
    // Starting from 0/1 and 1/0 makes the first round yield the whole part over 1. With a bound of
    // at least 2 that round is never the last, so the zero denominator is never divided by.
    WideFraction previous{0, 1};
    WideFraction current{1, 0};
    for (int i = 0; i < kMostTerms && rest.denominator != 0; ++i) {
        __int128 term = rest.numerator / rest.denominator;
        const bool isLast = previous.denominator + term * current.denominator >= maximumDenominator;
        if (isLast) {
            const __int128 fittingTerm = (maximumDenominator - previous.denominator) / current.denominator;
            // A cut term below half of the full one fits no better than `current`. For 0.75 the
            // terms are 0, 1, 3: a bound of 3 cuts the last to 2 and gives 2/3, while a bound of 2
            // cuts it to 1 and keeps 1/1.
            if (2 * fittingTerm < term) {
                break;
            }
            term = fittingTerm;
        }
        previous = std::exchange(current, {previous.numerator + term * current.numerator,
                                           previous.denominator + term * current.denominator});
        if (isLast) {
            break;
        }
        rest = {rest.denominator, rest.numerator % rest.denominator};
    }
    return current;
}

}  // namespace

// Set up at compile time, so `_regularize` can copy `zero` even while other static objects are
// being built. The unchecked constructor does not reduce, so its arguments must already be in
// lowest terms.
constinit const Rational Rational::zero{0};
constinit const Rational Rational::one{1};
constinit const Rational Rational::half{1, 2, Unchecked()};
constinit const Rational Rational::third{1, 3, Unchecked()};

Rational::Rational(int numerator, int denominator) {
    Set(numerator, denominator);
}

Rational Rational::FromDouble(double f, int maximumDenominator) {
    if (!std::isfinite(f) || std::abs(f) >= 0x1p63) {
        throw std::invalid_argument(engine::Format("{} cannot be written as a fraction", f));
    }
    if (maximumDenominator < 2) {
        return engine::TruncateToInt(f);
    }
    // The expansion works on the magnitude, and the sign is put back afterwards. The constructor
    // then applies its own bound of 10000, even if a larger one was asked for.
    const WideFraction best = BestConvergent(OverPowerOfTwo(std::abs(f)), maximumDenominator);
    return {static_cast<int>(f < 0 ? -best.numerator : best.numerator), static_cast<int>(best.denominator)};
}

Rational Rational::RandomRational01(int precision) {
    // Drawn one lower, so that the largest precision does not overflow.
    return {engine::Random().Range(-1, precision) + 1, precision};
}

Rational Rational::RandomRational01(const std::function<int(int, int)>& minMaxInclusiveRandFunction,
                                    int precision) {
    return {minMaxInclusiveRandFunction(0, precision), precision};
}

void Rational::Set(int numerator, int denominator) {
    RequireDenominator(denominator);
    _numerator = numerator;
    _denominator = denominator;
    _regularize();
}

void Rational::Approximate() {
    while (_denominator > kLargestDenominator && _numerator != 0) {
        _numerator /= 10;
        _denominator /= 10;
    }
}

void Rational::_regularize() {
    // Cutting comes before reducing and can use up a small numerator: 3/30000 becomes 0/3000 and
    // then zero, not 1/10000.
    Approximate();
    if (_numerator == 0 || _denominator == 0) {
        *this = zero;
        return;
    }
    // 6/-8 has the divisor -2 and becomes -3/4. The 64-bit type is needed because the magnitude of
    // the smallest `int` does not fit an `int`.
    const int64_t divisor =
        std::gcd<int64_t, int64_t>(_numerator, _denominator) * CoreMath::Sign(_denominator);
    _numerator = static_cast<int>(_numerator / divisor);
    _denominator = static_cast<int>(_denominator / divisor);
}

Rational Rational::Normalized() const {
    Rational copy = *this;
    copy._regularize();
    return copy;
}

// Changes both fractions, so the operators call it on their by-value copies. 1/4 and 1/6 become
// 6/24 and 4/24, whose sum 10/24 the constructor reduces to 5/12.
void Rational::_fix_denominator(Rational& other) {
    _regularize();
    other._regularize();
    const int common = LCM(_denominator, other._denominator);
    for (Rational* fraction : {this, &other}) {
        fraction->_numerator = WrappingMul(fraction->_numerator, common / fraction->_denominator);
        fraction->_denominator = common;
    }
}

Rational::operator double() const {
    return static_cast<double>(_numerator) / _denominator;
}

Rational::operator float() const {
    return static_cast<float>(_numerator) / static_cast<float>(_denominator);
}

// Multiplies before dividing to keep the digits: 1/3 in thousandths is 1000 / 3 = 333, where
// dividing first would give 0.
int Rational::Scaled(int factor) const {
    const Rational value = Normalized();
    return WrappingMul(value._numerator, factor) / value._denominator;
}

std::string Rational::ToString() const {
    const Rational value = Normalized();
    if (value._denominator == 1) {
        return std::to_string(value._numerator);
    }
    return engine::Format("{}/{} ({:.7G})", value._numerator, value._denominator, static_cast<float>(value));
}

std::string Rational::ToStringWithDigits(int digits) const {
    const Rational value = Normalized();
    if (value._denominator == 1) {
        return std::to_string(value._numerator);
    }
    return engine::Format("{:.{}f}", static_cast<float>(value), std::max(digits, 1));
}

Rational operator+(Rational a, Rational b) {
    a._fix_denominator(b);
    return {WrappingAdd(a._numerator, b._numerator), a._denominator};
}

Rational operator-(Rational a, Rational b) {
    a._fix_denominator(b);
    return {WrappingSub(a._numerator, b._numerator), a._denominator};
}

// A zero denominator counts as 1, or a default-constructed operand would make the product throw.
// Small products vanish: 1/200 times itself is 1/40000, which is cut to 0/4000.
Rational operator*(Rational a, Rational b) {
    return {WrappingMul(a._numerator, b._numerator), WrappingMul(a.DenominatorOrOne(), b.DenominatorOrOne())};
}

Rational operator/(Rational a, Rational b) {
    if (b.IsZero()) {
        throw std::domain_error("Division by zero.");
    }
    return {WrappingMul(a._numerator, b._denominator), WrappingMul(a.DenominatorOrOne(), b._numerator)};
}

Rational Rational::operator-() const {
    return {WrappingSub(0, _numerator), DenominatorOrOne()};
}

bool operator==(Rational a, Rational b) {
    a._regularize();
    b._regularize();
    return a._numerator == b._numerator && a._denominator == b._denominator;
}

std::weak_ordering operator<=>(Rational a, Rational b) {
    a._fix_denominator(b);
    return a._numerator <=> b._numerator;
}

bool Rational::Equals(const std::any& obj) const {
    const auto* other = std::any_cast<Rational>(&obj);
    return other && *this == *other;
}

int Rational::CompareTo(const std::any& obj) const {
    const auto* other = std::any_cast<Rational>(&obj);
    if (!other || *other < *this) {
        return 1;
    }
    return *this < *other ? -1 : 0;
}

int Rational::GetHashCode() const {
    throw std::logic_error("Rational.GetHashCode() is unsupported.");
}

Rational Rational::Power(int power) const {
    if (power <= 0) {
        return one;
    }
    Rational result = Normalized();
    for (int i = 1; i < power; ++i) {
        result = *this * result;
    }
    return result;
}

Rational Rational::Absolute(Rational r) {
    return {CoreMath::Abs(r._numerator), CoreMath::Abs(r.DenominatorOrOne())};
}

// Past both early returns `value` lies strictly between the bounds, so the divisor is not zero.
// With equal bounds, a value on them gives one, because `b` is tested first.
Rational Rational::InverseLerp(Rational a, Rational b, Rational value) {
    if (b <= value) {
        return one;
    }
    return value <= a ? zero : (value - a) / (b - a);
}

int Rational::Gcd(int v1, int v2) {
    return v1 == 0 || v2 == 0 ? 0 : static_cast<int>(std::gcd<int64_t, int64_t>(v1, v2));
}

// For positive numbers, doubles the smaller until it equals the larger, as 3 does for 6, and falls
// back to the product once it overshoots: 4 and 6 go 4, 8, then 24.
int Rational::LCM(int a, int b) {
    const int64_t larger = std::max(a, b);
    RequireDenominator(static_cast<int>(larger));
    int multiple = std::min(a, b);
    while (multiple % larger != 0) {
        multiple = WrappingMul(multiple, 2);
        if (multiple > larger) {
            return WrappingMul(a, b);
        }
    }
    return multiple;
}

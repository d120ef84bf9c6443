#pragma once

#include <any>
#include <compare>
#include <functional>
#include <string>

/// A fraction of two 32-bit integers in lowest terms. It is exact up to a denominator of 10000, and loses
/// digits beyond. Products wrap, and a zero denominator throws `std::domain_error`.
class Rational {
public:
    static const Rational zero;
    static const Rational one;
    static const Rational half;
    static const Rational third;

    /// Holds 0/0, which counts as zero in every calculation.
    constexpr Rational() = default;
    constexpr Rational(int value) : _numerator(value), _denominator(1) {}
    Rational(int numerator, int denominator);
    /// Would drop the fraction unnoticed: use `FromDouble`.
    Rational(std::floating_point auto) = delete;

    /// A close fraction whose denominator is at most `maximumDenominator`. Throws
    /// `std::invalid_argument` for a value that is not finite or does not fit 64 bits.
    static Rational FromDouble(double f, int maximumDenominator);
    /// One of 0, 1/precision, ... 1.
    static Rational RandomRational01(int precision);
    static Rational RandomRational01(const std::function<int(int, int)>& minMaxInclusiveRandFunction,
                                     int precision);

    void Set(int numerator, int denominator);
    /// Drops digits until the denominator is within its bound, without reducing.
    void Approximate();
    Rational Normalized() const;

    int GetNumerator() const { return _numerator; }
    int GetDenominator() const { return _denominator; }
    bool IsZero() const { return _numerator == 0; }
    bool IsOne() const { return _numerator == _denominator; }

    explicit operator double() const;
    explicit operator float() const;
    /// These all cut toward zero, `Floor` too.
    int Floor() const { return Scaled(1); }
    static int Floor(Rational r) { return r.Floor(); }
    int ToDeci() const { return Scaled(10); }
    int ToCenti() const { return Scaled(100); }
    int ToMilli() const { return Scaled(1000); }
    /// "3", or "1/4 (0.25)".
    std::string ToString() const;
    /// A whole number has no decimals, and any other at least one.
    std::string ToStringWithDigits(int digits) const;

    friend Rational operator+(Rational a, Rational b);
    friend Rational operator-(Rational a, Rational b);
    friend Rational operator*(Rational a, Rational b);
    friend Rational operator/(Rational a, Rational b);
    Rational operator-() const;
    Rational operator+() const { return Normalized(); }
    friend bool operator==(Rational a, Rational b);
    friend std::weak_ordering operator<=>(Rational a, Rational b);

    /// False for anything but a `Rational`.
    bool Equals(const std::any& obj) const;
    /// -1, 0 or 1; 1 for anything but a `Rational`.
    int CompareTo(const std::any& obj) const;
    /// Always throws: a fraction is never a key.
    [[noreturn]] int GetHashCode() const;

    /// One for any power below 1.
    Rational Power(int power) const;
    static Rational Absolute(Rational r);
    /// Clamped to 0..1.
    static Rational InverseLerp(Rational a, Rational b, Rational value);
    /// 0 when either is 0.
    static int Gcd(int v1, int v2);
    /// A common multiple, not always the least: 24 for 4 and 6.
    static int LCM(int a, int b);

private:
    struct Unchecked {};

    constexpr Rational(int numerator, int denominator, Unchecked)
        : _numerator(numerator), _denominator(denominator) {}

    void _regularize();
    /// Normalises both, then brings them to one denominator.
    void _fix_denominator(Rational& other);
    int DenominatorOrOne() const { return _denominator != 0 ? _denominator : 1; }
    int Scaled(int factor) const;

    int _numerator = 0;
    int _denominator = 0;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>

class Rational;

/// Integer and scalar arithmetic that gives the same result everywhere. Products wrap at 32 bits.
namespace CoreMath {

/// The whole of an integer interpolation parameter, which counts thousandths.
constexpr int kThousandths = 1000;

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(int64_t{a} + b);
}

constexpr int WrappingSub(int a, int b) {
    return static_cast<int>(int64_t{a} - b);
}

constexpr int WrappingMul(int a, int b) {
    return static_cast<int>(int64_t{a} * b);
}

/// Rounded down; 0 for a negative number.
int IntSqrt(int num);
int64_t LongSqrt(int64_t num);

int Max(int a, int b);
int Min(int a, int b);
/// The smallest integer stays as it is.
int Abs(int i);
int Sign(int i);
int Sign(Rational r);
/// "+", "-", or nothing for 0.
std::string SignString(int i);
int Squared(int i);

/// Unlike the engine's, tests `max` first.
template <class T>
constexpr T Clamp(T x, T min, T max) {
    return max < x ? max : x < min ? min : x;
}

/// `t` is clamped.
float Lerp(float a, float b, float t);
/// Clamped to 0..1, but NaN when all three are equal.
float InverseLerp(float from, float to, float value);
double InverseLerp(double from, double to, double value);
/// `t` is in thousandths, and clamped.
int IntLerp(int a, int b, int t);
/// Throws when the ends are equal.
Rational IntInverseLerp(int min, int max, int val);

/// The low half first.
std::array<int, 2> LongToInts(int64_t a);
int64_t IntsToLong(int a1, int a2);

/// Turns (x1, y1) by 45 degrees into (x2, y2).
void Rotate45(int x1, int y1, Rational& x2, Rational& y2);

}  // namespace CoreMath

/*
 * Draws seeded integers by splitting the 32-bit states of a xorshift generator into equal blocks,
 * one per value of the range. `Initialize` works out the block size for the stored bounds once;
 * other bounds need it on each call.
 */
#include "framework/core/math/rand.h"

Rand::Rand(uint32_t seed, int minVal, int maxVal) {
    Initialize(seed, minVal, maxVal);
}

Rand::Rand(int seed, int minVal, int maxVal) : Rand(static_cast<uint32_t>(seed), minVal, maxVal) {}

void Rand::Initialize(uint32_t newSeed, int newMinVal, int newMaxVal) {
    seed = newSeed;
    minVal = newMinVal;
    maxVal = newMaxVal;
    factor = CalculateFactor(minVal, maxVal);
}

int64_t Rand::CalculateFactor(int min, int max) {
    constexpr int64_t kStates = int64_t{1} << 32;
    // A span of all 32 bits wraps to 0 here, which must not reach the division.
    const auto range = static_cast<int>(int64_t{max} - min + 1);
    return range == 0 ? kStates : (kStates - 1) / range;
}

uint32_t Rand::InternalNext() {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

int Rand::Next() {
    return Draw(minVal, maxVal, factor);
}

int Rand::Next(int min, int max) {
    return Draw(min, max, CalculateFactor(min, max));
}

int Rand::Draw(int min, int max, int64_t statesPerValue) {
    // For 0 to 2 a block is 1431655765 states, so the top state 4294967295 gives 3 and is cut to
    // 2.
    const int64_t value = min + InternalNext() / statesPerValue;
    // The factor is rounded down, so the highest states reach past the range.
    return static_cast<int>(min <= max ? std::min<int64_t>(value, max) : value);
}

#pragma once

#include <cstdint>

/// A small seeded xorshift generator of integers between two included bounds. A seed of 0, or bounds that
/// span all 32 bits, always give the lower bound.
class Rand {
public:
    Rand(uint32_t seed, int minVal, int maxVal);
    Rand(int seed, int minVal, int maxVal);

    void Initialize(uint32_t newSeed, int newMinVal, int newMaxVal);
    /// How many states map to each value of the range.
    static int64_t CalculateFactor(int min, int max);

    /// Advances the state and returns it.
    uint32_t InternalNext();
    int Next();
    /// Leaves the stored bounds as they are.
    int Next(int min, int max);

private:
    int Draw(int min, int max, int64_t statesPerValue);

    uint32_t seed = 0;
    int minVal = 0;
    int maxVal = 0;
    int64_t factor = 1;
};

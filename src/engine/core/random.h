#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seedable stream of random numbers, the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }
    uint32_t Bits();
    /// From 0 up to, but without, 1.
    float Value();
    double Double();
    /// Includes `first` and excludes `second`, also when they are reversed; `first` when they are equal.
    int Range(int first, int second);
    float Range(float first, float second);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The game's one source: `Random().Range(0, count)`.
RandomSource& Random();

}  // namespace engine

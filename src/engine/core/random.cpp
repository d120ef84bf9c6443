/*
 * Derives its numbers and points from one 32-bit generator, `Bits`, so equal seeds and equal calls
 * give equal streams. Points in a circle or sphere take a varying number of draws.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace engine {

// A counter through a 64-bit mixer: any seed is as good as any other.
uint32_t RandomSource::Bits() {
    state += 0x9E3779B97F4A7C15;
    uint64_t mixed = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so no rounding can lift the result to 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

double RandomSource::Double() {
    return Bits() * 0x1p-32;
}

int RandomSource::Range(int first, int second) {
    const uint64_t span = std::abs(int64_t{second} - first);
    // The product's high half is a step from 0 to span - 1: for Range(5, 2) the span is 3, and a
    // draw of 0x80000000 gives step 1, so 4.
    const auto steps = static_cast<int64_t>(Bits() * span >> 32);
    return static_cast<int>(second >= first ? first + steps : first - steps);
}

float RandomSource::Range(float first, float second) {
    return LerpUnclamped(first, second, Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1) {
            return point;
        }
    }
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace engine

#pragma once

#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class RandomSource;
class Sprite;

/// One flake, spark or heart. Lengths are in its emitter's own units.
struct Particle {
    static constexpr int kTrailPoints = 12;

    Vector3 birthplace;  ///< Where the emitter was, in the world.
    Vector2 offset;      ///< From the emitter, or from `birthplace`.
    Vector2 velocity;
    float age = 0;       ///< Seconds.
    float lifetime = 0;  ///< Seconds.
    float size = 0;
    float rotation = 0;  ///< Degrees.
    float spin = 0;      ///< Degrees a second.
    Color color;
    std::array<Vector3, kTrailPoints> trail;  ///< Where it has been in the world, the latest first.
    int trailLength = 0;
    float sinceTrailPoint = 0;  ///< Seconds.
};

/// How an emitter's particles start, move and look. Each `Vector2` that is called a range holds the least
/// and the most; a particle draws its own value between them.
struct ParticleStyle {
    enum class Area { Disc, Ring, Box };

    Particle Spawn(RandomSource& random) const;
    void Move(Particle& particle, float seconds) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    Area area = Area::Disc;
    Vector2 areaSize;    ///< Width and height.
    float heading = 90;  ///< Degrees from +x towards +y.
    /// Degrees of the fan round `heading`. With the full circle, particles head away from the middle.
    float spread = 360;
    Vector2 lifetime{1};  ///< A range, in seconds.
    Vector2 speed;        ///< A range, in units a second.
    Vector2 size{0.2f};   ///< A range of heights.
    Vector2 rotation;     ///< A range, in degrees.
    Vector2 spin;         ///< A range, in degrees a second.
    Vector2 gravity;      ///< Units a second, each second.
    float drag = 0;       ///< The speed falls to about a third in 1 / `drag` seconds.

    Ref<Sprite> sprite;         ///< A soft dot without one.
    std::vector<Color> colors;  ///< Each particle takes one; white without any.
    Curve sizeOverLife;         ///< A factor, over 0..1; 1 without keys.
    Curve alphaOverLife;        ///< Likewise.
    float trailTime = 0;        ///< Seconds of its way that a particle leaves a ribbon on.
    float trailWidth = 0.5f;    ///< At its head, as a share of the particle's size.
};

}  // namespace engine

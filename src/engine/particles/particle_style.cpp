/*
 * Gives a particle its start in `Spawn`, advances it in `Move`, and works out its size and color
 * from its age. All of this happens in the emitter's own plane; the emitter places the result in
 * the world. The random source is passed in, so whoever owns it controls the sequence.
 */
#include "engine/particles/particle_style.h"

#include "engine/core/random.h"

namespace engine {
namespace {

Vector2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// In an area one unit across.
Vector2 PointIn(ParticleStyle::Area area, RandomSource& random) {
    switch (area) {
        case ParticleStyle::Area::Disc:
            // Halving makes the circle one unit across, so an `areaSize` of 4 by 2 reaches 2 and 1
            // from the middle.
            return random.InsideUnitCircle() / 2.f;
        case ParticleStyle::Area::Ring:
            return Heading(random.Range(0.f, 360.f)) / 2.f;
        case ParticleStyle::Area::Box:
            return {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    }
    return {};
}

float FactorAt(const Curve& overLife, const Particle& particle) {
    // `OnLateUpdate` erases particles without a positive lifetime, so those drawn divide by more
    // than 0. A curve that dips below 0 counts as 0, which avoids a mirrored picture.
    return overLife.IsEmpty() ? 1 : std::max(overLife.Evaluate(particle.age / particle.lifetime), 0.f);
}

}  // namespace

Particle ParticleStyle::Spawn(RandomSource& random) const {
    const auto draw = [&](Vector2 range) { return random.Range(range.x, range.y); };
    const Vector2 place = PointIn(area, random);
    // A spread of 60 round a heading of 90 gives 60 to 120 degrees.
    const Vector2 direction =
        spread >= 360 ? Normalized(place) : Heading(heading + random.Range(-spread, spread) / 2);
    Particle particle;
    particle.offset = place * areaSize;
    particle.velocity = direction * draw(speed);
    particle.lifetime = draw(lifetime);
    particle.size = draw(size);
    particle.rotation = draw(rotation);
    particle.spin = draw(spin);
    particle.color =
        colors.empty() ? Color::White() : colors[random.Range(0, static_cast<int>(colors.size()))];
    return particle;
}

void ParticleStyle::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Exponential decay never reverses the velocity, and drag alone slows a particle equally over
    // two half frames or one whole.
    particle.velocity = (particle.velocity + gravity * seconds) * std::exp(-drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

float ParticleStyle::SizeOf(const Particle& particle) const {
    return particle.size * FactorAt(sizeOverLife, particle);
}

Color ParticleStyle::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a * FactorAt(alphaOverLife, particle));
}

}  // namespace engine

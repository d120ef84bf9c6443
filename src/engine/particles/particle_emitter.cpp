/*
 * Decides when an emitter's particles are sent out, trailed and dropped. `Play` and `OnEnable`
 * merely arm it through `BeginEmitting`; the work happens in `OnLateUpdate`, which moves the
 * particles that are out, lets `Emit` add new ones, and then erases the expired. `Emit` reckons
 * how many are due and `AddParticles` creates them. `emitting` governs new particles only, so a
 * stopped emitter goes on moving those it has.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Alive at once, in one emitter.
constexpr int kMostParticles = 2000;

}  // namespace

REGISTER_ENUM(ParticleStyle::Area, Disc, Ring, Box);

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    type.Field("looping", &ParticleEmitter::looping);
    type.Field("unscaled", &ParticleEmitter::unscaled);
    type.Field("leavesBehind", &ParticleEmitter::leavesBehind);
    type.Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("burst", &ParticleEmitter::burst).Annotate(CountBound{.most = kMostParticles});
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("maxCount", &ParticleEmitter::maxCount).Annotate(CountBound{.most = kMostParticles});
    type.Field("area", &ParticleEmitter::area);
    type.Field("areaSize", &ParticleEmitter::areaSize);
    type.Field("heading", &ParticleEmitter::heading);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("size", &ParticleEmitter::size);
    type.Field("rotation", &ParticleEmitter::rotation);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("sprite", &ParticleEmitter::sprite);
    type.Field("colors", &ParticleEmitter::colors);
    type.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    type.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    type.Field("trailTime", &ParticleEmitter::trailTime);
    type.Field("trailWidth", &ParticleEmitter::trailWidth);
    type.Method("Play", &ParticleEmitter::Play);
    type.Method("Stop", &ParticleEmitter::Stop);
    type.Method("StopAndClear", &ParticleEmitter::StopAndClear);
    type.Method("Restart", &ParticleEmitter::Restart);
}
REGISTER_TYPE(ParticleEmitter);

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // All emitters take their seeds from this one source, so two with equal settings do not run in
    // step.
    static RandomSource seeds;
    random.Seed(seeds.Bits());
    if (playOnEnable) {
        BeginEmitting();
    }
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    // Otherwise an emitter that is enabled again with `destroyWhenDone` could destroy its object
    // before sending anything.
    played = false;
    particles.clear();
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        if (emitter->Owner()->IsActive() && !emitter->emitting) {
            emitter->BeginEmitting();
        }
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->emitting = false;
    }
}

void ParticleEmitter::StopAndClear() {
    for (const Ref<ParticleEmitter>& emitter : FindAllInChildren<ParticleEmitter>()) {
        emitter->emitting = false;
        emitter->particles.clear();
    }
}

void ParticleEmitter::Restart() {
    // The order matters: `Play` passes over emitters that are still emitting, so they would not
    // begin a new round.
    StopAndClear();
    Play();
}

// Nothing is sent out before the late update: a pooled effect is played first and put in its place after.
void ParticleEmitter::BeginEmitting() {
    emitting = true;
    burstDue = true;
    roundTime = 0;
    owed = 0;
    // Otherwise the first particles would be spread along the way from where it last emitted.
    lastPosition.reset();
}

void ParticleEmitter::OnLateUpdate() {
    const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so a new particle keeps its starting state for the frame it
    // appears in.
    for (Particle& particle : particles) {
        Move(particle, seconds);
        ExtendTrail(particle, seconds);
    }
    // While time stands still nothing is sent, and the burst stays due until it runs again.
    if (emitting && seconds > 0) {
        Emit(seconds);
    }
    // A particle with a lifetime of 0 goes in the very frame that sent it. Written as a negation,
    // the test also drops one whose age or lifetime is not a number.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    // `played` spares an emitter that has yet to start. Only its own particles are waited for, not
    // those of emitters below it.
    if (destroyWhenDone && played && !emitting && particles.empty()) {
        Destroy(Owner());
    }
}

void ParticleEmitter::Emit(float seconds) {
    played = true;
    const Vector3 position = GetTransform()->Position();
    if (std::exchange(burstDue, false)) {
        AddParticles(burst, position, position);
    }
    // Without looping, the last frame counts only up to the end of the round: at rate 10 with 0.05
    // seconds left, a frame of 0.1 seconds adds 0.5 and not 1.
    owed += std::max(rate, 0.f) * (looping ? seconds : std::min(seconds, duration - roundTime));
    AddParticles(TruncateToInt(owed), lastPosition.value_or(position), position);
    // The fraction waits for the next frame: at 1.5 a frame, one particle goes out, then two.
    // Whole particles that `maxCount` turned away are forgotten, not sent later.
    owed = std::fmod(owed, 1.f);
    lastPosition = position;

    roundTime += seconds;
    if (roundTime >= duration) {
        // The overshoot is dropped, and a frame longer than several rounds still ends just one.
        // When looping, the next burst leaves in the next frame with time in it.
        roundTime = 0;
        emitting = looping;
        burstDue = true;
    }
}

// They are spread along the way that the emitter came, so that a fast one leaves no clumps.
void ParticleEmitter::AddParticles(int count, Vector3 from, Vector3 to) {
    // Counting from 1 puts the last particle at `to` and none at `from`, where the last one of the
    // frame before may lie. Four particles land at 0.25, 0.5, 0.75 and 1 of the way.
    for (int i = 1; i <= count && std::ssize(particles) < maxCount; ++i) {
        Particle& particle = particles.emplace_back(Spawn(random));
        particle.birthplace = Lerp(from, to, static_cast<float>(i) / count);
    }
}

void ParticleEmitter::ExtendTrail(Particle& particle, float seconds) const {
    particle.sinceTrailPoint += seconds;
    if (trailTime <= 0 || particle.sinceTrailPoint < trailTime / Particle::kTrailPoints) {
        return;
    }
    // Keeps the remainder, so that points stay evenly timed. A long frame still records a single
    // point.
    particle.sinceTrailPoint = std::fmod(particle.sinceTrailPoint, trailTime / Particle::kTrailPoints);
    std::shift_right(particle.trail.begin(), particle.trail.end(), 1);
    particle.trail.front() = WorldPositionOf(particle);
    // Slow frames leave points further apart, so fewer of them fit: with `trailTime` 0.5 and
    // frames of 0.125 seconds, 4 are kept, where 12 would stretch over 1.5 seconds.
    const int fitting = std::min(CeilToInt(trailTime / seconds), Particle::kTrailPoints);
    particle.trailLength = std::min(particle.trailLength + 1, fitting);
}

Vector3 ParticleEmitter::WorldPositionOf(const Particle& particle) const {
    const Matrix4& world = GetTransform()->WorldMatrix();
    // The offset is turned and scaled by the emitter's present matrix in both cases;
    // `leavesBehind` fixes only the point it is measured from.
    return (leavesBehind ? particle.birthplace : Vector3(world[3])) +
           MultiplyVector(world, {particle.offset, 0});
}

Bounds ParticleEmitter::WorldBounds() const {
    // Starting from the emitter's place gives an empty emitter a box of no size. Particles count
    // by their middles, without size or trail.
    Bounds bounds{GetTransform()->Position(), GetTransform()->Position()};
    for (const Particle& particle : particles) {
        bounds.Encapsulate(WorldPositionOf(particle));
    }
    return bounds;
}

}  // namespace engine

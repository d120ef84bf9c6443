#pragma once

#include "engine/core/random.h"
#include "engine/particles/particle_style.h"
#include "engine/render/renderer.h"

namespace engine {

/// Sends out flat particles in its own xy plane and units, so that it works in the world and under a canvas.
/// A "_MainTex" in its material replaces their picture. It draws nothing from the game's random source.
///
/// Playing, stopping and clearing also reach the active emitters below it. Deactivation clears it.
class ParticleEmitter : public Renderer, public ParticleStyle {
public:
    static void Describe(Type<ParticleEmitter>& type);

    /// Does nothing to one that is emitting already.
    void Play();
    /// The particles that are out live on.
    void Stop();
    void StopAndClear();
    void Restart();

    bool IsEmitting() const { return emitting; }
    const std::vector<Particle>& Particles() const { return particles; }
    Vector3 WorldPositionOf(const Particle& particle) const;

    /// Particles a second.
    void SetRate(float value) { rate = value; }

    Bounds WorldBounds() const override;
    /// Below a canvas, it shows and fades with that one, but at its own sorting order.
    bool IsDrawnBy(const Camera* camera) const override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void BeginEmitting();
    void Emit(float seconds);
    void AddParticles(int count, Vector3 from, Vector3 to);
    void ExtendTrail(Particle& particle, float seconds) const;
    void DrawTrail(Painter& painter, const Particle& particle, Color color) const;

    bool playOnEnable = true;
    bool looping = false;
    bool unscaled = false;
    /// Particles stay where they were sent out when the emitter moves on.
    bool leavesBehind = false;
    /// Destroys its object once it has played and its last particle is gone.
    bool destroyWhenDone = false;
    float duration = 1;  ///< Seconds of one round of emitting.
    int burst = 0;       ///< Particles at the start of each round.
    float rate = 0;      ///< Particles a second.
    int maxCount = 200;

    std::vector<Particle> particles;
    RandomSource random;
    bool emitting = false;
    bool played = false;
    bool burstDue = false;
    float roundTime = 0;  ///< Seconds.
    float owed = 0;       ///< The part of a particle that `rate` has yet to send.
    std::optional<Vector3> lastPosition;
};

}  // namespace engine

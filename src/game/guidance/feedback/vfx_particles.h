#pragma once

#include "engine/animation/curve.h"
#include "engine/data/callback_list.h"
#include "framework/core/pools/component_pool.h"

namespace engine {
class Material;
class ParticleEmitter;
}  // namespace engine

class Customer;

/// A pooled effect that plays while it is handed out.
class VFXParticle : public AutoDespawnPoolableComponent {
public:
    void OnSpawn() override;
    void OnDespawn() override { StopAll(); }

protected:
    void OnStart() override { StopAll(); }
    const std::vector<Ref<ParticleEmitter>>& Particles();

private:
    void StopAll();

    std::vector<Ref<ParticleEmitter>> _particles;
};

/// A burst in the room, just behind a customer's hearts.
class VFXInWorldHeart : public VFXParticle {
public:
    void InitForCustomer(const Ref<Customer>& customer);
    void SetSortingOrder(int order);
};

/// An effect whose size follows a curve over its time to live.
class VFXScalingParticle : public AutoDespawnPoolableComponent {
public:
    static void Describe(Type<VFXScalingParticle>& type);

    void OnSpawn() override;
    void OnDespawn() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Curve scaleCurve;
    Ref<Transform> scaledTranform;
    CallbackList<> onUnspawn;
    bool isActive = false;
    float timeElapsed = 0;  ///< Seconds.
    Ref<ParticleEmitter> particles;
};

/// The heart that flies to a customer or to the score bar. It crosses the floor under the rows of hearts, so
/// that it never covers one: under a row drawn low, as one under Kessa, it goes lower too.
class VFXSpinningHeart : public VFXScalingParticle {
public:
    static void Describe(Type<VFXSpinningHeart>& type);

    /// Those handed out, oldest first.
    static const std::vector<Ref<VFXSpinningHeart>>& Flying();

    /// Without the trail of that kind, the heart is hidden.
    void SetGolden(bool golden);
    void SetTrailVisibility(bool visible);
    void OnSpawn() override;
    void OnDespawn() override;

    /// Round the heart drawn, in the screen's pixels; none while it draws nothing.
    std::optional<Bounds> ScreenBounds() const;
    /// Draws it and its trails under `order`, or at their own orders where those are lower.
    void DrawUnder(std::optional<int> order);

private:
    /// Each piece drawn, at its own order.
    std::vector<std::pair<Ref<ParticleEmitter>, int>> drawnAt;

    Ref<ParticleEmitter> heartParticle;
    Ref<Material> goldenParticleMaterial;
    Ref<Material> normalParticleMaterial;
    Ref<SceneObject> normalTrail;
    Ref<SceneObject> goldenTrail;
    Ref<SceneObject> currentTrail;
};

/// Hides the flying pieces while the game is paused, and keeps them where the room puts them in a
/// right-to-left language.
class HeartVFXCanvas : public QXFComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideWhilePaused(bool paused);
};

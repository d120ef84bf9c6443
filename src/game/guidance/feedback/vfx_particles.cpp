/*
 * Runs the pooled pieces themselves: what they play when handed out, how they grow, what they are
 * drawn over, and how they are silenced on return. The pool drives them through OnSpawn and
 * OnDespawn, and as instances are used again, each spawn must undo what the last one left.
 * Spinning hearts also enter a shared list while they are out, so that other code can find them
 * and lower their drawing order. The canvas they fly on hides itself during a pause.
 */
#include "game/guidance/feedback/vfx_particles.h"

#include "engine/data/describe.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"

namespace {

// Added to the anchor's position, so the sorting order, which is worked out from z, shifts along
// with it.
constexpr Vector3 kBehindHearts(0, 0, 0.1f);

}  // namespace

REGISTER_TYPE(VFXParticle);

void VFXParticle::OnSpawn() {
    for (const Ref<ParticleEmitter>& emitter : Particles()) {
        emitter->Play();
    }
}

const std::vector<Ref<ParticleEmitter>>& VFXParticle::Particles() {
    // The search runs once and its result is kept, so emitters added to the children later are not
    // seen. A piece that has none searches again at each call.
    if (_particles.empty()) {
        _particles = FindAllInChildren<ParticleEmitter>();
    }
    return _particles;
}

// Also run at the start, so that a piece waiting in the pool does not play before it is handed
// out.
void VFXParticle::StopAll() {
    for (const Ref<ParticleEmitter>& emitter : Particles()) {
        emitter->Stop();
    }
}

REGISTER_TYPE(VFXInWorldHeart);

void VFXInWorldHeart::InitForCustomer(const Ref<Customer>& customer) {
    // Without a customer or a mood the burst keeps the position and order it had.
    if (!customer || !customer->mood) {
        return;
    }
    const Vector3 position = customer->GetCharacter()->GetBalloonAnchorPosition() + kBehindHearts;
    GetTransform()->SetPosition(position);
    SetSortingOrder(PlaneProj::Instance()->GetSortingOrder(position.z));
}

void VFXInWorldHeart::SetSortingOrder(int order) {
    if (!Particles().empty()) {
        // Only the first emitter found takes the order; the others keep their own.
        Particles().front()->SetSortingOrder(order);
    }
}

void VFXScalingParticle::Describe(Type<VFXScalingParticle>& type) {
    type.Field("scaleCurve", &VFXScalingParticle::scaleCurve);
    type.Field("scaledTranform", &VFXScalingParticle::scaledTranform);
    type.Field("onUnspawn", &VFXScalingParticle::onUnspawn);
}
REGISTER_TYPE(VFXScalingParticle);

void VFXScalingParticle::OnSpawn() {
    // The instance may have flown before. Without this reset its size would go on from the end of
    // the curve.
    timeElapsed = 0;
    isActive = true;
    if (particles) {
        particles->Play();
    }
}

void VFXScalingParticle::OnDespawn() {
    isActive = false;
    if (particles) {
        particles->StopAndClear();
    }
    // Comes last, when the piece is already inactive and its emitter cleared, because a listener
    // may dispose of it.
    onUnspawn.Invoke();
}

void VFXScalingParticle::OnCreate() {
    // The emitter is optional, hence the tests wherever it is used. It is stopped here so that it
    // stays quiet until the first spawn.
    particles = FindInChildren<ParticleEmitter>();
    if (particles) {
        particles->Stop();
    }
}

void VFXScalingParticle::OnUpdate() {
    if (!isActive) {
        return;
    }
    timeElapsed += Time::Delta();
    // `timeToLive` is in milliseconds and the elapsed time in seconds: at 0.5 s of 2000 ms the
    // curve is read at 0.25. The cast keeps the division from dropping the fraction.
    scaledTranform->SetLocalScale(
        Vector3(scaleCurve.Evaluate(timeElapsed / (static_cast<float>(timeToLive) / 1000))));
}

void VFXSpinningHeart::Describe(Type<VFXSpinningHeart>& type) {
    type.Field("heartParticle", &VFXSpinningHeart::heartParticle);
    type.Field("goldenParticleMaterial", &VFXSpinningHeart::goldenParticleMaterial);
    type.Field("normalParticleMaterial", &VFXSpinningHeart::normalParticleMaterial);
    type.Field("normalTrail", &VFXSpinningHeart::normalTrail);
    type.Field("goldenTrail", &VFXSpinningHeart::goldenTrail);
}
REGISTER_TYPE(VFXSpinningHeart);

// Has to come before SetTrailVisibility, which acts on the trail chosen here.
void VFXSpinningHeart::SetGolden(bool golden) {
    currentTrail = golden ? goldenTrail : normalTrail;
    Owner()->SetActive(static_cast<bool>(currentTrail));
    heartParticle->SetSharedMaterial(golden ? goldenParticleMaterial : normalParticleMaterial);
}

void VFXSpinningHeart::SetTrailVisibility(bool visible) {
    if (!currentTrail) {
        return;
    }
    currentTrail->SetActive(visible);
    if (const Ref<ParticleEmitter> trail = currentTrail->Find<ParticleEmitter>()) {
        trail->Restart();
    }
}

namespace {

std::vector<Ref<VFXSpinningHeart>>& Hearts() {
    // One list for all hearts, made on first use, so it does not depend on the order in which
    // files are initialised.
    static std::vector<Ref<VFXSpinningHeart>> hearts;
    return hearts;
}

}  // namespace

const std::vector<Ref<VFXSpinningHeart>>& VFXSpinningHeart::Flying() {
    // Hearts destroyed without a despawn leave empty references, which are dropped first. The
    // result is the live list itself: a spawn or despawn during a loop over it changes it.
    std::erase_if(Hearts(), [](const Ref<VFXSpinningHeart>& heart) { return !heart; });
    return Hearts();
}

void VFXSpinningHeart::OnSpawn() {
    VFXScalingParticle::OnSpawn();
    // Added at the end, which keeps the list in order of age.
    Hearts().emplace_back(this);
}

std::optional<Bounds> VFXSpinningHeart::ScreenBounds() const {
    const Ref<Canvas> canvas = heartParticle ? Canvas::Of(*heartParticle->Owner()) : nullptr;
    if (!canvas || !heartParticle->IsActiveAndEnabled() || heartParticle->Particles().empty()) {
        return std::nullopt;
    }
    const Bounds world = heartParticle->WorldBounds();
    std::optional<Bounds> seen;
    // Four corners of the world box are projected one by one, and the result is the upright box
    // round them on the screen.
    for (const Vector3& corner : {world.min, world.max, Vector3(world.min.x, world.max.y, world.min.z),
                                  Vector3(world.max.x, world.min.y, world.max.z)}) {
        const Vector3 at(canvas->WorldToScreen(corner), 0);
        if (!seen) {
            // The first corner seeds the box. Starting from a default one would draw the screen's
            // origin into it.
            seen = Bounds{at, at};
        }
        seen->Encapsulate(at);
    }
    return seen;
}

void VFXSpinningHeart::DrawUnder(std::optional<int> order) {
    // The pieces' own orders are noted once, before anything is lowered. Later calls start from
    // them, so lowering does not add up from call to call.
    if (drawnAt.empty()) {
        for (const Ref<ParticleEmitter>& piece : Owner()->FindAllInChildren<ParticleEmitter>(Search::All)) {
            drawnAt.emplace_back(piece, piece->SortingOrder());
        }
    }
    // Its trails keep their places under the heart.
    int own = std::numeric_limits<int>::min();
    for (const auto& [piece, at] : drawnAt) {
        own = std::max(own, at);
    }
    // With pieces at 10 and 8 and an `order` of 6, both drop by 5, to 5 and 3. With an `order` of
    // 20, or none, the drop is 0 and they return to their own orders.
    const int lowered = order ? std::max(own - (*order - 1), 0) : 0;
    for (const auto& [piece, at] : drawnAt) {
        piece->SetSortingOrder(at - lowered);
    }
}

void VFXSpinningHeart::OnDespawn() {
    // Leaves the list before the base class invokes `onUnspawn`, so a listener no longer finds
    // this heart among those flying.
    std::erase_if(Hearts(),
                  [this](const Ref<VFXSpinningHeart>& heart) { return !heart || heart.Get() == this; });
    VFXScalingParticle::OnDespawn();
    // Both trails go off, since the next flight may be of the other kind.
    for (const Ref<SceneObject>& trail : {normalTrail, goldenTrail}) {
        if (trail) {
            trail->SetActive(false);
        }
    }
}

REGISTER_TYPE(HeartVFXCanvas);

void HeartVFXCanvas::OnEnable() {
    // What flies here is placed where the room's places and the pointer fall on screen, which a right-to-left
    // language does not mirror.
    if (const Ref<RectTransform> rect = GetRect()) {
        rect->SetKeepsLeftToRight(true);
    }
    GameEventSystem::Events().pauseChanged.AddListener({this, &HeartVFXCanvas::HideWhilePaused}, this);
}

void HeartVFXCanvas::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void HeartVFXCanvas::HideWhilePaused(bool paused) {
    // Only the canvas is switched off. This component stays enabled and keeps its listener,
    // without which it would not hear the pause end.
    Find<Canvas>()->SetEnabled(!paused);
}

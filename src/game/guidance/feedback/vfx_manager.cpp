/*
 * Keeps the manager's life cycle, its pools, and the effects that need neither a flight nor a
 * text. Enabling subscribes to the events, builds the pools and takes over the current quality;
 * disabling drops the subscriptions. After that everything is driven by events: a handler takes a
 * piece from a pool, or instantiates a clock on a canvas of its own, and places it. Handlers use
 * the pools directly, so they depend on the enabling having run to its end.
 */
#include "game/guidance/feedback/vfx_manager.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/animation/timed_animation.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/station.h"
#include "game/flow/parameters/in_game_templates.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/feedback/decay_clock_ui.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/work_clock_ui.h"
#include "platform/quality/performance_manager.h"

namespace {

constexpr float kRecallDelay = 0.1f;

/// Without a name, a missing template is passed over in silence.
std::shared_ptr<AutoDespawnPool> MakePool(int size, const Ref<AutoDespawnPoolableComponent>& source,
                                          std::string_view name, const Ref<Transform>& parent) {
    auto pool = std::make_shared<AutoDespawnPool>();
    if (name.empty()) {
        pool->InitWithSize(size, source, parent);
    } else {
        pool->InitWithSize(size, source, name, parent);
    }
    return pool;
}

// Each clock gets a canvas of its own at a world position, named after its owner by the caller.
// The clock comes back with its own fields unset, and the caller must fill them.
template <class Clock>
Ref<Clock> CreateClock(const Ref<Clock>& source, Vector3 position, const std::string& canvasName) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(position, true);
    canvas->SetName(canvasName);
    return Instantiate(source, canvas->GetTransform(), Keep::Local);
}

}  // namespace

void VFXManager::Describe(Type<VFXManager>& type) {
    type.Field("heartVFXCanvas", &VFXManager::heartVFXCanvas);
    type.Field("messageFeedbackVFXAnchor", &VFXManager::messageFeedbackVFXAnchor);
    type.Field("callClientMessagePosition", &VFXManager::callClientMessagePosition);
    type.Field("timeBonusHeartPosition", &VFXManager::timeBonusHeartPosition);
    type.Field("timeBonusMessagePosition", &VFXManager::timeBonusMessagePosition);
    // Neither of the two subscribe methods attaches this one to an event; it is exposed by name
    // here instead.
    type.Method("ShowStartOfService", &VFXManager::ShowStartOfService);
}
REGISTER_TYPE(VFXManager);

bool VFXManager::VFXEnabled() const {
    // The scheduler is asked about a minigame only once it is known to exist. At quality 0 the
    // flag is false, yet the answer is still true during a minigame.
    return (LevelScheduler::Exists() && LevelScheduler::IsInMinigame()) || vfxEnabled;
}

void VFXManager::OnEnable() {
    {
        auto events = GameEventSystem::Context(this);
        // Everything added through this holder belongs to `this`, which is how OnDisable can drop
        // it all in one call.
        SubscribeToTexts(events);
        SubscribeToPieces(events);
    }
    // The handlers dereference the pools, so these have to exist before the first event is raised.
    CreatePools();
    // Applies the quality already in force, without waiting for the next OnQualitySet event.
    OnQualitySet(PerformanceManager::CurrentQuality());
}

void VFXManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// The button, objective and balloon clicks all end in the same click pool; progress in a minigame
// has a pool of its own.
void VFXManager::SubscribeToPieces(EventHolder& events) {
    events.customerHeartCheckedout.AddListener({this, &VFXManager::PopCheckoutHeartToScore});
    events.moodIncreased.AddListener({this, &VFXManager::OnMoodIncreased});
    events.moodDecreased.AddListener({this, &VFXManager::OnMoodDrop});
    events.customerStartedWork.AddListener({this, &VFXManager::OnCustomerWorkStarted});
    events.selfCookingStarted.AddListener({this, &VFXManager::OnSelfCookingStarted});
    events.miniGameStarted.AddListener({this, &VFXManager::OnMinigameStarted});
    events.miniGameProgress.AddListener({this, &VFXManager::OnMinigameProgress});
    events.gameButtonClicked.AddListener({this, &VFXManager::OnGameButtonClicked});
    events.objectiveClicked.AddListener({this, &VFXManager::OnGameButtonClicked});
    events.serviceBalloonClicked.AddListener({this, &VFXManager::OnBalloonClicked});
    events.stationBalloonClicked.AddListener({this, &VFXManager::OnBalloonClicked});
    events.vfx.AddListener({this, &VFXManager::CreateParticlesOnTransform});
    events.OnQualitySet.AddListener({this, &VFXManager::OnQualitySet});
}

void VFXManager::CreatePools() {
    const Ref<InGameTemplates> templates = InGameTemplates::Instance();
    clickParticlesPool = MakePool(10, templates->clickVFX, "ClickVFX", heartVFXCanvas);
    minigameClickParticlesPool = MakePool(3, templates->minigameClickVFX, "minigameClickVFX", heartVFXCanvas);
    moodDropPool = MakePool(3, templates->moodDropVFX, "moodDropVFX", heartVFXCanvas);
    moodDropParticlesPool = MakePool(3, templates->moodDropParticles, "moodDropParticles", heartVFXCanvas);
    // The two in-world pools get no parent, as their hearts stand in the room and not on the
    // canvas, and no name, so that their templates may be left out.
    inWorldHeartVFXPool = MakePool(5, templates->inWorldHeartVFX, "", {});
    inWorldGoldenHeartVFXPool = MakePool(3, templates->inWorldGoldenHeartVFX, "", {});
    spinningHeartsPool =
        MakePool(10, templates->spinningHeartFeedback, "spinningHeartFeedback", heartVFXCanvas);
}

Vector3 VFXManager::HeroBalloonAnchor() {
    // Looked up on first use, and again whenever the kept reference has become empty. There must
    // be a hero in the scene by then.
    if (!_hero) {
        _hero = Hero::Instance();
    }
    return _hero->GetCharacter()->GetBalloonAnchorPosition();
}

Vector2 VFXManager::Project(Vector3 worldPosition) const {
    return PlaneProj::Instance()->WorldToRect(worldPosition, heartVFXCanvas);
}

Vector3 VFXManager::BalloonAnchorOf(const Ref<Customer>& customer) {
    return customer->GetCharacter()->GetBalloonAnchorPosition();
}

void VFXManager::CreateParticlesOnClick(AutoDespawnPool& pool) {
    if (!pool.IsInitialized()) {
        LogWarning("Cannot spawn click particles as the pool has not been initialized");
        return;
    }
    // The pointer is a place on the screen, so it goes through the main camera to become the world
    // position that the transform takes.
    pool.Spawn()->GetTransform()->SetPosition(
        PlaneProj::GetMainCamera()->ScreenToWorld({Input::PointerPosition(), 0}));
}

void VFXManager::CreateParticlesOnTransform(const VFXPosition& effect) {
    // The event names its pool by a string, and this is the one name answered. Any other, such as
    // "clickParticlesPool", does nothing.
    if (effect.particle != "minigameClickParticlesPool") {
        return;
    }
    if (const auto piece = minigameClickParticlesPool->Spawn()) {
        piece->GetTransform()->SetPosition(effect.target->Position());
    }
}

// The icon lies on the canvas at the projected anchor, while the particles are placed in the
// world. They come from separate pools, so a pool with nothing to give costs only its own piece.
void VFXManager::OnMoodDrop(const Ref<Customer>& customer) {
    if (const auto icon = moodDropPool->Spawn()) {
        icon->GetRect()->SetAnchoredPosition(Project(BalloonAnchorOf(customer)));
    }
    if (!InGameTemplates::Instance()->moodDropParticles) {
        return;
    }
    if (const auto particles = moodDropParticlesPool->Spawn()) {
        // InitForCustomer sets both the position and the sorting order, so nothing is placed here.
        particles->Find<VFXInWorldHeart>()->InitForCustomer(customer);
    }
}

void VFXManager::OnCustomerWorkStarted(const CustomerAndAnimation& work) {
    const Ref<InGameTemplates> templates = InGameTemplates::Instance();
    const int duration = work.animation->duration;
    // A job that lasts exactly the minimum gets no clock either: with a minimum of 2000, 2000
    // shows none and 2001 does.
    if (duration <= templates->minimumTimeForClock) {
        return;
    }
    const Ref<Station> station = work.customer->currentStation;
    // A customer without a station, or at a station without clock anchors, has the clock at their
    // balloon anchor.
    const Vector3 position = station && station->workClockAnchor.Count() > 0
                                 ? Vector3(station->workClockAnchor.ScreenPosition(), 0)
                                 : BalloonAnchorOf(work.customer);
    const auto clock = CreateClock(templates->workClock, position, work.customer->Name() + "_ClockCanvas");
    clock->StartTime = LevelScheduler::LevelTime();
    // Both ends are in level time: a job of 3000 begun at 12000 ends at 15000.
    clock->EndTime = clock->StartTime + duration;
    clock->customer = work.customer;
}

void VFXManager::OnSelfCookingStarted(const Ref<SelfCookingItemButton>& button) {
    // A button that does not decay, or has no point for a clock, gets none.
    if (button->decays && button->clockPoint.Count() > 0) {
        CreateClock(InGameTemplates::Instance()->decayClock, button->clockPoint.WorldPosition(),
                    button->Name() + "_DecayCanvas")
            ->parentButton = button;
    }
}

// Runs when a minigame starts. Only the spinning hearts are recalled, those popped during the
// short wait included; pieces of the other pools live out their time.
Routine VFXManager::StopAllVFX() {
    co_await Seconds(kRecallDelay);
    spinningHeartsPool->DespawnAll();
}

/*
 * Sends hearts and particles across the heart canvas for VFXManager and settles what follows when
 * they land. World positions are projected first; a heart then comes from the pool and goes to
 * MoveTransformWithCMR with a callback that sends the event and calls the function. Hearts bound
 * for the score aim at a point fixed at launch, while those bound for a customer follow the
 * customer and may set off a burst there. Separately, a layout system turns the ways of the flying
 * hearts into boxes that messages can avoid.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/stations/station.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/in_game_templates.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/results/score_bar_in_game.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"
#include "game/guidance/feedback/vfx_manager.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/vfx_ui.h"

namespace {

constexpr float kToCustomerArc = 5;
constexpr float kToHeroArc = 0.5f;

Action<> Arrival(GameEvent<>* eventToSend, Action<> functionToCall) {
    // Both parts are optional, and the event goes out before the function is called. The event is
    // held by pointer, so it must outlive the flight.
    return [eventToSend, functionToCall = std::move(functionToCall)] {
        if (eventToSend) {
            eventToSend->Invoke();
        }
        if (functionToCall) {
            functionToCall();
        }
    };
}

/// The mover counts scaled time, so this makes a flight last as long at any speed.
int HeartTravelDuration() {
    const int duration = GameParameters::Instance()->heartFXTravelDuration;
    // With a duration of 800 at half speed this gives 800 - 400 = 400 scaled milliseconds, which
    // take 800 real ones; at double speed it gives 1600, again 800 real ones. The speed is read at
    // launch, so a later change of speed does alter the flight.
    return duration - TruncateToInt((1 - Time::Scale()) * static_cast<float>(duration));
}

template <class End>
void Fly(const Ref<RectTransform>& heart, Vector2 from, End to, float upFactor, const Action<>& arrival) {
    // The heart is empty when the pool had none to give.
    if (heart) {
        MoveTransformWithCMR::Instance()->MoveRectTransform(heart, from, std::move(to), HeartTravelDuration(),
                                                            upFactor, arrival);
    } else {
        arrival();  // Its points are still due.
    }
}

/// Points looked at along the rest of a heart's way.
constexpr int kWayPoints = 16;
/// The share of its flight that a heart's trail still shows behind it.
constexpr float kTrail = 0.15f;
/// Half the size of a flying heart as drawn, as a share of the screen's height: its particle is measured as
/// a point.
constexpr float kHalfHeart = 0.02f;

/// The rest of each flying heart's way, and its trail, for the messages that keep clear of them: a
/// heart-sized box round each stretch between two of its points, in the room.
void NameTheFlightsInTheWay() {
    const Ref<Camera> camera = PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera || !MoveTransformWithCMR::Exists()) {
        return;
    }
    // In pixels: a screen 1080 high gives 21.6 on each side of the point.
    const float half = kHalfHeart * static_cast<float>(Screen::Height());
    std::vector<Bounds>& inTheWay = KeptOnScreen::FlightsInTheWay();
    for (const Ref<VFXSpinningHeart>& heart : VFXSpinningHeart::Flying()) {
        const Ref<RectTransform> rect = heart->GetRect();
        const Ref<Canvas> canvas = rect ? Canvas::Of(*heart->Owner()) : nullptr;
        // A heart is passed over when there is no canvas or parent to convert its points with, or
        // when it has no bounds on the screen.
        if (!canvas || !rect->Parent() || !heart->ScreenBounds()) {
            continue;
        }
        const Vector3 anchored(rect->AnchoredPosition(), 0);
        // One more than the stretches: 17 points bound 16 boxes. A heart that is not being moved
        // yields no points and so no boxes.
        std::array<Vector3, kWayPoints + 1> way;
        const size_t points = MoveTransformWithCMR::Instance()->WayAhead(*rect, way, kTrail);
        std::optional<Vector3> from;
        for (const Vector3& point : std::span(way).first(points)) {
            // The way is in anchored positions, but the parent converts local ones. The two differ
            // by a constant offset, so the step from the present anchored position is added to the
            // local one: with anchored (100, 50) and local (20, 10), the point (130, 50) becomes
            // local (50, 10).
            const Vector3 world = rect->Parent()->ToWorld(rect->LocalPosition() + (point - anchored));
            const Vector3 seen(canvas->WorldToScreen(world), 0);
            // The first point only opens the first stretch; each later one closes a stretch and
            // opens the next.
            if (!from) {
                from = seen;
                continue;
            }
            const Vector3 low = glm::min(*from, seen) - Vector3(half, half, 0);
            const Vector3 high = glm::max(*from, seen) + Vector3(half, half, 0);
            // Begins as a box without size at one corner and is stretched to the other, so it does
            // not matter which corner has the lower coordinates once in the world.
            Bounds box{camera->ScreenToWorld(low), camera->ScreenToWorld(low)};
            box.Encapsulate(camera->ScreenToWorld(high));
            inTheWay.push_back(box);
            from = seen;
        }
    }
}

// After the figures have been laid out, before the messages are placed.
const bool kFlightsNamed = Frame::AddSystem(Phase::Layout, 15, NameTheFlightsInTheWay);

}  // namespace

Ref<RectTransform> VFXManager::SpawnHeart(bool isGolden, bool showTrail) {
    const auto spawned = spinningHeartsPool->Spawn();
    // An empty result is allowed for: Fly then reports the arrival at once, without a flight.
    if (!spawned) {
        return {};
    }
    const Ref<VFXSpinningHeart> heart = spawned->Find<VFXSpinningHeart>();
    // This is the plain duration, without the correction for game speed that HeartTravelDuration
    // makes to the flight.
    heart->timeToLive = GameParameters::Instance()->heartFXTravelDuration;
    heart->GetTransform()->SetParent(heartVFXCanvas, Keep::Local);
    heart->SetGolden(isGolden);
    heart->SetTrailVisibility(showTrail && VFXEnabled());
    return heart->GetRect();
}

void VFXManager::PopHeart(bool isGolden, Vector2 from, Vector2 to, float upFactor, bool showTrail,
                          GameEvent<>* eventToSend, Action<> functionToCall) {
    Fly(SpawnHeart(isGolden, showTrail), from, to, upFactor, Arrival(eventToSend, std::move(functionToCall)));
}

void VFXManager::PopHeart(bool isGolden, Vector2 from, std::function<Vector2()> toFunc, float upFactor,
                          bool showTrail, GameEvent<>* eventToSend, Action<> functionToCall) {
    Fly(SpawnHeart(isGolden, showTrail), from, std::move(toFunc), upFactor,
        Arrival(eventToSend, std::move(functionToCall)));
}

void VFXManager::PopHeartFromPositionToScore(bool isGolden, Vector2 position, float upFactor,
                                             GameEvent<>* eventToSend) {
    // Searched for on first use and kept, then searched for again whenever the reference is empty.
    if (!_scoreBar) {
        _scoreBar = FindOfType<ScoreBar_InGame>();
    }
    // Without a score bar the heart ends where it began, but its event is still sent. The target
    // is worked out once, so the heart does not follow the bar if its fill changes during the
    // flight.
    const Vector2 target = _scoreBar ? _scoreBar->BarPositionForCurrentFill(heartVFXCanvas) : position;
    PopHeart(isGolden, position, target, upFactor, true, eventToSend, {});
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->heartFliesToGUISFX, sounds->scoreAMG);
}

void VFXManager::PopHeartFromCustomerToScore(const Ref<Customer>& customer, float upFactor,
                                             GameEvent<>* eventToSend) {
    if (customer) {
        const Vector3 firstHeart = BalloonAnchorOf(customer) + customer->moodUI->FirstHeartPosition();
        PopHeartFromPositionToScore(customer->mood->IsGolden(), Project(firstHeart), upFactor, eventToSend);
    }
}

void VFXManager::PopCheckoutHeartToScore(const Ref<Customer>& customer) {
    // The factor of -1 puts the control points above the ends, so this heart dips before it
    // reaches the score.
    PopHeartFromCustomerToScore(customer, -1, &GameEventSystem::Events().checkoutHeartReachedScore);
}

void VFXManager::PopHeartFromHeroToScore(float upFactor, GameEvent<>* eventToSend) {
    PopHeartFromPositionToScore(false, Project(HeroBalloonAnchor()), upFactor, eventToSend);
}

void VFXManager::PopFromWordToHero(Vector2 from) {
    // Here the start is already a canvas position and is not projected; only the hero's anchor is.
    PopHeart(false, from, Project(HeroBalloonAnchor()), kToHeroArc, true, nullptr, {});
}

void VFXManager::OnMoodIncreased(const Ref<Customer>& customer) {
    if (!InGameTemplates::Instance()->inWorldHeartVFX) {
        // The template is a precondition for both kinds of heart: without it no heart is sent to
        // the customer at all.
        LogError("VFXInWorldHeart is not set in VFX manager");
    } else if (customer && customer->mood->MoodChangeSource() == CustomerMood::MoodSource::Station &&
               customer->currentStation) {
        PopHeartFromStationToCustomer(customer->currentStation, customer);
    } else {
        // Also reached when the station is named as the source but the customer has none now; with
        // no customer, the call does nothing.
        PopHeartFromHeroToCustomer(customer);
    }
}

void VFXManager::PopHeartFromHeroToCustomer(const Ref<Customer>& customer) {
    if (customer) {
        PopHeartToCustomer(HeroBalloonAnchor(), customer);
    }
}

void VFXManager::PopHeartFromStationToCustomer(const Ref<Station>& station, const Ref<Customer>& customer) {
    if (customer) {
        const Vector3 position = customer->GetTransform()->Position();
        const auto point = station->customerPoints.NearestWorldPoint(position);
        // Starts from the station's point nearest to the customer, or from the customer's own
        // position if the station offers none.
        PopHeartToCustomer(point ? point->WorldPosition() : position, customer);
    }
}

void VFXManager::PopHeartToCustomer(Vector3 from, const Ref<Customer>& customer) {
    const Ref<VFXManager> self = this;
    const std::function<Vector2()> target = [self, customer,
                                             last = Project(BalloonAnchorOf(customer))]() mutable {
        // Follows the customer while both the customer and the manager exist, and afterwards keeps
        // returning the last position. That begins as the projection at launch, so there is a
        // valid goal from the first call.
        return last = self && customer ? self->Project(BalloonAnchorOf(customer)) : last;
    };
    PopHeart(customer->mood->IsGolden(), Project(from), target, kToCustomerArc, false, nullptr,
             [self, customer] {
                 // Either may be gone by the time the heart lands; the flight then simply ends
                 // without sound or burst.
                 if (self && customer) {
                     self->OnHeartReachedCustomer(customer);
                 }
             });
}

void VFXManager::OnHeartReachedCustomer(const Ref<Customer>& customer) {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->customerMoodIncreasedSFX, sounds->customerAMG);
    if (customer->moodUI) {
        customer->moodUI->OnHeartArrivedOnMoodUI();
    }
    // The sound and the mood display come before this check, so they respond even when effects are
    // off.
    if (!VFXEnabled()) {
        return;
    }
    if (const auto burst =
            (customer->mood->IsGolden() ? inWorldGoldenHeartVFXPool : inWorldHeartVFXPool)->Spawn()) {
        // The burst is optional: if the pool has none to give, the heart's arrival has still been
        // heard and shown.
        burst->Find<VFXInWorldHeart>()->InitForCustomer(customer);
    }
}

void VFXManager::PopHeartsFromPos(Vector3 pos) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    // The parameter is in milliseconds and the routine waits in seconds, so 300 becomes 0.3.
    StartRoutine(ShowHeartsAtPos(pos, parameters->heartCountWhenMouseFound,
                                 static_cast<float>(parameters->oneHeartCheckoutDuration) / 1000, 1,
                                 &GameEventSystem::Events().checkoutHeartReachedScore));
}

Routine VFXManager::ShowHeartsAtPos(Vector3 startPosition, int heartCount, float delay, float upFactor,
                                    GameEvent<>* eventToSend) {
    // With effects off no heart flies, but the event is still sent once for each, all at once and
    // without the delay, so listeners count the same number.
    if (!VFXEnabled()) {
        for (int i = 0; eventToSend && i < heartCount; ++i) {
            eventToSend->Invoke();
        }
        co_return;
    }
    // Projected once, so all the hearts leave from the same canvas point even if the view moves
    // between them.
    const Vector2 start = Project(startPosition);
    for (int i = 0; i < heartCount; ++i) {
        PopHeartFromPositionToScore(false, start, upFactor, eventToSend);
        co_await Seconds(delay);
    }
}

void VFXManager::PopScalingParticle(const Ref<VFXScalingParticle>& particleTemplate, Vector3 from, Vector3 to,
                                    int durationMs, float upFactor, GameEvent<>* eventToSend,
                                    Action<> functionToCall, std::function<Vector3()> toFunc) {
    const Ref<VFXScalingParticle> particle = Instantiate(particleTemplate, heartVFXCanvas, Keep::Local);
    // This particle is instantiated and not taken from a pool, so its spawn and despawn steps have
    // to be called by hand, here and on arrival.
    particle->OnSpawn();
    const Ref<VFXManager> self = this;
    const std::function<Vector2()> target = [self, toFunc = std::move(toFunc),
                                             last = Project({Vector2(to), 0})]() mutable {
        // toFunc is optional: without it the goal stays at the projection of `to`. Depth is set to
        // 0 before projecting, for the start as well as the end.
        return last = self && toFunc ? self->Project({Vector2(toFunc()), 0}) : last;
    };
    MoveTransformWithCMR::Instance()->MoveRectTransform(
        particle->GetRect(), Project({Vector2(from), 0}), target, durationMs, upFactor,
        [particle, arrival = Arrival(eventToSend, std::move(functionToCall))] {
            // The particle may be destroyed during its flight; the event and the function must
            // follow all the same.
            if (particle) {
                particle->OnDespawn();
            }
            arrival();
        });
}

void VFXManager::OnStarReachedParticle(Vector3 from, Vector3 to, GameEvent<>* eventToSend) {
    const Ref<VFXMovingUI> star = Instantiate(InGameTemplates::Instance()->starsReachedParticleVFXTemplate,
                                              heartVFXCanvas, Keep::Local);
    star->GetTransform()->SetPosition(from);
    // `from` is used twice, as a world position for the transform and projected for the path,
    // while `to` is passed on without projection.
    star->Init({Project(from), 0}, to, eventToSend);
}

/*
 * Runs four kinds of small timeline cue: balloons for a station or service, hearts for a lesson's
 * mood, switching of child objects, and events on the bus. Each track names its clip type and
 * makes its mixer. For balloons and events the mixer decides by clip weight, while mood and
 * children clips do the work in their own OnFrame and have empty mixers. Since frames repeat,
 * one-time effects are guarded by state kept between them: currentBalloon, hasProcessed, hasEmit
 * and, after a skip, hasSkipped.
 */
#include "game/cinematics/tracks/cue/cine_cue_tracks.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"
#include "game/characters/character.h"
#include "game/characters/character_behaviour.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/mood/tutorial_mood.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/station.h"
#include "game/guidance/feedback/vfx_manager.h"

namespace {

constexpr float kEmitWeight = 0.9f;  // Above it, an event clip raises its events.
constexpr float kStationHeartArc = 1;

}  // namespace

void CineStationBalloonBehaviour::Describe(Type<CineStationBalloonBehaviour>& type) {
    type.Field("stationParameters", &CineStationBalloonBehaviour::stationParameters);
    type.Field("serviceParameters", &CineStationBalloonBehaviour::serviceParameters);
}
REGISTER_TYPE(CineStationBalloonBehaviour);
REGISTER_TYPE(CineStationBalloonClip);
REGISTER_TYPE(CineStationBalloonMixerBehaviour);
REGISTER_TYPE(CineStationBalloonTrack);

REGISTER_ENUM(CineMoodClipBehaviour::eMoodClipAction, chekout, getHeartFromStation);
// Settings only: hasProcessed is run state and stays out.
void CineMoodClipBehaviour::Describe(Type<CineMoodClipBehaviour>& type) {
    type.Field("sourceStation", &CineMoodClipBehaviour::sourceStation);
    type.Field("moodClipAction", &CineMoodClipBehaviour::moodClipAction);
}
REGISTER_TYPE(CineMoodClipBehaviour);
REGISTER_TYPE(CineMoodClipClip);
REGISTER_TYPE(CineMoodClipMixerBehaviour);
REGISTER_TYPE(CineMoodClipTrack);

void CineChildrenActivationBehaviour::Describe(Type<CineChildrenActivationBehaviour>& type) {
    type.Field("childrenActivation", &CineChildrenActivationBehaviour::childrenActivation);
}
REGISTER_TYPE(CineChildrenActivationBehaviour);
REGISTER_TYPE(CineChildrenActivationClip);
REGISTER_TYPE(CineChildrenActivationMixerBehaviour);
REGISTER_TYPE(CineChildrenActivationTrack);

void CineEventEmitterBehaviour::Describe(Type<CineEventEmitterBehaviour>& type) {
    type.Field("events", &CineEventEmitterBehaviour::events);
}
REGISTER_TYPE(CineEventEmitterBehaviour);
REGISTER_TYPE(CineEventEmitterClip);
REGISTER_TYPE(CineEventEmitterMixerBehaviour);
REGISTER_TYPE(CineEventEmitterTrack);

// Station balloon

const TypeInfo& CineStationBalloonTrack::ClipType() const {
    return TypeOf<CineStationBalloonClip>();
}

std::shared_ptr<TimelineBehaviour> CineStationBalloonTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineStationBalloonMixerBehaviour>();
}

void CineStationBalloonMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    // The figure is looked up until one is found and then kept, so a later change of binding is
    // not noticed.
    if (!characterBehaviour) {
        characterBehaviour = frame.bound.As<CharacterBehaviour>();
    }
    const CineStationBalloonBehaviour* full = nullptr;
    for (const MixerInput& input : Inputs()) {
        // An exact comparison: a clip still blending at 0.99 does not count. The loop runs on
        // after a match, so with two clips at full weight the later input wins.
        if (input.weight == 1.0f) {
            full = &input.As<CineStationBalloonBehaviour>();
        }
    }
    if (!full) {
        // The reference is not cleared here, so Close() is called on each frame without a full
        // clip for as long as the balloon is still there.
        if (currentBalloon) {
            currentBalloon->Close();
        }
        return;
    }
    const Ref<BalloonManager> balloons = BalloonManager::Instance();
    const Ref<Character> character = characterBehaviour ? characterBehaviour->GetCharacter() : nullptr;
    // One balloon at a time. If one full clip follows another with no frame between them, the
    // first balloon stays and the second clip opens none.
    if (currentBalloon || !character || !balloons) {
        return;
    }
    const Vector3 anchor = character->GetBalloonAnchorPosition();
    // With neither setting filled in, nothing opens and currentBalloon stays empty.
    if (full->stationParameters) {
        currentBalloon = balloons->CreateStationBalloon(anchor, full->stationParameters);
    } else if (full->serviceParameters) {
        currentBalloon = balloons->CreateServiceBalloon(anchor, full->serviceParameters, 1);
    }
}

// Mood clip

std::shared_ptr<TimelineBehaviour> CineMoodClipClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    // The clip keeps a pointer to the copy it hands out; a later call replaces it, and the earlier
    // copy lives on with whoever holds it.
    behaviour = CopyOfSettings();
    return behaviour;
}

const TypeInfo& CineMoodClipTrack::ClipType() const {
    return TypeOf<CineMoodClipClip>();
}

std::shared_ptr<TimelineBehaviour> CineMoodClipTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineMoodClipMixerBehaviour>();
}

void CineMoodClipBehaviour::OnFrame(const TimelineFrame& frame) {
    TakeCharacterFrom(frame.bound);
    const Ref<Character> character = characterBehaviour ? characterBehaviour->GetCharacter() : nullptr;
    // The order matters. Without a figure the exchange is not reached, so the clip tries again
    // next frame. With one, the flag is set before the work, so a cue that ends in a warning does
    // not repeat it every frame.
    if (!character || std::exchange(hasProcessed, true)) {
        return;
    }
    if (moodClipAction == eMoodClipAction::chekout) {
        if (const Ref<TutorialMood> mood = character->Find<TutorialMood>()) {
            mood->Checkout();
        } else {
            LogWarning(character->Owner()->Name() + " has no TutorialMood to pay its hearts out");
        }
        return;
    }
    SendHeartFromStation(character);
}

// Sends the heart from the station's customer point nearest to the guest up to the guest's balloon
// anchor. The mood rises when the heart lands, not when it leaves.
void CineMoodClipBehaviour::SendHeartFromStation(const Ref<Character>& character) {
    const Ref<SceneObject> source = sourceStation.Get();
    // A path that finds no object and an object without a Station end in the same warning.
    const Ref<Station> station = source ? source->Find<Station>() : nullptr;
    if (!station) {
        LogWarning(sourceStation.sceneObjectName + " has no Station component");
        return;
    }
    const Ref<TutorialMood> mood = character->Find<TutorialMood>();
    const Ref<CustomerMoodUI> bar = character->Find<CustomerMoodUI>();
    const Ref<VFXManager> vfx = VFXManager::Instance();
    // All three are needed before the launch: the mood to raise, the bar to tell, and the manager
    // whose canvas the heart flies on.
    if (!mood || !bar || !vfx) {
        LogWarning(character->Owner()->Name() + " has no TutorialMood and mood bar to take a heart");
        return;
    }
    const Vector3 position = character->GetTransform()->Position();
    const auto point = station->customerPoints.NearestWorldPoint(position);
    PlaneProj& projection = *PlaneProj::Instance();
    // Both ends are converted to the heart canvas, because the flight is given in its coordinates.
    // A station without a customer point lets the heart start at the guest's own position.
    const Vector2 from =
        projection.WorldToRect(point ? point->WorldPosition() : position, vfx->heartVFXCanvas);
    const Vector2 to = projection.WorldToRect(character->GetBalloonAnchorPosition(), vfx->heartVFXCanvas);
    // A skip may take the guest away while the heart is in the air: it then lands where it was going, and
    // nothing happens.
    vfx->PopHeart(false, from, to, kStationHeartArc, false, nullptr, {mood.Get(), [mood, bar] {
                                                                          mood->IncreaseMood();
                                                                          // The bar was there at the launch but may be gone on
                                                                          // landing, so it is tested again; the mood still
                                                                          // rises without it.
                                                                          if (bar) {
                                                                              bar->OnHeartArrivedOnMoodUI();
                                                                          }
                                                                      }});
}

// Children activation

std::shared_ptr<TimelineBehaviour> CineChildrenActivationClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    behaviour = CopyOfSettings();
    return behaviour;
}

const TypeInfo& CineChildrenActivationTrack::ClipType() const {
    return TypeOf<CineChildrenActivationClip>();
}

// The track binds a Transform, which is what OnFrame asks of frame.bound.
const TypeInfo* CineChildrenActivationTrack::BindingType() const {
    return &TypeOf<Transform>();
}

std::shared_ptr<TimelineBehaviour> CineChildrenActivationTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineChildrenActivationMixerBehaviour>();
}

// Listening starts with the graph, so a skip that comes before the first frame is heard too:
// theTransform is then still empty, and hasSkipped alone keeps later frames from touching the
// children.
void CineChildrenActivationBehaviour::OnGraphStart() {
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &CineChildrenActivationBehaviour::OnCinematicSkipped}, this);
}

void CineChildrenActivationBehaviour::OnGraphStop() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Removes the listener also when the behaviour goes away without OnGraphStop, so that the event
// cannot call a destroyed object.
void CineChildrenActivationBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineChildrenActivationBehaviour::OnFrame(const TimelineFrame& frame) {
    if (hasSkipped) {
        return;
    }
    // Kept in a field because OnCinematicSkipped gets no frame to read the binding from.
    theTransform = frame.bound.As<Transform>();
    if (!theTransform) {
        return;
    }
    // Applied anew on each frame, so a child switched elsewhere is set back while the clip plays.
    // Names are compared exactly and with direct children only; children that share a listed name
    // are all on, and an empty list turns every child off.
    for (int i = 0; i < theTransform->ChildCount(); ++i) {
        const Ref<Transform> child = theTransform->Child(i);
        child->Owner()->SetActive(std::ranges::find(childrenActivation, child->Owner()->Name()) !=
                                  childrenActivation.end());
    }
}

void CineChildrenActivationBehaviour::OnCinematicSkipped() {
    if (theTransform) {
        // Counts by position, not by name. With 5 children and 2 names, children 0 and 1 go off
        // and the rest keep their state; with 1 child and 3 names, the smaller number keeps the
        // index in range.
        const int count = std::min(theTransform->ChildCount(), static_cast<int>(childrenActivation.size()));
        for (int i = 0; i < count; ++i) {
            theTransform->Child(i)->Owner()->SetActive(false);
        }
    }
    // Nothing here sets it back, so OnFrame leaves the children alone from now on.
    hasSkipped = true;
}

// Event emitter

const TypeInfo& CineEventEmitterTrack::ClipType() const {
    return TypeOf<CineEventEmitterClip>();
}

std::shared_ptr<TimelineBehaviour> CineEventEmitterTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CineEventEmitterMixerBehaviour>();
}

// Prepares the sources at creation, ahead of the mixer's first call to Emit.
void CineEventEmitterBehaviour::OnCreated() {
    for (EventSource& source : events) {
        source.Init();
    }
}

void CineEventEmitterBehaviour::Emit() {
    // The flag is set before the events go out, so a listener that leads back here does not raise
    // them again.
    if (std::exchange(hasEmit, true)) {
        return;
    }
    for (const EventSource& source : events) {
        source.Emit();
    }
}

void CineEventEmitterMixerBehaviour::OnFrame(const TimelineFrame& /*frame*/) {
    for (const MixerInput& input : Inputs()) {
        // Strictly above the limit: with weights of 0.5, 0.9 and 0.95 on three frames, the events
        // go out on the third. Later frames call Emit again, which then does nothing. A clip that
        // has no frame above the limit raises no events.
        if (input.weight > kEmitWeight) {
            input.As<CineEventEmitterBehaviour>().Emit();
        }
    }
}

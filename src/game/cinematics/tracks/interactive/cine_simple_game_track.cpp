/*
 * Stops the cinematic at each clip to let the player perform a gesture, and plays it on once the
 * gesture reports that it is complete. The frame pass calls `Open` once for a clip, which pauses
 * the director, places the gesture over its anchor and listens for its completion.
 * `currentGesture` holds the gesture opened last. `Reset` closes it when the cinematic is skipped,
 * when an intro or outro finishes or when the mixer is destroyed, and doesn't itself touch the
 * director.
 */
#include "game/cinematics/tracks/interactive/cine_simple_game_track.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/gestures/base_gesture.h"

void CineSimpleGameBehaviour::Describe(Type<CineSimpleGameBehaviour>& type) {
    type.Field("anchorPoint", &CineSimpleGameBehaviour::anchorPoint);
    type.Field("gesture", &CineSimpleGameBehaviour::gesture);
    type.Field("gestureParameters", &CineSimpleGameBehaviour::gestureParameters);
}
REGISTER_TYPE(CineSimpleGameBehaviour);
REGISTER_TYPE(CineSimpleGameClip);
REGISTER_TYPE(CineSimpleGameMixerBehaviour);
REGISTER_TYPE(CineSimpleGameTrack);

const TypeInfo& CineSimpleGameTrack::ClipType() const {
    return TypeOf<CineSimpleGameClip>();
}

std::shared_ptr<TimelineBehaviour> CineSimpleGameTrack::CreateMixer(const Ref<TimelineDirector>& director) {
    auto made = std::make_shared<CineSimpleGameMixerBehaviour>();
    made->_director = director;
    return made;
}

void CineSimpleGameMixerBehaviour::OnCreated() {
    CineMixerBehaviour::OnCreated();
    auto& events = GameEventSystem::Events();
    // One listener serves all three events, since each of them means that a gesture still on
    // screen has lost its cinematic.
    for (GameEvent<>* ended : {&events.cinematicSkipped, &events.introFinished, &events.outroFinished}) {
        ended->AddListener({this, &CineSimpleGameMixerBehaviour::Reset}, this);
    }
}

void CineSimpleGameMixerBehaviour::OnDestroyed() {
    // Unregistered before the gesture is closed, so no event can call `Reset` on this mixer from
    // here on.
    GameEventSystem::UnregisterFromAllEvents(this);
    Reset();
}

void CineSimpleGameMixerBehaviour::Reset() {
    // A gesture that is no longer shown is only forgotten, not closed a second time.
    if (currentGesture && currentGesture->IsShown()) {
        currentGesture->Close();
    }
    currentGesture = nullptr;
}

Ref<TimelineDirector> CineSimpleGameMixerBehaviour::director() {
    // The director that plays this graph: a search of the scene finds none while the time is still 0.
    if (!_director) {
        LogWarning("_director not set ");
        _director = Director();
    }
    return _director;
}

Vector3 CineSimpleGameMixerBehaviour::GetPosition(const CineSimpleGameBehaviour& input) {
    if (const Ref<SceneObject> anchor = input.anchorPoint.Get()) {
        return anchor->GetTransform()->Position();
    }
    // Not fatal: the caller goes on with the world's origin, so the gesture still opens and the
    // cinematic can still be completed.
    LogError("No anchor point set in simple game clip");
    return {};
}

void CineSimpleGameMixerBehaviour::OnFrame(const TimelineFrame& /*frame*/) {
    for (const MixerInput& input : Inputs()) {
        auto& clip = input.As<CineSimpleGameBehaviour>();
        if (input.weight > 0.9f && !clip.hasBeenPlayed) {
            Open(clip);
        }
    }
}

void CineSimpleGameMixerBehaviour::Open(CineSimpleGameBehaviour& clip) {
    // Set before anything can fail, so one clip makes one attempt, however many frames its weight
    // stays above 0.9.
    clip.hasBeenPlayed = true;
    // There is no setting for this: a gesture always asks for the pause, and only a missing
    // director leaves the time running.
    const Ref<TimelineDirector> paused = director();
    if (paused) {
        LogInfo(StringExtensions::InBlue("Pause Director"));
        paused->Pause();
    }
    currentGesture = clip.gesture ? PopupManager::PopWindow<BaseGesture>(clip.gesture) : nullptr;
    if (!currentGesture) {
        // Nothing would ever complete it and play the cinematic again.
        LogError("The cinematic's gesture could not be opened");
        if (paused && paused->GetState() == TimelineDirector::State::Paused) {
            paused->Play();
        }
        return;
    }
    const Vector3 world = GetPosition(clip);
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the world coordinates are used as they are. Only x and y place the
    // gesture: a projected (640, 360, 12) becomes (640, 360, 0).
    Vector3 screen = camera ? camera->WorldToScreen(world) : world;
    screen.z = 0;
    currentGesture->GetTransform()->SetPosition(screen);
    currentGesture->InitWithParams(clip.gestureParameters);
    currentGesture->onGestureComplete.AddListener({this, &CineSimpleGameMixerBehaviour::OnGestureComplete});
}

void CineSimpleGameMixerBehaviour::OnGestureComplete(const Ref<BaseGesture>& done) {
    if (const Ref<TimelineDirector> playing = director();
        playing && playing->GetState() == TimelineDirector::State::Paused) {
        playing->Play();
    }
    if (done) {
        // Undoes the registration made in `Open`, so a further completion of the same gesture
        // doesn't reach this mixer.
        done->onGestureComplete.RemoveListener({this, &CineSimpleGameMixerBehaviour::OnGestureComplete});
    }
    currentGesture = nullptr;
}

/*
 * Opens a pop-up window once for each clip that gains enough weight and, if the clip asks for it,
 * pauses the director until that window closes. The frame pass either opens the window at once or,
 * while an earlier one is still shown, ties the opening to that one's closing. `currentWindow` is
 * shared by these paths, and its `onClosed` carries both the resuming and the next opening. Each
 * new handler wraps the one it replaces, so the earlier work still runs, and runs first.
 */
#include "game/cinematics/tracks/interactive/cine_open_popup_track.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/windows/popup_manager.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/cinematics/popups/cine_popup_window.h"

void CineOpenPopupBehaviour::Describe(Type<CineOpenPopupBehaviour>& type) {
    type.Field("pauseCinematic", &CineOpenPopupBehaviour::pauseCinematic);
    type.Field("popup", &CineOpenPopupBehaviour::popup);
    type.Field("parameters", &CineOpenPopupBehaviour::parameters);
}
REGISTER_TYPE(CineOpenPopupBehaviour);
REGISTER_TYPE(CineOpenPopupClip);
REGISTER_TYPE(CineOpenPopupMixerBehaviour);
REGISTER_TYPE(CineOpenPopupTrack);

std::shared_ptr<TimelineBehaviour> CineOpenPopupClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    // Only the three authored fields are carried over, so `hasBeenPlayed` starts false in each new
    // behaviour.
    auto made = std::make_shared<CineOpenPopupBehaviour>();
    made->pauseCinematic = openPopup.pauseCinematic;
    made->popup = openPopup.popup;
    made->parameters = openPopup.parameters;
    return made;
}

const TypeInfo& CineOpenPopupTrack::ClipType() const {
    return TypeOf<CineOpenPopupClip>();
}

std::shared_ptr<TimelineBehaviour> CineOpenPopupTrack::CreateMixer(const Ref<TimelineDirector>& director) {
    auto made = std::make_shared<CineOpenPopupMixerBehaviour>();
    made->_director = director;
    return made;
}

void CineOpenPopupMixerBehaviour::OnCreated() {
    // The base hands the clips their records, so an override has to keep this call.
    CineMixerBehaviour::OnCreated();
    GameEventSystem::Events().cinematicSkipped.AddListener(
        {this, &CineOpenPopupMixerBehaviour::OnCinematicSkipped}, this);
}

void CineOpenPopupMixerBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineOpenPopupMixerBehaviour::OnCinematicSkipped() {
    // Set before the window is closed: a handler waiting in `onClosed` to open the next pop-up
    // then sees the skip and opens nothing.
    skipped = true;
    if (currentWindow && currentWindow->IsShown()) {
        currentWindow->ForceClose();
    }
}

Ref<TimelineDirector> CineOpenPopupMixerBehaviour::director() {
    // The director that plays this graph: a search of the scene finds none while the time is still 0.
    if (!_director) {
        LogWarning("_director not set ");
        _director = Director();
    }
    return _director;
}

void CineOpenPopupMixerBehaviour::OnFrame(const TimelineFrame& /*frame*/) {
    for (const MixerInput& input : Inputs()) {
        auto& clip = input.As<CineOpenPopupBehaviour>();
        // A clip easing in at weight 0.5 waits, and one at 0.95 opens. The weight stays high on
        // the frames that follow, so `hasBeenPlayed` is what keeps the window from opening again.
        if (input.weight > 0.9f && !clip.hasBeenPlayed) {
            if (currentWindow && currentWindow->IsShown()) {
                OpenOnceTheOneBeforeHasGone(clip, input.clip->duration);
            } else {
                Open(clip, input.clip->duration);
            }
        }
    }
}

void CineOpenPopupMixerBehaviour::Open(CineOpenPopupBehaviour& clip, double clipLength) {
    GameEventSystem::Events().cinematicPopupOpened.Invoke();
    // Null here means that this pop-up doesn't hold the cinematic; the steps below test it instead
    // of the setting.
    const Ref<TimelineDirector> paused = clip.pauseCinematic ? director() : nullptr;
    if (paused) {
        LogInfo(StringExtensions::InBlue("Pause Director"));
        paused->Pause();
    }
    // Marked before the attempt, so a pop-up that fails to open is logged once and not tried again
    // on each frame.
    clip.hasBeenPlayed = true;
    currentWindow = clip.popup
                        ? PopupManager::PopWindow<CinePopupWindow>(
                              clip.popup, false, PopupManager::FindCanvasWithName("Canvas_Overlay", false))
                        : nullptr;
    if (!currentWindow) {
        // Nothing would ever close and resume it.
        LogError("The cinematic's pop-up could not be opened");
        // Takes back the pause made above, unless something else has changed the director's state
        // since.
        if (paused && paused->GetState() == TimelineDirector::State::Paused) {
            paused->Play();
        }
        return;
    }
    if (clip.parameters) {
        currentWindow->InitWithParameters(clip.parameters, clipLength);
    }
    if (paused) {
        // `onClosed` holds a single action, so assigning to it would drop the one already there.
        // It is kept in the capture and run before the director plays on.
        Action<> before = currentWindow->onClosed;
        currentWindow->onClosed = Action<>(paused.Get(), [before, paused] {
            if (before) {
                before();
            }
            if (paused && paused->GetState() == TimelineDirector::State::Paused) {
                paused->Play();
            }
        });
    }
}

void CineOpenPopupMixerBehaviour::OpenOnceTheOneBeforeHasGone(CineOpenPopupBehaviour& clip,
                                                              double clipLength) {
    // The pop-up before is still on its way out, after the tap that closed it. Opened now, the next one would
    // stand above it on the stack and the first would leave from under it: the scene waits for it to go.
    clip.hasBeenPlayed = true;
    const Ref<TimelineDirector> held = director();
    // Remembers whether the pause is this call's own. If two clips come due in one frame and the
    // first has paused the director, this is false: the first window's handler, run as `before`,
    // resumes the cinematic, and only then does the second one open.
    const bool heldHere = held && held->GetState() == TimelineDirector::State::Playing;
    if (heldHere) {
        held->Pause();
    }
    // Held as a `Ref` and tested again in the handler, because the window may close much later
    // than this frame.
    const Ref<CineOpenPopupBehaviour> next = &clip;
    Action<> before = currentWindow->onClosed;
    currentWindow->onClosed = Action<>(this, [this, before, next, held, heldHere, clipLength] {
        if (before) {
            before();
        }
        // Played again first: the next pop-up, when it holds the scene, holds it again as it opens.
        if (heldHere && held && held->GetState() == TimelineDirector::State::Paused) {
            held->Play();
        }
        if (next && !skipped) {
            Open(*next, clipLength);
        }
    });
}

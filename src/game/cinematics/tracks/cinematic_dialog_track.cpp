/*
 * Plays the spoken lines of a cinematic and stops the timeline while a line waits for the player.
 * An authored clip copies its settings into a fresh behaviour, which takes its figure from the
 * track's binding and opens a balloon or subtitle when the clip becomes active. A pausing line
 * ends through the dialogSkipped event, while a line that doesn't pause can also end with its
 * clip. Two flags carry the state between these calls: behaviourIsPlaying marks a line that is up,
 * and dialogHasBeenSkipped one that is finished and must not open again.
 */
#include "game/cinematics/tracks/cinematic_dialog_track.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/localization/localization.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/subtitle_manager.h"
#include "game/characters/balloons/tutorial_balloon.h"
#include "game/characters/character.h"
#include "game/characters/character_behaviour.h"
#include "game/flow/boot/config.h"
#include "game/flow/scheduling/level_scheduler.h"

// Covers four fields. The other settings, such as anchorOffset and newWidth, reach a behaviour
// through CinematicDialogClip::CreateBehaviour, and the run state is left out.
void CinematicDialogBehaviour::Describe(Type<CinematicDialogBehaviour>& type) {
    type.Field("textToDisplay", &CinematicDialogBehaviour::textToDisplay);
    type.Field("localizationID", &CinematicDialogBehaviour::localizationID);
    type.Field("TypeOfDialog", &CinematicDialogBehaviour::TypeOfDialog);
    type.Field("doesntPause", &CinematicDialogBehaviour::doesntPause);
}
REGISTER_TYPE(CinematicDialogBehaviour);

void CinematicDialogClip::Describe(Type<CinematicDialogClip>& type) {
    type.Field("textToDisplay", &CinematicDialogClip::textToDisplay);
    type.Field("localizationId", &CinematicDialogClip::localizationId);
    type.Field("pointerIndex", &CinematicDialogClip::pointerIndex);
    type.Field("anchorOffset", &CinematicDialogClip::anchorOffset);
    type.Field("overrideAnchor", &CinematicDialogClip::overrideAnchor);
    type.Field("moveMouthOfCharacter", &CinematicDialogClip::moveMouthOfCharacter);
    type.Field("upsideDown", &CinematicDialogClip::upsideDown);
    type.Field("doesntPause", &CinematicDialogClip::doesntPause);
    type.Field("overrideBalloonType", &CinematicDialogClip::overrideBalloonType);
    type.Field("balloonTemplateIndex", &CinematicDialogClip::balloonTemplateIndex);
    type.Field("TypeOfDialog", &CinematicDialogClip::TypeOfDialog);
    type.Field("characterSprite", &CinematicDialogClip::characterSprite);
    type.Field("characterName", &CinematicDialogClip::characterName);
    type.Field("phoneTimeText", &CinematicDialogClip::phoneTimeText);
    type.Field("timelineAsset", &CinematicDialogClip::timelineAsset);
    type.Field("hintButtonName", &CinematicDialogClip::hintButtonName);
    type.Field("overrideWidth", &CinematicDialogClip::overrideWidth);
    type.Field("newWidth", &CinematicDialogClip::newWidth);
    type.Field("moveMouthDuration", &CinematicDialogClip::moveMouthDuration);
}
REGISTER_TYPE(CinematicDialogClip);
REGISTER_TYPE(CinematicDialogMixerBehaviour);
REGISTER_TYPE(CinematicDialogTrack);

// Copies the settings one by one, so a setting added to the clip has no effect on the line until
// it is copied here as well. Each call makes a new behaviour with both state flags false, and
// theBehaviour then points at the latest one.
std::shared_ptr<TimelineBehaviour> CinematicDialogClip::CreateBehaviour(
    const Ref<TimelineDirector>& director) {
    auto made = std::make_shared<CinematicDialogBehaviour>();
    made->textToDisplay = textToDisplay;
    made->localizationID = localizationId;
    made->anchorOffset = anchorOffset;
    made->pointerIndex = pointerIndex;
    made->TypeOfDialog = TypeOfDialog;
    made->upsideDown = upsideDown;
    made->overrideAnchor = overrideAnchor;
    made->overrideBalloonType = overrideBalloonType;
    made->balloonTemplateIndex = balloonTemplateIndex;
    made->characterSprite = characterSprite;
    made->characterName = characterName;
    made->phoneTimeText = phoneTimeText;
    made->doesntPause = doesntPause;
    made->timelineAsset = timelineAsset;
    made->hintButtonName = hintButtonName;
    made->overrideWidth = overrideWidth;
    made->newWidth = newWidth;
    made->_director = director;
    made->overrideMouthMovementOfCharacter = moveMouthOfCharacter;
    // Without the mouth setting the duration keeps its default of -1, which fails the "> 0" tests
    // made before a mouth is started.
    if (moveMouthOfCharacter) {
        made->moveMouthDuration = moveMouthDuration;
    }
    theBehaviour = made;
    return made;
}

bool CinematicDialogClip::MakesAnOffer() const {
    return timelineAsset && !TutorialBalloon::WasAnswered(timelineAsset);
}

const TypeInfo& CinematicDialogTrack::ClipType() const {
    return TypeOf<CinematicDialogClip>();
}

std::shared_ptr<TimelineBehaviour> CinematicDialogTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<CinematicDialogMixerBehaviour>();
}

void CinematicDialogMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    for (const MixerInput& input : Inputs()) {
        input.As<CinematicDialogBehaviour>().TakeCharacterFrom(frame.bound);
    }
}

// A director that was found is kept, so the warning and the scene search come once; if the search
// finds none, the next call tries again.
Ref<TimelineDirector> CinematicDialogBehaviour::director() {
    if (!_director) {
        LogWarning("_director not set ");
        _director = FindOfType<TimelineDirector>();
    }
    return _director;
}

// Without a LevelScheduler this is false, so lines still open when a timeline runs with no
// scheduler around.
bool CinematicDialogBehaviour::SkippingCinematic() {
    return LevelScheduler::Instance() && !LevelScheduler::IsPlayingCinematic();
}

// The event is not aimed at one line: each behaviour alive hears it, and OnDialogSkipped has to
// find out whether its own line is up. The second argument names the owner under which OnDestroyed
// removes the listener.
void CinematicDialogBehaviour::OnCreated() {
    GameEventSystem::Events().dialogSkipped.AddListener({this, &CinematicDialogBehaviour::OnDialogSkipped},
                                                        this);
}

void CinematicDialogBehaviour::OnDestroyed() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Ref<Character> CinematicDialogBehaviour::GetCharacter() const {
    return characterBehaviour ? characterBehaviour->GetCharacter() : nullptr;
}

void CinematicDialogBehaviour::OnClipActive(const TimelineFrame& frame) {
    // The mixer hands the figure over only in its own frame, after this: a line at the very start of a
    // timeline would otherwise find nobody to speak it.
    TakeCharacterFrom(frame.bound);
    // A finished line stays closed if its clip becomes active again. A line whose offer was
    // already answered neither opens nor pauses the director.
    if (dialogHasBeenSkipped || !BalloonManager::Instance() || TutorialBalloon::WasAnswered(timelineAsset)) {
        return;
    }
    if (TypeOfDialog != DialogBalloon::eTypeOfDialog::none) {
        OpenLine();
        return;
    }
    // A line of type none shows no text: the figure may move its mouth, but behaviourIsPlaying
    // stays false and the director runs on.
    if (const Ref<Character> character = GetCharacter();
        character && overrideMouthMovementOfCharacter && moveMouthDuration > 0) {
        character->EnableMouthMovement(moveMouthDuration);
    }
}

void CinematicDialogBehaviour::OpenLine() {
    // The flag keeps a line that is already up from being opened, and the director from being
    // paused, a second time.
    if (SkippingCinematic() || behaviourIsPlaying) {
        return;
    }
    const std::string text = VRAX::Config::Instance()->ignoreLocalizationInCinematics
                                 ? textToDisplay
                                 : Localization::Localize(localizationID);
    const Ref<Character> character = GetCharacter();
    // Subtitles need a figure too. Leaving here, before the flag and the pause, keeps the director
    // from stopping for a line that was not shown.
    if (!character) {
        return;
    }
    if (overrideMouthMovementOfCharacter && moveMouthDuration > 0) {
        character->EnableMouthMovement(moveMouthDuration);
    }
    if (TypeOfDialog == DialogBalloon::eTypeOfDialog::subtitle) {
        SubtitleManager::Instance()->OpenWithText(text, !doesntPause);
    } else {
        ShowBalloon(*character, text);
    }
    // Set after the line is shown: if ShowBalloon throws, the flag stays false and the director is
    // not paused.
    behaviourIsPlaying = true;
    if (!doesntPause) {
        LogInfo(StringExtensions::InBlue("Pause Director (" + textToDisplay + ")"));
        director()->Pause();
    }
}

void CinematicDialogBehaviour::ShowBalloon(Character& character, const std::string& text) {
    const Ref<BalloonParameters>& parameters = BalloonManager::Instance()->Parameters();
    // Null without an override, and also when the chosen entry has no template; the default
    // template then takes its place below.
    const Ref<DialogBalloon> extra =
        overrideBalloonType ? parameters->extraDialogBalloons.at(balloonTemplateIndex).balloonTemplate
                            : nullptr;
    // The template is shared, so its flag is borrowed for the creation and put back on both ways
    // out. For a template with pausesGame true and a line that doesn't pause, it reads false while
    // the balloon is made and true again afterwards.
    const Ref<DialogBalloon> chosen = extra ? extra : parameters->dialogBalloonTemplate;
    // The balloon says that a line waits for a tap as it is enabled, so the line's own choice goes first.
    const bool templatePauses = std::exchange(chosen->pausesGame, !doesntPause);
    Ref<DialogBalloon> balloon;
    try {
        balloon =
            character.CreateDialogBalloon(parameters->pointers.at(pointerIndex), text, overrideAnchor, extra);
    } catch (...) {
        chosen->pausesGame = templatePauses;
        throw;
    }
    chosen->pausesGame = templatePauses;
    // The extra data depends on the kind of balloon that came back; another kind gets none. The
    // caller's name is a key and is localized, while the time text is handed over as written.
    if (extra) {
        if (const Ref<PhoneDialogBalloon> phone = balloon.As<PhoneDialogBalloon>()) {
            phone->SetCharacterSpriteAndName(characterSprite, Localization::Localize(characterName));
            phone->SetTimeText(phoneTimeText);
        } else if (const Ref<TutorialBalloon> tutorial = balloon.As<TutorialBalloon>()) {
            tutorial->timelineAsset = timelineAsset;
        } else if (const Ref<TutorialHintBalloon> hint = balloon.As<TutorialHintBalloon>()) {
            hint->hintButtonName = hintButtonName;
        }
    }
    if (overrideWidth) {
        balloon->OverrideDefaultWidth(static_cast<float>(newWidth));
    }
    if (upsideDown) {
        balloon->Flip();
    }
    // The template has its old value back, so the balloon itself must be given the line's choice.
    balloon->pausesGame = !doesntPause;
    balloon->SetOffset(anchorOffset);
    // Comes last, once width, flip and offset are set.
    character.UpdateBalloonPosition();
}

// Ends a line that doesn't pause when its clip ends. A pausing line is left alone here and stays
// up until dialogSkipped arrives.
void CinematicDialogBehaviour::OnClipInactive(const TimelineFrame& /*frame*/) {
    const Ref<Character> character = GetCharacter();
    if (!doesntPause || dialogHasBeenSkipped || !character || !behaviourIsPlaying) {
        return;
    }
    behaviourIsPlaying = false;
    dialogHasBeenSkipped = true;
    if (TypeOfDialog == DialogBalloon::eTypeOfDialog::subtitle) {
        SubtitleManager::Instance()->CloseSubtitle();
    } else {
        character->CloseBalloon();
    }
}

// Without a figure nothing was opened, so there is nothing to close.
void CinematicDialogBehaviour::OnDialogSkipped() {
    const Ref<Character> character = GetCharacter();
    if (!character) {
        return;
    }
    if (!dialogHasBeenSkipped && behaviourIsPlaying) {
        // Both flags change before the calls below, so a further dialogSkipped raised from inside
        // them finds the line finished and does not close it or resume the director twice.
        behaviourIsPlaying = false;
        dialogHasBeenSkipped = true;
        character->CloseBalloon();
        director()->Resume();
        LogInfo(StringExtensions::InBlue("Resume Director (" + textToDisplay + ")"));
    }
    // Outside the test above, so that a line of type none, which never sets behaviourIsPlaying,
    // has its mouth stopped as well.
    character->StopMouthMovement();
}

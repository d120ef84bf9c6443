/*
 * Takes a minigame pop-up from set-up to close. Set-up resets the run, settles on a preset and
 * fills the top bar. Once the window has opened, each update feeds the frame time into the
 * countdown, which ends the run when it drops below zero. Ending the run turns the time left into
 * hearts, tells the listeners, and closes the window, after a drain of the remaining time for a
 * won challenge. Three flags steer this: `stopUpdate` holds the countdown, `completed` marks the
 * goal as reached, and `finished` makes sure that a run ends once.
 */
#include "game/investigation/minigames/mini_game_window.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/components/qxf_component.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/ui_helper.h"
#include "game/characters/assembly/character_cloner.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/customer_mood_expression.h"
#include "game/flow/levels/level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/investigation/minigames/hud/mini_game_top_bar_ui.h"

namespace {

// Registered while statics are initialised. The cast lets objects of other types pass unchecked.
const bool checked = ContentCheck::AddForEach([](Object& object) {
    if (auto* window = dynamic_cast<MiniGameWindow*>(&object)) {
        window->SanityCheck();
    }
});

}  // namespace

void MiniGameWindow::LevelPresets::Describe(Type<LevelPresets>& type) {
    type.Field("level", &LevelPresets::level);
    type.Field("presets", &LevelPresets::presets);
}
REGISTER_TYPE(MiniGameWindow::LevelPresets);

void MiniGameWindow::Describe(Type<MiniGameWindow>& type) {
    type.Field("isTutorial", &MiniGameWindow::isTutorial);
    type.Field("gameplayAnimator", &MiniGameWindow::gameplayAnimator);
    type.Field("animatedFeedbacks", &MiniGameWindow::animatedFeedbacks);
    type.Field("topBar", &MiniGameWindow::topBar);
    type.Field("useTopBar", &MiniGameWindow::useTopBar);
    type.Field("topBarParent", &MiniGameWindow::topBarParent);
    type.Field("topBarTemplateOverride", &MiniGameWindow::topBarTemplateOverride);
    type.Field("disableTimer", &MiniGameWindow::disableTimer);
    type.Field("levelPresets", &MiniGameWindow::levelPresets);
    type.Field("tutorialPreset", &MiniGameWindow::tutorialPreset);
    type.Field("tutorialPosition", &MiniGameWindow::tutorialPosition);
    type.Field("tutorialTemplate", &MiniGameWindow::tutorialTemplate);
    type.Field("tutorialInfo", &MiniGameWindow::tutorialInfo);
    type.Field("mouseAndFingerControls", &MiniGameWindow::mouseAndFingerControls);
    type.Field("tutoCanvasGroup", &MiniGameWindow::tutoCanvasGroup);
    type.Field("backgroundCanvasGroup", &MiniGameWindow::backgroundCanvasGroup);
    type.Field("manualQuit", &MiniGameWindow::manualQuit);
    type.Field("nodeSprite", &MiniGameWindow::nodeSprite);
    AddCheat(type, CheatCategory::InGame, "FinishMiniGame", &FinishMiniGame);
    AddCheat(type, CheatCategory::InGame, "MoreTimeForMinigame", &MoreTimeForMinigame)
        .LabelFrom("MoreTimeDisplay", &MoreTimeDisplay);
    AddCheat(type, CheatCategory::InGame, "ToggleForceMinigameTuto", &ToggleForceMinigameTuto);
}
REGISTER_TYPE(MiniGameWindow);

// ---- Set-up

namespace {

/// A rectangle keeps its anchors, which already place it; anything else goes to its parent's origin.
void ResetPlacement(const Ref<Transform>& placed) {
    if (placed.As<RectTransform>()) {
        placed->SetLocalRotation({});
        placed->SetLocalScale(Vector3(1));
    } else {
        TransformExtensions::Reset(placed);
    }
}

}  // namespace

// Does the part of `BaseInit` that does not depend on the template types. `owner` has to be set
// first, because choosing a preset asks `IsInTutorial`, which reads it.
Ref<MiniGamePreset> MiniGameWindow::BaseInitWith(const Ref<MiniGame>& minigame, const Ref<Customer>& customer,
                                                 const Ref<MiniGamePreset>& preset, const TypeInfo& kind) {
    owner = minigame;
    // The flags of an earlier run would make `OnGameFinished` and `OnGameCompleted` return at
    // once.
    finished = false;
    completed = false;
    wasTutorialRun = false;
    Ref<MiniGamePreset> chosen = preset;
    if (preset) {
        // Only a preset handed in by the caller decides the flag; otherwise the window keeps the
        // value it has.
        isTutorial = preset->isTutorial;
    } else {
        chosen = SelectPresetOfType(kind);
    }
    // `BaseInit` casts the result to `kind`, so a preset of another kind is treated from here on
    // like no preset at all.
    if (chosen && !chosen->GetType().IsA(kind)) {
        LogError(Format("{} is no {} preset", chosen->Name(), kind.Name()));
        chosen = nullptr;
    }
    // Without a preset there are no thresholds and no time, so the rest of the set-up still runs
    // on defined values.
    heartsTimes = chosen ? chosen->heartsTimes : std::vector<int>{};
    gameDuration = timeLeft = chosen ? chosen->GetGameDuration() : 0;
    timeSpent = 0;
    _customer = customer;
    CreateTopBar();
    if (topBar) {
        topBar->InitWithTimes(heartsTimes, gameDuration, this);
        topBar->UpdateWithTimeLeft(timeLeft);
    }
    if (nodeSprite) {
        SetNodeSprite(nodeSprite);
    }
    StartRoutine(WaitForTuto());
    UpdateTopBar();
    // Raised before `BaseInit` gives the gameplay states their context, so a listener cannot rely
    // on the states of a first set-up knowing this window.
    GameEventSystem::Events().miniGameStarted.Invoke(owner);
    if (!chosen) {
        LoseWhenOpened();
    }
    return chosen;
}

// Looks in order at the tutorial preset, the entries for the current level, and the first preset
// of the first entry. The tutorial preset and the last resort are not checked against `kind` here;
// `BaseInitWith` does that.
Ref<MiniGamePreset> MiniGameWindow::SelectPresetOfType(const TypeInfo& kind) {
    if (!PresetType().IsA(kind)) {
        LogError("Wrong preset type requested");
        return {};
    }
    if (IsInTutorial() && tutorialPreset) {
        return tutorialPreset;
    }
    // Outside a level no entry is for the current level.
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    for (const LevelPresets& entry : levelPresets) {
        if (!level || entry.level != level) {
            continue;
        }
        // An empty entry for the current level is a content error and stops the search, without
        // trying the last resort.
        if (entry.presets.empty()) {
            LogError(Format("{} has no presets for {}", Name(), level->Name()));
            return {};
        }
        // One draw per entry: if it is empty or of the wrong kind, the search goes on to the next
        // entry for this level instead of drawing again.
        const Ref<MiniGamePreset>& pick =
            entry.presets[Random().Range(0, static_cast<int>(entry.presets.size()))];
        if (pick && pick->GetType().IsA(kind)) {
            QXFComponent::Log("Selected preset " + pick->Name());
            selectedPresetDifficulty = pick->difficulty;
            return pick;
        }
    }
    // The last resort ignores which level the first entry belongs to.
    if (levelPresets.empty() || levelPresets.front().presets.empty() ||
        !levelPresets.front().presets.front()) {
        LogError(Format("{} has no preset to play", Name()));
        return {};
    }
    return levelPresets.front().presets.front();
}

std::vector<std::shared_ptr<MiniGameStateBase>> MiniGameWindow::GameplayStates() const {
    return gameplayAnimator ? gameplayAnimator->Behaviours<MiniGameStateBase>()
                            : std::vector<std::shared_ptr<MiniGameStateBase>>{};
}

void MiniGameWindow::CreateTopBar() {
    if (topBar || !useTopBar) {
        return;
    }
    const Ref<MiniGameTopBar_UI> source =
        topBarTemplateOverride ? topBarTemplateOverride : GameParameters::Instance()->minigameTopbar;
    if (!source) {
        LogError(Name() + " has no top bar to show");
        return;
    }
    // The fallback is stored, so the window's own rectangle stays the parent from then on.
    if (!topBarParent) {
        topBarParent = GetRect();
    }
    topBar = UI_Helper::PopUITemplateWithAnchors(source, topBarParent);
}

// Asks the bar once a frame and brings up the tutorial only after it has answered true.
Routine MiniGameWindow::WaitForTuto() {
    while (!topBar || !topBar->BeginMinigame()) {
        co_await NextFrame();
    }
    FetchTutorialStatus();
}

void MiniGameWindow::FetchTutorialStatus() {
    // Wider than `IsInTutorial`: `isTutorial` alone brings up the panel, but the countdown goes on
    // unless the owner is in its tutorial or the cheat forces one.
    if (!isTutorial && !owner->Tutorial() && !forceMinigameTuto) {
        return;
    }
    if (tutorialTemplate) {
        tutoCanvasGroup = tutorialPosition ? tutorialPosition->Find<CanvasGroup>() : nullptr;
        const Ref<MinigameTutorial> panel =
            Instantiate(tutorialTemplate, tutorialPosition ? tutorialPosition : GetTransform());
        ResetPlacement(panel->GetTransform());
        tutorialPanel = panel->GetTransform();
        // The panel takes the place of what stood there: left underneath, it would show through the panel as
        // the window fades out.
        if (tutorialPosition) {
            for (int index = 0; index < tutorialPosition->ChildCount(); ++index) {
                // The new panel is itself a child of `tutorialPosition`, so it has to be left out
                // or it would be hidden with the rest.
                if (const Ref<Transform> covered = tutorialPosition->Child(index); covered != tutorialPanel) {
                    covered->Owner()->SetActive(false);
                }
            }
        }
        panel->Init(tutorialInfo, mouseAndFingerControls, this);
    } else if (!tutorialInfo.additionalTutorials.empty() && tutorialInfo.additionalTutorials.front()) {
        tutorialPanel = Instantiate(tutorialInfo.additionalTutorials.front(), GetTransform())->GetTransform();
    }
    // A tutorial run has no countdown, so the player must always be able to leave it.
    if (IsInTutorial() && topBar) {
        topBar->ActivateCloseButton();
    }
}

void MiniGameWindow::LoseWhenOpened() {
    StartRoutine(LoseAtOpening());
}

// Waits until the window has opened, as set-up runs before that. It ends the run directly instead
// of through `OnGameFinished`, so `manualQuit` cannot hold it up and `miniGameAboutToClose` is not
// raised. If the run ends some other way during the wait, nothing is done twice.
Routine MiniGameWindow::LoseAtOpening() {
    while (!IsOpened() && !finished) {
        co_await NextFrame();
    }
    if (!finished) {
        finished = true;
        stopUpdate = true;
        owner->SetFinalScore(0);
        OnGameFailed(0);
        EndRun();
    }
}

// The owner's flag counts only when there is a panel template to show, while the cheat counts on
// its own.
bool MiniGameWindow::IsInTutorial() {
    return (tutorialTemplate && owner && owner->Tutorial()) || forceMinigameTuto;
}

void MiniGameWindow::SetNodeSprite(const Ref<Sprite>& sprite) {
    if (topBar && topBar->NodeImage()) {
        topBar->NodeImage()->SetOverrideSprite(sprite);
    }
}

// ---- Countdown

void MiniGameWindow::OnUpdate() {
    if (stopUpdate || IsInTutorial() || moreTimeForMinigames) {
        return;
    }
    // Seconds become whole milliseconds and the fraction is dropped: a frame of 0.0167 s takes off
    // 16.
    UpdateTimeLeft(static_cast<int>(Time::Delta() * 1000));
}

// Shared by the frame countdown and by penalties, so either can end the run. Nothing is counted
// before the bar has been initialised.
void MiniGameWindow::UpdateTimeLeft(int milliseconds) {
    if (!topBar || !topBar->HasInit()) {
        return;
    }
    timeSpent += milliseconds;
    timeLeft -= milliseconds;
    UpdateTopBar();
    // Exactly 0 still plays on. With 10 ms left, a frame of 16 ms gives -6 and ends the run.
    if (timeLeft < 0) {
        OnGameFinished(false);
    }
}

void MiniGameWindow::UpdateTopBar() {
    if (topBar) {
        topBar->UpdateWithTimeLeft(timeLeft);
    }
}

void MiniGameWindow::LooseTime(float ratio) {
    OnGameIncorrect();
    if (!IsInTutorial()) {
        // The share is of the whole duration, not of what is left: with 60000 ms and a ratio of
        // 0.25, each mistake costs 15000 ms. This does not pass through `OnUpdate`, so the
        // unlimited time cheat does not spare the player the penalty.
        UpdateTimeLeft(static_cast<int>(static_cast<float>(gameDuration) * ratio));
    }
}

// ---- Moves

void MiniGameWindow::PlaySound(const Ref<SFX>& sound) const {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sound, sounds->miniGameAMG);
}

void MiniGameWindow::OnGameCorrect() {
    if (animatedFeedbacks) {
        SetTrigger(kCorrect);
    }
    PlaySound(SoundParameters::Instance()->miniGameCorrectSFX);
    GameEventSystem::Events().miniGameProgress.Invoke(owner);
}

// Unlike the overload without arguments, this one raises the effect event and not
// `miniGameProgress`.
void MiniGameWindow::OnGameCorrect(const Ref<Transform>& vfxPosition, const std::string& vfxName,
                                   bool playSound) {
    if (animatedFeedbacks) {
        SetTrigger(kCorrect);
    }
    if (playSound) {
        PlaySound(SoundParameters::Instance()->miniGameCorrectSFX);
    }
    GameEventSystem::Events().vfx.Invoke(VFXPosition{vfxPosition, vfxName});
}

void MiniGameWindow::OnGameIncorrect() {
    if (animatedFeedbacks) {
        SetTrigger(kIncorrect);
    }
    PlaySound(SoundParameters::Instance()->miniGameIncorrectSFX);
}

// Gives the feedback only; the run goes on until `OnGameFinished` is called, for instance when the
// victory state is left.
void MiniGameWindow::OnGameCompleted() {
    // A find that lands after the run has ended, such as a blink that outlasts the countdown, wins nothing.
    if (completed || finished) {
        return;
    }
    // Freezes the time left at the moment of victory, so the feedback that follows costs no
    // hearts.
    stopUpdate = true;
    completed = true;
    SetTrigger(kCorrect);
    PlaySound(SoundParameters::Instance()->miniGameCompletedSFX);
    GameEventSystem::Events().miniGameCompleted.Invoke(owner);
}

void MiniGameWindow::OnGameFailed(int /*score*/) {
    PlaySound(SoundParameters::Instance()->miniGameFailedSFX);
}

// ---- End of a run

void MiniGameWindow::OnGameFinished(bool viaCheat) {
    if (finished) {
        return;
    }
    // Clearing `manualQuit` lets the next call through. The cheat skips this step.
    if (manualQuit && !viaCheat) {
        if (topBar) {
            topBar->ActivateCloseButton();
        }
        manualQuit = false;
        return;
    }
    // Set before any listener runs, so a listener that ends the run again gets no further than the
    // check at the top.
    finished = true;
    stopUpdate = true;
    // Kept for `OnClosed`, because the answer of `IsInTutorial` can change before the window has
    // closed.
    wasTutorialRun = IsInTutorial();
    // One heart for each threshold strictly below the time left. With thresholds 0, 10000 and
    // 20000, 15000 ms left gives two hearts and exactly 10000 ms gives one.
    owner->SetFinalScore(
        static_cast<int>(std::ranges::count_if(heartsTimes, [&](int t) { return t < timeLeft; })));
    // Whatever a listener does, the run must end: the level clock and the pause wait for it.
    try {
        GameEventSystem::Events().miniGameAboutToClose.Invoke(this);
    } catch (const std::exception& error) {
        LogError(Format("A listener of the end of {} failed: {}", Name(), error.what()));
    }
    // Read back from the owner after the listeners have run, so the score it holds by then decides
    // what follows.
    const int score = owner->FinalScore();
    if (score > 0) {
        GiveHearts();
        if (owner->isChallenge) {
            owner->SetChallengeScore(score);
            draining = StartRoutine(FillScore());
            return;
        }
    } else if (!heartsTimes.empty()) {
        // Reached only when there were hearts to win; without thresholds the count is 0 for every
        // run and does not mean failure.
        OnGameFailed(score);
    }
    EndRun();
}

// Both steps before the call matter. With `manualQuit` still set, the call would only show the
// close button, and with time left it would award hearts. Capped at 0, the time left does not even
// beat a threshold of 0.
void MiniGameWindow::AbandonRun() {
    manualQuit = false;
    timeLeft = std::min(timeLeft, 0);
    OnGameFinished(false);
}

void MiniGameWindow::GiveHearts() {
    if (!_customer) {
        return;
    }
    // A failure here is logged and goes no further, since the caller still has to close the
    // window.
    try {
        _customer->mood->IncreaseMood(CustomerMood::MoodSource::MiniGame, owner->FinalScore());
    } catch (const std::exception& error) {
        LogError(Format("{} could not give its hearts to {}: {}", Name(), _customer.Serial(), error.what()));
    }
}

Routine MiniGameWindow::FillScore() {
    // Milliseconds of time left to drain per second. At a speed of 30 and a frame of 0.02 s the
    // step is 0.6, cut to 0 and raised to 1.
    const int speed = GameParameters::Instance()->challengeScoreSpeed;
    while (timeLeft > 0) {
        // At least a millisecond a frame, or a slow speed would never drain.
        timeLeft -= std::max(1, static_cast<int>(static_cast<float>(speed) * Time::Delta()));
        UpdateTopBar();
        co_await NextFrame();
    }
    EndRun();
}

// `Close` has already removed this window's own listeners when `miniGameFinished` goes out.
// `miniGameClosed` follows separately from `OnClosed`.
void MiniGameWindow::EndRun() {
    Close();
    GameEventSystem::Events().miniGameFinished.Invoke(owner);
}

// ---- The window

void MiniGameWindow::Open() {
    QXFComponent::Log("Open");
    closeOnBackButton = false;
    PopupBaseWindow::Open();
}

void MiniGameWindow::OnOpening() {
    QXFComponent::Log("On opening " + Name());
    // Off while the window opens, so that the late update does not overwrite alpha and transform
    // during the transition.
    forceOpenProperties = false;
    if (gameplayAnimator) {
        backgroundCanvasGroup = gameplayAnimator->Find<CanvasGroup>();
    }
    GameEventSystem::Events().onClearLevel.AddListener({this, &MiniGameWindow::OnClearLevel}, this);
    // No time is lost during the opening; `OnOpened` lets the countdown go.
    stopUpdate = true;
    PopupBaseWindow::OnOpening();
}

void MiniGameWindow::OnOpened() {
    forceOpenProperties = true;
    // A run that was won or ended before the window had fully opened must not start counting
    // again.
    stopUpdate = completed || finished;
    PopupBaseWindow::OnOpened();
}

void MiniGameWindow::OnLateUpdate() {
    if (forceOpenProperties) {
        OverrideAnimatedProperties();
    }
}

// Runs at every late update while the window is open, so whatever else writes these alphas or this
// transform is overruled each frame.
void MiniGameWindow::OverrideAnimatedProperties() {
    for (const Ref<CanvasGroup>& group : {tutoCanvasGroup, backgroundCanvasGroup}) {
        if (group) {
            group->SetAlpha(1);
        }
    }
    TransformExtensions::Reset(GetTransform());
}

void MiniGameWindow::Close() {
    QXFComponent::Log("Close " + Name());
    GameEventSystem::UnregisterFromAllEvents(this);
    // Hands alpha and transform back for the closing transition.
    forceOpenProperties = false;
    stopUpdate = true;
    PopupBaseWindow::Close();
}

void MiniGameWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    // The second test covers a window closed without `OnGameFinished`. Clearing the flag keeps the
    // owner's next run from being a tutorial again.
    if (wasTutorialRun || IsInTutorial()) {
        owner->SetTutorial(false);
    }
    GameEventSystem::Events().miniGameClosed.Invoke(owner);
}

// The level is going away, so the window is destroyed directly, without `EndRun` and its event.
void MiniGameWindow::OnClearLevel() {
    GameEventSystem::UnregisterFromAllEvents(this);
    Destroy(Owner());
}

void MiniGameWindow::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDestroy();
}

// ---- Figures

Ref<Character> MiniGameWindow::Clone(const Ref<Character>& character, const Ref<Transform>& parent) {
    return CharacterCloner::Clone(character, parent);
}

Ref<Character> MiniGameWindow::Clone(const Ref<Character>& character, TimedAnimation animation,
                                     bool cleanFacialExpression, const Ref<Transform>& parent) {
    const Ref<Character> copy = Clone(character, parent);
    if (!copy) {
        return copy;
    }
    // Cleaned, its face no longer follows a mood that the copy does not have.
    if (cleanFacialExpression) {
        const auto expression = copy->FindInChildren<CustomerMoodExpression>(Search::All);
        if (expression) {
            expression->SetEnabled(false);
        }
        copy->ClearCurrentFacialExpression();
    }
    copy->AnimateInMinigames = true;
    animation.StartPlayOn(copy);
    return copy;
}

void MiniGameWindow::PutIn3DScene(const Ref<Transform>& root, const Ref<Transform>& object) {
    const int layer = root->Owner()->Layer();
    for (const Ref<Transform>& part : object->FindAllInChildren<Transform>(Search::All)) {
        part->Owner()->SetLayer(layer);
    }
    object->Owner()->SetLayer(layer);
    object->SetParent(root, Keep::Local);
    // Comes after the change of parent, so the object ends up at the origin of `root`.
    TransformExtensions::Reset(object);
}

// ---- Content checks

void MiniGameWindow::SanityCheck() {
    std::vector<Ref<MiniGamePreset>> all;
    for (const LevelPresets& entry : levelPresets) {
        if (entry.presets.empty()) {
            ContentCheck::Report(*this, Format("{} has an entry without presets{}", Name(),
                                               entry.level ? " for " + entry.level->Name() : std::string()));
        }
        for (const Ref<MiniGamePreset>& preset : entry.presets) {
            // An empty slot is reported in the same words as a preset of the wrong kind. Neither
            // is collected, so the loop below can dereference every entry.
            if (!preset || !preset->GetType().IsA(PresetType())) {
                ContentCheck::Report(*this,
                                     Format("Expecting only {} presets in {}", PresetType().Name(), Name()));
            } else {
                all.push_back(preset);
            }
        }
    }
    if (tutorialPreset) {
        all.push_back(tutorialPreset);
    }
    if (all.empty()) {
        ContentCheck::Report(*this, Name() + " has no preset to play");
    }
    for (const Ref<MiniGamePreset>& preset : all) {
        if (const std::string fault = UnwinnablePreset(*preset); !fault.empty()) {
            ContentCheck::Report(*this,
                                 Format("{} cannot be won with {}: {}", Name(), preset->Name(), fault));
        }
        std::vector<int> times = preset->heartsTimes;
        // Works on a sorted copy, which brings equal thresholds together: 20000, 10000, 20000
        // becomes 10000, 20000, 20000. Equal ones are passed at the same moment, so the score
        // would jump by two.
        std::ranges::sort(times);
        if (std::ranges::adjacent_find(times) != times.end()) {
            ContentCheck::Report(*this, Format("{} gives two hearts at the same time", preset->Name()));
        }
    }
}

// ---- Debug commands

void MiniGameWindow::FinishMiniGame() {
    for (const Ref<MiniGameWindow>& window : FindAllOfType<MiniGameWindow>()) {
        if (window->IsShown() && !window->finished) {
            window->OnGameFinished(true);
            return;
        }
    }
}

// The switch is shared by all minigame windows and read at each update, so it also works in the
// middle of a run.
void MiniGameWindow::MoreTimeForMinigame() {
    moreTimeForMinigames = !moreTimeForMinigames;
}

std::string MiniGameWindow::MoreTimeDisplay() {
    return moreTimeForMinigames ? "Minigames time unlimited" : "Minigames time normal";
}

// Holds the countdown of a running window at once through `IsInTutorial`, but the panel appears
// only if the switch is on when `FetchTutorialStatus` runs.
void MiniGameWindow::ToggleForceMinigameTuto() {
    forceMinigameTuto = !forceMinigameTuto;
}

/*
 * Drives the dial that shows one objective from its opening to its result. Init sets text and icon
 * and, the first time, binds the objective, lays out the arc and opens the window; later calls
 * feed progress and finally the result. Appearance changes go through animator triggers, while
 * game events decide when the description shows, when the gauge fades and when it is destroyed.
 * Each late update also chooses between two places for the note, judged by how much it would cover
 * in each.
 */
#include "game/flow/objectives/objective_gauge.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/hud/kept_clear_of_hud.h"
#include "game/flow/levels/level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "platform/pause/pause_manager.h"

namespace {

constexpr AnimatorId kShow = "show";
constexpr AnimatorId kHide = "hide";
constexpr AnimatorId kResult = "result";
constexpr AnimatorId kFail = "fail";
constexpr AnimatorId kReduce = "reduce";
constexpr AnimatorId kProgress = "progress";
/// World units between the note in the screen's corner and the screen's edge.
constexpr float kNoteMargin = 0.15f;
/// What the player works with, such as a gesture over a guest, matters that much more than a thing of the
/// room: the note gives way to it.
constexpr float kWorkedWithWeight = 10;

/// How much of `seen` the others hide, in square world units.
float HiddenBy(const Bounds& seen, const std::vector<Bounds>& others) {
    float hidden = 0;
    for (const Bounds& other : others) {
        const float width = std::min(seen.max.x, other.max.x) - std::max(seen.min.x, other.min.x);
        const float height = std::min(seen.max.y, other.max.y) - std::max(seen.min.y, other.min.y);
        // Each side is floored at zero before multiplying, because boxes apart on both axes have
        // two negative overlaps: -2 by -3 would otherwise count as 6 hidden units. Where several
        // of the others overlap one another, the shared area counts once for each.
        hidden += std::max(width, 0.f) * std::max(height, 0.f);
    }
    return hidden;
}

}  // namespace

/// Takes the arc off a gauge once it has shrunk.
class ReduceObjectiveStateBehaviour : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo&) override {
        animator->Find<ObjectiveGauge>()->HideIcons();
    }
};
REGISTER_TYPE(ReduceObjectiveStateBehaviour);

void ObjectiveGauge::Describe(Type<ObjectiveGauge>& type) {
    type.Field("objectiveDescription", &ObjectiveGauge::objectiveDescription);
    type.Field("objectiveImage", &ObjectiveGauge::objectiveImage);
    type.Field("progressImage", &ObjectiveGauge::progressImage);
    type.Field("progressAdditiveImage", &ObjectiveGauge::progressAdditiveImage);
    type.Field("resultImage", &ObjectiveGauge::resultImage);
    type.Field("successSprite", &ObjectiveGauge::successSprite);
    type.Field("failureSprite", &ObjectiveGauge::failureSprite);
    type.Field("maxFillAmount", &ObjectiveGauge::maxFillAmount);
    type.Field("bracket", &ObjectiveGauge::bracket);
    type.Field("descriptionTime", &ObjectiveGauge::descriptionTime);
    type.Field("showResultTime", &ObjectiveGauge::showResultTime);
    type.Field("iconsGroup", &ObjectiveGauge::iconsGroup);
    type.Field("objectiveProgressVFX", &ObjectiveGauge::objectiveProgressVFX);
    type.Field("VFXposition", &ObjectiveGauge::VFXposition);
    type.Field("note", &ObjectiveGauge::note);
    type.Method("LaunchShowDescriptionForAWhile", &ObjectiveGauge::LaunchShowDescriptionForAWhile);
    type.Method("ShowDescription", &ObjectiveGauge::ShowDescription);
    type.Method("HideDescription", &ObjectiveGauge::HideDescription);
}
REGISTER_TYPE(ObjectiveGauge);

void ObjectiveGauge::OnEnable() {
    canvasGroup = Find<CanvasGroup>();
    // Listening stops while disabled, so a minigame's closing could be missed then; both flags
    // start afresh instead of keeping an old value.
    minigameOpened = false;
    pauseAllowed = true;
    const auto events = GameEventSystem::Context(this);
    events->aboutToOpenMinigame.AddListener({this, [this] { minigameOpened = true; }});
    events->miniGameClosed.AddListener({this, [this] { minigameOpened = false; }});
    events->pauseClicked.AddListener({this, &ObjectiveGauge::OnPauseClicked});
    events->levelFinished.AddListener({this, &ObjectiveGauge::OnLevelFinished});
    events->onClearLevel.AddListener({this, [this] { Destroy(Owner()); }});
    events->pauseMenuAlpha.AddListener({this, &ObjectiveGauge::FadeTo});
    // The key is kept rather than the translated text, so the same description can be looked up
    // again in the new language.
    events->localizationChanged.AddListener({this, [this] { SetDescription(descriptionKey); }});
    events->levelReady.AddListener(
        {this, [this](const Ref<Level>& level) { AllowPause(!level->forbidPause); }});
}

void ObjectiveGauge::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ObjectiveGauge::OnLevelFinished() {
    // The day's result opens now and tells how the goal went, so the note, which a goal that the day's end
    // fails would show again, does not stand behind it; the dial keeps the goal's mark.
    if (note) {
        note->Owner()->SetActive(false);
    }
    Close();
}

void ObjectiveGauge::OnLateUpdate() {
    PlaceNote();
}

void ObjectiveGauge::PlaceNote() {
    const Ref<Camera> camera = Camera::Main();
    if (!note || !camera || !engine::IsShown(*note->Owner())) {
        return;
    }
    // The template's place is read once, before the note is first moved. Reading it later would
    // take a shifted place for the resting one.
    if (!noteFromTheDial) {
        noteFromTheDial = note->AnchoredPosition();
    }
    // Where it would hang from the dial, from where it stands now.
    const Transform& parent = *note->Parent();
    const float mirror = note->IsMirrored() ? -1.f : 1.f;
    const Vector2 moved = note->AnchoredPosition() - *noteFromTheDial;
    // Subtracting the parent's transformed origin leaves only the displacement, in world units,
    // without the parent's own position.
    const Vector3 away = parent.ToWorld({moved.x * mirror, moved.y, 0}) - parent.ToWorld({});
    std::optional<Bounds> hanging;
    // The box is rebuilt as if the note hung from the dial, wherever it stands now. The choice
    // below therefore does not depend on the place chosen last frame, which keeps the note from
    // flipping to and fro.
    for (const Vector3& corner : note->WorldCorners()) {
        const Vector3 at = corner - away;
        hanging ? hanging->Encapsulate(at) : void(hanging = Bounds{at, at});
    }
    const std::vector<Bounds> room = KeptClearOfHud::AllInTheRoom();
    std::vector<Bounds> workedWith;
    for (const Ref<KeptClearOfMessages>& kept : FindAllOfType<KeptClearOfMessages>()) {
        if (const std::optional<Bounds> seen = kept->SeenBounds(*camera)) {
            workedWith.push_back(*seen);
        }
    }
    // An overlap of 0.2 with something worked with weighs 2, as much as 2 square units of the
    // room.
    auto hidden = [&](const Bounds& seen) {
        return HiddenBy(seen, room) + kWorkedWithWeight * HiddenBy(seen, workedWith);
    };
    // The orthographic size is half the view's height. With the camera at y 0 and a size of 5, the
    // note's lower edge belongs at -4.85; a box whose lower edge is at 1 then moves down by 5.85.
    const float bottom = camera->GetTransform()->Position().y - camera->orthographicSize + kNoteMargin;
    const Vector3 down(0, bottom - hanging->min.y, 0);
    const float hiddenHanging = hidden(*hanging);
    // The corner must be strictly better, so a tie leaves the note on the dial. A note that hides
    // nothing there stays without the corner being measured.
    const bool toTheCorner =
        hiddenHanging > 0 && hidden(Bounds{hanging->min + down, hanging->max + down}) < hiddenHanging;
    const Vector3 worldShift = toTheCorner ? down : Vector3();
    // The world shift is turned into a local offset by the same difference from the origin.
    // Without a shift it is zero, which puts the note back in its template place.
    const Vector3 local = parent.ToLocal(parent.ToWorld({}) + worldShift);
    note->SetAnchoredPosition(*noteFromTheDial + Vector2(local.x * mirror, local.y));
}

void ObjectiveGauge::Init(const Ref<BaseObjective>& objective, const std::string& description) {
    SetDescription(description.empty() ? LevelScheduler::CurrentLevel()->Description() : description);
    SetSprite(objective->descriptionSprite);
    // A further call only replaces the text and the icon; the first objective, its progress and
    // the open window are left alone.
    if (!baseObjective) {
        SoftInit(objective);
        Open();
    }
}

void ObjectiveGauge::SoftInit(const Ref<BaseObjective>& objective) {
    baseObjective = objective;
    // This must precede SetProgress, which interpolates from it. A maxFillAmount of 0.845 gives
    // 0.155 here, so the empty arc starts at 0.155 and half progress fills 0.5.
    minFillAmount = 1 - maxFillAmount;
    SetProgress(0);
    resultImage->SetEnabled(false);
    if (objective->showProgress) {
        GenerateBrackets(objective->MaxCount());
    } else {
        HideIcons();
    }
}

void ObjectiveGauge::GenerateBrackets(int count) {
    // A single step has nothing to divide, so even the template divider is hidden.
    if (count < 2) {
        bracket->SetActive(false);
        return;
    }
    const float gap = minFillAmount * 360;
    for (int i = 1; i < count; ++i) {
        const Ref<SceneObject> divider =
            i == 1 ? bracket : Instantiate(bracket, bracket->GetTransform()->Parent());
        // The unused gap is left out at both ends and the rest is shared equally. With a gap share
        // of 0.155 and 4 steps, the gap is 55.8 degrees and a step 62.1, so the three dividers
        // stand at 117.9, 180 and 242.1.
        const float angle = gap + static_cast<float>(i) * (360 - 2 * gap) / static_cast<float>(count);
        divider->GetTransform()->SetLocalEuler({0, 0, -angle});
    }
}

void ObjectiveGauge::SetProgress(float progress) {
    const float fill = Lerp(minFillAmount, maxFillAmount, progress);
    progressImage->SetFillAmount(fill);
    progressAdditiveImage->SetFillAmount(fill);
}

void ObjectiveGauge::SetDescription(const std::string& key) {
    descriptionKey = key;
    objectiveDescription->SetText(Localization::Localize(key));
}

void ObjectiveGauge::SetSprite(const Ref<Sprite>& sprite) {
    objectiveImage->SetSprite(sprite);
    objectiveImage->SetEnabled(static_cast<bool>(sprite));
}

void ObjectiveGauge::ShowDescription() {
    // Clearing the opposite trigger first lets the latest request win when show and hide follow
    // each other closely.
    ResetTrigger(kHide);
    SetTrigger(kShow);
}

void ObjectiveGauge::HideDescription() {
    ResetTrigger(kShow);
    SetTrigger(kHide);
}

Routine ObjectiveGauge::ShowDescriptionForAWhile(int milliseconds) {
    ShowDescription();
    co_await Seconds(static_cast<float>(milliseconds) / 1000);
    HideDescription();
}

Routine ObjectiveGauge::ShowResult(bool success, bool isPartOfComposite) {
    resultImage->SetSprite(success ? successSprite : failureSprite);
    resultImage->SetEnabled(true);
    if (success) {
        PlayProgressVFX();
    }
    if (isPartOfComposite) {
        SetTrigger(kHide);
    }
    // Only a failed part of a composite uses the fail trigger; a failure that stands alone uses
    // the result trigger, with the failure sprite set above. Afterwards only the gauge that stands
    // alone shrinks, and leaving that animation hides its icons.
    SetTrigger(success || !isPartOfComposite ? kResult : kFail);
    co_await WaitForDurationInLevel(showResultTime);
    ResetTrigger(kResult);
    if (!isPartOfComposite) {
        SetTrigger(kReduce);
    }
}

void ObjectiveGauge::PlayProgressVFX() {
    if (!objectiveProgressVFX) {
        return;
    }
    if (const Ref<RectTransform> effect = Instantiate(objectiveProgressVFX, VFXposition)->GetRect()) {
        effect->SetAnchoredPosition(VFXposition->Position());
    }
}

void ObjectiveGauge::PlayProgressAnimation() {
    SetTrigger(kProgress);
}

void ObjectiveGauge::HideIcons() {
    if (iconsGroup) {
        iconsGroup->SetActive(false);
    }
}

void ObjectiveGauge::AllowPause(bool allowed) {
    // Once pausing is forbidden, OnPauseClicked returns early and could no longer take away a
    // description shown during a pause, so it is hidden now.
    if (!allowed && PauseManager::IsPaused()) {
        HideDescription();
    }
    pauseAllowed = allowed;
}

void ObjectiveGauge::OnPauseClicked() {
    if (!pauseAllowed) {
        return;
    }
    // A click that finds the game paused hides the description; one that finds it running shows
    // it.
    if (PauseManager::IsPaused()) {
        HideDescription();
        return;
    }
    if (!ShowsMission()) {
        GetTransform()->MoveToLast();
    }
    ShowDescription();
}

void ObjectiveGauge::FadeTo(int alpha) {
    constexpr float kFadeSeconds = 0.5f;
    // An earlier fade is dropped so that two tweens do not write the same alpha. The new one is
    // unscaled, so it also runs while game time stands still, and the pointer setting changes at
    // once rather than when the fade ends.
    KillTweens(canvasGroup);
    TweenAlpha(canvasGroup, static_cast<float>(alpha), kFadeSeconds).Unscaled();
    canvasGroup->catchesPointer = alpha > 0;
}

bool ObjectiveGauge::ShowsMission() const {
    return baseObjective && baseObjective->isPartOfComposite;
}

bool ObjectiveGauge::UnBlocable() const {
    return !minigameOpened && !ShowsMission();
}

void ObjectiveGauge::OnClosed() {
    // For a gauge outside a composite nothing happens here, not even the base class's handling, so
    // its dial outlasts Close and stays until onClearLevel destroys it.
    if (ShowsMission()) {
        PopupBaseWindow::OnClosed();
        Destroy(Owner());
    }
}

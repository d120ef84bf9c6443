/*
 * Runs a gesture pop-up from set-up to completion, turning pointer movement over its handle into a
 * progress from 0 to 1. `InitWithParams` resets the pop-up and asks a subclass for a
 * `GestureAction`, whose `BaseInit` fills in the starting count and progress. Pointer events reach
 * the action, which writes progress back through `SetTotalProgress`; that raises an event which
 * the gauge listens to. `OnUpdate` keeps path, caption and ants in step with the pop-up and
 * decides when the gesture is complete. Pop-up and action share progress, handle and tolerance, so
 * the action must not be used before `BaseInit` has set its owner.
 */
#include "game/floor/gestures/base_gesture.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointer_manager.h"

namespace {

/// The marks that run along one gesture's path.
constexpr int kMostAnts = 32;

// Used when the parameters give a tolerance of 0.
constexpr float kDefaultTolerance = 0.8f;
constexpr Vector3 kCountPunch(0.5f);
constexpr float kCountPunchSeconds = 0.5f;
constexpr float kStuckSeconds = 2;
constexpr float kStuckSpeed = 0.5f;
constexpr float kGaugeTweenSeconds = 0.35f;
constexpr float kSettlingSeconds = 1;
/// Where a caption's text takes the taps still to make.
constexpr std::string_view kTapsPlace = "%taps%";

/// The caption with its count of taps in place; with none left to count, the place and the sign before it go.
std::string WithTaps(std::string caption, int taps) {
    // With 3 taps, "TAP ×%taps%" becomes "TAP ×3"; with 0 it becomes "TAP". A caption without the
    // place comes back unchanged.
    const size_t at = caption.find(kTapsPlace);
    if (at == std::string::npos) {
        return caption;
    }
    if (taps > 0) {
        return caption.replace(at, kTapsPlace.size(), std::to_string(taps));
    }
    // The sign takes two bytes in UTF-8, so it is compared and stepped over as a string, not as
    // one character.
    constexpr std::string_view kTimes = "\u00d7";
    size_t from = at;
    if (from >= kTimes.size() && caption.compare(from - kTimes.size(), kTimes.size(), kTimes) == 0) {
        from -= kTimes.size();
    }
    while (from > 0 && caption[from - 1] == ' ') {
        --from;
    }
    // `from` may have moved left past the sign and the spaces, so the length reaches from there to
    // the end of the place. In "TAP ×%taps%" the place starts at byte 6 and `from` ends at 3, so 9
    // bytes go. Text after the place stays.
    return caption.erase(from, at + kTapsPlace.size() - from);
}

// Callers pass the whole state, not a change: leaving the handle during a drag must keep the
// block, and so must ending a drag while the pointer is still on the handle.
void BlockFloor(bool blocked) {
    PointerManager::Block(PointerManager::BaseGesture, blocked);
}

}  // namespace

void BaseGesture::Describe(Type<BaseGesture>& type) {
    type.Field("cursorImage", &BaseGesture::cursorImage);
    type.Field("countText", &BaseGesture::countText);
    type.Field("ant", &BaseGesture::ant);
    type.Field("simpleGameGauge", &BaseGesture::simpleGameGauge);
    type.Field("antCount", &BaseGesture::antCount).Annotate(CountBound{.most = kMostAnts});
    type.Field("antSpeed", &BaseGesture::antSpeed);
    type.Field("arrowFill", &BaseGesture::arrowFill);
    type.Field("gameplayAnimator", &BaseGesture::gameplayAnimator);
    type.Field("haloImage", &BaseGesture::haloImage);
    type.Field("dragText", &BaseGesture::dragText);
    type.Field("touchText", &BaseGesture::touchText);
    type.Field("clickText", &BaseGesture::clickText);
    type.Field("rubText", &BaseGesture::rubText);
    type.Field("toleranceCursorDistance", &BaseGesture::toleranceCursorDistance);
    type.Field("heroAnimation", &BaseGesture::heroAnimation);
    type.Field("cursorText", &BaseGesture::cursorText);
}
REGISTER_TYPE(BaseGesture);

// The order matters: caption, tolerance, ants and gauge are ready before the recogniser is
// created, because its set-up can already change progress and counts. The placing callback comes
// last, as it may ask for the path.
void BaseGesture::InitWithParams(const GestureParameters& parameters) {
    _params = parameters;
    heroAnimation.SetClip(parameters.heroAnimation, {});
    animationProgressType = parameters.animationProgress;
    if (!cursorText) {
        cursorText = cursorImage->FindInChildren<Label>();
    }
    // A count of taps takes its place in the caption once the recogniser knows it.
    cursorText->SetText(WithTaps(Localization::Localize(CaptionKey()), 0));
    toleranceDistance2 = toleranceCursorDistance * toleranceCursorDistance;
    BuildAnts();
    // Bound before the recogniser exists, so that the gauge already knows its gesture when set-up
    // raises a progress event.
    if (simpleGameGauge) {
        simpleGameGauge->InitWithParams(parameters, this);
    }
    // Forgets the last gesture's count, so that the first count of this one is drawn even if the
    // number is the same.
    tapsShown = -1;
    gestureAction = CreateGestureAction(parameters);
    completed = false;
    settlingLeft = kSettlingSeconds;
    if (placeWhileSettling) {
        placeWhileSettling(*this);
    }
}

std::string BaseGesture::CaptionKey() const {
    if (_params.IsTouch()) {
        return Input::HasTouch() ? touchText : clickText;
    }
    return _params.IsGauge() && _params.IsSwipe() ? rubText : dragText;
}

// A count of 0 fills the progress, which makes `OnUpdate` complete the gesture in its next pass,
// even under a held finger.
void BaseGesture::SetCountToGo(int count) {
    countToGo = count;
    if (countText && countText->IsEnabled()) {
        DisplayCount(count);
    }
    if (count == 0) {
        SetTotalProgress(1);
    }
}

void BaseGesture::ShowTapsToGo(int taps) {
    // Recognisers may call this repeatedly; only a changed number looks up the caption again and
    // restarts the punch.
    if (std::exchange(tapsShown, taps) == taps) {
        return;
    }
    std::string caption = Localization::Localize(CaptionKey());
    if (caption.find(kTapsPlace) != std::string::npos) {
        cursorText->SetText(WithTaps(caption, taps));
        if (countText) {
            countText->SetEnabled(false);
        }
    } else if (countText) {
        countText->SetEnabled(true);
        DisplayCount(taps);
    }
}

// The text hides itself at 0. After that `SetCountToGo` no longer draws it, until `BaseInit` or
// `ShowTapsToGo` enables it again.
void BaseGesture::DisplayCount(int count) {
    countText->SetText(Format("x{}", count));
    countText->SetEnabled(count > 0);
    // Punches that overlap would leave the text at a wrong size.
    CompleteTweens(countText->GetTransform());
    PunchScale(countText->GetTransform(), kCountPunch, kCountPunchSeconds, 1, 0.5f);
}

void BaseGesture::SetTotalProgress(float progress) {
    // The new value is stored before the event goes out, so listeners read the current progress.
    // Nothing is raised if clamping leaves the value as it was, for example 1.2 after 1.
    if (const float before = std::exchange(totalProgress, Clamp01(progress)); before != totalProgress) {
        GameEventSystem::Events().onGestureProgress.Invoke(this);
    }
    cursorImage->SetEnabled(totalProgress < 1);
    cursorText->SetEnabled(totalProgress < 1);
}

float BaseGesture::AnimProgess() const {
    // Before there is a recogniser, the total progress stands in for its own.
    return gestureAction ? gestureAction->AnimProgress() : totalProgress;
}

void BaseGesture::Complete() {
    // Set before closing and before the listeners run, so that neither `OnUpdate` nor
    // `CheatFinish` can complete the gesture a second time.
    completed = true;
    Close();
    onGestureComplete.Invoke(this);
}

void BaseGesture::CheatFinish() {
    if (!completed) {
        SetTotalProgress(1);
        Complete();
    }
}

Vector3 BaseGesture::CursorPosition() const {
    return cursorImage->GetTransform()->Position();
}

void BaseGesture::PlaceAt(Vector2 middle, float shrink) {
    // The template's scale is read once, before the first shrinking; reading it again later would
    // multiply the shrinks. With a template scale of 2, a shrink of 0.5 sets 1, and `Shrink` gives
    // 0.5 back.
    if (fullScale == 0) {
        fullScale = GetTransform()->LocalScale().x;
    }
    GetTransform()->SetPosition({middle, 0});
    GetTransform()->SetLocalScale(Vector3(fullScale * shrink));
    if (gestureAction) {
        // Moves the path at once, so that a caller can read `PathPoints` for the new place without
        // waiting for the next update.
        gestureAction->FollowPopup();
    }
}

// A path gives 33 points, both ends included. A tap gives 33 points on a circle as wide as the
// handle, the last one on top of the first, and then the middle.
std::vector<Vector2> BaseGesture::PathPoints() const {
    constexpr int kSamples = 32;
    std::vector<Vector2> points;
    const bool tapped = !gestureAction || _params.IsTouch();
    // What a tap covers is the handle under the finger.
    const std::array<Vector3, 4> handle = cursorImage->GetRect()->WorldCorners();
    const float reach = tapped ? std::abs(handle[2].x - handle[0].x) / 2 : 0;
    for (int i = 0; i <= kSamples; ++i) {
        const float share = static_cast<float>(i) / kSamples;
        points.push_back(tapped ? Vector2(CursorPosition()) +
                                      reach * Vector2(std::cos(share * 2 * kPi), std::sin(share * 2 * kPi))
                                : PathPoint(share));
    }
    if (tapped) {
        points.push_back(Vector2(CursorPosition()));
    }
    return points;
}

Vector2 BaseGesture::PathPoint(float share) const {
    if (!gestureAction || _params.IsTouch()) {
        return Vector2(CursorPosition());
    }
    return Vector2(gestureAction->GetAntPos(share));
}

float BaseGesture::Shrink() const {
    return fullScale > 0 ? GetTransform()->LocalScale().x / fullScale : 1;
}

// Taken from the world corners, so it includes the current scale. `KeepCaptionOnPlate` uses the
// plate's own size instead, because it measures in the plate's space.
float BaseGesture::PlateRadius() const {
    const std::array<Vector3, 4> corners = GetRect()->WorldCorners();
    return std::abs(corners[2].x - corners[0].x) / 2;
}

namespace {

// Accepts two opposite corners in either order, since a change of space can swap which of them is
// lower.
Rect Round(Vector2 one, Vector2 other) {
    return Rect::FromCorners({std::min(one.x, other.x), std::min(one.y, other.y)},
                             {std::max(one.x, other.x), std::max(one.y, other.y)});
}

/// The box round a label's letters, in the plate's space.
Rect LettersOn(const Label& label, const RectTransform& plate) {
    const Rect extent = label.Layout().Extent();
    const Transform& at = *label.GetTransform();
    const Vector2 low(plate.ToLocal(at.ToWorld({extent.x, extent.y, 0})));
    const Vector2 high(plate.ToLocal(at.ToWorld({extent.x + extent.width, extent.y + extent.height, 0})));
    return Round(low, high);
}

Rect BoxOn(const RectTransform& rect, const RectTransform& plate) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    Rect box = Round(Vector2(plate.ToLocal(corners[0])), Vector2(plate.ToLocal(corners[2])));
    // Two opposite corners do not bound a turned rectangle, so the box grows to take in all four.
    for (const Vector3& corner : corners) {
        const Vector2 at(plate.ToLocal(corner));
        box = Round(Vector2(std::min(box.x, at.x), std::min(box.y, at.y)),
                    Vector2(std::max(box.Max().x, at.x), std::max(box.Max().y, at.y)));
    }
    return box;
}

// Boxes that only touch do not meet: one from 0 to 10 and one from 10 to 20 are clear of each
// other.
bool Meet(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

}  // namespace

void BaseGesture::KeepCaptionOnPlate() {
    const Ref<RectTransform> caption = cursorText->GetRect();
    // Remembered once, because the lines below move the caption; reading its place again would
    // make it drift from frame to frame.
    if (!captionPlace) {
        captionPlace = caption->AnchoredPosition();
    }
    const Ref<RectTransform> plate = GetRect();
    const Vector2 handle = plate->ToLocal(cursorImage->GetTransform()->Position());
    const float radius = plate->Size().x / 2;
    // What the caption must not be drawn over: the count, the arrow of a stroke, and the handle with its
    // ring.
    std::vector<Rect> keepClear;
    if (countText && countText->IsEnabled() && !countText->Text().empty()) {
        keepClear.push_back(LettersOn(*countText, *plate));
    }
    if (arrowFill && arrowFill->GetTransform()->Parent()) {
        if (const Ref<RectTransform> arrow = arrowFill->GetTransform()->Parent().As<RectTransform>();
            arrow && arrow->Owner()->IsActive()) {
            keepClear.push_back(BoxOn(*arrow, *plate));
        }
    }
    // The handle's ring, at rest, round the handle: it pulses out from there.
    const Ref<RectTransform> ring = haloImage ? haloImage->GetRect() : cursorImage->GetRect();
    // Measures from the ring's middle to half its width away, both in the parent's space, so the
    // ring's own scale, which the pulse changes, stays out of it.
    const float ringRadius =
        Length(Vector2(plate->ToLocal(ring->Parent()->ToWorld(ring->LocalPosition() +
                                                              Vector3(ring->LocalRect().width / 2, 0, 0)))) -
               Vector2(plate->ToLocal(ring->Parent()->ToWorld(ring->LocalPosition()))));
    // The caption's whole rectangle must lie within the plate's circle, but only its letters must
    // keep clear of the ring and the boxes.
    auto fits = [&] {
        for (const Vector3& corner : caption->WorldCorners()) {
            if (Length(Vector2(plate->ToLocal(corner))) > radius) {
                return false;
            }
        }
        const Rect letters = LettersOn(*cursorText, *plate);
        // Clamping the handle into the letters' box gives the box's point nearest to it. With the
        // handle at (0, 0) and letters from (-20, -50) to (20, -30), that is (0, -30), so a ring
        // of 25 is cleared and one of 35 is not.
        const Vector2 nearest(Clamp(handle.x, letters.x, letters.Max().x),
                              Clamp(handle.y, letters.y, letters.Max().y));
        return Length(nearest - handle) >= ringRadius &&
               std::ranges::none_of(keepClear, [&](const Rect& box) { return Meet(letters, box); });
    };
    // Below the handle, or above it well below the middle, as a stroke across is not; else the nearest place
    // to that on the plate where it is clear of the rest.
    const bool lowerHalf = handle.y < -radius / 4;
    const Vector2 wanted(captionPlace->x, lowerHalf ? -captionPlace->y : captionPlace->y);
    caption->SetAnchoredPosition(wanted);
    if (fits()) {
        return;
    }
    // Read after the caption has been put at the wanted place, as it is the point from which the
    // other places are ranked.
    const Vector2 wantedOnPlate(plate->ToLocal(caption->Position()));
    constexpr int kSteps = 12;
    std::vector<Vector2> places;
    // A grid of 25 by 25 places over the square round the plate, a twelfth of the radius apart.
    // Places outside the circle need no special case, since `fits` refuses them.
    for (int across = -kSteps; across <= kSteps; ++across) {
        for (int up = -kSteps; up <= kSteps; ++up) {
            places.push_back(Vector2(static_cast<float>(across), static_cast<float>(up)) * (radius / kSteps));
        }
    }
    // Nearest first, so the first place that fits is also the least move.
    std::ranges::sort(places, {}, [&](Vector2 at) { return SquaredLength(at - wantedOnPlate); });
    for (const Vector2& at : places) {
        caption->SetPosition(plate->ToWorld(Vector3(at, 0)));
        if (fits()) {
            return;
        }
    }
    // Nothing fits, so the caption goes back to its wanted place and may overlap, instead of
    // staying at the last place tried.
    caption->SetAnchoredPosition(wanted);
}

void BaseGesture::SetVisible(bool visible) {
    // A request to show it while the game is paused leaves it hidden.
    PopupBaseWindow::SetVisible(visible && !paused);
}

void BaseGesture::OnOpening() {
    PopupBaseWindow::OnOpening();
    // A controller reports the opening only after `InitWithParams`, whose head start for a gauge must stay.
    if (!gestureAction || completed) {
        totalProgress = 0;
    }
    GameEventSystem::Context(this)->pauseChanged.AddListener({this, &BaseGesture::OnPauseMenuChanged});
}

void BaseGesture::OnClosed() {
    // Lets go of the callback and whatever it captured, even if the gesture closes before settling
    // has ended.
    placeWhileSettling = {};
    GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnClosed();
}

void BaseGesture::OnUpdate() {
    if (completed || !gestureAction) {
        return;
    }
    if (placeWhileSettling) {
        settlingLeft -= Time::Delta();
        // A finger on the handle ends the settling early, so that the pop-up does not move away
        // under it.
        if (settlingLeft <= 0 || gestureAction->pointerOnCursor || gestureAction->CursorDraged()) {
            placeWhileSettling = {};
        } else {
            placeWhileSettling(*this);
        }
    }
    // Comes before the caption and the ants, which rely on a path that matches the pop-up's
    // present place and size.
    gestureAction->FollowPopup();
    KeepCaptionOnPlate();
    // Past the tolerance the gesture waits for release, so the player can still go on to the end.
    // With a tolerance of 0.8, progress 0.85 completes once nothing is held, while 1 completes at
    // once. The exact comparison with 1 works because progress is clamped.
    if (totalProgress >= gestureAction->gameTolerance && (totalProgress == 1 || !Input::IsHeld())) {
        // Makes the drag that is still going on count for nothing more: `OnDrag` ignores it until
        // it ends or a new one begins.
        gestureAction->transitionState = gestureAction->CursorDraged();
        Complete();
    }
    UpdateAnts();
}

void BaseGesture::OnDisable() {
    // A pop-up that is disabled under the finger may get no exit or end of drag, and the floor
    // would stay blocked.
    BlockFloor(false);
}

void BaseGesture::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDestroy();
}

void BaseGesture::BuildAnts() {
    antProgress = 0;
    if (!ant || antCount <= 0) {
        return;
    }
    const Ref<Transform> parent = ant->GetTransform()->Parent();
    shouldUpdateAnts = !_params.IsTouch();
    parent->Owner()->SetActive(shouldUpdateAnts);
    // Uses the children already under the parent before making new ones. The list outlives a
    // gesture, so a later set-up adds only what is lacking.
    while (std::ssize(ants) < antCount) {
        const int index = static_cast<int>(ants.size());
        ants.push_back(index < parent->ChildCount() ? parent->Child(index)->Owner()
                                                    : Instantiate(ant, parent));
    }
    if (parent->ChildCount() != antCount) {
        LogError("What ? wrong ants count");
    }
}

void BaseGesture::UpdateAnts() {
    if (!shouldUpdateAnts) {
        return;
    }
    if (totalProgress >= 1) {
        ant->GetTransform()->Parent()->Owner()->SetActive(false);
        return;
    }
    antProgress += antSpeed * Time::Delta();
    // Starting again at 0 puts each ant where the one behind it stood, so the row seems to run on
    // without a jump.
    if (antProgress > 1) {
        antProgress = 0;
    }
    // Spreads the ants evenly, the last one nearest the start. With 4 ants and a progress of 0.5,
    // ant 3 is at 0.125 of the path and ant 0 at 0.875.
    for (int i = antCount - 1; i >= 0; --i) {
        ants[i]->GetTransform()->SetPosition(
            gestureAction->GetAntPos((antProgress + antCount - 1 - i) / antCount));
    }
}

void BaseGesture::OnPauseMenuChanged(bool isPaused) {
    paused = isPaused;
    SetVisible(!paused);
}

void BaseGesture::GestureAction::BaseInit(const Ref<BaseGesture>& gesture,
                                          const GestureParameters& parameters) {
    autoFinishWhenStuck = parameters.autoFinishWhenStuck;
    owner = gesture;
    popupPosition = owner->GetTransform()->Position();
    popupScale = owner->GetTransform()->WorldScale().x;
    SetEnabled(true);
    moveThisTransform = owner->cursorImage->GetTransform();
    // Comes before the count, because a count of 0 sets the progress to 1 and this would undo it.
    SetProgress(0);
    gameTolerance = parameters.gestureTolerance != 0 ? parameters.gestureTolerance : kDefaultTolerance;
    if (owner->countText) {
        // Must come before `SetCountToGo`, which draws the number only if the text is enabled. A
        // gesture without a loop has a count of 1 that is not shown.
        owner->countText->SetEnabled(parameters.IsLoop());
    }
    owner->SetCountToGo(parameters.IsLoop() ? parameters.repeatCount : 1);
    increaseCurve = parameters.increaseCurve;
    // Keeps the number at the start, while `countToGo` goes down.
    owner->wantedCount = owner->countToGo;
}

void BaseGesture::GestureAction::FollowPopup() {
    const Vector2 position = owner->GetTransform()->Position();
    const float scale = owner->GetTransform()->WorldScale().x;
    if (position != popupPosition || scale != popupScale) {
        // Hands over the ratio of the sizes, not the new size: from a scale of 1 to 0.5 the growth
        // is 0.5. The stored values are updated afterwards, so each move is applied once.
        MovePath(popupPosition, position, scale / popupScale);
        popupPosition = position;
        popupScale = scale;
    }
}

void BaseGesture::GestureAction::OnPointerEnter(const PointerEvent&) {
    BlockFloor(true);
    pointerOnCursor = true;
}

void BaseGesture::GestureAction::OnPointerExit(const PointerEvent&) {
    pointerOnCursor = false;
    BlockFloor(CursorDraged());
}

void BaseGesture::GestureAction::OnBeginDrag(const PointerEvent&) {
    transitionState = false;
    SetCursorDraged(true);
}

void BaseGesture::GestureAction::OnDrag(const PointerEvent& eventData) {
    if (transitionState || Progress() >= 1) {
        return;
    }
    if (const auto finger = ScreenToPlane(*GetTransform(), eventData.position, eventData.pressCamera)) {
        fingerPosition = *finger;
        // Progress needs the finger near the handle, so a drag that strays does nothing until it
        // comes back within reach.
        if (IsFingerInPositionToDrag()) {
            OnDrag();
        }
    }
}

void BaseGesture::GestureAction::OnEndDrag(const PointerEvent&) {
    SetCursorDraged(false);
    transitionState = false;
    BlockFloor(pointerOnCursor);
}

bool BaseGesture::GestureAction::IsFingerInPositionToDrag() const {
    // Both sides are squared, which spares a root. With a tolerance of 0.25 the limit is 0.0625,
    // so a finger 0.2 away, giving 0.04, still drags.
    return SquaredLength(Vector2(HandlePosition()) - fingerPosition) < owner->toleranceDistance2;
}

void BaseGesture::GestureAction::SetCursorDraged(bool dragged) {
    cursorDragged = dragged;
    BlockFloor(dragged || pointerOnCursor);
    // A new drag calls off the help, and letting go starts its wait afresh. A wait that is already
    // running is not restarted.
    if (autoFinishWhenStuck && dragged) {
        safetyClose.Stop();
    } else if (autoFinishWhenStuck && !safetyClose.IsRunning()) {
        safetyClose = StartRoutine(SafetyClose());
    }
}

Routine BaseGesture::GestureAction::SafetyClose() {
    co_await Seconds(kStuckSeconds);
    // Pushes on in every frame until the progress is full. From 0.4, at half the path a second, a
    // tolerance of 0.8 is reached after about 0.8 seconds, and `OnUpdate` then completes the
    // gesture if nothing is held.
    while (Progress() < 1) {
        ForceProgress(kStuckSpeed);
        co_await NextFrame();
    }
}

void BaseGesture::GestureAction::UpdateGauge(float decreaseSpeed) {
    // A full gauge does not sink, so a finished gesture keeps its 1 until it is completed. A step
    // below 0 is clamped by `SetTotalProgress`.
    if (Progress() > 0 && Progress() < 1) {
        SetProgress(Progress() - Time::Delta() * decreaseSpeed);
    }
}

float BaseGesture::GestureAction::LocalOrTotal(float localProgress) const {
    return owner->animationProgressType == GestureParameters::AnimationProgressType::Local ? localProgress
                                                                                           : Progress();
}

void SimpleGameGauge::Describe(Type<SimpleGameGauge>& type) {
    type.Field("gaugeContainer", &SimpleGameGauge::gaugeContainer);
    type.Field("gaugeFill", &SimpleGameGauge::gaugeFill);
    type.Field("minScale", &SimpleGameGauge::minScale);
    type.Field("maxScale", &SimpleGameGauge::maxScale);
}
REGISTER_TYPE(SimpleGameGauge);

void SimpleGameGauge::InitWithParams(const GestureParameters& parameters, const Ref<BaseGesture>& gesture) {
    myGesture = gesture;
    gaugeContainer->Owner()->SetActive(parameters.IsGauge());
    gaugeFill->SetLocalScale(Vector3(minScale));
}

void SimpleGameGauge::OnEnable() {
    GameEventSystem::Context(this)->onGestureProgress.AddListener(
        {this, &SimpleGameGauge::OnGestureProgress});
}

void SimpleGameGauge::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameGauge::OnGestureProgress(const Ref<BaseGesture>& gesture) {
    // The event reports the progress of whichever gesture changed, so others are passed over.
    if (gesture == myGesture) {
        TweenScale(gaugeFill, gesture->TotalProgress(), kGaugeTweenSeconds);
        gaugeFill->SetLocalScale(Vector3(Lerp(minScale, maxScale, gesture->TotalProgress())));
    }
}

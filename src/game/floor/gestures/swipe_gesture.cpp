/*
 * Turns drags and taps on a gesture pop-up into progress. For each gesture, CreateGestureAction
 * picks one recogniser on the cursor object, reusing an earlier one of the same class, and
 * InitSwipe sets it up. InitSwipe turns and places the arrow before it measures the line from
 * start to end, as both points move with the arrow. After that, drags are projected on this line,
 * and each recogniser decides by its own rule how much progress to pass on and where the handle
 * stands.
 */
#include "game/floor/gestures/swipe_gesture.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"

namespace {

constexpr float kTapProgress = 0.5f;
// The least a tap counts for in TapsToGo, so that its loop gets ahead even where the curve gives
// zero or less.
constexpr float kLeastTapProgress = 0.01f;
constexpr int kMostTapsShown = 99;
constexpr Vector3 kOutOfView(100000);

/// Of exactly that class, since one recogniser derives from another.
template <class T>
Ref<T> EnsureExactly(const Ref<SceneObject>& cursor) {
    for (const Ref<T>& action : cursor->FindAll<T>()) {
        // A rubbing recogniser left on the cursor would also be found in a search for the
        // to-and-fro one, and would then play strokes by the rules for rubbing.
        if (&action->GetType() == &TypeOf<T>()) {
            return action;
        }
    }
    return cursor->Add<T>();
}

}  // namespace

void SwipeGesture::Describe(Type<SwipeGesture>& type) {
    type.Field("start", &SwipeGesture::start);
    type.Field("end", &SwipeGesture::end);
    type.Field("arrow", &SwipeGesture::arrow);
    type.Field("circleImage", &SwipeGesture::circleImage);
    type.Field("singleSwipeArrow", &SwipeGesture::singleSwipeArrow);
    type.Field("loopSwipeArrow", &SwipeGesture::loopSwipeArrow);
    type.Field("initialTouchGaugeProgress", &SwipeGesture::initialTouchGaugeProgress);
    type.Field("initialSwipeGaugeProgress", &SwipeGesture::initialSwipeGaugeProgress);
    type.Field("upDownArrowAside", &SwipeGesture::upDownArrowAside);
}
REGISTER_TYPE(SwipeGesture);

Ref<BaseGesture::GestureAction> SwipeGesture::CreateGestureAction(const GestureParameters& parameters) {
    // Recognisers of earlier gestures stay on the cursor object, so they are switched off first,
    // lest two of them answer the same drag.
    for (const Ref<SwipeGestureAction>& earlier : cursorImage->FindAll<SwipeGestureAction>()) {
        earlier->SetEnabled(false);
    }
    const Ref<SwipeGestureAction> action = ActionFor(parameters.gestureType);
    action->InitSwipe(this, parameters);
    return action;
}

Ref<SwipeGesture::SwipeGestureAction> SwipeGesture::ActionFor(GestureType gestureType) {
    const Ref<SceneObject>& cursor = cursorImage->Owner();
    switch (gestureType) {
        case GestureType::SingleSwipe:
            return EnsureExactly<SingleSwipeGestureAction>(cursor);
        case GestureType::LoopSwipe:
            return EnsureExactly<LoopSwipeGestureAction>(cursor);
        case GestureType::GaugeSwipe:
            return EnsureExactly<GaugeSwipeGestureAction>(cursor);
        case GestureType::GaugeTouch:
            return EnsureExactly<GaugeTouchGestureAction>(cursor);
        default:
            throw std::out_of_range(
                Format("A swipe pop-up cannot play gesture type {}", static_cast<int>(gestureType)));
    }
}

void SwipeGesture::SwipeGestureAction::InitSwipe(const Ref<SwipeGesture>& gesture,
                                                 const GestureParameters& parameters) {
    BaseInit(gesture, parameters);
    Transform& arrow = *gesture->arrow->GetTransform();
    arrow.Owner()->SetActive(!parameters.IsTouch());
    const bool across = parameters.swipeDirection == SwipeDirection::Right ||
                        parameters.swipeDirection == SwipeDirection::Left;
    // A single swipe has to go the way it is asked, so it is not mirrored. Strokes to and fro and
    // rubbing may start on either side, and start on the right for a right-to-left reader.
    mirrored = across && FollowsReading() && RectTransform::RightToLeft();
    arrow.SetLocalScale(
        {mirrored ? -1.f : 1.f, parameters.swipeDirection == SwipeDirection::Right ? 1.f : -1.f, 1});
    arrow.SetLocalEuler({0, 0, static_cast<int>(parameters.swipeDirection) * 90});
    // The arrow serves one gesture after another, so the offset is also put back to 0 for gestures
    // that go across or are taps.
    if (const Ref<RectTransform> rect = gesture->arrow->GetRect()) {
        rect->SetAnchoredPosition({across || parameters.IsTouch() ? 0 : gesture->upDownArrowAside, 0});
    }
    // TurnBack flips the fill for each stroke, and an earlier gesture may have left it flipped.
    if (gesture->arrowFill) {
        gesture->arrowFill->GetTransform()->SetLocalScale(Vector3(1));
    }
    SetFill(0);

    z = gesture->GetTransform()->Position().z;
    // Read only now, since the scale, turn and offset set above all move these two points.
    fingerPosition = startPosition = gesture->start->Position();
    startToEnd = Vector2(gesture->end->Position()) - startPosition;
    startToEndSquareMagniture = SquaredLength(startToEnd);
    SetHandlePosition(PointAt(0));
}

// Keeps the path under the pop-up when that moves or grows. With from (0,0), to (10,0) and growth
// 2, a start at (1,0) goes to (12,0), and a path 4 long becomes 8 long. The squared length has to
// follow, or GetFingerProgress would be out of scale.
void SwipeGesture::SwipeGestureAction::MovePath(Vector2 from, Vector2 to, float growth) {
    startPosition = to + (startPosition - from) * growth;
    startToEnd *= growth;
    startToEndSquareMagniture = SquaredLength(startToEnd);
}

// Projects the finger on the path, so straying sideways does not matter. For a path of (4,0) and a
// finger (1,3) from the start, that is 4 / 16 = 0.25. Start and end must lie apart, as the squared
// length is the divisor.
float SwipeGesture::SwipeGestureAction::GetFingerProgress() const {
    return Dot(fingerPosition - startPosition, startToEnd) / startToEndSquareMagniture;
}

void SwipeGesture::SwipeGestureAction::SetFill(float amount) const {
    if (owner->arrowFill) {
        owner->arrowFill->SetFillAmount(amount);
    }
}

void SwipeGesture::SingleSwipeGestureAction::InitSwipe(const Ref<SwipeGesture>& gesture,
                                                       const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    gesture->arrow->SetSprite(gesture->singleSwipeArrow);
}

// A finger that goes back changes nothing: with progress at 0.4 and the finger at 0.3, the handle
// is put at 0.4 again.
void SwipeGesture::SingleSwipeGestureAction::AdvanceTo(float share) {
    if (share > Progress()) {
        SetProgress(share);
        SetFill(Progress());
    }
    SetHandlePosition(PointAt(Progress()));
}

void SwipeGesture::LoopSwipeGestureAction::InitSwipe(const Ref<SwipeGesture>& gesture,
                                                     const GestureParameters& parameters) {
    // A reused recogniser may have stopped midway or on a stroke back.
    localProgress = 0;
    forward = true;
    SwipeGestureAction::InitSwipe(gesture, parameters);
    gesture->arrow->SetSprite(gesture->loopSwipeArrow);
    if (gesture->gameplayAnimator) {
        // Needs the base InitSwipe to have run, as that decides the mirroring. A swipe to the
        // right gives 0, or 1 when mirrored.
        const bool leftward = (parameters.swipeDirection != SwipeDirection::Right) != Mirrored();
        gesture->gameplayAnimator->SetFloat("direction", leftward);
    }
}

void SwipeGesture::LoopSwipeGestureAction::ForceProgress(float delta) {
    Move(localProgress + Time::Delta() * (forward ? delta : -delta));
}

// Going on along the stroke moves the cursor, and reaching the end turns it. Going back leaves the
// cursor where it is, but counts the stroke as done if it was near enough to the end. With a
// tolerance of 0.9, a finger that reverses at 0.95 turns the stroke, while one that reverses at
// 0.5 has to come forward again.
void SwipeGesture::LoopSwipeGestureAction::Move(float share) {
    const float before = localProgress;
    const bool goesOn = forward ? share >= before : share < before;
    if (goesOn) {
        localProgress = Clamp01(share);
    }
    const bool isAtEnd = localProgress == (forward ? 1 : 0);
    const bool wasNearEnd = forward ? before >= gameTolerance : before <= 1 - gameTolerance;
    if (goesOn ? isAtEnd : wasNearEnd) {
        TurnBack();
    }
    if (localProgress != before) {
        // Each stroke is worth its part of the whole: with 4 wanted, going from 0 to 1 adds 0.25.
        SetProgress(Progress() + std::abs(before - localProgress) / owner->wantedCount);
    }
    SetHandlePosition(PointAt(localProgress));
    // The fill shows the last stroke only, and grows from 0 to 1 whichever way that stroke goes.
    if (owner->CountToGo() == 1) {
        SetFill(forward ? localProgress : 1 - localProgress);
    }
}

void SwipeGesture::LoopSwipeGestureAction::TurnBack() {
    owner->SetCountToGo(owner->CountToGo() - 1);
    if (owner->gameplayAnimator) {
        // Must come before the flip below, as it reads the way of the stroke just ended.
        owner->gameplayAnimator->SetFloat("direction", forward ? 1 : 0);
    }
    forward = !forward;
    if (owner->arrowFill) {
        Transform& fill = *owner->arrowFill->GetTransform();
        fill.SetLocalScale({-fill.LocalScale().x, 1, 1});
    }
}

void SwipeGesture::GaugeSwipeGestureAction::InitSwipe(const Ref<SwipeGesture>& gesture,
                                                      const GestureParameters& parameters) {
    LoopSwipeGestureAction::InitSwipe(gesture, parameters);
    // ForceProgress still goes through Move, which divides by this count; at 1 the movement is
    // added whole.
    gesture->wantedCount = 1;
    gesture->SetCountToGo(1);
    hadBackwardProgress = false;
    decreaseSpeed = parameters.decreaseSpeed;
    SetProgress(gesture->initialSwipeGaugeProgress);
}

Vector3 SwipeGesture::GaugeSwipeGestureAction::GetAntPos(float f) const {
    // The hint changes its way every half second: at 0.6 s the truncated value is 1 and it runs
    // forward, at 1.2 s it is 2 and it runs back.
    return PointAt(TruncateToInt(2 * Time::Now()) % 2 == 1 ? f : 1 - f);
}

void SwipeGesture::GaugeSwipeGestureAction::OnDrag() {
    const float share = Clamp01(GetFingerProgress());
    // Stores the new place and takes the distance from the old one: from 0.5 to 0.3 the step is
    // -0.2. Once both ways have been seen, that adds 0.2 without a curve; with one, the curve is
    // read at the step's length.
    const float step = share - std::exchange(localProgress, share);
    hadForwardProgress |= step > 0;
    hadBackwardProgress |= step < 0;
    SetHandlePosition(PointAt(share));
    if (hadForwardProgress && hadBackwardProgress) {
        SetProgress(Progress() +
                    (increaseCurve.IsEmpty() ? std::abs(step) : increaseCurve.Evaluate(std::abs(step))));
    }
}

void SwipeGesture::GaugeTouchGestureAction::InitSwipe(const Ref<SwipeGesture>& gesture,
                                                      const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    decreaseSpeed = parameters.decreaseSpeed;
    // Taps have no path, so the handle leaves the start, where the base put it, for the middle of
    // the pop-up.
    SetHandlePosition(gesture->GetTransform()->Position());
    SetProgress(gesture->initialTouchGaugeProgress);
    // After SetProgress, since the count is worked out from the progress.
    gesture->ShowTapsToGo(TapsToGo());
    if (gesture->circleImage) {
        gesture->circleImage->GetTransform()->SetLocalScale(Vector3(parameters.circleSize));
    }
}

void SwipeGesture::GaugeTouchGestureAction::OnPointerClick(const PointerEvent&) {
    SetProgress(Progress() + TapProgress(Progress()));
    owner->ShowTapsToGo(TapsToGo());
}

void SwipeGesture::GaugeTouchGestureAction::OnUpdate() {
    UpdateGauge(decreaseSpeed);
    // Draining can raise the number of taps needed, so it is shown anew while the gauge is not
    // full.
    if (Progress() < 1) {
        owner->ShowTapsToGo(TapsToGo());
    }
}

float SwipeGesture::GaugeTouchGestureAction::TapProgress(float progress) const {
    // Here the curve is read at the progress reached so far, so a tap can be worth less or more as
    // the gauge fills.
    return increaseCurve.IsEmpty() ? kTapProgress : increaseCurve.Evaluate(progress);
}

// Plays the taps through without making them. With no curve, a progress of 0.1 and a tolerance of
// 0.95, it goes to 0.6 and then 1.1, which is 2 taps.
int SwipeGesture::GaugeTouchGestureAction::TapsToGo() const {
    int taps = 0;
    // A curve that gives nothing would never fill; past a full gauge's worth the count stops mattering.
    for (float progress = Progress(); progress < gameTolerance && taps < kMostTapsShown; ++taps) {
        progress += std::max(TapProgress(progress), kLeastTapProgress);
    }
    return taps;
}

Vector3 SwipeGesture::GaugeTouchGestureAction::GetAntPos(float) const {
    return kOutOfView;
}

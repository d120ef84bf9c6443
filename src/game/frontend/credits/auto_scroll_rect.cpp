/*
 * Scrolls a view by itself towards position 0, gives way while the player holds the input, and
 * finishes after resting at the end for a while.
 */
#include "game/frontend/credits/auto_scroll_rect.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"

namespace {

constexpr int kVertical = 1;

float InSeconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

}  // namespace

void AutoScrollRect::Describe(Type<AutoScrollRect>& type) {
    type.Field("scrollSpeed", &AutoScrollRect::scrollSpeed);
    type.Field("scrollAcceleration", &AutoScrollRect::scrollAcceleration);
    type.Field("delayBeforeScroll", &AutoScrollRect::delayBeforeScroll);
    type.Field("restartScrollDelay", &AutoScrollRect::restartScrollDelay);
    type.Field("delayBeforeClose", &AutoScrollRect::delayBeforeClose);
}
REGISTER_TYPE(AutoScrollRect);

void AutoScrollRect::SetNormalizedPosition(float value, int axis) {
    // Restores the velocity after the base call, so that setting the position each frame leaves it
    // unchanged.
    const Vector2 kept = velocity;
    ScrollView::SetNormalizedPosition(value, axis);
    velocity = kept;
}

Routine AutoScrollRect::DoScroll() {
    co_await RealSeconds(InSeconds(delayBeforeScroll));
    float position = NormalizedPosition(kVertical);
    float speed = 0;
    // The countdown is refilled whenever the view scrolls, so only time spent at the end uses it
    // up.
    for (float timeToClose = InSeconds(delayBeforeClose); timeToClose >= 0;) {
        co_await EndOfFrame();
        // No time has passed, for example during a pause, so nothing may move or count down.
        if (Time::Delta() <= 0) {
            continue;
        }
        // Takes the new position and keeps the last frame's for comparison.
        const float previous = std::exchange(position, NormalizedPosition(kVertical));
        if (Input::IsHeld()) {
            // The restart delay applies only if the position has dropped since the last reading;
            // otherwise the wait is 0.
            co_await RealSeconds(previous > position ? InSeconds(restartScrollDelay) : 0);
            speed = 0;
        } else if (position > 0) {
            speed = std::min(speed + scrollAcceleration * Time::Delta(), scrollSpeed);
            SetNormalizedPosition(position - Time::Delta() * speed, kVertical);
            timeToClose = InSeconds(delayBeforeClose);
        } else {
            timeToClose -= Time::Delta();
        }
    }
}

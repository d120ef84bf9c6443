/*
 * Turns the level time since a self-cooking button started into a pointer angle and a background,
 * and closes the clock when that time runs out or its button is pressed. The times are copied from
 * parentButton in the first update, so it must be set by then. Both endings come to
 * DestroyWithParent, and the animated one passes through ScaleDownAndClose first. Meanwhile
 * isPaused or isClosing keeps OnUpdate from starting another close.
 */
#include "game/guidance/feedback/decay_clock_ui.h"

#include "engine/data/describe.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr int kBlinks = 3;
constexpr float kSwollenScale = 1.4f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void DecayClock_UI::Describe(Type<DecayClock_UI>& type) {
    type.Field("backgroundImage", &DecayClock_UI::backgroundImage);
    type.Field("normalBGSprite", &DecayClock_UI::normalBGSprite);
    type.Field("readyBGSprite", &DecayClock_UI::readyBGSprite);
    type.Field("clockPointer", &DecayClock_UI::clockPointer);
    type.Field("PauseDuration", &DecayClock_UI::PauseDuration);
    type.Field("animateSuccess", &DecayClock_UI::animateSuccess);
}
REGISTER_TYPE(DecayClock_UI);

void DecayClock_UI::OnEnable() {
    GameEventSystem::Context(this)->selfCookingItemButtonPressed.AddListener(
        {this, &DecayClock_UI::OnSelfCookingButtonPressed});
}

void DecayClock_UI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void DecayClock_UI::InitTimes() {
    StartTime = parentButton->selfCookingStartTimeInLevel;
    CookingDuration = parentButton->selfCookingDuration;
    ReadyDuration = parentButton->readyDuration;
    DecayDuration = parentButton->decayDuration;
}

void DecayClock_UI::OnUpdate() {
    // A start of -1 means that the times have not been read; while the button itself still holds
    // -1, they are read again on each update.
    if (StartTime == -1) {
        InitTimes();
    }
    if (isPaused) {
        return;
    }
    if (const int elapsed = LevelScheduler::LevelTime() - StartTime; elapsed < TotalDuration()) {
        ShowTime(elapsed);
    } else if (!isClosing) {
        StartRoutine(ScaleDownAndClose(false));
    }
}

void DecayClock_UI::ShowTime(int elapsed) {
    const int phases[] = {CookingDuration, ReadyDuration, DecayDuration};
    int phase = 0;
    // Takes off each finished phase and stops at the last, which keeps the index within the array.
    // With phases of 4000, 2000 and 6000, an elapsed 5000 leaves 1000 in phase 1, half of it, so
    // the pointer turns by -360 * 1.5 / 3 = -180 degrees.
    while (phase < 2 && elapsed >= phases[phase]) {
        elapsed -= phases[phase++];
    }
    const float withinPhase = InverseLerp(0, static_cast<float>(phases[phase]), static_cast<float>(elapsed));
    backgroundImage->SetSprite(phase == 1 ? readyBGSprite : normalBGSprite);
    clockPointer->GetTransform()->SetEuler({0, 0, -360 * (static_cast<float>(phase) + withinPhase) / 3});
}

void DecayClock_UI::OnSelfCookingButtonPressed(const Ref<SelfCookingItemButton>& button) {
    // The event tells of any such button in this context, and each clock answers only for its own.
    if (button != parentButton) {
        return;
    }
    // Freezes the pointer and keeps the timeout from closing the clock during the animation.
    isPaused = true;
    if (animateSuccess) {
        StartRoutine(ScaleDownAndClose(true));
    } else {
        DestroyWithParent();
    }
}

Routine DecayClock_UI::ScaleDownAndClose(bool success) {
    isClosing = true;
    // Whole milliseconds: a pause of 1000 gives six halves of 166. The last half shows the ready
    // sprite, so the clock swells with that one after a tap.
    const int halfBlink = PauseDuration / (2 * kBlinks);
    for (int half = 0; success && PauseDuration > 0 && half < 2 * kBlinks; ++half) {
        backgroundImage->SetSprite(half % 2 == 0 ? normalBGSprite : readyBGSprite);
        co_await Seconds(static_cast<float>(halfBlink) / 1000);
    }
    TweenScale(GetTransform(), kSwollenScale, kSwellSeconds);
    // The swell has to end before the shrinking starts, as both tween the same scale.
    co_await Seconds(kSwellSeconds);
    TweenScale(GetTransform(), 0, kShrinkSeconds);
    co_await Seconds(kShrinkSeconds);
    DestroyWithParent();
}

void DecayClock_UI::DestroyWithParent() {
    // The clock sits under the object destroyed here and goes with it.
    Destroy(GetTransform()->Parent()->Owner());
}

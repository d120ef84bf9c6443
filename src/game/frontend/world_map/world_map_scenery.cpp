/*
 * Moves and sounds the surroundings of the map's pages. The camera rig takes its place from the
 * horizontal scroll in every update, and a slider can copy the vertical one. Page changes by the
 * camera and by the pager share one swipe sound. Characters learn of a win in two ways: from the
 * saved result when they are enabled, and from the firstResultPlayed event while the map is
 * showing it.
 */
#include "game/frontend/world_map/world_map_scenery.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"

namespace {

constexpr float kNarrowScreenFieldOfView = 24.1f;  // Degrees.

void PlaySwipeSound() {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->swipeChapterSFX, sounds->worldMapAMG);
}

}  // namespace

void WorldMapCamera::Describe(Type<WorldMapCamera>& type) {
    type.Field("scroll", &WorldMapCamera::scroll);
    type.Field("cameraOffset", &WorldMapCamera::cameraOffset);
    type.Field("lastPosition", &WorldMapCamera::lastPosition);
    type.Field("scrollDuration", &WorldMapCamera::scrollDuration);
    type.Field("easeMode", &WorldMapCamera::easeMode);
    type.Field("camera3D", &WorldMapCamera::camera3D);
    type.Method("ChangePage", &WorldMapCamera::ChangePage);
}
REGISTER_TYPE(WorldMapCamera);

void WorldMapCamera::OnCreate() {
    // Compares width / height with 4 / 3 without dividing. 1024 x 768 gives 3072 <= 3072 and
    // counts as narrow; 1920 x 1080 gives 5760 <= 4320, so the camera keeps its own field of view.
    // Tested once, at creation.
    const bool isAtMostFourByThree = 3 * Screen::Width() <= 4 * Screen::Height();
    if (isAtMostFourByThree) {
        camera3D->fieldOfView = kNarrowScreenFieldOfView;
    }
}

void WorldMapCamera::OnUpdate() {
    // Scroll 0 puts the rig at its local origin and 1 at lastPosition, so 0.25 is a quarter of the
    // way. The clamp holds it there when the view is pulled past either end.
    GetTransform()->SetLocalPosition(lastPosition * Clamp01(scroll->NormalizedPosition(0)));
}

void WorldMapCamera::ChangePage(int direction) {
    // Every value other than 0 goes backwards. The target is counted from where the rig is now,
    // not from a page's fixed place.
    const Vector3 target = GetTransform()->LocalPosition() + (direction == 0 ? cameraOffset : -cameraOffset);
    TweenLocalPosition(GetTransform(), target, scrollDuration).WithEase(easeMode);
    PlaySwipeSound();
}

void ChapterScrollSnap::Describe(Type<ChapterScrollSnap>& type) {
    type.Method("PlayWoosh", &ChapterScrollSnap::PlayWoosh);
}
REGISTER_TYPE(ChapterScrollSnap);

void ChapterScrollSnap::PlayWoosh() {
    PlaySwipeSound();
}

void ScrollPosition::Describe(Type<ScrollPosition>& type) {
    type.Field("slider", &ScrollPosition::slider);
    type.Field("scrollRect", &ScrollPosition::scrollRect);
    type.Method("ChangeScrollPos", &ScrollPosition::ChangeScrollPos);
}
REGISTER_TYPE(ScrollPosition);

void ScrollPosition::ChangeScrollPos() {
    // Axis 1 is the vertical one; WorldMapCamera reads axis 0.
    slider->SetValue(scrollRect->NormalizedPosition(1));
}

void WorldMapLockPanel::Describe(Type<WorldMapLockPanel>& type) {
    type.Field("lockImage", &WorldMapLockPanel::lockImage);
    type.Field("lockPanel", &WorldMapLockPanel::lockPanel);
}
REGISTER_TYPE(WorldMapLockPanel);

void WorldMapCharacterVisibility::Describe(Type<WorldMapCharacterVisibility>& type) {
    type.Field("level", &WorldMapCharacterVisibility::level);
    type.Field("unlockedObject", &WorldMapCharacterVisibility::unlockedObject);
    type.Field("animator", &WorldMapCharacterVisibility::animator);
}
REGISTER_TYPE(WorldMapCharacterVisibility);

void WorldMapCharacterVisibility::OnCreate() {
    // Listens from creation until OnDestroy, not just while enabled.
    GameEventSystem::Events().firstResultPlayed.AddListener(
        {this, &WorldMapCharacterVisibility::OnFirstResultPlayed}, this);
}

void WorldMapCharacterVisibility::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void WorldMapCharacterVisibility::Setup() {
    const auto result =
        ScoreSystem::HasLevelResult(level) ? ScoreSystem::GetLevelResult(level) : std::nullopt;
    // Counts the stars already shown on the map, not those just won. A first win still to be
    // played has 0 here, so the character waits for OnFirstResultPlayed.
    if (result && result->starsPreviouslyReached > 0) {
        animator->SetTrigger("unlocked");
    }
}

void WorldMapCharacterVisibility::OnFirstResultPlayed(Ref<WorldMapDayButton_UI> button) {
    // The event comes for whichever day was won, so other levels are passed over.
    if (button->GetLevel() == level) {
        unlockedObject->SetActive(true);
        animator->SetTrigger("unlock");
    }
}

/*
 * Checks that the pause flag keeps the time scale and its event in step, and when routines wait
 * for an ad or a warning. The ad tests start routines on an AdsManager and read from the handle
 * whether they still run.
 */
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/dialogs.h"
#include "platform/ads/ads_manager.h"
#include "platform/pause/pause_manager.h"
#include "support/engine_test.h"

namespace {

using PauseFlag = EngineTest;
using Ads = EngineTest;

// Four calls give two events, since setting the value already held is ignored. The scale returns
// to 2, the value before the pause, and not to 1; a second pause must not store the 0.
TEST_F(PauseFlag, RepeatedValuesKeepTheTimeScaleBalanced) {
    std::vector<bool> heard;
    GameEventSystem::Events().pauseChanged.DirectAddListener([&](bool paused) { heard.push_back(paused); });
    Time::SetScale(2);
    PauseManager::SetIsPaused(false);
    PauseManager::SetIsPaused(true);
    PauseManager::SetIsPaused(true);
    EXPECT_EQ(Time::Scale(), 0);
    PauseManager::SetIsPaused(false);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(Ads, OnlyAnAllowedAdThatPlaysIsWaitedFor) {
    AdsManager::TestAd();
    const Ref<AdsManager> ads = SceneObject::Create("Ads")->Add<AdsManager>();
    EXPECT_FALSE(ads->Progress()->keepWaiting());
    ads->SetStatus(AdsManager::AdsStatus::AdPlaying);
    EXPECT_TRUE(ads->Progress()->keepWaiting());
    AdsManager::ShowAdsRemoteValue();
    EXPECT_FALSE(ads->Progress()->keepWaiting());
    AdsManager::ShowAdsRemoteValue();
    EXPECT_FALSE(ads->StartRoutine(ads->ShowAd(nullptr, true)).IsRunning());
}

TEST_F(Ads, ThereIsOneWarningAtATime) {
    LoadObjects(R"([{"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}}])");
    const Ref<AdsManager> ads = SceneObject::Create("Ads")->Add<AdsManager>();
    const RoutineHandle first = ads->StartRoutine(AdsManager::WarnAboutAdsProblem());
    // The second warning ends at once while the first still waits for its button.
    EXPECT_FALSE(ads->StartRoutine(AdsManager::WarnAboutAdsProblem()).IsRunning());
    RunSeconds(1);
    EXPECT_TRUE(first.IsRunning());
    FindOfType<BasePopupDialog>()->buttons[0]->onClick.Invoke();
    RunSeconds(1);
    EXPECT_FALSE(first.IsRunning());
}

}  // namespace

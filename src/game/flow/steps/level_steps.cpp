/*
 * Implements the stages that a level runs through, each as a coroutine that the scheduler awaits.
 * Several follow one pattern: build a wait on an event, invoke the event that asks for something,
 * then await the answer. Steps with resources build their wait in Allocate instead, before any
 * step runs, so that nothing from earlier stages is missed. The steps share no state with each
 * other; they meet through GameEventSystem, ScoreSystem and the statics of LevelScheduler.
 */
#include "game/flow/steps/level_steps.h"

#include "engine/data/describe.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/score/score_system.h"
#include "game/floor/shop/shop.h"
#include "game/flow/boot/config.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_next_client.h"
#include "game/frontend/credits/credits_window.h"
#include "game/frontend/results/result_screen_popup.h"
#include "platform/sdk/quorvane_sdk.h"
#include "platform/sdk/sdk_bootstrap.h"

// Step lists name classes as text and look them up among the known types, so a step needs its
// registration to be usable there. PlayCineLevelStep is abstract and has none.
REGISTER_TYPE(PlayIntroLevelStep);
REGISTER_TYPE(PlayOutroLevelStep);
REGISTER_TYPE(ShowShopLevelStep);
REGISTER_TYPE(StartShiftLevelStep);
REGISTER_TYPE(WaitForAllCustomersExitLevelStep);
REGISTER_TYPE(DelayLevelStep);
REGISTER_TYPE(EndOfGameplayLevelStep);
REGISTER_TYPE(ResultScreenLevelStep);
REGISTER_TYPE(CloseLoadingScreenLevelStep);
REGISTER_TYPE(WaitForTimeLevelStep);
REGISTER_TYPE(WaitForEver);
REGISTER_TYPE(CreditsLevelStep);
REGISTER_TYPE(GameIntroFinishedLevelStep);
REGISTER_TYPE(HideCreateCustomerButtonLevelStep);
REGISTER_TYPE(PlayInterrogationLevelStep);

namespace {

void AnnounceSkip(std::string_view what) {
    CheatMessages::Display(StringExtensions::InColor(what, Color{1, 0, 0, 1}));
}

Routine CloseLoadingScreen(EventOwner owner) {
    // The wait is built before the request goes out, so that a close which happens during Invoke
    // still counts.
    WaitForEvent closed(GameEventSystem::Events().loadingScreenClosed, owner);
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    co_await closed;
}

void ReportLevelFinish(const Level& level) {
    // Without the SDK the player was never asked for consent.
    if (VRAX::Config::Instance()->disableSDKs) {
        return;
    }
    // One star is enough to win: 0 stars reports Lost, 1 or more reports Won.
    const bool won = ScoreSystem::Instance()->GetStarsReached() >= 1;
    const auto checkpoint = qvsdk::Checkpoint::levelFinish(
        Format("{}_regular", level.levelNumber), won ? qvsdk::LevelStatus::Won : qvsdk::LevelStatus::Lost);
    QuorvaneSDK::run(checkpoint, [](const qvsdk::CheckpointResult& result) {
        if (result.shouldNotifyUser) {
            BasePopupDialog::ShowInfo(result.notificationTitle, result.notificationDescription);
        }
    });
}

}  // namespace

Routine PlayCineLevelStep::Run(Ref<LevelScheduler>, Ref<Level> level) {
    // With the cinematic skipped, this step closes the loading screen itself and waits for that
    // before the next step starts.
    if (LevelScheduler::ldSkipCinematics) {
        AnnounceSkip("CINEMATIC SKIPPED");
        co_await CloseLoadingScreen(this);
        co_return;
    }
    // The report comes before ShouldPlay is asked, so a shift without a star is reported as well,
    // although its outro is left out. The skip above returns first and reports nothing.
    if (ToPlay() == eCinematicToPlay::outro) {
        ReportLevelFinish(*level);
    }
    co_await NextFrame();
    if (ShouldPlay()) {
        // The subclass picks the event. The wait has to exist before the cinematic is requested,
        // and this local pointer keeps it alive while the routine is suspended.
        const std::shared_ptr<EventWait> finished = WaitFor(GameEventSystem::Events());
        GameEventSystem::Events().cinematicRequested.Invoke(ToPlay());
        co_await *finished;
    }
}

std::shared_ptr<EventWait> PlayCineLevelStep::WaitForIntro(EventHolder& events) {
    return std::make_shared<WaitForEvent<>>(events.introFinished, this);
}

std::shared_ptr<EventWait> PlayCineLevelStep::WaitForOutro(EventHolder& events) {
    return std::make_shared<WaitForEvent<>>(events.outroFinished, this);
}

bool PlayOutroLevelStep::ShouldPlay() const {
    // The star rule holds for customer levels only. On another kind of level the cast gives null
    // and the outro plays whatever the score; on a customer level 0 stars gives false and 1 gives
    // true.
    return !LevelScheduler::CurrentLevel().As<CustomerLevel>() ||
           ScoreSystem::Instance()->GetStarsReached() > 0;
}

Routine ShowShopLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    if (!GameParameters::Instance()->shopTemplate) {
        co_return;
    }
    if (LevelScheduler::skipShop) {
        AnnounceSkip("SHOP SKIPPED");
        co_return;
    }
    // Listening starts before the shop opens, so leaving it at once cannot strand the step.
    WaitForEvent finished(GameEventSystem::Events().shoppingFinished, this);
    Shop::StartShop();
    co_await finished;
}

Routine StartShiftLevelStep::Run(Ref<LevelScheduler> scheduler, Ref<Level> level) {
    // Hands back the scheduler's own routine, so this step lasts exactly as long as that one.
    return scheduler->StartShift(level);
}

void WaitForAllCustomersExitLevelStep::Allocate(const Ref<LevelScheduler>&, const Ref<Level>&) {
    // Built before the first step runs, so that it can count customers who enter during earlier
    // steps. Built in Run, it would start with both counts at 0 and let the step pass while
    // customers were still seated.
    waitForAllClientExited = std::make_shared<WaitForAllClientExited>();
}

Routine WaitForAllCustomersExitLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    co_await *waitForAllClientExited;
}

Routine DelayLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    co_await WaitForDurationInLevel(GameParameters::Instance()->levelStepDelay);
}

Routine EndOfGameplayLevelStep::Run(Ref<LevelScheduler>, Ref<Level> level) {
    // A level may have no such event, and then the step does nothing.
    if (GameEvent<>* event = level->GetEndOfGamePlayEvent()) {
        event->Invoke();
    }
    co_return;
}

void ResultScreenLevelStep::Allocate(const Ref<LevelScheduler>&, const Ref<Level>& level) {
    // Null when the level has no end of its own to wait for. Run uses that both to skip the wait
    // and to choose the popup.
    waitForLevelEnd = level->GetWaitForLevelEnd(GameEventSystem::Events());
}

Routine ResultScreenLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    if (waitForLevelEnd) {
        co_await *waitForLevelEnd;
    }
    const Ref<PopupList> popups = PopupManager::popupList();
    // The pointer is still set after its wait has finished, so it can tell a challenge from a
    // customer level here. Dispose must therefore not clear it before this point.
    const auto popup = PopupManager::PopWindow<ResultScreenPopup>(
        waitForLevelEnd ? popups->endOfChallengePopup : popups->endOfCustomerLevelPopup);
    WaitForEvent pressed(GameEventSystem::Events().resultScreenContinuePressed, this);
    popup->Initialize();
    co_await pressed;
}

Routine CloseLoadingScreenLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    return CloseLoadingScreen(this);
}

Routine WaitForTimeLevelStep::Run(Ref<LevelScheduler>, Ref<Level> level) {
    // A level that is not a CustomerLevel gets a target time of 0, not its own duration.
    co_await WaitForLevelTime(level.As<CustomerLevel>() ? level->GetDuration() : 0);
}

Routine WaitForEver::Run(Ref<LevelScheduler>, Ref<Level>) {
    // The condition is never true, so the step ends only when the run is stopped from outside.
    co_await Until([] { return false; });
}

Routine CreditsLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    LogInfo("In creditsLevelStep");
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    LogInfo("Checking QVSDK Promotion");
    // True means that there is a promotion to wait for. The callback only sets a flag, which Until
    // polls, so it does no harm if it arrives before the wait below begins.
    if (SdkBootstrap::CheckPreCreditsPromotion({this, [this] { promotionComplete = true; }})) {
        LogInfo("Showing QVSDK Promotion");
        GameEventSystem::Events().OnPrecreditsPromotionShown.Invoke();
        // Lifts the cinematic's hold on the pointer, so that the player can use the promotion.
        PointerManager::Block(VRAXPointerManager::Cinematic, false);
        co_await Until([this] { return promotionComplete; });
    }
    LogInfo("Popping credits");
    const auto credits =
        PopupManager::PopWindow<CreditsWindow>(PopupManager::popupList()->endOfGameCreditsWindow);
    credits->PlayMusic();
    // Must be true before the wait below, which would otherwise end at once and leave the credits
    // behind.
    showingCredits = true;
    credits->onDone.AddListener({this, [this] { showingCredits = false; }});
    co_await Until([this] { return !showingCredits; });
    LogInfo("Credits are finished");
    SdkBootstrap::PostCreditsPromotion();
    LogInfo("End of creditsLevelStep");
    co_await NextFrame();
}

Routine GameIntroFinishedLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    co_await EndOfFrame();
    PointerManager::Block(VRAXPointerManager::Cinematic, false);
    // Only the key's presence counts, not its value. The first time it is absent, so it is stored
    // and the first level starts; the next time the same step loads the world map.
    if (PlayerData::HasKey(GameStart::PLAYED_INTRO_KEY)) {
        LevelsManifest::LoadWorldMap();
    } else {
        // Stored before the level starts, so a player who leaves during that level still counts as
        // having seen the intro.
        PlayerData::SaveInt(GameStart::PLAYED_INTRO_KEY, 1);
        LevelsManifest::StartLevel(GameStart::FirstGameplayLevel());
    }
    co_await NextFrame();
}

Routine HideCreateCustomerButtonLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    GameEventSystem::Events().hideCreateCustomerButton.Invoke();
    co_return;
}

Routine PlayInterrogationLevelStep::Run(Ref<LevelScheduler>, Ref<Level>) {
    EventHolder& events = GameEventSystem::Events();
    // Built before the start request for the same reason as the other waits. The close request
    // follows only after the end event has come.
    WaitForEvent ended(events.onInterrogationEndNode, this);
    events.startInterrogationRequested.Invoke();
    co_await ended;
    events.closeInterrogationRequested.Invoke();
    co_await NextFrame();
}

/*
 * Checks the bar shown during a shift: its clock, pause, score and stars, the button and the gauge
 * that call customers, and the change from one bar to another. StartShift loads the customer list,
 * opens the bar, fixes the level's duration and then announces the shift. After that the tests set
 * the level time by hand and send events, and read the result from images, labels and buttons
 * found by name.
 */
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/hud/game_bar_ui.h"
#include "platform/pause/pause_manager.h"
#include "support/scored_shift.h"

namespace {

class GameBar : public ScoredShift {
protected:
    static Ref<GameBarUI> Pop(const std::string& kind) {
        return PopupManager::PopWindow(Assets::Load<GameBarUI>("templates/hud/" + kind));
    }

    /// The level clock stands where the test puts it.
    Ref<GameBarUI> StartShift(const std::string& kind = "game_bar") {
        LoadObjects(R"([{"name": "Guests", "components": {"LevelCustomerList": {"customerList": [{}]}}}])");
        const Ref<GameBarUI> bar = Pop(kind);
        // Elapsed shows the level time as a share of this duration, so 60000 fills it to 0.6.
        LevelScheduler::SetFloatLevelDuration(100000);
        events.startOfShift.Invoke(level);
        RunSeconds(0.5f);
        return bar;
    }

    static float Fill(const std::string& name) { return Named<Image>(name)->FillAmount(); }
};

TEST_F(GameBar, TheBonusWindsTheClockThroughTheTimeThatWasLeft) {
    StartShift();
    LevelScheduler::SetFloatLevelTime(60000);
    RunFrames();
    EXPECT_FLOAT_EQ(Fill("Elapsed"), 0.6f);
    // The 40000 that were left are split over four messages, 10000 each: the clock goes from 0.6
    // to 0.7, 0.8, 0.9 and 1.0. Each wait of 0.3 s outlasts the display time of 0.2 s.
    for (int message = 0; message < 4; ++message) {
        events.giveTimeBonus.Invoke({.messageIndex = message,
                                     .messageCount = 4,
                                     .levelDuration = 100000,
                                     .levelTime = 60000,
                                     .displayDuration = 0.2f});
        RunSeconds(0.3f);
        EXPECT_NEAR(Fill("Elapsed"), 0.7f + 0.1f * static_cast<float>(message), 1e-5f);
    }
}

TEST_F(GameBar, TheBackKeyTogglesThePauseExceptInAStory) {
    StartShift();
    for (const bool paused : {true, false}) {
        events.OnBackButtonPressed.Invoke();
        RunSeconds(1);
        EXPECT_EQ(PauseManager::IsPaused(), paused);
    }
    events.tellStoryStarted.Invoke();
    events.OnBackButtonPressed.Invoke();
    RunSeconds(1);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(GameBar, ANewBarTakesOverTheShift) {
    const Ref<GameBarUI> old = StartShift();
    // The first star waits for the day's goal; met, it lets the second light too.
    score->hasCompletedObjective = {true};
    score->IncreaseScore(220);
    // Gives the old bar time to light its stars before the count of announcements starts below, so
    // that a star announced again by the new bar would show up.
    RunSeconds(3);
    // The new bar does not exist yet, so it can learn of the running story just from the handover.
    events.tellStoryStarted.Invoke();
    const int& starsAnnounced = Count(events.starReached);
    // The state is taken while the old bar is still open, and the new bar gets it only after the
    // old one has closed.
    const GameBarUI::Handover handover = old->HandOver();
    old->ForceClose();
    const Ref<GameBarUI> bar = Pop("game_bar_4_3");
    bar->TakeOver(handover);
    LevelScheduler::SetFloatLevelTime(50000);
    RunSeconds(2);
    EXPECT_EQ(Named<Label>("Score")->Text(), "220");
    EXPECT_TRUE(FindObject("Star2/Lit"));
    EXPECT_EQ(starsAnnounced, 0);
    EXPECT_FLOAT_EQ(Fill("Elapsed"), 0.5f);
    EXPECT_TRUE(Named<Button>("CallButton")->Interactable());
    EXPECT_FALSE(bar->PauseAllowed());
    events.tellStoryFinished.Invoke();
    EXPECT_TRUE(bar->PauseAllowed());
}

TEST_F(GameBar, TheCallButtonCoolsDownAndFoldsWhileTooManyWait) {
    StartShift();
    const Ref<Button> button = Named<Button>("CallButton");
    const int& calls = Count(events.nextClientCalled);
    // The level time is set, not played. Two calls from three clicks mean that one click fell
    // within the cooldown of an earlier one.
    for (const float time : {0.f, 500.f, 750.f}) {
        LevelScheduler::SetFloatLevelTime(time);
        button->onClick.Invoke();
    }
    EXPECT_EQ(calls, 2);
    events.customerSpawned.Invoke({});
    EXPECT_FALSE(button->Interactable());
    events.customerLeftWaitingStation.Invoke({});
    EXPECT_TRUE(button->Interactable());
}

TEST_F(GameBar, SpendingAChargeKeepsTheProgressTowardTheNext) {
    StartShift("game_bar_with_gauge");
    LoadObjects(R"([{"name": "Seats", "components": {"WaitingRoom": {}}}])");
    const Ref<CreateCustomer_UI> gauge = Named<CreateCustomer_UI>("CallGauge");
    const int& emptyClicks = Count(events.createCustomerEmptyClick);
    gauge->OnClicked();
    EXPECT_EQ(emptyClicks, 1);
    // One charge is a third of the gauge. A fill of 0.8 is two charges and 0.1333 of progress;
    // spending one leaves 0.3333 + 0.1333 = 0.4667. A full gauge of three goes down to 0.6667.
    for (const auto& [held, fill, left] : {std::tuple{2, 0.8f, 0.4667f}, {3, 1.f, 0.6667f}}) {
        gauge->Resume(level, {.fill = fill, .currentChargeCount = held});
        RunFrames();
        gauge->OnClicked();
        EXPECT_EQ(gauge->State().currentChargeCount, held - 1);
        EXPECT_NEAR(gauge->State().fill, left, 1e-3f);
    }
}

}  // namespace

/*
 * Plays the unlocking of levels to a RatingEvent and checks when it asks for a rating, what each
 * answer does and when the day is played on. The event takes a day button; the dialog, if there is
 * one, holds back the button's click until it is answered. Frames run after loading, before the
 * first event is sent.
 */
#include "engine/device/device.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/dialogs.h"
#include "game/flow/levels/level.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "platform/sdk/publisher_settings.h"
#include "support/engine_test.h"

namespace {

// Stands in for the real day button and counts the automatic clicks instead of acting on them.
struct CountingDayButton : WorldMapDayButton_UI {
    void OnButtonClicked() override { ++clicks; }

    int clicks = 0;
};

using RatingTest = EngineTest;

TEST_F(RatingTest, LaterAsksAgainAtTheNextListedLevelAndRatingNever) {
    PublisherSettings::Load()->storeURL = "https://example.org/store/";
    LoadObjects(R"([{"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}},
        {"name": "Day", "active": false},
        {"components": {"RatingEvent": {"level": ["lobby/levels:Lobby2", "lobby/levels:Lobby3"],
                                        "autoOpenPlay": true, "applicationIdentifier": "kessa"}}}])");
    RunFrames();
    const auto day = FindObject("Day", Search::All)->Add<CountingDayButton>();
    // Returns whether a dialog is open 1.5 seconds after the unlocking. It leaves the dialog open,
    // so a test must answer it before asking again.
    auto asksAfter = [&](int number) {
        day->SetLevel(Assets::Load<Level>(Format("lobby/levels:Lobby{}", number)));
        GameEventSystem::Events().unlockedPlayed.Invoke(day);
        RunSeconds(1.5f);
        return static_cast<bool>(FindOfType<BasePopupDialog>());
    };
    auto answer = [](std::string_view choice) {
        Named<Button>(choice)->onClick.Invoke();
        RunSeconds(1.5f);
    };
    // Lobby1 is not in the list, so it brings neither a dialog nor a click; the count is still 0
    // at the next check.
    EXPECT_FALSE(asksAfter(1));
    ASSERT_TRUE(asksAfter(2));
    EXPECT_EQ(day->clicks, 0);
    answer("GUI_RatingPrompt_Later");
    EXPECT_EQ(day->clicks, 1);
    EXPECT_THAT(Device::OpenedLinks(), testing::IsEmpty());
    ASSERT_TRUE(asksAfter(3));
    answer("GUI_RatingPrompt_Rate");
    // The link is the store address with the application identifier put straight after it, so the
    // address needs its closing slash.
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/store/kessa"));
    EXPECT_FALSE(asksAfter(3));
    // One click each for Later, for Rate and for the last unlocking, which comes after the rating
    // and so plays on without asking.
    EXPECT_EQ(day->clicks, 3);
}

// A listed level must still be played on when there is nothing to ask: no dialog appears, yet the
// click has come by 2.5 seconds.
TEST_F(RatingTest, WithNoStoreAddressSetNothingIsAsked) {
    ASSERT_EQ(PublisherSettings::Load()->storeURL, "");
    LoadObjects(R"([{"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}},
        {"name": "Day", "active": false},
        {"components": {"RatingEvent": {"level": ["lobby/levels:Lobby2"], "autoOpenPlay": true,
                                        "applicationIdentifier": "kessa"}}}])");
    RunFrames();
    const auto day = FindObject("Day", Search::All)->Add<CountingDayButton>();
    day->SetLevel(Assets::Load<Level>("lobby/levels:Lobby2"));
    GameEventSystem::Events().unlockedPlayed.Invoke(day);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindOfType<BasePopupDialog>());
    RunSeconds(1);
    EXPECT_EQ(day->clicks, 1);
}

}  // namespace

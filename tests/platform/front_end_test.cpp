/*
 * Drives the start-up and menu side of the game against a scripted SDK library and reads back
 * which calls reached it. SdkBootstrap turns game events into checkpoint runs, which the script
 * records as "run" and a number, and notices from the library come back as log lines, paused audio
 * or callbacks. Those answers need frames to pass, so the tests run some before they look.
 */
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/dialogs.h"
#include "game/flow/boot/config.h"
#include "platform/sdk/publisher_settings.h"
#include "platform/sdk/sdk_bootstrap.h"
#include "sdk_library/script.h"
#include "support/engine_test.h"

using qvsdk::CheckpointId;
using testing::ElementsAre;

namespace {

class FrontEnd : public EngineTest {
protected:
    void Start(bool disableSDKs) {
        VRAX::Config::Instance()->disableSDKs = disableSDKs;
        SdkBootstrap::Init([this] { ++inited; });
    }

    // Start-up itself makes calls, "initialize" and "run 1" among them. Taking them here leaves a
    // test's later list with only the calls it caused.
    void StartWithSdk() {
        Start(false);
        RunFrames(2);
        script.TakeCalls();
    }

    SdkScript& script = SdkScript::Get();
    EventHolder& events = GameEventSystem::Events();
    int inited = 0;
};

// With SDKs disabled, start-up reports back within Init itself, without a frame. Support falls
// back to the configured address, and the promotion check returns false without calling its
// callback, so the caller has to go on by itself.
TEST_F(FrontEnd, WithoutSdksNothingReachesTheLibrary) {
    PublisherSettings::Load()->supportURL = "https://example.org/kessa/support";
    Start(true);
    EXPECT_TRUE(SdkBootstrap::OffersSupport());
    EXPECT_EQ(inited, 1);
    events.mainMenuOpened.Invoke();
    events.supportButtonClicked.Invoke();
    EXPECT_FALSE(SdkBootstrap::CheckPreCreditsPromotion([] { ADD_FAILURE(); }));
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre("https://example.org/kessa/support"));
    EXPECT_THAT(script.TakeCalls(), ElementsAre());
}

// Two scripted refusals and then the script's default answer make three runs of checkpoint 1, and
// start-up is reported once, after the third.
TEST_F(FrontEnd, GameReadyIsAskedUntilTheGameMayProceed) {
    script.AnswerNext({.checkpointId = CheckpointId::GameReady, .canProceed = false});
    script.AnswerNext({.checkpointId = CheckpointId::GameReady, .canProceed = false});
    Start(false);
    EXPECT_EQ(inited, 0);
    RunFrames(3);
    EXPECT_EQ(inited, 1);
    EXPECT_THAT(script.TakeCalls(), ElementsAre("initialize", "run 1", "run 1", "run 1"));
    EXPECT_TRUE(Logged("[RemoteCheatersManager] Initializing..."));
}

TEST_F(FrontEnd, ButtonsRunTheirCheckpointsUnlessThePublishersAppOpens) {
    StartWithSdk();
    events.mainMenuOpened.Invoke();
    events.supportButtonClicked.Invoke();
    events.vraxAppClicked.Invoke();
    // The host class now says that it opened the app, so the second of the three clicks runs no
    // checkpoint. That is why "run 7" is expected twice.
    WriteContent("services/host.json",
                 R"({"classes": {"org.example.publisher.Utils": {"tryOpenVRAXApp": true}}})");
    events.vraxAppClicked.Invoke();
    WriteContent("services/host.json", R"({"classes": {}})");
    events.vraxAppClicked.Invoke();
    EXPECT_THAT(script.TakeCalls(), ElementsAre("run 2", "run 8", "run 7", "run 7"));
    EXPECT_THAT(Device::OpenedLinks(), ElementsAre());
}

TEST_F(FrontEnd, TheLibrarysOwnNoticesReachTheGame) {
    StartWithSdk();
    script.RequestMute(true);
    script.Log(qvsdk::LogLevel::Fatal, "no luck");
    script.SetAccount("tester-1");
    RunFrames();
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_TRUE(Logged("_onMessageLogged - Fatal offline no luck"));
    EXPECT_TRUE(Logged("Global ID updated: tester-1"));
}

TEST_F(FrontEnd, TheCreditsWaitForThePromotion) {
    StartWithSdk();
    int finished = 0;
    EXPECT_TRUE(SdkBootstrap::CheckPreCreditsPromotion([&] { ++finished; }));
    EXPECT_EQ(finished, 0);
    RunFrames();
    EXPECT_EQ(finished, 1);

    LoadObjects(R"([{"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}}])");
    script.AnswerNext(
        {.checkpointId = CheckpointId::ContentFinish, .shouldNotifyUser = true, .notificationTitle = "More"});
    // This answer asks for the player to be notified, so the callback waits for the dialog's
    // button and not just for a frame.
    SdkBootstrap::CheckPreCreditsPromotion([&] { ++finished; });
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    Named<BasePopupDialog>("More")->buttons[0]->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(finished, 2);
}

}  // namespace

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/escape_input_check.h"
#include "framework/services/windows/popup_manager.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"
#include "support/engine_test.h"

namespace {

constexpr Vector3 kTarget{4, -2, 0};

/// Points at a unit square when a station breaks.
class BreakageTip : public TipDefinition {
protected:
    void InternalInit(EventHolder& events) override {
        events.stationBreak.AddListener(
            {this, [this] {
                 RequestOpen({kTarget - Vector3(0.5f, 0.5f, 0), {}, kTarget + Vector3(0.5f, 0.5f, 0), {}});
             }});
    }
};
REGISTER_TYPE(BreakageTip);

/// A station that gives up when it goes, as a figure ends its work when its floor is taken down.
class BreaksWhenItGoes : public Component {
protected:
    void OnDisable() override { GameEventSystem::Events().stationBreak.Invoke(); }
};
REGISTER_TYPE(BreaksWhenItGoes);

class Tips : public EngineTest {
protected:
    /// Arms the tips "A" and "B"; the fields are those of "A".
    void Arm(const std::string& fields = R"("tipTemplate": "@strict_tip")") {
        WriteContent(
            "strict_tip.template.json",
            R"({"template": "templates/tips/tip", "components": {"Tip": {"clickOnTargetToClose": true}}})");
        WriteContent("test_tips.asset.json",
                     R"({"$assets": {"A": {"$class": "BreakageTip", "message": "Ok", )" + fields +
                         R"(}, "B": {"$class": "BreakageTip", "tipTemplate": "@templates/tips/tip"}}})");
        WriteContent("TipDefinitionsList.asset.json",
                     R"({"$class": "TipDefinitionsList", "tips": ["test_tips:B", "test_tips:A"]})");
        LoadObjects(R"([
            {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {"orthographicSize": 6}}},
            {"name": "Input", "components": {"VRAXPointerManager": {"myCamera": "Eye"}, "EscapeInputCheck": {}}},
            {"name": "Tracker", "components": {"TipsTracker": {}}},
            {"name": "MainCanvas", "tag": "MainCanvas", "rect": "fill",
             "components": {"Canvas": {"mode": "Camera", "camera": "Eye"}, "CanvasScaler": {}}}])");
        RunFrames();
    }

    void Trigger() {
        events.stationBreak.Invoke();
        RunSeconds(0.6f);
    }

    static void Tap(Vector3 point, float thenSeconds = 0.6f) {
        Input::FeedPointer(Camera::Main()->WorldToScreen(point));
        Input::FeedButton(PointerButton::Primary, true);
        Input::FeedButton(PointerButton::Primary, false);
        RunSeconds(thenSeconds);
    }

    static std::string OpenTip() { return FindOfType<Tip>() ? FindOfType<Tip>()->Name() : ""; }
    static bool GameIsFree() {
        return Time::Scale() == 1 && EscapeInputCheck::Instance()->IsEnabled() &&
               !PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips);
    }

    EventHolder& events = GameEventSystem::Events();
};

TEST_F(Tips, TheyShowOneAtATimeAndOnceForEachProfile) {
    Arm();
    Trigger();
    EXPECT_EQ(Time::Scale(), 0);
    const Vector3 bubble = FindObject("Bubble")->GetTransform()->Position();
    EXPECT_TRUE(bubble.x < kTarget.x && bubble.y > kTarget.y);
    Tap({});
    EXPECT_EQ(OpenTip(), "A");
    Tap(kTarget + Vector3(0.9f, 0, 0));  // In the hole's soft edge.
    EXPECT_EQ(OpenTip(), "B");
    EXPECT_TRUE(PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips));
    Tap({});
    Trigger();
    EXPECT_EQ(OpenTip(), "");
    EXPECT_TRUE(GameIsFree());
    PlayerData::SetCurrentProfileIndex(1);
    Trigger();
    EXPECT_EQ(OpenTip(), "A");
}

TEST_F(Tips, OneOpensWithinAFrameOfItsCauseAndTheNextWithinAFrameOfTheFirstsClose) {
    Arm();
    int shown = 0;
    events.onShowTip.Observe([&shown] { ++shown; });
    events.stationBreak.Invoke();
    RunFrames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(FindOfType<Tip>());
    RunSeconds(0.6f);
    ASSERT_EQ(OpenTip(), "A");
    Input::FeedPointer(Camera::Main()->WorldToScreen(kTarget));
    Input::FeedButton(PointerButton::Primary, true);
    Input::FeedButton(PointerButton::Primary, false);
    // The first plays its way out on top of the stack, and leaves it from there: the next does not open over
    // it.
    const auto closing = [] {
        return std::ranges::any_of(PopupManager::stack(), [](const Ref<PopupBaseWindow>& popup) {
            return popup && popup.As<Tip>() && popup->IsClosing();
        });
    };
    int frames = 0;
    for (RunFrames(1); closing() && frames < 100; RunFrames(1)) {
        EXPECT_EQ(shown, 1);
        ++frames;
    }
    EXPECT_GT(frames, 0);
    frames = 0;
    while (shown < 2 && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_LE(frames, 1);
}

TEST_F(Tips, ATeardownReleasesEverythingAndLeavesTheTipUnseen) {
    Arm();
    Trigger();
    events.onClearLevel.Invoke();
    PopupManager::Clear();
    RunFrames(2);
    EXPECT_TRUE(GameIsFree());
    Trigger();
    EXPECT_EQ(OpenTip(), "A");
}

// Leaving a shift or quitting while Kessa is at the desk ends her checkout, and that brings a tip: it would
// open on a floor that is going away, with a camera and a canvas that may be gone already.
TEST_F(Tips, ACauseRaisedWhileASceneIsTakenApartOpensNothingAndHoldsNoPlace) {
    Arm();
    const Ref<Scene> floor = Scenes::CreateEmpty("Floor");
    const Ref<SceneObject> station = SceneObject::Create("Station");
    Scenes::Move(station, floor);
    station->Add<BreaksWhenItGoes>();
    RunFrames(1);
    Scenes::UnloadNow(floor);
    RunSeconds(0.6f);
    EXPECT_EQ(OpenTip(), "");
    EXPECT_TRUE(GameIsFree());
    Trigger();
    EXPECT_EQ(OpenTip(), "A");
}

// A minigame that closes while a tip is still on its way out runs the shown request again once that tip has
// gone, as it does at once when the screen is clear.
TEST_F(Tips, AClosingMinigameRerunsTheShownRequestEvenWhileATipCloses) {
    Arm();
    int runs = 0;
    TipsTracker::Instance()->RequestOpen([&runs] { ++runs; }, "Test");
    ASSERT_EQ(runs, 1);
    events.miniGameClosed.Invoke(nullptr);
    EXPECT_EQ(runs, 2);
    const Ref<Tip> leaving = PopupManager::PopWindow(Assets::Load<Tip>("templates/tips/tip"));
    RunSeconds(0.6f);
    leaving->Abandon();
    RunFrames(1);
    ASSERT_TRUE(leaving->IsClosing());
    events.miniGameClosed.Invoke(nullptr);
    EXPECT_EQ(runs, 2);
    RunSeconds(2);
    EXPECT_EQ(runs, 3);
    RunSeconds(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(Tips, OneWithoutATemplateDoesNotBlockTheQueue) {
    Arm(R"("showArrow": true)");
    Trigger();
    EXPECT_TRUE(TakeError("The tip A has no pop-up template"));
    EXPECT_EQ(OpenTip(), "B");
    EXPECT_FALSE(PlayerData::LoadInt("TIP_A"));
}

TEST_F(Tips, ATapWhileItFadesInLeavesItOpenAndItsCloseSparesAnotherPause) {
    Arm();
    TimeScale::Pause();
    events.stationBreak.Invoke();
    // A quick second tap, before the bubble can be read.
    Tap(kTarget, 0.05f);
    RunSeconds(1);
    EXPECT_EQ(OpenTip(), "A");
    Tap(kTarget);
    EXPECT_EQ(OpenTip(), "B");
    Tap({}, 0.05f);
    EXPECT_EQ(OpenTip(), "B");
    Tap({});
    EXPECT_EQ(OpenTip(), "");
    EXPECT_EQ(Time::Scale(), 0);
    TimeScale::Play();
    EXPECT_TRUE(GameIsFree());
}

TEST_F(Tips, ThePressThatClosesOneDoesNotClickWhatLiesUnderIt) {
    // Only "A", which a tap on the stand closes, and after which nothing holds the pointer.
    PlayerData::SaveInt("TIP_B", 1);
    Arm();
    int clicks = 0;
    const Ref<SceneObject> stand = SceneObject::Create("Stand");
    stand->GetTransform()->SetPosition(kTarget);
    const Ref<Pointable> pointable = stand->Add<Pointable>();
    pointable->hitboxes = {{-0.5f, -0.5f, 1, 1}};
    pointable->OnPointerClicked.AddListener({stand.Get(), [&clicks] { ++clicks; }});
    // The finger is on the stand when the tip comes, and is let go under it.
    const Vector2 onStand = Camera::Main()->WorldToScreen(kTarget);
    Input::FeedPointer(onStand);
    Input::FeedButton(PointerButton::Primary, true);
    RunFrames();
    Trigger();
    Input::FeedButton(PointerButton::Primary, false);
    RunSeconds(0.6f);
    ASSERT_EQ(OpenTip(), "A");
    // The closing tap, held for a frame as a finger is.
    Input::FeedPointer(onStand);
    Input::FeedButton(PointerButton::Primary, true);
    RunFrames();
    Input::FeedButton(PointerButton::Primary, false);
    RunSeconds(0.6f);
    EXPECT_EQ(OpenTip(), "");
    EXPECT_EQ(clicks, 0);
    Tap(kTarget);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tips, AMapTipWaitsForTheBlocker) {
    Arm(R"("tipTemplate": "@strict_tip", "onlyInWorldMap": true)");
    const Ref<SceneObject> book = SceneObject::Create("Book");
    WorldMapDayButton_UI::preventPopups = book;
    Trigger();
    EXPECT_EQ(OpenTip(), "");
    Destroy(book);
    RunSeconds(2);
    EXPECT_EQ(OpenTip(), "A");
}

}  // namespace

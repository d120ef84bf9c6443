/*
 * Feeds pointer positions and button states to the input and compares the events that pointables
 * raise, in order, as one string. The fixture loads a camera with the pointer manager, Add()
 * creates a target whose callbacks write to that string, and Swipe() plays a press and a release
 * and hands the string over. Further tests end presses early, block the pointer, or ask the
 * manager directly which target lies under a point, with and without a mission.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "support/engine_test.h"

namespace {

class PointerTest : public EngineTest {
protected:
    PointerTest() { LoadManager(); }

    void LoadManager() {
        LoadObjects(
            R"([{"name": "Eye", "components": {"Camera": {}, "VRAXPointerManager": {"myCamera": "."}}}])");
    }

    Ref<Pointable> Add(std::string name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        const Ref<Pointable> pointable = object->Add<Pointable>();
        auto note = [&](CallbackList<>& list, const char* what) {
            // The inner lambda copies the name and the word, because the listeners outlive the
            // locals of Add().
            list.AddListener([=, this] { heard += Format("{}.{} ", name, what); });
        };
        note(pointable->OnPointerEnter, "enter");
        note(pointable->OnPointerExit, "exit");
        note(pointable->OnPointerPressed, "press");
        note(pointable->OnPointerReleased, "release");
        note(pointable->OnPointerClicked, "click");
        return pointable;
    }

    std::string Swipe(float from, float to) {
        for (float x : {from, to}) {
            Input::FeedPointer(Named<Camera>("Eye")->WorldToScreen({x, 0, 0}));
            // Each step flips the button, so the first point presses and the second releases,
            // provided that the button is up on entry.
            Input::FeedButton(PointerButton::Primary, !Input::IsHeld());
            RunFrames();
        }
        return std::exchange(heard, "");
    }

    static void PrepareMission(const Ref<Object>& objective) {
        // The unchecked cast lets a plain pointable stand in for an objective, so it must not be
        // used as one beyond its object.
        GameEventSystem::Events().missionPrepare.Invoke(Ref<BaseObjective>::Unchecked(objective));
    }

    std::string heard;
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnOneHitboxWithinTheMargin) {
    Pointable::safetyMargin = 0.4f;
    Add("A", {0, 0, 0});
    Add("B", {2, 0, 0});
    EXPECT_EQ(Swipe(0, 0.6f), "A.enter A.press A.release A.click ");
    // The pointer never left A, so there is no new enter. The release goes to B, but neither gets
    // a click.
    EXPECT_EQ(Swipe(0, 2), "A.press A.exit B.enter B.release ");
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    PointerManager::Block(PointerManager::Pause_Menu, true);
    EXPECT_EQ(Swipe(0, 0), "");
    // Both blockers hold at once, and the list does not follow the order in which they were set.
    EXPECT_EQ(PointerManager::Instance()->GetBlockerList(), " Pause_Menu Loading");
}

TEST_F(PointerTest, APressEndedEarlyClicksOnceAndOneAlreadyLetGoNotAtAll) {
    Add("A", {0, 0, 0});
    const auto press = [](bool down) {
        Input::FeedPointer(Named<Camera>("Eye")->WorldToScreen({0, 0, 0}));
        Input::FeedButton(PointerButton::Primary, down);
        RunFrames();
    };
    press(true);
    // Settles the release and the click at once. Letting go later then raises one more release but
    // no second click.
    PointerManager::EndPressNow();
    press(false);
    EXPECT_EQ(std::exchange(heard, ""), "A.enter A.press A.release A.click A.release ");

    // Let go while something covered the floor: that press is over, though nothing has settled it.
    press(true);
    PointerManager::Block(PointerManager::Blocker_UI, true);
    press(false);
    PointerManager::Block(PointerManager::Blocker_UI, false);
    RunFrames();
    PointerManager::EndPressNow();
    EXPECT_EQ(heard, "A.press ");
}

/// Opens a game in its update, as a guest's service does: ends the press under way, then covers the floor.
class GameOpener : public Component {
public:
    bool open = false;

protected:
    void OnUpdate() override {
        // The exchange clears the flag, so a request is carried out in one update only.
        if (std::exchange(open, false)) {
            PointerManager::EndPressNow();
            PointerManager::Block(PointerManager::Blocker_UI, true);
        }
    }
};

TEST_F(PointerTest, AFingerLiftedInTheFrameAGameOpensStillClicksThoughTheManagerComesLater) {
    Add("A", {0, 0, 0});
    const Ref<GameOpener> opener = SceneObject::Create("Opener")->Add<GameOpener>();
    // Switched off and on again, the manager updates after the opener.
    Named<Camera>("Eye")->Owner()->SetActive(false);
    Named<Camera>("Eye")->Owner()->SetActive(true);
    Input::FeedPointer(Named<Camera>("Eye")->WorldToScreen({0, 0, 0}));
    Input::FeedButton(PointerButton::Primary, true);
    RunFrames();
    // The lift is fed in the same frame in which the opener ends the press. The opener runs first,
    // so ending the press has to give the click before the blocker is set.
    Input::FeedButton(PointerButton::Primary, false);
    opener->open = true;
    RunFrames();
    EXPECT_EQ(heard, "A.enter A.press A.release A.click ");
}

TEST_F(PointerTest, PriorityBeatsDepthAndTiesGoToTheLatest) {
    // Near and Latest share a depth, and the one added last wins. The override then puts Far ahead
    // although it lies deepest.
    const Ref<Pointable> far = Add("Far", {0, 0, 5});
    Add("Near", {0, 0, 1});
    const Ref<Pointable> latest = Add("Latest", {0, 0, 1});
    EXPECT_EQ(PointerManager::PointableAt({}), latest);
    far->overridePriority = true;
    EXPECT_EQ(PointerManager::PointableAt({}), far);
}

TEST_F(PointerTest, AMissionTakesItsInactivePointablesAndHitsOnlyTheLiveOnes) {
    // Replaces the manager first, so that the mission events have to reach the new one after the
    // old one is gone.
    DestroyNow(FindObject("Eye"));
    LoadManager();
    Add("Other", {0, 0, -1});
    const Ref<Pointable> clue = Add("Clue", {});
    clue->Owner()->SetActive(false);
    PrepareMission(clue);
    // During the mission only its own targets count. Other lies in front but is ignored, and the
    // clue is not yet active.
    EXPECT_FALSE(PointerManager::PointableAt({}));
    clue->Owner()->SetActive(true);
    EXPECT_EQ(PointerManager::PointableAt({}), clue);
    // Preparing again before the mission has finished is refused.
    EXPECT_THROW(PrepareMission(clue), std::logic_error);
    DestroyNow(clue->Owner());
    EXPECT_FALSE(PointerManager::PointableAt({}));
    GameEventSystem::Events().missionFinished.Invoke({});
    EXPECT_EQ(PointerManager::PointableAt({})->Name(), "Other");
}

}  // namespace

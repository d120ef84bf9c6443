/*
 * Runs tutorial steps written as JSON assets through the real event, tip and pointer systems in a
 * small parlour. A test usually arms a step by name, which hooks it to its game event, then raises
 * that event directly or by seating a guest, and lets time run while the step's actions play in
 * list order. What is checked is the outcome: whether a tip opened, whether the step counts as
 * done, and whether the inputs it took away came back. The later tests leave the screen aside and
 * look at event binding, and at conditions judged against the last event.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_dispatcher.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/station.h"
#include "game/flow/levels/level.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"
#include "game/guidance/tutorial/condition.h"
#include "game/guidance/tutorial/ftue_actions.h"
#include "game/guidance/tutorial/tutorial_validation.h"
#include "support/parlour_test.h"

namespace {

/// Steps of a tutorial in the parlour. "Off" takes the world away until its tip has been seen, and the
/// screens for good.
constexpr std::string_view kSteps = R"({"$assets": {
  "Off": {"$class": "FTUE_InputsActivation", "enablePointables": "TemporaryOff", "enableEventSystems": "Off"},
  "AllOff": {"$class": "FTUE_InputsActivation", "enablePointables": "Off", "enableEventSystems": "Off"},
  "OnGuest": {"$class": "FTUE_OpenOnCustomer"},
  "OnSeat": {"$class": "FTUE_OpenOnWantedStation"},
  "OnShelf": {"$class": "FTUE_OpenOnWantedService"},
  "OnNothing": {"$class": "FTUE_OpenOnSceneObject", "sceneObjectName": "Nowhere"},
  "Done": {"$class": "FTUE_MarkAsDone"},
  "Hold": {"$class": "FTUE_SetPause", "pause": true},
  "Wait": {"$class": "FTUE_Delay", "duration": 2},
  "Cheer": {"$class": "FTUE_PlayAnim", "animToPlay": {"duration": 500, "clip": "figures/clips:talk", "speed": 1}},
  "Still": {"$class": "FTUE_PlayAnim"},
  "TellTheSecond": {"$class": "FTUE_TellStory", "tellStoryIndex": 2},
  "OnPause": {"$class": "FTUE_OpenOnSceneObject", "sceneObjectName": "PauseButton", "clickOnThose": ["PauseButton"]},
  "Greet": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
            "message": "GUI_Tip_Tap", "actions": [":Off", ":OnGuest", ":Done"]},
  "Seat": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
           "actions": [":Off", ":OnSeat"]},
  "Shelf": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
            "actions": [":Off", ":OnShelf", ":Done"]},
  "Lost": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
           "actions": [":Off", ":OnNothing"]},
  "Blind": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
            "actions": [":AllOff", ":OnNothing"]},
  "NoGuest": {"$class": "FTUETip", "eventName": "levelLeft", "tipTemplate": "@templates/tips/tip",
              "actions": [":Off", ":OnShelf", ":Done"]},
  "Cheered": {"$class": "FTUETip", "eventName": "levelLeft", "actions": [":Cheer"]},
  "Stood": {"$class": "FTUETip", "eventName": "levelLeft", "actions": [":Still"]},
  "ToPause": {"$class": "FTUETip", "eventName": "customerAskStation", "tipTemplate": "@templates/tips/tip",
              "actions": [":OnPause"]},
  "Story": {"$class": "FTUETip", "eventName": "levelLeft", "actions": [":TellTheSecond"], "closeActions": [":Done"]},
  "Twice": {"$class": "FTUETip", "eventName": "levelLeft", "repeat": 1, "actions": [":Wait"]},
  "Held": {"$class": "FTUETip", "eventName": "levelLeft", "actions": [":Hold", ":Wait", ":Done"]}
}})";

class Tutorial : public ParlourTest {
protected:
    // The assets have to be written before Arm() loads one of them. A name with a bare colon, such
    // as ":Off", points to another entry of the same file.
    Tutorial() { WriteContent("tutorial_steps.asset.json", kSteps); }

    // Reset comes before Init so that a step armed twice in one test starts afresh. Loading a name
    // again gives the same object, so handles from an earlier call see the new run too.
    static Ref<FTUETip> Arm(const std::string& name) {
        const Ref<FTUETip> tip = Assets::Load<FTUETip>("tutorial_steps:" + name);
        tip->Reset();
        tip->Init(TipsTracker::Instance());
        return tip;
    }

    static Ref<Tip> OpenTip() { return FindOfType<Tip>(); }

    // Press and release fall in different frames, so the pointer sees a held press as from a
    // finger. The wait afterwards gives a closing tip time to leave before the caller looks for
    // it.
    static void Tap(Vector3 point) {
        Input::FeedPointer(Camera::Main()->WorldToScreen(point));
        Input::FeedButton(PointerButton::Primary, true);
        RunFrames();
        Input::FeedButton(PointerButton::Primary, false);
        RunSeconds(0.6f);
    }

    // Asks about the tutorial's own block; one held under VRAXPointerManager::Tips is a separate
    // matter and does not count here.
    static bool WorldIsBlocked() { return PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::FTUE); }
    // One dispatcher that is switched off makes this false. With no dispatcher at all it would be
    // true, as all_of is for an empty range.
    static bool ScreensAreOn() {
        const auto dispatchers = FindAllOfType<UiDispatcher>(Search::All);
        return std::ranges::all_of(dispatchers,
                                   [](const Ref<UiDispatcher>& one) { return one->IsEnabled(); });
    }
};

TEST_F(Tutorial, AStepPointsAtTheGuestAndItsClosingTapSelectsThem) {
    const Ref<FTUETip> tip = Arm("Greet");
    // Count() hands back a reference to a running counter. Keep it a reference: a copied int would
    // stay at the value it had before the guest sat down.
    const int& clicks = Count(events.gameButtonClicked);
    const int& shown = Count(events.onShowTip);
    const Ref<Customer> guest = Seated();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(WorldIsBlocked());
    EXPECT_FALSE(ScreensAreOn());
    EXPECT_EQ(Time::Scale(), 0);
    Tap(guest->GetTransform()->Position());
    EXPECT_FALSE(OpenTip());
    // The seen gives back what was temporary, and also what was not.
    EXPECT_FALSE(WorldIsBlocked());
    EXPECT_TRUE(ScreensAreOn());
    EXPECT_TRUE(guest->handUp);
    // The closing tap reached the guest's seat once: passed on by the step, not by the pointer as well.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tip->Done());
    // Being done is also stored in the player data, under "TIP_" and the name of the asset.
    EXPECT_TRUE(PlayerData::LoadInt("TIP_Greet"));
}

// The list of "Seat" has no FTUE_MarkAsDone, so seeing and closing its tip does not finish the
// step.
TEST_F(Tutorial, AStepThatIsNotMarkedDoneComesBackAtTheNextArming) {
    const Ref<FTUETip> tip = Arm("Seat");
    const Ref<Customer> guest = Seated();
    RunSeconds(0.6f);
    // This click goes straight to the station and not through the pointer. The tip has to survive
    // it, since it is the tap below that should close it.
    guest->currentStation->OnClicked();
    RunFrames();
    ASSERT_TRUE(OpenTip());
    Tap(OpenTip()->GetTransform()->Position());
    EXPECT_FALSE(tip->Done());
    // Init alone, not Arm(): a Reset here would clear the very state that is being tested, namely
    // that an unfinished step can be armed again as it is.
    tip->Init(TipsTracker::Instance());
    Seated();
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenTip());
}

using InputsCase = std::pair<std::string, std::string>;
// The pair holds the name of the step and the error it should log, left empty where the step fails
// without one.
class InputsAfterAFailedStep : public Tutorial, public testing::WithParamInterface<InputsCase> {};

// These steps first take the inputs away and then fail to open a tip, so no closing tap will ever
// give the inputs back. The failure itself has to do it, or the player would be locked out.
TEST_P(InputsAfterAFailedStep, AreGivenBack) {
    const auto& [name, error] = GetParam();
    Arm(name);
    Seated();
    RunSeconds(0.6f);
    if (!error.empty()) {
        EXPECT_TRUE(TakeError(error));
    }
    EXPECT_FALSE(OpenTip());
    EXPECT_FALSE(WorldIsBlocked());
    EXPECT_TRUE(ScreensAreOn());
}

// "Lost" and "Blind" both look for an object that does not exist. They differ in their first
// action: "Blind" turns the world off with "Off" instead of "TemporaryOff", so the lasting kind
// must be undone as well.
INSTANTIATE_TEST_SUITE_P(Tutorial, InputsAfterAFailedStep,
                         testing::Values(InputsCase{"Shelf",
                                                    "Services of type Treatment are not managed yet"},
                                         InputsCase{"Lost", ""}, InputsCase{"Blind", ""}));

// Same actions as "Shelf", but raised by levelLeft with nobody seated. Having no guest is not a
// failure: the shelf action steps aside and the list reaches ":Done".
TEST_F(Tutorial, AShelfStepWithNoGuestToServeLightsNothingAndTheListGoesOn) {
    const Ref<FTUETip> tip = Arm("NoGuest");
    events.levelLeft.Invoke();
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
    EXPECT_TRUE(tip->Done());
    EXPECT_FALSE(WorldIsBlocked());
    EXPECT_TRUE(ScreensAreOn());
}

TEST_F(Tutorial, OnlyAStepWithoutAClipIsDoneByPlayingIt) {
    const Ref<FTUETip> cheered = Arm("Cheered");
    const Ref<FTUETip> stood = Arm("Stood");
    events.levelLeft.Invoke();
    RunFrames(3);
    EXPECT_FALSE(cheered->Done());
    EXPECT_TRUE(stood->Done());
    // Off the floor there is no hero to play it on, and the step is still not done.
    DestroyNow(Hero::Instance()->Owner());
    // The handle from the first arming refers to this same asset, so the check below reads the
    // second run.
    Arm("Cheered");
    events.levelLeft.Invoke();
    RunFrames(3);
    EXPECT_FALSE(cheered->Done());
}

TEST_F(Tutorial, AWindowThatTheClosingTapOpensIsTheOneOnTop) {
    Arm("ToPause");
    Seated();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    // "PauseButton" is listed in clickOnThose, so the tap that closes the tip is also meant to
    // press the button. The tip must not end up above the menu, nor be taken off the stack from
    // beneath it.
    Tap(FindObject("PauseButton")->GetTransform()->Position());
    EXPECT_FALSE(OpenTip());
    const Ref<PauseMenu> menu = FindOfType<PauseMenu>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(PopupManager::stack().back(), Ref<PopupBaseWindow>(menu));
    EXPECT_FALSE(Logged("that is not on top of the stack"));
}

TEST_F(Tutorial, AToldStoryIsAskedForByItsIndexAndItsEndRunsTheCloseActions) {
    Tracked ear;
    std::vector<int> asked;
    events.requestTellStory.AddListener({&ear, [&](int index) { asked.push_back(index); }}, &ear);
    const Ref<FTUETip> tip = Arm("Story");
    events.levelLeft.Invoke();
    RunFrames(3);
    EXPECT_THAT(asked, testing::ElementsAre(2));
    // The list has ended; the close actions wait for the story.
    EXPECT_FALSE(tip->Done());
    // This is the very object the step runs, not a copy, so its subscriptions can be counted. It
    // holds one while the story is told and must drop it at the end, or a later story would reach
    // it again.
    const auto action = Assets::Load<FTUE_TellStory>("tutorial_steps:TellTheSecond");
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(action.Get()), 1);
    events.tellStoryFinished.Invoke();
    RunFrames(3);
    EXPECT_TRUE(tip->Done());
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(action.Get()), 0);
}

// Seen() is called by hand so that the loop need not sit through the two seconds of ":Wait". Three
// rounds are more than "repeat": 1 allows, and a tip that is used up must no longer listen to
// anything.
TEST_F(Tutorial, RepeatsCountSeensAndThePauseHoldsALaterAction) {
    const Ref<FTUETip> twice = Arm("Twice");
    EXPECT_EQ(twice->HandlerName(), "OnVoidEvent");
    for (int run = 0; run < 3; ++run) {
        events.levelLeft.Invoke();
        twice->Seen();
    }
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(twice.Get()), 0);
    const Ref<FTUETip> held = Arm("Held");
    events.levelLeft.Invoke();
    // Three seconds would be enough for the delay of 2 if it ran during the pause.
    RunSeconds(3);
    EXPECT_FALSE(held->Done());
    // The flag is static and so shared by all steps. Once it is cleared, 2.1 seconds just cover
    // the delay, and ":Done" follows.
    FTUETip::pause = false;
    RunSeconds(2.1f);
    EXPECT_TRUE(held->Done());
}

// The handler is chosen by what the event carries: levelLeft carries nothing and gets OnVoidEvent,
// while endCheckoutSerie carries a number and gets OnInt32Event. An empty BindingProblem() means
// that the event can be bound.
TEST_F(Tutorial, BindingsFollowThePayload) {
    const std::pair<std::string, std::string> cases[] = {{"levelLeft", "OnVoidEvent"},
                                                         {"startOfShift", "OnScriptableEvent"},
                                                         {"customerAskStation", "OnComponentEvent"},
                                                         {"endCheckoutSerie", "OnInt32Event"},
                                                         {"compoundStep", "OnStepEvent"},
                                                         {"upgradeBought", "OnIUpgradableEvent"}};
    const Ref<FTUETip> tip = Assets::Load<FTUETip>("tutorial_steps:Twice");
    for (const auto& [event, handler] : cases) {
        tip->eventName = event;
        EXPECT_EQ(tip->HandlerName(), handler) << event;
        EXPECT_FALSE(tip->BindingProblem()) << event;
    }
    tip->eventName = "noSuchEvent";
    // With value_or a missing problem becomes an empty text, which fails the match instead of
    // throwing.
    EXPECT_THAT(tip->BindingProblem().value_or(""), testing::HasSubstr("There is no event noSuchEvent"));
    tip->eventName = "lootToInventory";
    EXPECT_THAT(tip->BindingProblem().value_or(""), testing::HasSubstr("There is no handler"));
    // The event exists but no handler takes its payload, so arming throws rather than leaving a
    // step that could never start.
    EXPECT_THROW(tip->Init(TipsTracker::Instance()), std::invalid_argument);
}

TEST_F(Tutorial, ConditionsCombineAndLoopsAreCut) {
    WriteContent("tutorial_conditions.asset.json", R"({"$assets": {
      "All": {"$class": "Condition_And"}, "Any": {"$class": "Condition_Or"},
      "NotAny": {"$class": "Condition_Not", "condition": ":Any"},
      "Guesty": {"$class": "Condition_ObjectIsNamed", "name": "Gue"},
      "Whole": {"$class": "Condition_ObjectIsNamed", "name": "^Gue$"},
      "Here": {"$class": "Condition_Level", "levels": ["parlour:Closed"]},
      "Guest": {"$class": "Condition_CustomerAsksForStation", "station": "parlour:Table"},
      "Loop": {"$class": "Condition_Not", "condition": ":Loop"},
      "Outer": {"$class": "Condition_And", "conditions": [":Inner"]},
      "Inner": {"$class": "Condition_Or", "conditions": [":Outer", ":All"]}}})");
    const auto condition = [](const std::string& name) {
        return Assets::Load<Condition>("tutorial_conditions:" + name);
    };
    // A payload-less event: the level is the one being played, and there is no guest.
    const Ref<FTUETip> tip = Arm("Twice");
    events.levelLeft.Invoke();
    // An empty "and" holds and an empty "or" does not, which is why "NotAny" is true.
    EXPECT_TRUE(condition("All")->Evaluate(*tip));
    EXPECT_FALSE(condition("Any")->Evaluate(*tip));
    EXPECT_TRUE(condition("NotAny")->Evaluate(*tip));
    EXPECT_FALSE(condition("Guest")->Evaluate(*tip));
    EXPECT_EQ(condition("Here")->Evaluate(*tip), LevelScheduler::CurrentLevel()->Name() == "Closed");
    tip->eventName = "startOfShift";
    // Arming again is what moves the tip from levelLeft to startOfShift. From then on the level in
    // the payload decides "Here", not the one being played.
    tip->Init(TipsTracker::Instance());
    events.startOfShift.Invoke(Assets::Load<Level>("parlour:Closed"));
    EXPECT_TRUE(condition("Here")->Evaluate(*tip));
    events.startOfShift.Invoke(Assets::Load<Level>("parlour:OneGuest"));
    EXPECT_FALSE(condition("Here")->Evaluate(*tip));
    // The name is matched as a pattern: "Gue" is found inside "OneGuest", whereas "^Gue$" would
    // need the whole name.
    EXPECT_TRUE(condition("Guesty")->Evaluate(*tip));
    EXPECT_FALSE(condition("Whole")->Evaluate(*tip));

    std::vector<std::string> problems;
    const auto report = [&](const std::string& problem) { problems.push_back(problem); };
    // "Loop" leads to itself directly, "Outer" by way of "Inner". Evaluating either before the cut
    // would never end, so the check walks the links instead and reports one problem for each.
    TutorialValidation::CutCycles(*condition("Loop"), report);
    TutorialValidation::CutCycles(*condition("Outer"), report);
    EXPECT_THAT(problems,
                testing::ElementsAre("Loop can't use Loop that would create an infinite recursion",
                                     "Outer can't use Inner that would create an infinite recursion"));
    EXPECT_FALSE(condition("Loop").As<Condition_Not>()->condition);
    // The cut spares links that are not part of a loop, such as the one from "Inner" to "All".
    EXPECT_TRUE(condition("Inner")->UsesCondition(*condition("All")));
}

}  // namespace

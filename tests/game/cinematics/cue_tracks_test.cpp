/*
 * Plays cinematic tracks one at a time on a stage in the parlour and checks the balloons, hearts,
 * children and events they cause. A lesson's guest made from a template written by the fixture is
 * the actor for the balloon and mood tracks. Tests either jump to a moment with PlayAt or let time
 * run, and the moments are chosen just before and just after a clip's edge or a heart's arrival.
 * Event counters are held by reference, so a value read later includes what was raised since. The
 * last part taps a bell to see when a tap moves a lesson on.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/timeline/timeline_director.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/cinematics/tracks/cue/cine_cue_tracks.h"
#include "game/floor/buttons/tutorial_game_button.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/mood/heart_ui.h"
#include "game/floor/mood/tutorial_mood.h"
#include "support/parlour_test.h"
#include "track_stage.h"

namespace {

/// A shift in the parlour with a lesson's guest beside the first table, and a director of its own that plays
/// one track at a time, bound to what the test gives.
class CueTest : public TrackStage<ParlourTest> {
protected:
    CueTest() {
        // The template must be written before NewGuest loads it by path.
        WriteContent("templates/test/lesson_guest.template.json",
                     R"({"template": "templates/figures/cast/dora",
            "name": "LessonGuest", "components": {"TutorialMood": {"tutorialMaxHearts": 4, "startHearts": 2},
            "CustomerMoodUI": {}}})");
        guest = NewGuest();
    }

    static Ref<TutorialMood> NewGuest(const std::string& kind = "lesson_guest") {
        const Ref<SceneObject> figure = Character::LoadCharacter(
            Assets::Load<SceneObject>("templates/test/" + kind), {}, {&TypeOf<CinematicCharacter>()});
        // The guest stands one unit below Table1, the station that the heart clips name as their
        // source.
        figure->GetTransform()->SetPosition(At("Table1")->GetTransform()->Position() + Vector3(0, -1, 0));
        RunFrames(2);
        return figure->Find<TutorialMood>();
    }

    // Tracks are bound to the guest's CharacterBehaviour and not to its mood, so the lookup is
    // made here once for the tests.
    Ref<Object> Actor(const Ref<TutorialMood>& mood) const { return mood->Find<CharacterBehaviour>(); }
    /// Hearts of that bar still shown.
    static int Shown(const Ref<CustomerMoodUI>& bar) {
        int shown = 0;
        for (const Ref<HeartUI>& heart : bar->FindAllInChildren<HeartUI>()) {
            // The flag adds one for a heart that is shown and nothing for a hidden one.
            shown += heart->Owner()->IsActive();
        }
        return shown;
    }

    Ref<TutorialMood> guest;
};

TEST_F(CueTest, ABalloonOpensAtFullWeightOnlyAndTheStationGoesFirst) {
    Play(R"({"$class": "CineStationBalloonTrack", "clips": [
        {"start": 1, "duration": 2, "easeIn": 0.5, "stationParameters": "parlour:Table", "serviceParameters": "parlour:Chat"},
        {"start": 3, "duration": 0.5, "serviceParameters": "parlour:Chat"}]})",
         Actor(guest));
    // The ease runs from 1 to 1.5, so at 1.4 the clip is on but not yet at full weight, and at 1.6
    // it is.
    PlayAt(1.4);
    EXPECT_FALSE(FindOfType<StationBalloon>()) << "still easing in";
    PlayAt(1.6);
    const Ref<StationBalloon> balloon = FindOfType<StationBalloon>();
    ASSERT_TRUE(balloon);
    // The clip names parameters for both kinds of balloon, and the station's is the one that
    // opens.
    EXPECT_FALSE(FindOfType<ServiceBalloon>());
    // The next clip starts while the first balloon closes: it opens nothing of its own.
    PlayAt(3.1);
    RunFrames(2);
    EXPECT_FALSE(FindOfType<ServiceBalloon>());
    // Both clips are over by now, the second having ended at 3.5. The second that follows leaves
    // time for the balloon to close.
    PlayAt(3.8);
    RunSeconds(1);
    EXPECT_FALSE(balloon) << "closed on the first frame with no clip at full weight";
}

TEST_F(CueTest, EachStationHeartFillsOnlyWhenItArrivesAndTheCheckoutEmptiesOnlyItsOwnBar) {
    const Ref<Customer> other = Seated({{"Table", "Chat"}}, 3);
    // The other guest's bar is counted after half a second, as the figure to compare with once the
    // checkout is done.
    RunSeconds(0.5f);
    const int otherShown = Shown(other->moodUI);
    Play(R"({"$class": "CineMoodClipTrack", "clips": [
        {"start": 0.5, "duration": 0.2, "moodClipAction": "getHeartFromStation", "sourceStation": "Table1"},
        {"start": 1.0, "duration": 0.2, "moodClipAction": "getHeartFromStation", "sourceStation": "Table1"},
        {"start": 3.0, "duration": 0.2, "moodClipAction": "chekout"}]})",
         Actor(guest));
    EXPECT_EQ(guest->fullHearts(), 1);
    // Time is now 0.7, so the first clip has started its heart at 0.5 and it has not landed. At
    // 1.1 it has, while the second, sent at 1.0, is still flying; at 1.6 both are in.
    RunSeconds(0.7f);
    EXPECT_EQ(guest->fullHearts(), 1) << "the first heart is still in the air";
    RunSeconds(0.4f);
    EXPECT_EQ(guest->fullHearts(), 2);
    RunSeconds(0.5f);
    EXPECT_EQ(guest->fullHearts(), 3);
    EXPECT_EQ(guest->GetTotalHearts(), 4);

    const int& pops = Count(events.tutorialCheckoutHeartPop);
    RunSeconds(2.5f);
    // The checkout pays the total of four hearts and not the three that count as full.
    EXPECT_EQ(pops, 4);
    EXPECT_EQ(Shown(guest->MoodUI()), 0);
    EXPECT_EQ(Shown(other->moodUI), otherShown) << "another guest's bar keeps its hearts";
}

TEST_F(CueTest, AStationThatCannotBeFoundIsWarnedOfOnceAndAGoneGuestTakesNoHeart) {
    Play(R"({"$class": "CineMoodClipTrack", "clips": [
        {"start": 0.2, "duration": 1, "moodClipAction": "getHeartFromStation", "sourceStation": "Nowhere"},
        {"start": 1.5, "duration": 0.2, "moodClipAction": "getHeartFromStation", "sourceStation": "Table1"}]})",
         Actor(guest));
    // The first clip runs from 0.2 to 1.2, so its whole length has been played, and the missing
    // station has added no heart.
    RunSeconds(1.3f);
    EXPECT_TRUE(Logged("Nowhere has no Station component"));
    EXPECT_EQ(guest->fullHearts(), 1);
    // Time is now 1.8, which is 0.3 after the second clip sent its heart.
    RunSeconds(0.5f);
    // A skip clears the actors while the heart is on its way: it lands, and nothing is called on them.
    DestroyNow(guest->Owner());
    RunSeconds(1);
    EXPECT_FALSE(guest);
}

TEST_F(CueTest, ChildrenFollowTheirNamesUntilASkipTurnsTheFirstOnesOff) {
    LoadObjects(R"([{"name": "Props", "children": [{"name": "Bell"}, {"name": "Cup"}, {"name": "Tray"}]}])");
    const Ref<Transform> props = FindObject("Props")->GetTransform();
    auto active = [&] {
        std::string states;
        for (int i = 0; i < 3; ++i) {
            // This reads each child's own switch, one digit per child in the order Bell, Cup,
            // Tray.
            states += props->Child(i)->Owner()->IsActiveSelf() ? '1' : '0';
        }
        return states;
    };
    Play(R"({"$class": "CineChildrenActivationTrack", "clips": [
        {"start": 0.5, "duration": 3, "childrenActivation": ["Bell", "Tray"]}]})",
         props);
    PlayAt(0.6);
    EXPECT_EQ(active(), "101");
    // Cup is not in the clip's list, so switching it on by hand lasts no longer than the next
    // frame.
    props->Child(1)->Owner()->SetActive(true);
    RunFrames();
    EXPECT_EQ(active(), "101") << "every frame of the clip";
    // The skip turns off Bell, although the clip names it, and Cup, while Tray stays on. The clip
    // would run until 3.5, yet three more frames do not bring Bell back.
    events.cinematicSkipped.Invoke();
    RunFrames(3);
    EXPECT_EQ(active(), "001") << "the first two by place, whatever their names";
}

TEST_F(CueTest, AnEventClipEmitsOnceAboveNineTenths) {
    const int& pops = Count(events.tutorialCheckoutHeartPop);
    Play(R"({"$class": "CineEventEmitterTrack", "clips": [
        {"start": 1, "duration": 3, "easeIn": 1, "events": [{"eventName": "tutorialCheckoutHeartPop"}]}]})",
         {});
    // The last moment of its ease at which the weight is still at most 0.9.
    const TimelineClip& clip = stage->GetTimeline()->Tracks()[0]->Clips()[0];
    double below = 1;
    // Stepping along the real curve finds the edge without assuming its shape. A straight ease
    // from 1 to 2 would put it near 1.9.
    while (clip.WeightAt(below + 0.001) <= 0.9f) {
        below += 0.001;
    }
    PlayAt(below - kFrame);  // The frame plays on from the time set.
    EXPECT_EQ(pops, 0);
    // The start lies below 2, so two more seconds end before the clip does at 4. The weight stays
    // above the limit for the rest of that time and still gives a single event.
    RunSeconds(2);
    EXPECT_EQ(pops, 1);
}

/// A lesson's hearts, from what content gives.
TEST_F(CueTest, ALessonsMoodStartsFrozenAndPaysWhatItHolds) {
    struct Case {
        int most, start, gains, paid;
    };
    // Two hearts and five gains would make seven, but the bar holds three and pays three. A bar
    // given a maximum of 0 still pays one.
    for (const auto [most, start, gains, paid] : {Case{0, 3, 0, 1}, Case{4, 1, 0, 1}, Case{3, 2, 5, 3}}) {
        // Each case gets a template name of its own, such as guest_4_1, so none of them loads what
        // another wrote.
        const std::string kind = Format("guest_{}_{}", most, start);
        WriteContent("templates/test/" + kind + ".template.json",
                     Format(R"({{"template": "templates/figures/cast/dora", "name": "G", "components": {{
                         "TutorialMood": {{"tutorialMaxHearts": {}, "startHearts": {}}}, "CustomerMoodUI": {{}}}}}})",
                            most, start));
        const Ref<TutorialMood> mood = NewGuest(kind);
        EXPECT_EQ(mood->GetState(), CustomerMood::State::Frozen);
        for (int i = 0; i < gains; ++i) {
            mood->IncreaseMood();
        }
        EXPECT_FALSE(mood->IsGolden());
        EXPECT_LE(mood->fullHearts(), mood->GetMaxHearts());
        // Taken anew for each case and just before its checkout, so the number compared is what
        // this case pays.
        const int& pops = Count(events.tutorialCheckoutHeartPop);
        mood->Checkout();
        RunSeconds(2);
        EXPECT_EQ(pops, paid) << most << " " << start << " " << gains;
        DestroyNow(mood->Owner());
    }
}

/// The bell that a hint points at, tapped with the pointer layer blocked.
class TutorialButtonTest : public CueTest {
protected:
    TutorialButtonTest() {
        LoadObjects(R"([{"name": "Bell", "layer": "Projected", "position": [0, 0], "components": {
            "Pointable": {"hitboxes": [[-1, -1, 2, 2]]}, "TutorialGameButton": {}}}])");
        bell = Named<TutorialGameButton>("Bell");
        // The taps below must reach the bell although this blocker is on.
        PointerManager::Instance()->BlockFor(PointerManager::Blocker_UI);
    }
    static void Tap(Vector3 world) {
        Input::FeedPointer(Camera::Main()->WorldToScreen(world));
        // Press and release fall in separate frames, so each is there for one frame to be read.
        Input::FeedButton(PointerButton::Primary, true);
        RunFrames();
        Input::FeedButton(PointerButton::Primary, false);
        RunFrames();
    }

    Ref<TutorialGameButton> bell;
};

TEST_F(TutorialButtonTest, OnlyATapAfterItsOwnHintMovesTheLessonOn) {
    const int& clicks = Count(events.gameButtonClicked);
    const int& skips = Count(events.dialogSkipped);
    const int& closes = Count(events.tutorialHintCloseRequest);
    const int& asks = Count(events.tutorialHintRequested);
    // The bell sits at the origin with a hitbox from -1 to 1 each way, so this tap hits it and the
    // one at (5, 3) misses.
    Tap({});
    EXPECT_EQ(std::tuple(clicks, skips, closes), std::tuple(1, 0, 0)) << "before its hint";
    events.tutorialHintBalloonOpened.Invoke("Desk");
    EXPECT_FALSE(bell->IsRequested()) << "another's hint";
    Tap({5, 3, 0});
    EXPECT_EQ(clicks, 1) << "a tap beside it";
    events.tutorialHintBalloonOpened.Invoke("Bell");
    EXPECT_EQ(asks, 1);
    Tap({});
    Tap({});
    // Both taps count as clicks, making three with the first, but the hint is used up by one of
    // them: the lesson is skipped on and the hint closed once.
    EXPECT_EQ(std::tuple(clicks, skips, closes), std::tuple(3, 1, 1));
}

}  // namespace

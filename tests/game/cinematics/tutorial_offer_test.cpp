/*
 * Plays an intro that stops on an offer of a second timeline, and checks how the player's answer
 * is taken, kept and respected the next time. The fixture's listeners write short words into
 * order, so one string comparison proves both which events came and in what sequence. The last
 * test plays nothing: it writes a scene whose intro offers a lesson with an actor too many, and
 * reads the errors that the content check leaves.
 */
#include "cinematic_test.h"
#include "engine/data/content_check.h"
#include "framework/core/saves/saved_values.h"
#include "game/characters/balloons/tutorial_balloon.h"

namespace {

/// An intro whose line at 1 s offers another timeline.
class OfferTest : public CinematicTest {
protected:
    // The lesson is written first because the intro's clip refers to it by path. An answer reaches
    // order as "no" or "yes", the words given to Listen.
    OfferTest() {
        lesson = WriteTimeline("lesson", "");
        WriteTimeline("intro", R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
            {"start": 1, "localizationId": "offer", "overrideBalloonType": true, "balloonTemplateIndex": 1,
             "timelineAsset": "cine/lesson"}]})",
                      10);
        Hold("intro");
        Listen(events.tutorialNotStarted, "no");
        Listen(events.tutorialStarted, "yes");
    }

    Ref<Timeline> lesson;
};

TEST_F(OfferTest, OnlyTheFirstPressAnswersAndTheAnswerIsKept) {
    Request(eCinematicToPlay::intro);
    // At 1.5 s the play head would be past the line at 1 s, yet the director is found paused,
    // waiting on the balloon.
    RunSeconds(1.5f);
    const Ref<TutorialBalloon> offer = FindOfType<TutorialBalloon>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Paused);
    EXPECT_FALSE(TutorialBalloon::WasAnswered(lesson));
    offer->OnNoButtonPressed();
    offer->OnNoButtonPressed();
    offer->OnYesButtonPressed();
    EXPECT_EQ(order, "loaded introStarted close no")
        << "a second press on the closing balloon answers nothing";
    // Declining leaves the intro on the director; the lesson does not take its place.
    EXPECT_EQ(Director()->GetTimeline()->Name(), "intro");
    EXPECT_TRUE(TutorialBalloon::WasAnswered(lesson));
}

TEST_F(OfferTest, AnAnsweredOfferIsPassedOverAndASkipGoesToTheEnd) {
    // The answer is kept in the profile under the timeline's name with "_answered" added, so
    // setting that value stands for an offer answered earlier. It has to be set before the intro
    // reaches 1 s.
    PlayerData::ProfileBool("lesson_answered", false).SetValue(true);
    Request(eCinematicToPlay::intro);
    RunSeconds(1.5f);
    EXPECT_FALSE(FindOfType<TutorialBalloon>());
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);
    // Going back to 0.3 s puts the offer ahead of the skip again, so the jump to the end has to
    // cross it. Neither "yes" nor "no" may appear in order.
    Director()->SetTime(0.3);
    RunFrames();
    events.cinematicSkipped.Invoke();
    RunSeconds(1);
    EXPECT_EQ(order, "loaded introStarted close introFinished");
}

TEST_F(CinematicTest, CheckcontentRefusesAnOfferWhoseActorsTheIntroDoesNotBring) {
    WriteContent("templates/test/teo.template.json", R"({"name": "Teo"})");
    // Both timelines share one asset file: ":lesson" points to a neighbour within it,
    // "cine/day:intro" reaches in from outside.
    WriteContent("cine/day.asset.json", R"({"$assets": {
        "lesson": {"$class": "Timeline", "duration": 2, "tracks": [
            {"$class": "CineLookAtTrack", "group": "Teo", "clips": [{"start": 0}]},
            {"$class": "CineLookAtTrack", "group": "Desk", "clips": [{"start": 0}]},
            {"$class": "CineCameraControllerTrack", "group": "Main Camera", "clips": [{"start": 0}]},
            {"$class": "CinematicDialogTrack", "group": "Mira", "clips": [{"start": 0.5}]}]},
        "intro": {"$class": "Timeline", "duration": 4, "tracks": [
            {"$class": "CineLookAtTrack", "group": "Desk", "clips": [{"start": 0.5}]},
            {"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
                {"start": 1, "overrideBalloonType": true, "balloonTemplateIndex": 1, "timelineAsset": ":lesson"}]}]}}})");
    WriteContent("scenes/Offers.scene.json", R"({"objects": [{"name": "Cinematics", "components": {
        "CinematicsHolder": {"introData": {"asset": "cine/day:intro", "characters": ["@templates/test/teo"]}}}}]})");
    ContentCheck::Run();
    // Teo comes with the intro and the desk is the intro's own; nobody brings Mira, and the camera is no
    // actor.
    const std::vector<std::string> errors = TakeErrors();
    // Exactly one error also proves that Teo, the desk and the camera raise none.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("scenes/Offers.scene.json"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Cinematics"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("offers lesson, whose figure Mira is not loaded with intro"));
}

}  // namespace

/*
 * Checks spoken lines in a playing cinematic: when they hold the timeline, what a tap closes and
 * which text the balloon shows. The fixture adds a second figure, so that lines of two tracks can
 * be open together, and wraps writing, holding and requesting an intro in one call. The last test
 * turns to figures loaded for a story and those loaded for the intro, which share one root.
 */
#include "cinematic_test.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/cinematics/director/tell_story_director_controller.h"
#include "game/flow/boot/config.h"

namespace {

class DialogTrackTest : public CinematicTest {
protected:
    DialogTrackTest() {
        second = NewFigure();
        // The name is what a track's group refers to, so it must match the one in the timeline.
        second->Owner()->SetName("Dora");
    }

    void Play(const std::string& tracks, double duration) {
        WriteTimeline("intro", tracks, duration);
        Hold("intro");
        Request(eCinematicToPlay::intro);
    }

    std::string Shown(const Ref<Character>& speaker) const {
        // An empty text stands for a figure without a balloon, which is how the tests see that a
        // line has closed.
        return speaker->HasBalloon() ? speaker->GetBalloon()->FindInChildren<Label>()->Text() : "";
    }

    Ref<Character> second;
};

TEST_F(DialogTrackTest, OneTapClosesEveryLineAndANonPausingLineToo) {
    Play(R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
              {"start": 0.5, "localizationId": "a"}, {"start": 1.5, "duration": 1, "localizationId": "c", "doesntPause": true}]},
            {"$class": "CinematicDialogTrack", "group": "Dora", "clips": [{"start": 0.5, "localizationId": "b"}]})",
         4);
    RunSeconds(1);
    EXPECT_EQ(Shown(figure), "a");
    EXPECT_EQ(Shown(second), "b");
    // Both lines start at 0.5 and pause, so the timeline stands there although a whole second has
    // run.
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Paused);
    events.dialogSkipped.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(figure), "");
    EXPECT_EQ(Shown(second), "");
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);

    // The timeline went on from about 0.5, so it is now near 1.8, within the third line's 1.5 to
    // 2.5.
    RunSeconds(0.8f);
    EXPECT_EQ(Shown(figure), "c");
    events.dialogSkipped.Invoke();
    // This brings it to about 2.3, still before the clip's end, so it is the tap that closed the
    // balloon.
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(figure), "") << "a tap closes a line that does not pause";
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);
}

TEST_F(DialogTrackTest, ALineSaysThatItWaitsWhateverItsBalloonSaysAndMayShowItsRawText) {
    const Ref<DialogBalloon> plain = BalloonManager::Instance()->Parameters()->dialogBalloonTemplate;
    // This changes the shared balloon template, and the line must still raise dialogShown because
    // its own clip pauses.
    plain->pausesGame = false;
    VRAX::Config::Instance()->ignoreLocalizationInCinematics = true;
    Play(R"({"$class": "CinematicDialogTrack", "group": "Teo", "clips": [
              {"start": 0.5, "localizationId": "key", "textToDisplay": "As written"}]})",
         2);
    RunSeconds(1);
    EXPECT_EQ(order, "loaded introStarted close dialogShown");
    EXPECT_EQ(Shown(figure), "As written");
    EXPECT_FALSE(plain->pausesGame) << "the template is left as it was";
    // The setting is reached through a shared instance, so it is put back here.
    VRAX::Config::Instance()->ignoreLocalizationInCinematics = false;
}

TEST_F(DialogTrackTest, AStoryLoadsAndUnloadsOnlyItsOwnFigures) {
    LoadObjects(R"([{"name": "Story", "components": {"TellStoryDirectorController": {
        "_timelineData": {"characters": ["@templates/test/figure"]}}}}])");
    // No timeline is needed, only the holder, whose root takes the figures.
    Hold("");
    const Ref<TellStoryDirectorController> story = Named<TellStoryDirectorController>("Story");
    // The intro's figure comes from the same template as the story's, so unloading by template
    // alone would take both.
    controller->LoadCharacter(Assets::Load<SceneObject>("templates/test/figure"), true);
    story->Load();
    const Ref<Transform> root = Named<CinematicsHolder>("Cinematics")->charactersRoot();
    EXPECT_EQ(root->ChildCount(), 2);
    story->Unload();
    RunFrames();
    EXPECT_EQ(root->ChildCount(), 1) << "the intro's figure stays";
    EXPECT_EQ(story->GetCinematicToPlay(), eCinematicToPlay::tellstory);
    EXPECT_FALSE(story->OnCinematicCompositionChanged());
}

}  // namespace

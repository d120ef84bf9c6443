/*
 * Checks that tracks which pause the scene or depend on its time use the director that plays them,
 * not another one in the scene. The fixture keeps the base's director as an idle decoy and puts a
 * new one in its place as the stage. A table then pairs each track with a check; the loop plays
 * the track on the stage, runs the check, stops the stage and confirms that the decoy never moved.
 */
#include "cinematic_test.h"
#include "framework/core/time/time_scale.h"
#include "game/cinematics/popups/cine_popup_window.h"
#include "game/floor/gestures/base_gesture.h"
#include "track_stage.h"

namespace {

/// A track played by a director of its own while an idle story's director, holding its timeline at time 0,
/// stands before it in the scene.
class OwnDirectorTest : public TrackStage<CinematicTest> {
protected:
    OwnDirectorTest() {
        Time::SetScale(1);
        LoadObjects(R"([
            {"name": "Canvas_Overlay", "rect": "fill", "components": {"Canvas": {}, "HitTester": {}}},
            {"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}, "HitTester": {}}},
            {"name": "Door", "position": [-4, 0], "components": {"CinematicWaypoint": {}}},
            {"name": "Window", "position": [6, 0], "components": {"CinematicWaypoint": {}}}])");
        WriteContent("templates/test/popup.template.json", R"({"template": "templates/ui/window",
            "components": {"CinePopupWindow": {}}})");
        // The order matters: the base's director is saved and given its timeline before the stage
        // member is pointed at a new one, which the tests then play.
        idle = stage;
        idle->SetTimeline(WriteTimeline("story", "", 5));
        stage = SceneObject::Create("Scene")->Add<TimelineDirector>();
    }

    // Never played, so it must still be stopped at time 0 after each case.
    Ref<TimelineDirector> idle;
};

TEST_F(OwnDirectorTest, EachWaitingOrHoldingTrackReadsTheDirectorThatPlaysIt) {
    using State = TimelineDirector::State;
    const struct {
        const char* kind;
        std::string track;
        std::function<void()> check;
    } cases[] = {
        {"pop-up",
         R"({"$class": "CineOpenPopupTrack", "clips": [
            {"start": 0, "duration": 1, "popup": "@templates/test/popup", "pauseCinematic": true}]})",
         [&] {
             RunFrames(2);
             EXPECT_EQ(stage->GetState(), State::Paused) << "a pop-up from time 0 holds its own scene";
             const Ref<CinePopupWindow> popup = FindOfType<CinePopupWindow>();
             ASSERT_TRUE(popup);
             popup->Close();
             RunSeconds(0.5f);
             EXPECT_EQ(stage->GetState(), State::Playing) << "and its close plays that scene on";
         }},
        {"gesture",
         R"({"$class": "CineSimpleGameTrack", "clips": [
            {"start": 0, "duration": 1, "anchorPoint": "Door", "gesture": "@templates/gestures/circle",
             "gestureParameters": {"gestureType": "SingleCircle"}}]})",
         [&] {
             RunFrames(2);
             EXPECT_EQ(stage->GetState(), State::Paused) << "a gesture from time 0 holds its own scene";
             const Ref<BaseGesture> gesture = FindOfType<BaseGesture>();
             ASSERT_TRUE(gesture);
             // Completion alone has to resume the scene; the gesture is closed only after that has
             // been checked.
             gesture->onGestureComplete.Invoke(gesture);
             RunFrames(2);
             EXPECT_EQ(stage->GetState(), State::Playing) << "and its end plays that scene on";
             gesture->Close();
             RunSeconds(0.5f);
         }},
        {"look-at",
         R"({"$class": "CineLookAtTrack", "clips": [
            {"start": 0, "duration": 1, "direction": "west"}, {"start": 3, "duration": 1, "direction": "east"}]})",
         [&] {
             const Vector3 feet = walker->GetTransform()->Position();
             PlayAt(3.5);
             // Time 2 lies between the west clip, which ended at 1, and the east clip, which
             // starts at 3. The expected target is therefore one unit west, and one left over from
             // the visit to 3.5 would fail.
             PlayAt(2);
             ASSERT_TRUE(figure->LookAtTarget());
             EXPECT_THAT(*figure->LookAtTarget(), IsAt(feet + Vector3{-1, 0, 0}))
                 << "sent back into the gap, it looks where the last ended clip left it";
         }},
        {"walk",
         R"({"$class": "NavMeshCharacterControlTrack", "clips": [
            {"start": 0, "duration": 1, "startObject": "Door", "targetObject": "Window"}]})",
         [&] {
             // The walk leads from the door at x = -4 to the window at x = 6 within one second, so
             // halfway through it must not have arrived.
             PlayAt(0.5);
             ASSERT_LT(Feet().x, 5) << "on its way";
             PlayAt(2);
             EXPECT_NEAR(Feet().x, 6, 1e-3f) << "after its walk it stands on the target";
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        Play(test.track, walker);
        // A failed ASSERT returns only from the check's lambda, so the stop and the decoy's checks
        // below still run.
        test.check();
        stage->Stop();
        EXPECT_EQ(idle->GetState(), State::Stopped) << "the idle story is left alone";
        EXPECT_EQ(idle->Time(), 0);
    }
}

}  // namespace

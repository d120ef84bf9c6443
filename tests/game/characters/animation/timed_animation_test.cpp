/*
 * Plays a TimedAnimation on a test figure and follows the arm, whose value tells which clip poses
 * it, and the cup, whose parent tells which hand holds it. The fixture's animation has a clip for
 * each side and a cup that is released at the end. Its routines run on the walker, so frames have
 * to pass between a start and a check.
 */
#include "game/characters/animation/timed_animation.h"

#include "../figure_test.h"
#include "engine/animation/clip_player.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

class TimedAnimationTest : public FigureTest {
protected:
    TimedAnimationTest() {
        WriteContent("templates/test/cup.template.json", R"({"name": "Cup"})");
        cup.propTemplate = Assets::Load<SceneObject>("templates/test/cup");
        cup.rightHand = true;
        cup.releasePropAtEnd = true;
        serve.SetDefault(1000);
        serve.SetClip(Clip("serve_right"), Clip("serve_LEFT"));
        serve.propsSettings = {cup};
    }

    // Gives the name of the cup's parent, "floor" for a cup without one, and "none" when no cup is
    // found in use.
    static std::string CupHolder() {
        const Ref<SceneObject> shown = FindObject("Cup");
        return !shown                            ? "none"
               : shown->GetTransform()->Parent() ? shown->GetTransform()->Parent()->Name()
                                                 : "floor";
    }

    AnimationPropsSettings cup;
    TimedAnimation serve;
};

TEST_F(TimedAnimationTest, PlaysTheSideOfItsInterestWithThePropInThatHandAndThenLetsGo) {
    // A point at x = -3 picks the left clip and hand; x = 0, on neither side, picks the right
    // ones.
    for (const auto& [x, arm, hand] : {std::tuple(-3.f, -1.f, "Left"), std::tuple(0.f, 1.f, "Right")}) {
        const RoutineHandle playing = walker->StartRoutine(serve.PlayOn(figure, Vector3(x, 0, 0)));
        RunSeconds(0.9f);
        EXPECT_EQ(Arm(), arm);
        EXPECT_EQ(CupHolder(), hand);
        RunSeconds(0.5f);
        EXPECT_FALSE(playing.IsRunning());
        EXPECT_EQ(Arm(), 0);
        EXPECT_EQ(CupHolder(), "none");
    }
    // Two plays made one cup: once released it is put away and used again.
    EXPECT_EQ(FindObjects("Cup", Search::All).size(), 1u);
    // The -1000 cancels the default of 1000, so the routine ends at once and no cup is brought
    // out.
    EXPECT_FALSE(walker->StartRoutine(serve.PlayOn(figure, {}, -1000)).IsRunning());
    EXPECT_EQ(CupHolder(), "none");
}

TEST_F(TimedAnimationTest, StillReleasesItsPropsIfThePlayerGoesDuringTheFade) {
    bool stopped = false;
    serve.StartPlayOn(figure);
    RunFrames(30);
    walker->StartRoutine(serve.Stop(figure, [&] { stopped = true; }));
    // Without its player the fade cannot finish by itself, but the callback and the release of the
    // cup must still come.
    DestroyNow(figure->GetAnimator()->Find<ClipPlayer>());
    RunFrames(30);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(CupHolder(), "none");
}

TEST_F(TimedAnimationTest, FallsBackOnTheDefaultWorkAndCanBeHeld) {
    const auto work = std::make_shared<TimedAnimation>();
    work->clip = Clip("reach");
    work->speed = 1;
    GameParameters::Instance()->defaultWork = work;
    TimedAnimation bare;
    bare.StartPlayOn(figure);
    bare.SetAdvance(figure, 0.25f);
    RunFrames(20);
    // After 20 frames the arm still stands where a quarter of the clip puts it: the clip is held
    // there, not played on.
    EXPECT_NEAR(Arm(), 2, 1e-4f);
    walker->StartRoutine(bare.Stop(figure));
    RunFrames();
    EXPECT_EQ(Arm(), 0);
}

TEST_F(TimedAnimationTest, PropsAreDroppedPickedUpLockedAndClearedWithTheLevel) {
    const Ref<Character> other = NewFigure();
    cup.keepInSceneAfterRelease = true;
    figure->AddProp(cup);
    figure->ReleaseProp(cup);
    EXPECT_EQ(CupHolder(), "floor");

    cup.pickupExistingOne = true;
    cup.lockOnCharacter = true;
    other->AddProp(cup);
    EXPECT_EQ(other->rightHand->ChildCount(), 1);
    // The cup is locked in the other figure's hand, so this attempt is reported and the cup stays
    // put.
    figure->AddProp(cup);
    EXPECT_TRUE(TakeError("Could not pickup Cup instance"));
    EXPECT_EQ(other->rightHand->ChildCount(), 1);

    AnimationsPropsManager::ReleaseProp({});
    EXPECT_TRUE(Logged("That's not a prop "));
    // Clearing the level removes even a locked cup; the search covers inactive objects too, so
    // none may be left put away.
    GameEventSystem::Events().onClearLevel.Invoke();
    RunFrames();
    EXPECT_FALSE(FindObject("Cup", Search::All));
}

}  // namespace

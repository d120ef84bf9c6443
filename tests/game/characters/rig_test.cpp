/*
 * Runs a loaded character through walking, blinking and serving, and samples her clips bone by
 * bone. NewKessa makes the character for a test, and her state then changes as RunSeconds or
 * RunFrames moves time on. The pose test lets no time pass: it switches the animator off and
 * applies the clips to the model directly.
 */
#include "figure_test.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/animation/timed_animation.h"

namespace {

/// The shipped heroine, rather than a bare figure.
class RigTest : public FigureTest {
protected:
    // The feet are given in screen space, and ScreenToWorld supplies the depth that belongs to
    // that height.
    static Ref<Character> NewKessa(Vector2 feet) {
        const auto kessa = Character::LoadCharacter(Assets::Load<SceneObject>("templates/figures/kessa"), {});
        kessa->Add<PlainWalker>();
        kessa->GetTransform()->SetPosition(PlaneProj::Instance()->ScreenToWorld(feet));
        return kessa->Find<Character>();
    }
};

TEST_F(RigTest, SheRunsWhileSheWalksAndStandsAfterwards) {
    const Ref<Character> kessa = NewKessa({});
    kessa->myBehaviour->Machine()->changeState(
        std::make_shared<MoveToParam>(6, 0, 0, NavmeshPoint::SpaceParam::ScreenSpace));
    // The 6 units must take longer than 0.5 s and be done within 2.5 s in all, so a much faster or
    // slower walk fails too.
    RunSeconds(0.5f);
    EXPECT_EQ(kessa->GetAnimator()->CurrentClip()->Name(), "run");
    RunSeconds(2);
    EXPECT_EQ(kessa->GetAnimator()->CurrentClip()->Name(), "idle");
}

TEST_F(RigTest, HerEyesOpenAgainAfterEveryBlink) {
    const Ref<Character> kessa = NewKessa({});
    kessa->ClearCurrentFacialExpression();
    int blinks = 0;
    bool closed = false;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        RunFrames();
        const float lid = kessa->headSkinnedMeshRenderer->BlendShapeWeight(13);
        // A blink counts when the lid is back at 0 after reaching 100, so closed must still hold
        // the state of the frame before. Weights of 0, 50, 100, 50, 0 add one at the last frame,
        // while 0, 50, 0 adds none.
        blinks += closed && lid == 0;
        closed = lid == 100 || (closed && lid > 0);
    }
    EXPECT_GE(blinks, 2);
}

TEST_F(RigTest, SheServesWithTheCupInTheHandThatSheRaises) {
    TimedAnimation serve;
    serve.SetDefault(2000);
    serve.SetClip(Assets::Load<AnimationClip>("figures/clips:serve_right"),
                  Assets::Load<AnimationClip>("figures/clips:serve_left"));
    serve.propsSettings = {
        {.propTemplate = Assets::Load<SceneObject>("templates/figures/props/cup"), .rightHand = true}};
    for (const float side : {-1.f, 1.f}) {
        const Ref<Character> kessa = NewKessa({});
        kessa->StartRoutine(serve.PlayOn(kessa, Vector3(side, 0, 0)));
        RunSeconds(0.4f);
        // The prop is set for the right hand, yet a target on the left swaps the hands, and the
        // cup must go over with the raised arm.
        const Ref<Transform> serving = side < 0 ? kessa->leftHand : kessa->rightHand;
        const Ref<Transform> other = side < 0 ? kessa->rightHand : kessa->leftHand;
        EXPECT_TRUE(serving->FindInChildren<AnimationProp>()) << side;
        EXPECT_GT(serving->Position().y, other->Position().y + 0.1f) << side;
    }
}

// The head follows the neck's place and turn but not its scale, so a pose that scaled the body would leave
// the hair, which is fitted to the body, inside a head too big for it: a guest lying for a massage read as
// bald.
TEST_F(RigTest, NoPoseScalesTheBodyUnderTheHead) {
    const Ref<Character> kessa = NewKessa({});
    const Ref<SceneObject> model = kessa->GetAnimator()->Owner();
    kessa->GetAnimator()->SetEnabled(false);
    const Ref<Transform> neck = TransformExtensions::FindRecursive(kessa->GetTransform(), "Neck");
    // Without a neck the loop over the bones would not run, the scale would stay 1 and the checks
    // would pass for nothing.
    ASSERT_TRUE(neck);
    for (const char* pose :
         {"still", "idle", "idle_sway", "run", "walk", "waddle", "carry", "sit", "lie", "treated", "wash",
          "work", "serve_right", "serve_left", "sip", "gesture", "knead", "cheer", "sad"}) {
        const Ref<AnimationClip> clip = Assets::Load<AnimationClip>(std::string("figures/clips:") + pose);
        for (const float at : {0.f, clip->Length() / 2}) {
            clip->Sample(model, at);
            // The scales of the bones between the figure and its neck.
            Vector3 scale(1);
            // The neck's own scale counts and the model's does not. The product is what must be 1,
            // so 2 on one bone and 0.5 on another would pass.
            for (Ref<Transform> bone = neck; bone && bone != model->GetTransform(); bone = bone->Parent()) {
                scale *= bone->LocalScale();
            }
            EXPECT_NEAR(scale.x, 1, 1e-4f) << pose << " at " << at;
            EXPECT_NEAR(scale.y, 1, 1e-4f) << pose << " at " << at;
        }
    }
}

}  // namespace

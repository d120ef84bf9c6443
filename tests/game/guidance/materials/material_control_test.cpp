/*
 * Runs blinks and fades of tint, emission and outline on a parent control and its child, and reads
 * the results from sprite colours and property blocks. Blinks, fades and visibility set on the
 * shelf also reach the jar below it. A blink takes a strength or colour, a count and the
 * milliseconds of one blink, which peaks in its middle; the check times follow from that. The last
 * test loads a second scene to check followers of bones.
 */
#include "engine/render/sprite_renderer.h"
#include "game/guidance/materials/character_shadow.h"
#include "game/guidance/materials/customer_material_controller.h"
#include "game/guidance/materials/head_group.h"
#include "game/guidance/materials/multiple_instanced_material_control.h"
#include "support/engine_test.h"

namespace {

class MaterialControlTest : public EngineTest {
protected:
    MaterialControlTest() {
        LoadObjects(
            R"([{"name": "Shelf", "components": {"SpriteRenderer": {}, "MultipleInstancedMaterialControl": {}},
            "children": [
              {"name": "Jar", "components": {"SpriteRenderer": {}, "CustomerMaterialController": {}}},
              {"name": "Spare", "active": false,
               "components": {"SpriteRenderer": {}, "SimpleInstancedMaterialControl": {}}}]}])");
        shelf = Named<MultipleInstancedMaterialControl>("Shelf");
        jar = Named<CustomerMaterialController>("Jar");
    }

    static float Emission(std::string_view name) {
        return Named<Renderer>(name)->GetPropertyBlock().GetFloat("_Emission");
    }

    Ref<MultipleInstancedMaterialControl> shelf;
    Ref<CustomerMaterialController> jar;
};

// A blink leaves the look it started from, not the last frame's touch of its colour or glow.
TEST_F(MaterialControlTest, ABlinkEndsOnTheLookItStartedFrom) {
    const Ref<SpriteRenderer> sprite = Named<SpriteRenderer>("Jar");
    jar->BlinkTint({1, 0, 0, 1}, 3, 500);
    // At 500 ms a blink, 1.25 s is the middle of the third, where the tint is full and green is
    // gone; the blinks end at 1.5 s.
    RunSeconds(1.25f);
    EXPECT_NEAR(sprite->GetColor().g, 0, 1e-3);
    RunSeconds(2);
    EXPECT_EQ(sprite->GetColor(), Color::White());
    shelf->BlinkEmission(0.5f, 4, 200);
    // A quarter into the third of four blinks of 200 ms; the full second run next outlasts the
    // remaining 0.35 s.
    RunSeconds(0.45f);
    EXPECT_GT(Emission("Jar"), 0);
    RunSeconds(1);
    EXPECT_EQ(Emission("Shelf"), 0);
    EXPECT_EQ(Emission("Jar"), 0);
}

TEST_F(MaterialControlTest, AFadeInHoldsTheEmissionWhileABlinkRunsOn) {
    shelf->BlinkEmission(1, 1000, 1000);
    shelf->FadeInEmission(0.3f, 100);
    RunSeconds(0.25f);
    EXPECT_EQ(Emission("Jar"), 0.3f);
    shelf->FadeOutEmission(0.3f, 100);
    RunSeconds(0.25f);
    // 0.5 s after its start the one-second blink is at its peak of 1: it kept running under the
    // fade.
    EXPECT_NEAR(Emission("Jar"), 1, 1e-3);

    shelf->FadeInEmission(0.3f, 0);
    shelf->StopHighlightBlink();
    RunSeconds(0.3f);
    EXPECT_EQ(Emission("Shelf"), 0.3f);
    shelf->StopHighlight();
    EXPECT_EQ(Emission("Shelf"), 0);
    // StopHighlight clears the shelf's own emission and leaves the child's, unlike the blinks and
    // fades above.
    EXPECT_EQ(Emission("Jar"), 0.3f);
}

TEST_F(MaterialControlTest, InactiveControlsAreCollectedButSkipped) {
    shelf->SetObjectVisibility(false);
    EXPECT_EQ(Named<SpriteRenderer>("Jar")->GetColor().a, 0);
    EXPECT_EQ(Named<SpriteRenderer>("Spare")->GetColor().a, 1);
    Named<SimpleInstancedMaterialControl>("Spare")->FadeEmission(0, 0.7f, 5000);
    // On an inactive control the fade takes its end value at once instead of over five seconds.
    EXPECT_EQ(Emission("Spare"), 0.7f);
    FindObject("Spare", Search::All)->SetActive(true);
    shelf->SetObjectVisibility(false);
    EXPECT_EQ(Named<SpriteRenderer>("Spare")->GetColor().a, 0);
}

TEST_F(MaterialControlTest, AnOutlineBlinksUntilStoppedAndNotAtAllWithoutADuration) {
    const PropertyBlock& block = Named<Renderer>("Jar")->GetPropertyBlock();
    // A duration of 0 must write no property at all, even with the largest count.
    jar->BlinkOutline(Color::White(), std::numeric_limits<int>::max(), 0);
    EXPECT_FALSE(block.Has("_OutlineColor"));
    jar->BlinkOutline(Color::White(), 9, 500);
    RunSeconds(0.75f);
    EXPECT_NEAR(block.GetColor("_OutlineColor").r, 1, 1e-3);
    jar->StopBlinkOutline();
    RunFrames(5);
    EXPECT_EQ(block.GetColor("_OutlineColor"), Color::Black());
}

TEST_F(MaterialControlTest, HeadAndShadowFollowTheirBones) {
    LoadObjects(R"([{"name": "Cine3D_Camera", "rotation": [30, 90, 0]},
      {"name": "Figure", "position": [0, -2, 0], "children": [
        {"name": "Bone", "position": [3, 1, 0], "scale": 2},
        {"name": "Shadow", "components": {"CharacterShadow": {"character": "..", "pelvis": "Bone"}}},
        {"name": "Group", "children": [{"name": "Head"}], "components": {"HeadGroup": {
          "theParent": "Bone", "skeletonScaleBone": "Bone", "head": "Head",
          "headMaterial": {"shading": "Figure"}, "bodyMaterial": {"shading": "Figure", "_OutlineWidth": 0.5}}}}]}])");
    RunFrames();
    const Ref<HeadGroup> group = Named<HeadGroup>("Group");
    EXPECT_EQ(group->GetTransform()->Position(), Vector3(3, -1, 0));
    group->AutoCorrectHeadOutlineWidth();
    // The body's width divided by the bone's scale: 0.5 / 2.
    EXPECT_EQ(group->headMaterial->GetFloat("_OutlineWidth"), 0.25f);

    const Ref<CharacterShadow> shadow = Named<CharacterShadow>("Shadow");
    // x comes from the pelvis, at (3, -1, 0), and the height from the figure, at -2.
    EXPECT_EQ(shadow->GetTransform()->Position(), Vector3(3, -2, 0));
    shadow->LookAt3DCamera();
    // The camera's turn of 90 degrees is taken and its tilt of 30 dropped; with the tilt, x would
    // be about 0.87.
    EXPECT_NEAR(shadow->GetTransform()->Forward().x, 1, 1e-4);
}

}  // namespace

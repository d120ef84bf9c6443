/*
 * Measures and changes loaded scenes through the extension helpers: root objects, corners, pointer
 * positions, rectangles, canvases, animator triggers, timelines and path lengths. Each scene is
 * small enough for the expected numbers to be worked out by hand from the positions and sizes in
 * its JSON. Pointer input and triggers take effect only when a frame runs, so RunFrames separates
 * the cause from the check.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/canvas.h"
#include "framework/core/extensions/animator_extensions.h"
#include "framework/core/extensions/navigation_extensions.h"
#include "framework/core/extensions/scene_extensions.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/core/math/vector_extensions.h"
#include "framework/core/time/timeline_helpers.h"
#include "support/engine_test.h"

namespace {

using SceneHelpersTest = EngineTest;

// Works for any vector type that has a Distance, and allows for the rounding that transforms bring
// in.
MATCHER_P(IsAt, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST_F(SceneHelpersTest, RootsAreSetNotShiftedAndASceneOnItsWayOnlyWarns) {
    const auto scene = LoadObjects(R"([{"name": "A", "position": [1, 0, 0]}, {"name": "B"}])");
    // Each root gets this position as it is: A ends at (5, 6, 7), not at (6, 6, 7).
    SceneExtensions::MoveRootObjectsTo(scene, {5, 6, 7});
    SceneExtensions::SetRootObjectsActivation(scene, false);
    for (const Ref<SceneObject>& root : scene->Roots()) {
        EXPECT_EQ(root->GetTransform()->Position(), Vector3(5, 6, 7));
        EXPECT_FALSE(root->IsActive());
    }
    EXPECT_TRUE(SceneExtensions::ScenesAreAllLoaded());

    WriteContent("scenes/Late.scene.json", R"({"objects": []})");
    // No frame runs after the load starts, so the scene is still on its way: the call only logs a
    // warning, and not all scenes count as loaded.
    SceneExtensions::SetRootObjectsActivation(Scenes::Load("Late", LoadMode::Additive)->GetScene(), false);
    EXPECT_TRUE(Logged("You are trying to deactivate RootObjects of a scene that is not loaded (Late)"));
    EXPECT_FALSE(SceneExtensions::ScenesAreAllLoaded());
}

TEST_F(SceneHelpersTest, CornersAreInTheCamerasSpaceAndThePointerIsFoundInTheWorld) {
    LoadObjects(R"([
        {"name": "Eye", "tag": "MainCamera", "position": [1, 0, -10],
         "components": {"Camera": {"orthographic": true, "orthographicSize": 5}}},
        {"name": "Table", "position": [4, 0, 2], "children": [
            {"name": "Cup", "position": [2, 3, 0], "components": {"SpriteRenderer": {}}},
            {"name": "Hidden", "position": [50, 0, 0], "active": false, "components": {"SpriteRenderer": {}}}]},
        {"name": "Card", "rect": {"position": [1, 3], "size": [2, 2]}}])");
    const Ref<Camera> eye = Named<Camera>("Eye");
    Named<SpriteRenderer>("Cup")->SetSprite(Sprite::Create(Texture::FromBitmap(Bitmap({200, 200}))));
    std::array<Vector3, 4> corners;
    // Seen from the camera, Table is at (3, 0, 12) and Cup at (5, 3, 12). The 200 pixel sprite is
    // 2 units wide and high, so Cup covers x 4 to 6 and y 2 to 4. Joined with Table's own position
    // that gives x 3 to 6 and y 0 to 4, listed clockwise from the lower left. Hidden is inactive,
    // or x would reach beyond 50.
    SceneObjectExtensions::GetWorldCorners(FindObject("Table"), corners, eye->GetTransform());
    EXPECT_THAT(corners, testing::ElementsAre(IsAt(Vector3(3, 0, 12)), IsAt(Vector3(3, 4, 12)),
                                              IsAt(Vector3(6, 4, 12)), IsAt(Vector3(6, 0, 12))));

    EXPECT_FALSE(TransformExtensions::ContainsMouse(Named<RectTransform>("Card")));
    // The view is 10 units high around y = 0, so three quarters of the way up is y = 2.5, and the
    // middle is the camera's x = 1. Card covers y from 2 to 4 and so contains the point.
    Input::FeedPointer(Vector2(Screen::Size()) * Vector2(0.5f, 0.75f), false);
    RunFrames();
    EXPECT_TRUE(TransformExtensions::ContainsMouse(Named<RectTransform>("Card")));
    TransformExtensions::PutAtMousePosition(Named<Transform>("Table"), eye);
    // Only x and y follow the pointer; Table keeps its depth of 2.
    EXPECT_THAT(Named<Transform>("Table")->Position(), IsAt(Vector3(1, 2.5f, 2)));
    Vector2 point;
    Vector2Extensions::PutAtMousePosition(point, eye);
    EXPECT_THAT(point, IsAt(Vector2(1, 2.5f)));
}

TEST_F(SceneHelpersTest, RectanglesAreMeasuredAndTheMainCanvasIsTheTopmostOfAnUnbrokenChain) {
    LoadObjects(
        R"([{"name": "Outer", "rect": {"size": [100, 60]}, "components": {"Canvas": {"mode": "World"}},
        "children": [
            {"name": "Inner", "rect": "fill", "components": {"Canvas": {}}},
            {"name": "Gap", "children": [
                {"name": "Flipped", "rect": {"position": [10, 0], "size": [4, 2]}, "scale": [-2, 1, 1]}]}]}])");
    const auto inner = Named<RectTransform>("Inner");
    const auto flipped = Named<RectTransform>("Flipped");
    EXPECT_EQ(TransformExtensions::GetMainCanvas(inner), Named<Canvas>("Outer"));
    // Gap has no canvas and no rectangle, which breaks the chain, so Outer is not found from below
    // it.
    EXPECT_FALSE(TransformExtensions::GetMainCanvas(flipped));

    // Inner first fills Outer, x from -50 to 50 and y from -30 to 30. The four insets leave x from
    // -49 to 47 and y from -28 to 26, hence the 96 by 54 rectangle.
    TransformExtensions::SetLeft(inner, 1);
    TransformExtensions::SetBottom(inner, 2);
    TransformExtensions::SetRight(inner, 3);
    TransformExtensions::SetTop(inner, 4);
    EXPECT_EQ(RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(inner),
              (Rect{-49, -28, 96, 54}));
    // Flipped covers x 6 to 14 and y -1 to 1. The insets moved Inner's centre to (-1, -1), so both
    // ranges shift by 1. The mirrored scale still gives a positive width.
    EXPECT_EQ(RectTransformExtensions::TransformRect(flipped, inner), (Rect{7, 0, 8, 2}));

    flipped->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(TransformExtensions::ScreenPositionIsInsideRectTransform(flipped, {6, -1}));
    // The left and bottom edges count as inside, the right edge at 14 does not.
    EXPECT_FALSE(TransformExtensions::ScreenPositionIsInsideRectTransform(flipped, {14, 0}));
}

TEST_F(SceneHelpersTest, AQuietTriggerLeadsToAStateThatDeactivatesItsObject) {
    LoadObjects(R"([{"name": "Bare", "components": {"Animator": {}}},
        {"name": "Spark", "components": {"Animator": {"controller": {"parameters": {"out": "trigger"},
            "states": {"Lit": {}, "Out": {"behaviours": "DisableBehaviour"}},
            "transitions": [{"from": "Lit", "to": "Out", "when": "out"}]}}}}])");
    const auto spark = Named<Animator>("Spark");
    // An Animator without a controller has no properties; asking for one answers false.
    EXPECT_FALSE(AnimatorExtensions::HasProperty(Named<Animator>("Bare"), "out"));
    AnimatorExtensions::QuietSetTrigger(spark, "out");
    // Reset before a frame has run, the trigger is never seen and the state stays Lit. The second
    // time it survives into the frame, and the behaviour of Out deactivates the object.
    AnimatorExtensions::QuietResetTrigger(spark, "out");
    RunFrames();
    EXPECT_TRUE(spark->Owner()->IsActive());
    AnimatorExtensions::QuietSetTrigger(spark, "out");
    RunFrames();
    EXPECT_FALSE(spark->Owner()->IsActive());
}

TEST_F(SceneHelpersTest, APausedTimelineThatIsFoundFirstCountsAsThePlayingOne) {
    LoadObjects(R"([
        {"name": "First", "components": {"TimelineDirector": {"timeline": {"duration": 5, "tracks": []}}}},
        {"name": "Second", "components": {"TimelineDirector": {"timeline": {"duration": 5, "tracks": []}}}}])");
    const auto first = Named<TimelineDirector>("First");
    const auto second = Named<TimelineDirector>("Second");
    EXPECT_FALSE(TimelineHelpers::PlayingDirector());
    second->Play();
    EXPECT_EQ(TimelineHelpers::PlayingDirector(), second);
    first->Play();
    RunFrames();
    // Second is still running, but First is found earlier, and a paused director counts as
    // playing, so First is returned.
    first->Pause();
    EXPECT_EQ(TimelineHelpers::PlayingDirector(), first);
}

TEST(NavigationExtensions, TheLengthIncludesTheWayToTheFirstCorner) {
    // From the origin to (3, 0, 4) is 5, and 2 more to the next corner make 7.
    EXPECT_FLOAT_EQ(NavigationExtensions::GetLength({.corners = {{3, 0, 4}, {3, 0, 6}}}, {}), 7);
}

}  // namespace

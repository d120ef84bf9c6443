/*
 * Checks the small visual helpers one by one: flip-book, axis follower, event-driven transform
 * hooks, camera lookup for canvases, facing the main camera and timeline references that load on
 * demand. The scene tests load objects from JSON text, run frames so that the components can act,
 * then read back sprites, positions or logged errors. Flip-book tests go through a pair of
 * helpers, one building the object and the other turning its current sprite into a page index.
 * That index has meaning only while the two picture lists keep the same order.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/guidance/visuals/designer_hooks.h"
#include "game/guidance/visuals/simple_follow.h"
#include "game/guidance/visuals/spritesheet_animator.h"
#include "game/guidance/visuals/timeline_asset_reference.h"
#include "game/guidance/visuals/transform_modifier.h"
#include "support/engine_test.h"

namespace {

class SmallVisualsTest : public EngineTest {
protected:
    /// A flip-book of four pictures on a sprite renderer, or on an image when `onImage`.
    Ref<SceneObject> FlipBook(int delay, bool loop, bool onImage = false, std::string_view sprites = kFour) {
        // Doubled braces come out of Format as single ones; the four plain pairs take the
        // component name, the sprites, the delay and the loop flag. The sprites go in unquoted
        // because they are already a JSON array, so "[]" makes a book without pages.
        LoadObjects(Format(R"([{{"name": "Book", "components": {{"{}": {{}},
            "SpritesheetAnimator": {{"sprites": {}, "delayBetweenSprites": {}, "loop": {}}}}}}}])",
                           onImage ? "Image" : "SpriteRenderer", sprites, delay, loop));
        return FindObject("Book");
    }

    /// Which of the four pictures the book shows, or -1.
    static int Shown(const Ref<SceneObject>& book) {
        Ref<Sprite> sprite;
        // On an image the page is read from the override sprite, on a renderer from the sprite
        // itself, so the kind of component has to be settled first.
        if (const Ref<Image> image = book->Find<Image>()) {
            sprite = image->OverrideSprite();
        } else {
            sprite = book->Find<SpriteRenderer>()->GetSprite();
        }
        for (int index = 0; index < 4; ++index) {
            // The null test comes first so that a book showing nothing can never equal a picture
            // that failed to load; it falls through to -1.
            if (sprite && sprite == Assets::Load<Sprite>(kPictures[index])) {
                return index;
            }
        }
        return -1;
    }

    static constexpr const char* kPictures[] = {"art/sets/lantern_1.svg", "art/sets/lantern_2.svg",
                                                "art/sets/lantern_3.svg", "art/sets/ferry_smoke.svg"};
    // Must list the same pictures in the same order as kPictures, or the indices from Shown would
    // no longer be page numbers.
    static constexpr const char* kFour = R"(["art/sets/lantern_1.svg", "art/sets/lantern_2.svg",
        "art/sets/lantern_3.svg", "art/sets/ferry_smoke.svg"])";
};

TEST_F(SmallVisualsTest, AFlipBookTurnsItsPagesOnScaledTimeAndLoopsWithoutAnExtraWait) {
    for (const bool onImage : {false, true}) {
        const Ref<SceneObject> book = FlipBook(100, true, onImage);
        RunFrames(1);
        EXPECT_EQ(Shown(book), 0);
        std::vector<int> pages;
        // Six frames of 1/60 s to each page.
        for (int frame = 0; frame < 24; ++frame) {
            // Each pass adds 100 ms, so pages[n] is read after n + 1 turns and should be (n + 1) %
            // 4: entry 2 is page 3, entry 3 is page 0 again, and entry 23 closes the sixth loop on
            // page 0.
            RunFrames(6);
            pages.push_back(Shown(book));
        }
        EXPECT_EQ(pages[2], 3) << onImage;
        EXPECT_EQ(pages[3], 0) << "the first page right after the last one's 100 ms";
        EXPECT_EQ(pages[23], 0);
        // One second is worth ten pages, and ten is not a multiple of four, so a book that ignored
        // the scale would end on a different page.
        Time::SetScale(0);
        const int held = Shown(book);
        RunSeconds(1);
        EXPECT_EQ(Shown(book), held);
        // The scale is global and would otherwise freeze the book of the second pass as well.
        Time::SetScale(1);
        // Both passes name their object "Book"; the old one has to be gone before FindObject looks
        // for the new one.
        Destroy(book);
        RunFrames(1);
    }
}

TEST_F(SmallVisualsTest, AFlipBookWithoutLoopStaysOnItsLastPageAndAnEmptyOrInstantOneKeepsTheFrameGoing) {
    const Ref<SceneObject> once = FlipBook(100, false);
    // Four pages take 400 ms, so a second leaves ample time in which a wrongly looping book would
    // move on.
    RunSeconds(1);
    EXPECT_EQ(Shown(once), 3);
    Destroy(once);
    RunFrames(1);
    // A loop of no pictures, or of no delay, must not hold the frame for ever.
    const Ref<SceneObject> empty = FlipBook(0, true, false, "[]");
    RunFrames(3);
    EXPECT_EQ(Shown(empty), -1);
    Destroy(empty);
    RunFrames(1);
    const Ref<SceneObject> instant = FlipBook(-5, true);
    RunFrames(1);
    std::vector<int> pages;
    for (int frame = 0; frame < 5; ++frame) {
        // Read before the frame is run: page 0 is already up from the frame above, so five reads
        // give 0 to 3 and then the wrap back to 0.
        pages.push_back(Shown(instant));
        RunFrames(1);
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3, 0})) << "one frame to each page";
}

TEST_F(SmallVisualsTest, AFollowerKeepsToItsAxisAndTheHooksScaleMoveAndDestroy) {
    LoadObjects(R"([{"name": "Boat", "position": [3, 4, 1]},
        {"name": "Smoke", "components": {"SimpleFollow": {"anchor": "Boat", "offset": [0, 1, 0], "axisFollow": "Y",
                                                          "localPosOnLockedAxis": [2, 0, 5]}}},
        {"name": "Turned", "components": {"SimpleFollow": {"anchor": "Boat", "offset": [1, 0, 0],
                                                           "rotationOffset": true}}},
        {"name": "Flare", "scale": 1, "components": {"TransformModifier": {}, "AutoDestruct": {},
           "SimpleEvent": {"simpleEvent": [{"method": "AddScale", "argument": 0.5}]}}}])");
    const Ref<Transform> boat = FindObject("Boat")->GetTransform();
    RunFrames(1);
    // Only y follows the boat: 4 plus the offset 1 is 5, while x and z stay at the 2 and 5 of the
    // locked position. After the boat rises to 7, y becomes 8 and its new x and z have no effect.
    EXPECT_EQ(FindObject("Smoke")->GetTransform()->Position(), Vector3(2, 5, 5));
    boat->SetPosition({-1, 7, 3});
    boat->SetEuler({0, 0, 90});
    RunFrames(1);
    EXPECT_EQ(FindObject("Smoke")->GetTransform()->Position(), Vector3(2, 8, 5));
    // A quarter turn about z takes the offset (1, 0, 0) to (0, 1, 0), which puts the follower at
    // (-1, 8, 3). The comparison has a tolerance because the rotation is computed in floating
    // point.
    const Vector3 turned = FindObject("Turned")->GetTransform()->Position();
    EXPECT_NEAR(glm::distance(turned, Vector3(-1, 8, 3)), 0, 1e-4) << "the offset turns with the boat";

    const Ref<SceneObject> flare = FindObject("Flare");
    // The event calls AddScale with 0.5, which is added to each axis: 1 becomes 1.5.
    flare->Find<SimpleEvent>()->Trigger();
    EXPECT_EQ(flare->GetTransform()->LocalScale(), Vector3(1.5f));
    flare->Find<TransformModifier>()->SetPosition(boat);
    EXPECT_EQ(flare->GetTransform()->Position(), Vector3(-1, 7, 3));
    flare->Find<AutoDestruct>()->DestroyStep();
    RunFrames(1);
    // The handle itself tests false once its object is destroyed, which is why a frame is run
    // first.
    EXPECT_FALSE(flare);
}

TEST_F(SmallVisualsTest, ACanvasDrawsThroughTheCameraItNamesAndAFacerTurnsToTheMainCamera) {
    LoadObjects(
        R"([{"name": "Main", "tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {}}},
        {"name": "Close", "position": [3, 0, -10], "components": {"Camera": {"orthographic": false}}},
        {"name": "Stripes", "components": {"Canvas": {"mode": "Camera"}, "GetRenderCameraByName": {"cameraName": "Close"}}},
        {"name": "Lost", "components": {"Canvas": {"mode": "Camera"}, "GetRenderCameraByName": {"cameraName": "Gone"}}},
        {"name": "Lantern", "position": [4, 2, 0], "components": {"SnakeRing_FaceCam": {}}}])");
    // No frame has run yet, so the camera has to be found while the objects are loaded.
    EXPECT_EQ(Named<Canvas>("Stripes")->camera, Named<Camera>("Close"));
    EXPECT_FALSE(Named<Canvas>("Lost")->camera);
    EXPECT_TRUE(TakeError("finds no camera named 'Gone'"));
    RunFrames(1);
    const Ref<Transform> lantern = FindObject("Lantern")->GetTransform();
    // Close is nearer to the lantern than Main, so this direction also tells the tagged camera
    // from the nearest one. Two unit vectors have a dot product of 1 only when they point the same
    // way.
    const Vector3 toCamera = glm::normalize(Vector3(0, 0, -14) - lantern->Position());
    EXPECT_NEAR(glm::dot(lantern->Forward(), toCamera), 1, 1e-4);
}

TEST_F(SmallVisualsTest, AResourceReferenceLoadsOnFirstUseAndNamesWhatItHolds) {
    TimelineAssetReference empty;
    EXPECT_EQ(empty.name(), "null");
    EXPECT_FALSE(empty.Value());
    EXPECT_FALSE(static_cast<bool>(empty));

    TimelineAssetReference day;
    day.path = "cinematics/day1:intro";
    EXPECT_EQ(day.name(), "day1:intro") << "before it is loaded, from its path";
    ASSERT_TRUE(static_cast<bool>(day));
    // The name now comes from the loaded timeline and no longer from the last part of the path.
    EXPECT_EQ(day.name(), day.Value()->Name());
    EXPECT_TRUE(day.ReferenceType().IsA<Timeline>());
    EXPECT_THROW(day.SetResource(Assets::Load<Sprite>("art/sets/lantern_1.svg")), std::invalid_argument);

    TimelineAssetReference wrong;
    wrong.path = "cinematics/nowhere.v2";
    // The name drops the extension, while the lookup and its error message keep the whole path.
    EXPECT_EQ(wrong.name(), "nowhere");
    EXPECT_FALSE(wrong.Value());
    // Asked twice on purpose: a failed load is not remembered, so each request tries again and
    // logs its own error, hence the two messages below.
    EXPECT_FALSE(wrong.Value());
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>(2, "Can't find resource of type Timeline at cinematics/nowhere.v2"));

    for (const auto& [full, relative] :
         std::vector<std::pair<std::string, std::string>>{{"Assets/Resources/Cine/Intro.dat", "Cine/Intro"},
                                                          {"A/Resources/B/Resources/C.x.y", "C.x"},
                                                          {"Plain/Name", "Plain/Name"}}) {
        // The result starts after the last "Resources/" and loses only its last extension, so
        // "C.x.y" becomes "C.x"; a path with neither comes back unchanged.
        EXPECT_EQ(BaseResourceReference::ResourcesRelativePath(full), relative);
    }
}

}  // namespace

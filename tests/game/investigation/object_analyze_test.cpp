/*
 * Searches an object for prints by moving a magnifying glass and checks how finds fill up, how
 * they are listed and pictured, and how the run ends. The fixture opens the window on the
 * SafePrints preset; Detail looks up a print by name and Aim puts the lens over it, after which
 * time is run for the find to complete. Two tests time that first window out and open another from
 * a template of their own, so the window field then points to the new one. The pointer is fed in
 * just one test; the others place the glass directly.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/frontend/buttons/vrax_generic_button.h"
#include "game/investigation/minigames/object_analyze/object_analyze_minigame.h"
#include "game/investigation/minigames/shared/minigame_slot.h"
#include "support/engine_test.h"

namespace {

/// The safe under the glass, searched by placing the glass by hand.
class ObjectAnalyzeTest : public EngineTest {
protected:
    ObjectAnalyzeTest() {
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:Fingerprints");
        minigame->SetTutorial(false);
        minigame->Run(
            nullptr, false, Assets::Load<MiniGamePreset>("investigation/fingerprints:SafePrints"),
            [this](const Ref<MiniGameWindow>& opened) { window = opened.As<ObjectAnalyzeMinigameWindow>(); });
        RunSeconds(0.5f);
    }

    // Finds a print by its path below the zoomed view. The steps are chained without checks, so
    // the name has to be one that the template holds.
    Ref<ObjectAnalyze_Detail> Detail(std::string_view name) const {
        return window->Zoom()
            ->FindInChildren<Transform>()
            ->FindChild(std::string(name) + "/Print")
            ->Find<ObjectAnalyze_Detail>();
    }

    /// Puts the lens where the view shows that detail under its middle, or back where it rested.
    void Aim(const Ref<ObjectAnalyze_Detail>& detail) {
        const Ref<Transform> glass = window->Glass()->GetTransform();
        // Remembers where the glass rested the first time it is moved, so that a null detail can
        // send it back there.
        if (!rest) {
            rest = glass->Position();
        }
        // The lens shows a spot other than the one it lies on, so the view works out where the
        // glass must go. The position aimed at is that of the print's parent.
        glass->SetPosition(detail ? window->Zoom()->LensOver(detail->GetTransform()->Parent()->Position())
                                  : *rest);
        RunFrames();
    }

    // Taken at the first Aim, so a test that replaces the window has to do so before aiming.
    std::optional<Vector3> rest;
    Ref<ObjectAnalyzeMinigameWindow> window;
};

TEST_F(ObjectAnalyzeTest, AHeldDetailWaitsFillsAndDrainsAtOnePace) {
    const Ref<ObjectAnalyze_Detail> handle = Detail("Handle");
    ASSERT_TRUE(handle);
    EXPECT_EQ(window->Details(), 3);
    Aim(handle);
    RunSeconds(0.15f);
    Aim(nullptr);
    // The hold time left is kept for the next pass.
    const float left = handle->TimeBeforeFill();
    // The full hold is 0.25 seconds, as the end of this test shows. After 0.15 about 0.1 remains,
    // and the bounds leave room for the frames that Aim runs.
    EXPECT_GT(left, 0.05f);
    EXPECT_LT(left, 0.15f);
    Aim(handle);
    // The rest of the hold, a small margin for frame steps, then half a second of filling.
    RunSeconds(left + 0.02f + 0.5f);
    EXPECT_TRUE(handle->IsSpotted());
    // Half a second fills half, a pace of one whole fill a second.
    EXPECT_NEAR(handle->FillAmount(), 0.5f, 0.05f);
    Aim(nullptr);
    RunSeconds(0.25f);
    // A quarter of a second away takes off a quarter, the same pace as the filling.
    EXPECT_NEAR(handle->FillAmount(), 0.25f, 0.05f);
    RunSeconds(0.3f);
    // More time has passed than was needed to empty it, and the amount stops at exactly zero.
    EXPECT_EQ(handle->FillAmount(), 0);
    // Once drained, the detail asks for its full hold again, unlike the interrupted hold above.
    EXPECT_NEAR(handle->TimeBeforeFill(), 0.25f, 1e-4f);
}

TEST_F(ObjectAnalyzeTest, FindsAreListedInTheOrderFoundAndTheLastShownEndsTheRun) {
    int finished = 0;
    bool won = false;
    GameEventSystem::Events().miniGameFinished.DirectAddListener([&](const Ref<MiniGame>&) { ++finished; });
    // Success is read as the window is about to close, because it is still false when the last
    // print is found.
    GameEventSystem::Events().miniGameAboutToClose.DirectAddListener([&](const Ref<MiniGameWindow>& closing) {
        won = closing.As<ObjectAnalyzeMinigameWindow>()->Success();
    });
    for (const char* name : {"Edge", "Handle", "Keypad"}) {
        Aim(Detail(name));
        // The hold, the fill and the blink.
        RunSeconds(1.8f);
    }
    const std::vector<Ref<Minigame_Slot>>& slots = window->Slots();
    ASSERT_EQ(slots.size(), 3u);
    // The second card hangs 230 units below the anchor, in the order of the finds and not of the
    // template.
    EXPECT_EQ(slots[1]->GetRect()->AnchoredPosition(), Vector2(0, -230));
    EXPECT_EQ(slots[0]->FindInChildren<Label>()->Text(), "The professor again, on the door's edge.");
    EXPECT_EQ(slots[2]->FindInChildren<Label>()->Text(), "The professor's thumb, on the keypad.");
    // Found, but the run is won only once the last card has been shown.
    EXPECT_EQ(window->Progress(), 3);
    EXPECT_TRUE(window->Completed());
    // Completed turns true with the last find, Success only after its card has been shown.
    EXPECT_FALSE(window->Success());
    EXPECT_EQ(finished, 0);
    // The last card is read before the window closes: its words stay at full for a couple of seconds.
    RunSeconds(1.2f);
    EXPECT_EQ(finished, 0);
    // Compared exactly, because the text must not have begun to fade.
    EXPECT_EQ(slots[2]->FindInChildren<Label>()->GetColor().a, 1);
    RunSeconds(1.3f);
    EXPECT_TRUE(won);
    EXPECT_EQ(finished, 1);
}

TEST_F(ObjectAnalyzeTest, ARenderedObjectIsDrawnAtTheWindowsScaleAndTheGlassIsSwitchedOffAtTheEnd) {
    // Ends the fixture's own run by time-out and lets it close, so that the run below can open in
    // its place.
    window->UpdateTimeLeft(window->GetTimeLeft() + 1);
    RunSeconds(1);
    // Puts a SetupRenderTexture on the analysed object and a button on the glass, the two
    // components whose handling is checked below.
    WriteContent("templates/investigation/rendered_safe.template.json",
                 R"({"template": "templates/investigation/fingerprints",
                     "components": {"ObjectAnalyzeMinigameWindow": {"renderToTextureScale": 0.25}},
                     "children": [
                       {"name": "Panel/Game/Container/SafeDoor/Object", "components": {"SetupRenderTexture": {}}},
                       {"name": "Panel/Game/Glass", "components": {"VRAXGenericButton": {}}}]})");
    WriteContent("investigation/test_rendered.asset.json", R"({"$assets": {
        "RenderedSafe": {"$class": "MiniGame", "window": "@templates/investigation/rendered_safe"}}})");
    const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/test_rendered:RenderedSafe");
    minigame->SetTutorial(false);
    minigame->Run(
        nullptr, false, Assets::Load<MiniGamePreset>("investigation/fingerprints:SafePrints"),
        [this](const Ref<MiniGameWindow>& opened) { window = opened.As<ObjectAnalyzeMinigameWindow>(); });
    RunSeconds(0.5f);
    ASSERT_EQ(window->Zoom()->Owner()->Name(), "SafeDoor");
    const Ref<SetupRenderTexture> rendered = window->Zoom()->ObjectToAnalyze()->Find<SetupRenderTexture>();
    ASSERT_TRUE(rendered);
    // The window's renderToTextureScale has been handed on to the object's own component.
    EXPECT_EQ(rendered->scaleFactor, 0.25f);

    const Ref<VRAXGenericButton> button = window->Glass()->Find<VRAXGenericButton>();
    ASSERT_TRUE(button);
    // Checked before the search as well, or a button that was off all along would pass the final
    // check.
    EXPECT_TRUE(button->IsEnabled());
    for (const char* name : {"Edge", "Handle", "Keypad"}) {
        Aim(Detail(name));
        RunSeconds(1.8f);
    }
    EXPECT_TRUE(window->Completed());
    // The glass can no longer be used once the last print is found, even though the window is
    // still open.
    EXPECT_FALSE(button->IsEnabled());
}

// The view may be what a camera draws into a texture: each find is then copied out of what it drew.
TEST_F(ObjectAnalyzeTest, AFindInARenderedViewIsCopiedFromWhatItsCameraDrew) {
    window->UpdateTimeLeft(window->GetTimeLeft() + 1);
    RunSeconds(1);
    WriteContent("templates/investigation/rendered_view.template.json",
                 R"({"template": "templates/investigation/fingerprints",
                     "children": [
                       {"name": "Panel/Game/Container/SafeDoor", "components": {"Image": null, "TextureImage": {},
                        "SetupRenderTexture": {"rawImage": ".", "renderingCamera": "/ViewCamera"}}},
                       {"name": "ViewCamera", "components": {"Camera": {"nearPlane": 1, "farPlane": 20}}}]})");
    WriteContent("investigation/test_rendered.asset.json", R"({"$assets": {
        "RenderedView": {"$class": "MiniGame", "window": "@templates/investigation/rendered_view"}}})");
    const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/test_rendered:RenderedView");
    minigame->SetTutorial(false);
    minigame->Run(
        nullptr, false, Assets::Load<MiniGamePreset>("investigation/fingerprints:SafePrints"),
        [this](const Ref<MiniGameWindow>& opened) { window = opened.As<ObjectAnalyzeMinigameWindow>(); });
    RunSeconds(0.5f);
    // Away from the window, the camera sees a green door of the view's 1040 units with a red patch where
    // the edge's print lies.
    WriteContent("square.svg",
                 R"(<svg width="100" height="100"><rect width="100" height="100" fill="#FFF"/></svg>)");
    // Units of the view for each world unit, used to lay out the squares at the same proportions
    // as the view.
    constexpr float kUnits = 90;
    // Far from the frame, so that the camera sees nothing but the squares.
    const Vector3 stage{100, 100, 0};
    const auto add = [&](Vector2 place, float side, Color color) {
        const Ref<SpriteRenderer> square = SceneObject::Create("Square")->Add<SpriteRenderer>();
        square->SetSprite(Assets::Load<Sprite>("square.svg"));
        square->SetColor(color);
        square->GetTransform()->SetPosition(stage + Vector3(place / kUnits, 0));
        // The scale gives the intended side as long as the unscaled picture is one world unit
        // wide.
        square->GetTransform()->SetLocalScale(Vector3(side / kUnits));
        return square;
    };
    add({}, 1040, {0, 1, 0});
    // The higher sorting order draws the red patch over the green door, which lies at the same
    // depth.
    add({420, -240}, 100, {1, 0, 0})->SetSortingOrder(1);
    const Ref<Camera> camera = window->GetTransform()->FindChild("ViewCamera")->Find<Camera>();
    // Taken out of the window's hierarchy, so that the window's own placement and scale do not
    // affect it.
    camera->GetTransform()->SetParent(nullptr);
    // Ten units in front of the squares, between the near plane at 1 and the far plane at 20.
    camera->GetTransform()->SetPosition(stage + Vector3(0, 0, -10));
    camera->GetTransform()->SetRotation({});
    // The orthographic size is half the height seen, so 520 units frame the whole door of 1040.
    camera->orthographicSize = 520 / kUnits;
    const Ref<SetupRenderTexture> rendered = window->Zoom()->Find<SetupRenderTexture>();
    ASSERT_TRUE(rendered && rendered->GetRenderTexture());
    // Half the view's size, as the window asks.
    EXPECT_EQ(rendered->GetRenderTexture()->Size(), Vector2(520, 520));
    // The third print is left unfound, which keeps the run open while the cards are examined.
    for (const char* name : {"Edge", "Handle"}) {
        Aim(Detail(name));
        RunSeconds(1.8f);
    }
    const std::vector<Ref<Minigame_Slot>>& slots = window->Slots();
    const auto picture = [&](size_t index) {
        return slots[index]
            ->FindInChildren<Transform>()
            ->FindChild("Picture")
            ->Find<Image>()
            ->OverrideSprite();
    };
    ASSERT_TRUE(picture(0) && picture(1));
    // The print is 80 by 96 units, shown at 1.2 times, in a texture of half the size.
    const Rect cut = picture(0)->PixelRect();
    // The cut starts at the origin because each find has a texture of its own and not a region of
    // the view's.
    EXPECT_EQ(cut.Min(), Vector2());
    // 80 * 1.2 * 0.5 makes 48, and in the same way 96 gives 57.6 for the height.
    EXPECT_NEAR(cut.width, 48, 1e-3f);
    EXPECT_NEAR(cut.height, 57.6f, 1e-3f);
    const Ref<Texture> copy = picture(0)->GetTexture();
    ASSERT_EQ(copy->Size(), Vector2(48, 48));
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    EXPECT_EQ(copy->Pixels().At(24, 24), red);
    EXPECT_EQ(copy->Pixels().At(2, 2), green);
    // No patch lies at the handle, so its picture is green in the middle: each find is copied from
    // its own spot.
    EXPECT_EQ(picture(1)->GetTexture()->Pixels().At(24, 24), green);
}

// Mouse and finger alike, the glass goes a little above and left of the pointer, so that the hand does not
// hide the lens, and glides there in a tenth of a second.
TEST_F(ObjectAnalyzeTest, TheLensFollowsThePointerFromAboveAndLeftOfIt) {
    RunSeconds(0.5f);
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> glass = window->Glass()->GetTransform();
    const Vector3 start = glass->Position();
    const Vector3 offset(-0.5f, 0.5f, 0);
    // The same path is run as a mouse and then as a finger, and both must give the same offset.
    for (const bool finger : {false, true}) {
        Input::FeedPointer(camera->WorldToScreen(start), finger);
        Input::FeedButton(PointerButton::Primary, true);
        // Lets the glide that the press sets off come to rest, so that the distances below start
        // from a still glass.
        RunSeconds(0.15f);
        // Both steps are counted from the start and not from each other: first 1.5 to the right,
        // then also 1 down.
        for (const Vector3& step : {Vector3(1.5f, 0, 0), Vector3(1.5f, -1, 0)}) {
            const Vector3 goal = start + step + offset;
            const float from = Length(Vector2(glass->Position() - goal));
            Input::FeedPointer(camera->WorldToScreen(start + step), finger);
            RunFrames();
            const float after = Length(Vector2(glass->Position() - goal));
            // Still short of the goal after the first move, though nearer than before: the glass
            // glides and does not jump.
            EXPECT_GT(after, 0.05f) << finger;
            EXPECT_LT(after, from) << finger;
            RunSeconds(0.15f);
            EXPECT_NEAR(Length(Vector2(glass->Position() - goal)), 0, 0.02f) << finger;
        }
        Input::FeedButton(PointerButton::Primary, false);
        RunFrames();
    }
}

// Time runs out with two prints left, the glass on one of them: the run ends with what was found and no
// hearts, and nothing more is found as it closes.
TEST_F(ObjectAnalyzeTest, ASearchOutOfTimeEndsWithWhatWasFound) {
    int finished = 0;
    // Minus one tells an event that was never raised from a run that ended with nothing found.
    int foundAtTheEnd = -1;
    GameEventSystem::Events().miniGameFinished.DirectAddListener([&](const Ref<MiniGame>&) { ++finished; });
    GameEventSystem::Events().miniGameAboutToClose.DirectAddListener([&](const Ref<MiniGameWindow>& closing) {
        foundAtTheEnd = closing.As<ObjectAnalyzeMinigameWindow>()->Progress();
    });
    // Taken while the window is open, because the score is read after it has closed.
    const Ref<MiniGame> minigame = window->GetOwner();
    Aim(Detail("Handle"));
    RunSeconds(1.8f);
    ASSERT_EQ(window->Progress(), 1);
    EXPECT_EQ(window->Slots()[0]->FindInChildren<Label>()->Text(),
              "Teo's, on the handle: he locks up every night.");
    Aim(Detail("Keypad"));
    // The time runs out while the lens already lies on the second print, so its hold has begun but
    // it is not found.
    window->UpdateTimeLeft(window->GetTimeLeft() + 1);
    RunSeconds(1.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(foundAtTheEnd, 1);
    // One print was found, but without a victory no hearts are counted.
    EXPECT_EQ(minigame->FinalScore(), 0);
}

TEST_F(ObjectAnalyzeTest, APictureCutNearAnEdgeStaysInsideTheTexture) {
    const Ref<ObjectAnalyze_Detail> edge = Detail("Edge");
    // At scale 1 the print's cut is about 96 by 115 pixels, so even the smallest texture, with 128
    // inside its border, has room for it once it is pushed inwards.
    for (const float width : {520.f, 300.f, 130.f}) {
        // The 10 and 20 are the corner of the picture's region within its texture, so the cut has
        // to respect that offset too.
        const Rect cut = edge->GetCutRect(width, width, 10, 20, 1);
        EXPECT_GE(cut.x, 10 + 1 - 1e-3f) << width;
        // One pixel is kept free on each side: for a width of 130 the cut lies between 11 and 139.
        // The small tolerance absorbs rounding.
        EXPECT_LE(cut.x + cut.width, 10 + width - 1 + 1e-3f) << width;
        EXPECT_GE(cut.y, 20 + 1 - 1e-3f) << width;
        EXPECT_LE(cut.y + cut.height, 20 + width - 1 + 1e-3f) << width;
    }
    // Scaled down for a picture rendered at half the size.
    EXPECT_NEAR(edge->GetCutRect(520, 520, 0, 0, 0.5f).width, 80 * 1.2f * 0.5f, 1e-3f);
}

}  // namespace

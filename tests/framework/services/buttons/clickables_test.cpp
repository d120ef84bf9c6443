/*
 * Checks pointer input on an object that is seen only through a camera's render texture, and on a
 * card dragged across a canvas. In the first case a pixel on the picture has to be carried over to
 * the distant place that the camera films. The tests feed presses in screen pixels and compare the
 * events heard or the final position.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/services/buttons/draggable_component.h"
#include "framework/services/buttons/rendered_in_texture_clickable.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "mouse_fixture.h"

namespace {

/// The picture is 4 units wide with its middle at (1, 0), and shows the gem at (2, 0): pixel (700, 500).
class RenderedClickableTest : public MouseTest {
protected:
    static constexpr Vector2 kGem{700, 500};

    // The lens sees 2 units to each side of x = 100, and the picture covers -1 to 3. The gem at
    // 101 is one unit right of the lens's middle, so it appears at 1 + 1 = 2. Its half turn makes
    // it face the lens.
    RenderedClickableTest() {
        LoadObjects(R"([
            {"name": "Main", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
            {"name": "Lens", "position": [100, 0, -10], "components": {"Camera": {"orthographicSize": 2}}},
            {"name": "Second", "components": {"Camera": {}}},
            {"name": "Copy", "rect": {}, "components": {"TextureImage": {}}},
            {"name": "Picture", "rect": {"position": [1, 0], "size": [4, 4]}, "components": {"TextureImage": {},
                "SetupRenderTexture": {"rawImage": ".", "renderingCamera": "Lens", "scaleFactor": 10.2,
                                       "extraCameras": ["Second"], "extraCopy": "Copy"}}},
            {"name": "Gem", "position": [101, 0, 0], "rotation": [0, 180, 0], "components": {
                "RenderedInTextureClickable": {"setup": "Picture", "facingCamera": 0.5, "maxDownDurationForClick": 1}}}])");
        gem = Named<RenderedInTextureClickable>("Gem");
        gem->onPressed.AddListener([this] { heard += "pressed "; });
        gem->onClick.AddListener([this] { heard += "click "; });
        gem->onReleased.AddListener([this] { heard += "released"; });
    }

    Ref<RenderedInTextureClickable> gem;
    std::string heard;
};

TEST_F(RenderedClickableTest, EveryEnableMakesANewTextureForAllCamerasAndImages) {
    const Ref<SetupRenderTexture> setup = Named<SetupRenderTexture>("Picture");
    const Ref<RenderTexture> first = setup->GetRenderTexture();
    setup->SetEnabled(false);
    setup->SetEnabled(true);
    const Ref<RenderTexture> texture = setup->GetRenderTexture();
    EXPECT_NE(texture, first);
    // 4 units at 10.2 pixels each make 40.8, cut down to 40.
    EXPECT_EQ(texture->Size(), Vector2(40, 40));
    EXPECT_EQ(Named<Camera>("Lens")->target, texture);
    EXPECT_EQ(Named<Camera>("Second")->target, texture);
    EXPECT_EQ(Named<TextureImage>("Picture")->texture, texture);
    EXPECT_EQ(Named<TextureImage>("Copy")->texture, texture);
    // 50 units right of the lens's middle is out of its view, so the result is held at the
    // picture's right edge, 1 + 2 = 3.
    EXPECT_TRUE(Approximately(setup->GetWorldPositionInImage({150, -1, 0}), {3, -1, 0}));

    // 4 x 0.1 is less than one pixel, so no new texture is made and the old one stays.
    setup->scaleFactor = 0.1f;
    setup->Setup();
    EXPECT_EQ(setup->GetRenderTexture(), texture);
}

TEST_F(RenderedClickableTest, AClickIsAShortStillPressOnIt) {
    // The gem's right edge lies between pixels 790 and 810. A release over the gem is heard even
    // when the press began elsewhere.
    const std::tuple<float, float, float, std::string> cases[] = {
        {700, 750, 0, "pressed click released"}, {750, 810, 0, "pressed released"},  // Slid off.
        {620, 780, 0, "pressed released"},  // On it throughout, but moved more than its radius.
        {700, 700, 1.1f, "pressed released"},    {810, 790, 0, "released"},  // Began beside it.
    };
    for (const auto& [from, to, seconds, expected] : cases) {
        PressAt({from, kGem.y});
        RunSeconds(seconds);
        ReleaseAt({to, kGem.y});
        EXPECT_EQ(std::exchange(heard, ""), expected) << from << " to " << to;
    }
}

TEST_F(RenderedClickableTest, TurningAwayEndsNoPressButStartsNone) {
    PressAt(kGem);
    gem->GetTransform()->SetEuler({0, 90, 0});
    // The turned gem still finishes the press it has, click included. The next press meets it
    // sideways, and neither that press nor its release is heard.
    ReleaseAt(kGem);
    PressAt(kGem);
    ReleaseAt(kGem);
    EXPECT_EQ(heard, "pressed click released");
}

using DraggableTest = MouseTest;

TEST_F(DraggableTest, TheGrabPointStaysUnderThePointerUntilDraggingIsSwitchedOff) {
    LoadObjects(
        R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "HitTester": {}, "UiDispatcher": {}},
        "children": [{"name": "Card", "rect": {"size": [200, 200]},
                      "components": {"NonDrawingGraphic": {}, "DraggableComponent": {}}}]}])");
    const Ref<DraggableComponent> card = Named<DraggableComponent>("Card");
    PressAt({520, 540});
    MoveTo({550, 540});
    ReleaseAt({850, 240});
    // The grab point is taken when the drag begins, with the pointer at (550, 540) and the card at
    // (500, 500), which is (50, 40) from its middle. (850, 240) less that gives (800, 200).
    EXPECT_EQ(card->GetTransform()->Position(), Vector3(800, 200, 0));

    card->SetDraggable(false);
    PressAt({800, 200});
    MoveTo({780, 200});
    ReleaseAt({500, 500});
    EXPECT_EQ(card->GetTransform()->Position(), Vector3(800, 200, 0));
    EXPECT_FALSE(card->Find<Graphic>()->CatchesPointer());
}

}  // namespace

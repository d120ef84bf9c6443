/*
 * Checks the commands that fade and toggle mockups, and the flow layout of the test controls. The
 * first test calls static commands and looks at an active sprite and an inactive image; the second
 * draws a panel and reads back where its widgets landed.
 */
#include "engine/gui/gui.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/services/mockups/mockup.h"
#include "framework/services/mockups/test_ui_tools.h"
#include "support/engine_test.h"

namespace {

class TestControlsPanel : public Component {
protected:
    void OnDebugGui() override {
        // Starts the layout afresh on each draw, so positions do not drift over several frames.
        TestUITools::BeginUI();
        TestUITools::DisplayButton(100, 40, "First");
        TestUITools::DisplayButton(100, 40, "Second");
        TestUITools::NewLine(60);
        TestUITools::DisplayHorizontalSlider(200, 20, 0, 0, 1);
        TestUITools::DisplayButton(100, 40, "Third");
    }
};

using MockupsTest = EngineTest;

TEST_F(MockupsTest, TheCommandsReachEveryMockupActiveOrNot) {
    LoadObjects(R"([{"name": "Room", "components": {"Mockup": {}, "SpriteRenderer": {}}},
        {"name": "Menu", "active": false, "rect": {}, "components": {"Mockup": {}, "Image": {"color": "#F00"}}}])");
    // Five steps of 0.25 run into the cap of 1, so a single step down gives 0.75.
    for (int step = 0; step < 5; ++step) {
        Mockup::IncreaseAlpha();
    }
    Mockup::DecreaseAlpha();
    EXPECT_EQ(Named<SpriteRenderer>("Room")->GetColor(), Color::White().WithAlpha(0.75f));
    EXPECT_EQ(Named<Image>("Menu")->GetColor(), Color::White().WithAlpha(0.75f));

    // Each mockup flips its own state: the shown one hides and the hidden one appears.
    Mockup::ShowHideMockup();
    EXPECT_FALSE(FindObject("Room"));
    EXPECT_TRUE(FindObject("Menu"));
}

TEST_F(MockupsTest, TestControlsRunFromLeftToRightInRows) {
    SceneObject::Create("Panel")->Add<TestControlsPanel>();
    RunFrames(3);
    std::vector<Vector2> centres;
    for (const Gui::Widget& widget : Gui::Widgets()) {
        // Flips y so that it counts from the opposite edge of the screen, as the expected values
        // do.
        centres.emplace_back(widget.center.x, static_cast<float>(Screen::Height()) - widget.center.y);
    }
    // Rows start at 10 with gaps of 20. The slider fills 10 to 210, so the third button starts at
    // 230 and is centred at 280.
    EXPECT_THAT(centres, testing::ElementsAre(Vector2(60, 30), Vector2(180, 30), Vector2(280, 90)));
}

}  // namespace

/*
 * Plays lists of splashes through a manager whose scene loading is replaced by a counter, so that
 * a test can tell how often the end of the splashes asked for a scene. Start builds the canvas,
 * the manager and its parameters from JSON and begins the display; Tap presses and lifts the
 * primary button. The last test goes without that manager: it writes a project of two scenes and
 * lets the SceneLoader in the first bring in the second.
 */
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/services/splash/splashscreen_manager.h"
#include "support/engine_test.h"

namespace {

class CountingSplashManager : public SplashscreenManager {
public:
    int loads = 0;

private:
    // Loads nothing, so the test's own objects are still there to be examined once the splashes
    // have ended.
    Routine LoadFirstScene() override {
        ++loads;
        co_return;
    }
};
REGISTER_TYPE(CountingSplashManager);

class SplashTest : public EngineTest {
protected:
    void Start(const std::string& splashes) {
        LoadObjects(
            R"([{"name": "Splash", "rect": "fill", "components": {"Canvas": {}, "CountingSplashManager": {"_canvas": "."},
                         "SplashScreenParameters": {"canTapToSkip": true, "splashs": )" +
            splashes + "}}}]");
        manager = Named<CountingSplashManager>("Splash");
        manager->StartDisplayingSplashes();
    }

    static void Tap() {
        Input::FeedButton(PointerButton::Primary, true);
        Input::FeedButton(PointerButton::Primary, false);
        RunFrames(2);
    }

    Ref<CountingSplashManager> manager;
};

TEST_F(SplashTest, ALogoFadesAndZoomsAfterAMissingVideoAndALateTapDoesNothing) {
    Start(R"([{"video": "none.ogv"}, {"sprite": "art/ui/star.svg", "duration": 2, "zoom": 3}])");
    RunSeconds(1);
    EXPECT_TRUE(TakeError("none.ogv"));
    EXPECT_EQ(Named<Image>("star")->GetColor().a, 1);
    RunSeconds(1.2f);
    EXPECT_EQ(Named<Image>("star")->GetColor().a, 0);
    EXPECT_EQ(Named<Transform>("star")->LocalScale(), Vector3(1.5f, 1.5f, 1));
    Tap();
    EXPECT_EQ(manager->loads, 1);
    EXPECT_FALSE(FindObject("VideoCamera"));
}

TEST_F(SplashTest, TapsSkipItOnce) {
    Start(R"([{"sprite": "art/ui/star.svg", "duration": 2}])");
    Tap();
    EXPECT_EQ(manager->loads, 1);
    // The scene has been asked for by now. Neither another tap nor the passing of the splash's
    // whole 2 seconds may ask for it again.
    Tap();
    RunSeconds(3);
    EXPECT_EQ(manager->loads, 1);
}

TEST_F(SplashTest, TheFixedSplashCrossFadesAndLoadsTheNextScene) {
    WriteContent("project.json", R"({"scenes": ["Logos", "Next"], "layers": []})");
    WriteContent("Next.scene.json", R"({"objects": []})");
    WriteContent("Logos.scene.json",
                 R"({"objects": [{"name": "First", "rect": "fill", "components": {"Image": {}}},
        {"rect": "fill", "components": {"Image": {}, "SceneLoader": {"qvSplashComponents": ["First"], "QXFSplash": "."}}}]})");
    Scenes::LoadNow("Logos");
    RunSeconds(5.5f);
    // Half-way through the cross-fade after 5.5 s; by 8.1 s in all the next scene must be the
    // active one.
    EXPECT_NEAR(Named<Image>("First")->GetColor().a, 0.5f, 0.05f);
    RunSeconds(2.6f);
    EXPECT_EQ(Scenes::Active()->Name(), "Next");
}

}  // namespace

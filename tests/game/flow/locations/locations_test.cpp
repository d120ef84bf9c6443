/*
 * Runs small scripts of the locations on objects built from JSON: a flickering light, a statue
 * that is forced to show, and the checkers that report misplaced content. No level is started, so
 * each script has to do its work from its own fields alone.
 */
#include "engine/render/sprite_renderer.h"
#include "game/flow/locations/content_checkers.h"
#include "support/engine_test.h"

namespace {

using LocationScriptsTest = EngineTest;

TEST_F(LocationScriptsTest, AFlickerGlidesToItsNextAlphaAndStopsWhenDisabled) {
    // Both ranges have equal ends, which takes the chance out of the speed and of the target
    // alpha.
    LoadObjects(R"([{"name": "Lamp", "components": {"SpriteRenderer": {},
        "TVEnvironmentAlpha": {"tvSpeed": [1, 1], "alphaValue": [0.2, 0.2]}}}])");
    const Ref<SpriteRenderer> lamp = Named<SpriteRenderer>("Lamp");
    RunSeconds(0.5f);
    const float alpha = lamp->GetColor().a;
    // Half a second at speed 1 is half the way from 1 to 0.2: 1 - 0.8 * 0.5 = 0.6. The tolerance
    // leaves room for a frame or so.
    EXPECT_NEAR(alpha, 0.6, 0.03);
    // The flicker is the last component in the JSON, hence back().
    lamp->Owner()->Components().back()->SetEnabled(false);
    RunSeconds(0.2f);
    EXPECT_EQ(lamp->GetColor().a, alpha);
}

TEST_F(LocationScriptsTest, TheStatueShowsWhateverItsRulesSay) {
    LoadObjects(R"([{"name": "Statue", "active": false, "components": {"LevelVisibility": {}}},
        {"components": {"Bath_Medusa_Statue": {"statue": "Statue"}}}])");
    // The statue starts inactive, so it is the script that must switch it on.
    RunFrames();
    EXPECT_TRUE(FindObject("Statue"));
}

TEST_F(LocationScriptsTest, TheCheckersNameWhatDoesNotBelong) {
    // Rug and Wall differ only in their material, so it is the material's name that lets Wall
    // pass.
    LoadObjects(R"([{"name": "Room", "components": {"EnvironmentChecker": {}}, "children": [
            {"name": "Rug", "components": {"SpriteRenderer": {"sprite": "art/ui/star.svg"}}},
            {"name": "Wall", "components": {"SpriteRenderer": {"sprite": "art/ui/star.svg",
                "material": {"$name": "MAT_SpriteEnvironment_Wall"}}}},
            {"name": "Gap", "components": {"SpriteRenderer": {}}}]},
        {"name": "Logic", "components": {"LDChecker": {}}, "children": [
            {"name": "Tag", "rect": {}, "position": [0, 0, -20], "components": {"Canvas": {"mode": "World"}}}]}])");
    Named<EnvironmentChecker>("Room")->SanityCheck();
    Named<EnvironmentChecker>("Room")->LDSanityCheck({});
    Named<LDChecker>("Logic")->SanityCheck();
    using testing::StartsWith;
    // The list must match in full and in order: the findings of Room come first, and Wall has
    // none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(StartsWith("Environment sprite Rug has a sprite"),
                                                   "Environment sprite Gap has no sprite",
                                                   StartsWith("Canvas Tag is behind the camera")));
}

}  // namespace

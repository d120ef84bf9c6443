/*
 * Plays the chromatography minigame inside the real main frame with presets written for the
 * purpose, and checks how samples are paired with result strips, how a short row is laid out and
 * how unplayable content is handled. The fixture prepares content, screen and scene, and counts
 * finished runs through a game event. Each test opens a window by preset name and then inspects
 * its tiles and slots, or the error log and the count.
 */
#include "engine/data/content_check.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/investigation/minigames/chromatography/chromatography_minigame.h"
#include "support/engine_test.h"

namespace {

class ChromatographyTest : public EngineTest {
protected:
    ChromatographyTest() {
        // "Four" is playable; "Two" shows fewer samples than the three results need; "Lopsided"
        // has enough samples but a single result strip. The last two fail for different reasons
        // and so give different messages.
        WriteContent("investigation/test_inks.asset.json", R"({"$assets": {
            "Four": {"$class": "ChromatographyMinigamePreset", "tileSet": "investigation/chromatography:HotelInks",
                     "tilesAmount": 4, "_gameDuration": 20000, "heartsTimes": [0]},
            "Two": {"$class": "ChromatographyMinigamePreset", "tileSet": "investigation/chromatography:HotelInks",
                    "tilesAmount": 2, "heartsTimes": [0]},
            "Lopsided": {"$class": "ChromatographyMinigamePreset", "tilesAmount": 3, "heartsTimes": [0],
                         "tileSet": {"tiles": ["art/investigation/ink_sea.svg", "art/investigation/ink_red.svg",
                                               "art/investigation/ink_green.svg"],
                                     "resultTiles": ["art/investigation/strip_sea.svg"]}}}})");
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        GameEventSystem::Events().miniGameFinished.DirectAddListener(
            [this](const Ref<MiniGame>&) { ++finished; });
    }

    Ref<ChromatographyMinigameWindow> Open(const std::string& preset, bool tutorial = false) {
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:Chromatography");
        // Set on every call, since the minigame is an asset and a tutorial flag from an earlier
        // run could still be on it.
        minigame->SetTutorial(tutorial);
        Ref<ChromatographyMinigameWindow> window;
        // An empty preset name passes null, which leaves the choice of preset to the minigame. The
        // window arrives through the callback, which writes to a local, so opening has to be over
        // before this method returns.
        minigame->Run(
            nullptr, false, preset.empty() ? nullptr : Assets::Load<MiniGamePreset>(preset),
            [&](const Ref<MiniGameWindow>& opened) { window = opened.As<ChromatographyMinigameWindow>(); });
        RunSeconds(0.5f);
        return window;
    }

    int finished = 0;
};

TEST_F(ChromatographyTest, TheTutorialLaysOutTheFirstSamplesAndTheirResultsBackwards) {
    const Ref<ChromatographyMinigameWindow> window = Open("", true);
    const auto& ink = [](const char* name) {
        return Assets::Load<Sprite>(Format("art/investigation/ink_{}.svg", name));
    };
    const std::vector<Ref<Chromatography_Tile>>& tiles = window->Tiles();
    EXPECT_EQ(tiles[0]->Sample(), ink("blueblack"));
    EXPECT_EQ(tiles[2]->Sample(), ink("red"));
    // The tutorial has three samples, so the holder of the fourth tile is switched off, not just
    // the tile.
    EXPECT_FALSE(tiles[3]->GetTransform()->Parent()->Owner()->IsActive());
    EXPECT_EQ(window->Slots()[0]->correctTile, ink("red"));
    EXPECT_EQ(window->Slots()[2]->correctTile, ink("blueblack"));
    // The same pairing seen from the tile: results run in reverse, so sample 0 belongs to slot 2
    // and sample 2 to slot 0.
    EXPECT_EQ(tiles[0]->CorrectSlot(), window->Slots()[2]);
}

TEST_F(ChromatographyTest, AShortRowStaysCentredAndNoSampleIsShownTwice) {
    const Ref<ChromatographyMinigameWindow> window = Open("investigation/test_inks:Four");
    const std::vector<Ref<Chromatography_Tile>>& tiles = window->Tiles();
    // Six tiles 161.7 apart and centred on 0 start at -2.5 * 161.7 = -404.25. Each missing tile
    // moves the start right by half a step, 80.85, so four tiles start at -242.55.
    EXPECT_NEAR(tiles[0]->GetTransform()->Parent().As<RectTransform>()->AnchoredPosition().x,
                -404.25f + 2 * 80.85f, 1e-3f);
    std::set<const Sprite*> shown;
    int placed = 0;
    for (int i = 0; i < 4; ++i) {
        // The set keeps one entry per sprite, so a repeated sample would leave it with fewer than
        // four.
        shown.insert(tiles[i]->Sample().Get());
        placed += tiles[i]->CorrectSlot() ? 1 : 0;
    }
    EXPECT_EQ(shown.size(), 4u);
    // Three of the four belong under a strip; the fourth is wrong everywhere.
    EXPECT_EQ(placed, 3);
}

TEST_F(ChromatographyTest, ContentThatCannotBePlayedIsLostAtOnceAndReported) {
    Open("investigation/test_inks:Two");
    EXPECT_TRUE(TakeError("cannot be played with Two: it shows 2 samples"));
    RunSeconds(1);
    // The count runs on through the test: one finish for this preset, two after the next.
    EXPECT_EQ(finished, 1);
    Open("investigation/test_inks:Lopsided");
    EXPECT_TRUE(TakeError("its set has 3 samples for 1 results"));
    RunSeconds(1);
    EXPECT_EQ(finished, 2);

    // A variant of the real template that overrides only the presets, so the content check has to
    // find the fault without a window being opened.
    WriteContent("templates/investigation/bad_inks.template.json",
                 R"({"template": "templates/investigation/chromatography",
                     "components": {"ChromatographyMinigameWindow": {"levelPresets": [{"presets": ["investigation/test_inks:Two"]}]}}})");
    ContentCheck::Run();
    EXPECT_TRUE(
        TakeError("bad_inks cannot be won with Two: it shows 2 samples, where three results need 3 to 6"));
    // Empties the log of anything else the check reported, as only the message above matters here.
    TakeErrors();
}

}  // namespace

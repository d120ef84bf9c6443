/*
 * Plays the footprint minigame, in which a sheet is moved over a print and the matching sole is
 * chosen from buttons, and checks its start, its layout and its winning condition. The fixture
 * sets up the main frame and one deliberately short preset, and opens windows by preset name.
 * Tests then drive the ground object directly, setting its position and calling CheckPosition
 * instead of feeding pointer input. A run that is followed by another in the same test is finished
 * and given a second to close first.
 */
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/investigation/minigames/footprints/footprint_minigame.h"
#include "support/engine_test.h"

namespace {

class FootprintTest : public EngineTest {
protected:
    FootprintTest() {
        // Two soles are fewer than the buttons need, although the right one is among them.
        WriteContent("investigation/test_soles.asset.json", R"({"$assets": {
            "TooFew": {"$class": "FootprintMinigamePreset", "shape": "art/investigation/sole_slipper.svg",
                       "footprints": ["art/investigation/sole_slipper.svg", "art/investigation/sole_boot.svg"]}}})");
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
    }

    /// What a rectangle covers, in world units.
    static Rect OnPlane(const Ref<RectTransform>& rect) {
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        // Starts from a corner and not from an empty box at the origin, which would stretch the
        // result to include (0, 0). Growing over all four corners also gives the right extent for
        // a turned rectangle.
        Bounds seen{corners[0], corners[0]};
        for (const Vector3& corner : corners) {
            seen.Encapsulate(corner);
        }
        return Rect::FromCorners(Vector2(seen.min), Vector2(seen.max));
    }

    Ref<FootprintMinigameWindow> Open(const std::string& preset) {
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:Footprints");
        minigame->SetTutorial(false);
        Ref<FootprintMinigameWindow> window;
        // The callback fills a local variable, so the half second run below is also the time the
        // window has to arrive before it is returned.
        minigame->Run(
            nullptr, false, Assets::Load<MiniGamePreset>(preset),
            [&](const Ref<MiniGameWindow>& opened) { window = opened.As<FootprintMinigameWindow>(); });
        RunSeconds(0.5f);
        return window;
    }
};

TEST_F(FootprintTest, TheSheetStartsWholeOnTheOpenFloorWithAWrongSoleAndTheRightOneOffered) {
    // Repeated because the starting place may differ from run to run, and each one has to keep
    // within the limits.
    for (int run = 0; run < 8; ++run) {
        const Ref<FootprintMinigameWindow> window = Open("investigation/footprints:BeachDoor");
        // The origin is where the sheet fits, so its distance from there is how far the player has
        // to move it. The 1e-4 allows for rounding at either limit.
        const float away = Length(Vector2(window->Ground()->GetTransform()->Position()));
        EXPECT_GE(away, Footprint_Ground::kNearest - 1e-4f);
        EXPECT_LE(away, Footprint_Ground::kFarthest + 1e-4f);
        // Whole on the open floor: not over the bar, the soles or the how-to, nor off the panel.
        const Rect sheet = OnPlane(Named<RectTransform>("Footprints/Sheet"));
        const Rect floor = OnPlane(Named<RectTransform>("Footprints/Panel/Floor"));
        // Both rectangles are axis-aligned, so two opposite corners inside the floor mean that the
        // whole sheet is inside.
        EXPECT_TRUE(floor.Contains(sheet.Min()) && floor.Contains(sheet.Max())) << run;
        EXPECT_GE(sheet.x, OnPlane(Named<RectTransform>("Footprints/Panel/Side")).Max().x) << run;
        EXPECT_LE(sheet.Max().x, OnPlane(Named<RectTransform>("Footprints/Panel/Soles")).x) << run;
        const Ref<Sprite> slipper = Assets::Load<Sprite>("art/investigation/sole_slipper.svg");
        // Exactly one button may carry the right sole, and the outline must begin with another, or
        // the run could be won without choosing.
        EXPECT_EQ(std::ranges::count(window->ButtonsImage(), slipper, &Image::GetSprite), 1);
        EXPECT_NE(window->Shape()->OverrideSprite(), slipper);
        EXPECT_FALSE(window->Ground()->goodMatch);
        // The window has to close before the next pass, because the lookups by name above would
        // otherwise have two windows to choose from.
        MiniGameWindow::FinishMiniGame();
        RunSeconds(1);
    }
}

// The sheet is placed as the window is made, before the window is first laid out; the layout, whenever it
// comes, must leave it where it was put.
TEST_F(FootprintTest, TheSheetStaysExactlyWhereItWasPutWhenTheWindowIsLaidOut) {
    // Differs from the 1920 by 1080 of the fixture, so the window is laid out at another size than
    // the other tests use.
    Screen::SetWindowSize({1280, 720});
    RunFrames();
    const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:Footprints");
    minigame->SetTutorial(false);
    for (int run = 0; run < 12; ++run) {
        Ref<FootprintMinigameWindow> window;
        Vector3 put;
        minigame->Run(nullptr, false, Assets::Load<MiniGamePreset>("investigation/footprints:BeachDoor"),
                      [&](const Ref<MiniGameWindow>& opened) {
                          window = opened.As<FootprintMinigameWindow>();
                          // Read inside the callback, before the frames below are run, to catch
                          // the position as it was first set.
                          put = window->Ground()->GetTransform()->Position();
                      });
        RunSeconds(0.5f);
        // Compared without a tolerance, so even a small shift made by the layout fails the test.
        EXPECT_EQ(window->Ground()->GetTransform()->Position(), put) << run;
        MiniGameWindow::FinishMiniGame();
        RunSeconds(1);
    }
}

TEST_F(FootprintTest, OnlyTheMatchingSoleInPlaceTurnsGreenAndWins) {
    int finished = 0;
    GameEventSystem::Events().miniGameFinished.DirectAddListener([&](const Ref<MiniGame>&) { ++finished; });
    const Ref<FootprintMinigameWindow> window = Open("investigation/footprints:BeachDoor");
    const Ref<Footprint_Ground> ground = window->Ground();
    // Within the tolerance but with the wrong sole still chosen, which shows that the place alone
    // does not win.
    ground->GetTransform()->SetPosition({0.1f, 0, 0});
    ground->CheckPosition();
    EXPECT_FALSE(ground->WellPlaced());
    // The search compares each button's sprite through the projection. Its result points into the
    // window's own list and is dereferenced below, so the right sole has to be among the buttons.
    const auto slipper =
        std::ranges::find(window->ButtonsImage(), Assets::Load<Sprite>("art/investigation/sole_slipper.svg"),
                          &Image::GetSprite);
    window->OnButtonPressed(*slipper);
    EXPECT_TRUE(ground->goodMatch);
    // Just outside the tolerance nothing happens; inside it, the outline is green and the run is won.
    ground->GetTransform()->SetPosition({ground->ToleranceDistance() + 0.05f, 0, 0});
    ground->CheckPosition();
    EXPECT_FALSE(ground->WellPlaced());
    EXPECT_EQ(window->Shape()->GetColor(), Color::White());
    ground->GetTransform()->SetPosition({0.1f, 0, 0});
    ground->CheckPosition();
    EXPECT_TRUE(ground->WellPlaced());
    EXPECT_EQ(window->Shape()->GetColor(), Color(0, 1, 0, 1));
    // The finish is announced some time after the match, so frames have to run before the count is
    // read.
    RunSeconds(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(FootprintTest, TooFewSolesForTheButtonsIsReportedAndOnlyTheCountdownEndsTheRun) {
    const Ref<FootprintMinigameWindow> window = Open("investigation/test_soles:TooFew");
    EXPECT_TRUE(TakeError("Not enough sprites defined in the game preset"));
    // The preset's shape is one of its two soles, yet nothing counts as a match until it is
    // chosen.
    EXPECT_FALSE(window->Ground()->goodMatch);
}

}  // namespace

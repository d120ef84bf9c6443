/*
 * Drags molecule pieces with a simulated pointer and checks when a place accepts them, how they
 * move and how the run ends. The fixture opens the window on the Draught preset and counts
 * progress and finish events. PointAt and Hold feed the input and run frames after each change, so
 * a test points first, then presses, and the press lands where the pointer already is. The last
 * test leaves the dragging aside and compares the colours of the places with those of the atoms.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/investigation/minigames/molecules/molecules_minigame.h"
#include "support/engine_test.h"

namespace {

/// The sleeping draught, rebuilt with the pointer.
class MoleculesTest : public EngineTest {
protected:
    MoleculesTest() {
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:Molecules");
        minigame->SetTutorial(false);
        GameEventSystem::Events().miniGameProgress.DirectAddListener(
            [this](const Ref<MiniGame>&) { ++placed; });
        GameEventSystem::Events().miniGameFinished.DirectAddListener(
            [this](const Ref<MiniGame>&) { ++finished; });
        // The window arrives through the callback, so the time run below must pass before a test
        // uses it.
        minigame->Run(
            nullptr, false, Assets::Load<MiniGamePreset>("investigation/molecules:Draught"),
            [this](const Ref<MiniGameWindow>& opened) { window = opened.As<MoleculesMinigameWindow>(); });
        RunSeconds(0.5f);
    }

    // World position of an object that must still exist: a placed piece can no longer be found, so
    // its position has to be read beforehand.
    static Vector3 At(const std::string& path) { return FindObject(path)->GetTransform()->Position(); }

    // Input is fed in screen coordinates, hence the trip through the main camera.
    static void PointAt(Vector3 world) {
        Input::FeedPointer(Camera::Main()->WorldToScreen(world));
        RunFrames();
    }

    static void Hold(bool held) {
        Input::FeedButton(PointerButton::Primary, held);
        RunFrames();
    }

    Ref<MoleculesMinigameWindow> window;
    int placed = 0;
    int finished = 0;
};

TEST_F(MoleculesTest, AGrabbedPieceEasesAfterTheFingerWithinItsBoundsAndFliesBack) {
    EXPECT_EQ(window->MoleculesToComplete(), 4);
    const Vector3 start = At("PieceN");
    // Beside the pieces, the ray finds nothing to take.
    PointAt(start + Vector3(1.2f, 1.5f, 0));
    Hold(true);
    // Without this check, a piece that could be grabbed from anywhere would pass the rest of the
    // test.
    EXPECT_FALSE(window->Dragged());
    Hold(false);

    PointAt(start);
    Hold(true);
    ASSERT_TRUE(window->Dragged());
    EXPECT_EQ(window->Dragged()->Owner()->Name(), "PieceN");
    PointAt({9, -9, 0});
    // Read one step after the pointer has jumped, while the piece is still near its start.
    const Vector3 first = At("PieceN");
    // The first frame covers 15 % of the way to the clamped finger.
    EXPECT_NEAR(first.x, start.x + (5 - start.x) * 0.15f, 0.05f);
    RunSeconds(2);
    EXPECT_NEAR(At("PieceN").x, 5, 0.05f);
    EXPECT_NEAR(At("PieceN").y, -3.6f, 0.05f);
    // Dragging moves the piece in the plane and leaves its depth alone.
    EXPECT_EQ(At("PieceN").z, start.z);
    Hold(false);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(At("PieceN"), start), 1e-3f);
    EXPECT_EQ(placed, 0);
}

TEST_F(MoleculesTest, APieceTakesOnlyThePlaceOfItsElementAndTheLastEndsTheRun) {
    // Each piece visits a wrong place first. PlaceO and PlaceH are still empty when tried, while
    // PlaceN and PlaceC have been filled by then, so both kinds must refuse a stranger.
    for (const auto& [piece, wrong, right] : {std::tuple{"PieceN", "PlaceO", "PlaceN"},
                                              {"PieceO", "PlaceH", "PlaceO"},
                                              {"PieceC", "PlaceN", "PlaceC"},
                                              {"PieceH", "PlaceC", "PlaceH"}}) {
        const Vector3 from = At(piece);
        PointAt(from);
        Hold(true);
        PointAt(At(wrong));
        RunSeconds(1);
        EXPECT_TRUE(FindObject(piece)) << piece;
        PointAt(At(right));
        RunSeconds(1);
        // The button is still held here: a piece is taken as soon as it comes to its place,
        // without being let go.
        EXPECT_FALSE(FindObject(piece)) << piece;
        Hold(false);
        // The last one closes the window.
        if (placed < 4) {
            EXPECT_TRUE(FindObject(std::string(right) + "/Shown")) << right;
            EXPECT_FALSE(FindObject(std::string(right) + "/Shadow")) << right;
        }
    }
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(finished, 1);
}

TEST_F(MoleculesTest, APieceLetGoOnItsPlaceTakesItHoweverQuickTheDrag) {
    // A flick: the finger is on the place a frame after taking the piece, and lets go there at once, while
    // the piece is still on its way.
    PointAt(At("PieceN"));
    Hold(true);
    PointAt(At("PlaceN"));
    // Makes sure the piece is still well away when the button comes up, so that the release places
    // it and not mere contact.
    ASSERT_GT(Distance(At("PieceN"), At("PlaceN")), 1);
    Hold(false);
    RunSeconds(0.3f);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(FindObject("PieceN"));

    // Let go on another element's place, a piece still flies back.
    const Vector3 from = At("PieceO");
    PointAt(from);
    Hold(true);
    PointAt(At("PlaceC"));
    Hold(false);
    RunSeconds(0.5f);
    // The count stays at the one piece placed above.
    EXPECT_EQ(placed, 1);
    EXPECT_LT(Distance(At("PieceO"), from), 1e-3f);
}

TEST_F(MoleculesTest, APieceThatReachesItsPlaceAfterTheTimeOutIsNotPlaced) {
    int completed = 0;
    GameEventSystem::Events().miniGameCompleted.DirectAddListener([&](const Ref<MiniGame>&) { ++completed; });
    // One millisecond more than what is left, which ends the run by time-out.
    window->UpdateTimeLeft(window->GetTimeLeft() + 1);
    ASSERT_TRUE(window->HasFinished());
    // Still on screen while the window closes, the piece drifts over its place.
    FindObject("PieceN")->GetTransform()->SetPosition(At("PlaceN"));
    RunFrames();
    EXPECT_TRUE(FindObject("PieceN"));
    EXPECT_EQ(placed, 0);
    // The place took nothing, and the one finish counted below is that of the time-out.
    EXPECT_EQ(window->MoleculesToComplete(), 4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(finished, 1);
}

/// The colour that a picture shows on the whole, tinted and laid over `under`: the mean of its pixels that
/// show at all.
Color SeenColour(const Ref<Sprite>& sprite, Color tint, Color under) {
    const Bitmap& pixels = sprite->GetTexture()->Pixels();
    Color sum{0, 0, 0, 0};
    float weight = 0;
    for (const Color32& pixel : pixels.pixels) {
        // The tint also multiplies the alpha, so a faint tint can push a pixel under the limit
        // below.
        const Color drawn = pixel.ToColor() * tint;
        // Empty pixels round the shape would otherwise pull the mean towards the background.
        if (drawn.a < 0.05f) {
            continue;
        }
        // Ordinary blending: a red of 1 at alpha 0.25 over a background red of 0.4 gives 0.25 +
        // 0.3 = 0.55.
        sum = sum + (Color{drawn.r, drawn.g, drawn.b, 1} * drawn.a + under * (1 - drawn.a));
        weight += 1;
    }
    // Every visible pixel counts as one, however faint. The picture needs at least one, as their
    // number is the divisor.
    return sum * (1 / weight);
}

// Straight-line distance between two colours, with alpha left out. The margin in the test below is
// in this unit.
float Apart(Color a, Color b) {
    return std::sqrt(((a.r - b.r) * (a.r - b.r)) + ((a.g - b.g) * (a.g - b.g)) + ((a.b - b.b) * (a.b - b.b)));
}

TEST_F(MoleculesTest, EachPlaceIsSeenInTheColourOfItsOwnAtom) {
    const Ref<Image> bench = FindObject("Bench")->Find<Image>();
    const Bitmap& benchPixels = bench->GetSprite()->GetTexture()->Pixels();
    // The pixel in the middle of the bench stands for the background behind all pieces and places.
    const Color under = benchPixels.At(benchPixels.size.x / 2, benchPixels.size.y / 2).ToColor();
    const std::vector<std::string> elements = {"O", "N", "C", "H"};
    std::vector<Color> atoms;
    for (const std::string& element : elements) {
        const Ref<SpriteRenderer> atom = FindObject("Piece" + element + "/Body/Atom")->Find<SpriteRenderer>();
        // Filled in the order of elements, so that one index means the same element in both lists.
        atoms.push_back(SeenColour(atom->GetSprite(), atom->GetColor(), under));
    }
    for (size_t index = 0; index < elements.size(); ++index) {
        const Ref<SpriteRenderer> shadow =
            FindObject("Place" + elements[index] + "/Shadow")->Find<SpriteRenderer>();
        const Color place = SeenColour(shadow->GetSprite(), shadow->GetColor(), under);
        // Nearer its own atom than any other, and by a clear margin.
        for (size_t other = 0; other < atoms.size(); ++other) {
            if (other != index) {
                // A place 0.1 away from its own atom's colour must be more than 0.18 away from
                // each of the others.
                EXPECT_LT(Apart(place, atoms[index]) + 0.08f, Apart(place, atoms[other]))
                    << elements[index] << " against " << elements[other];
            }
        }
    }
}

}  // namespace

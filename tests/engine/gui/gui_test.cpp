/*
 * Runs controls that are called anew in each frame and checks them from outside, through fed
 * input, the list of shown widgets and the captured picture. A probe component calls the test's
 * own drawing function, which writes the results into the test's local variables. Input takes
 * effect in the frames run after it, so the helpers feed first and then run frames. Positions
 * count from the bottom left of a window of 400 by 300, while the layout starts at the top.
 */
#include "engine/gui/gui.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct GuiProbe : Component {
    // Calling an empty function throws, so draw has to be set before the first frame; Show does
    // so.
    void OnDebugGui() override { draw(); }

    std::function<void()> draw;
};

class GuiTest : public EngineTest {
protected:
    void Show(std::function<void()> draw) {
        Screen::SetWindowSize({400, 300});
        // The game's clock stands still, so the controls must work without it.
        Time::SetScale(0);
        SceneObject::Create("Probe")->Add<GuiProbe>()->draw = std::move(draw);
        RunFrames(3);
    }

    // Finds a control by the caption it shows, without markup. The result is empty if no such
    // widget is in view, and the first match wins if several are.
    static std::optional<Vector2> PlaceOf(std::string_view caption) {
        for (const Gui::Widget& widget : Gui::Widgets()) {
            if (widget.caption == caption) {
                return widget.center;
            }
        }
        return {};
    }

    static void Tap(Vector2 place) {
        Input::FeedPointer(place);
        // Press and release arrive with no frame between them, and must still count as one click.
        Input::FeedButton(PointerButton::Primary, true);
        Input::FeedButton(PointerButton::Primary, false);
        RunFrames(3);
    }

    static void Type(std::string text) {
        Input::FeedText(std::move(text));
        RunFrames(2);
    }
};

TEST_F(GuiTest, ControlsAreLaidOutDrawnAndTappedByCaption) {
    int clicks = 0;
    bool on = false;
    float level = 0;
    Show([&] {
        const Gui::Offset offset({50, 10});
        const Gui::Row row;
        level = Gui::Slider(Gui::Reserve({100, 20}), level, 0, 10);
        const Gui::Column column;
        on = Gui::Toggle(Gui::Reserve({100, 20}), on, "On");
        const Gui::Tint tint({0, 1, 0});
        clicks +=
            Gui::Button(Gui::Reserve({100, 40}), "<color=red>Go</color>", {.background = Color::White()});
    });
    // The offset of 50 and the slider's width of 100 put the column at x 150, and the offset of 10
    // and the toggle's height of 20 put the button 30 below the top. Its middle is at x 200 and 50
    // below the top, which is 300 - 50 = 250 from below.
    EXPECT_EQ(PlaceOf("Go"), Vector2(200, 250));
    Tap(*PlaceOf("Go"));
    Tap(*PlaceOf("On"));
    // The slider spans x from 50 to 150, so a tap at 100 is halfway and gives 5 out of 10.
    Tap({100, 280});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(on);
    EXPECT_FLOAT_EQ(level, 5);
    // The white background times the green tint is pure green. The point lies near the button's
    // right end, away from the caption.
    EXPECT_EQ(Graphics::Capture().At(240, 240), (Color32{0, 255, 0, 255}));
}

TEST_F(GuiTest, AScrollViewHidesWhatIsOutOfViewAndSurvivesAnException) {
    Vector2 position;
    int chosen = -1;
    Show([&] {
        const Gui::ScrollView view({200, 100}, position);
        for (int i = 0; i < 10; ++i) {
            if (Gui::Button(Gui::Reserve({100, 30}), std::to_string(i))) {
                chosen = i;
                // Thrown while the scroll view is open, so the view has to end properly as the
                // stack unwinds, or later frames would suffer.
                throw std::runtime_error("command failed");
            }
        }
    });
    EXPECT_FALSE(PlaceOf("9"));
    // This is 200 below the top, where button 6 would lie if the view did not end at 100. A hidden
    // button must not react.
    Tap({50, 100});
    EXPECT_EQ(chosen, -1);
    const Bitmap picture = Graphics::Capture();
    // The rows are stored from the bottom up, so the first 200 are the part of the window below
    // the view.
    EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.begin() + 400 * 200,
                            [](Color32 pixel) { return pixel == Color32{0, 0, 0, 255}; }));

    // The wheel moves the view under the pointer, so the pointer is first put on a button inside
    // it.
    Input::FeedPointer(*PlaceOf("1"));
    Input::FeedWheel({0, -20});
    RunFrames(3);
    // Ten buttons of 30 make 300, of which 100 are in view, so scrolling stops at 200 however far
    // the wheel turns.
    EXPECT_EQ(position.y, 200);
    Tap(PlaceOf("9").value());
    EXPECT_EQ(chosen, 9);
    EXPECT_TRUE(TakeError("command failed"));
}

TEST_F(GuiTest, AFocusedFieldTakesTypingAndFollowsItsCaller) {
    std::string text;
    // Nothing taps the field before the typing, so it must have the focus from the start.
    Show([&] { text = Gui::TextField({0, 0, 200, 30}, "Value", text, true); });
    Type("25é");
    // The é takes two bytes in UTF-8, and one Backspace has to remove both.
    Input::FeedKey(Key::Backspace, true);
    Input::FeedKey(Key::Backspace, false);
    RunFrames(2);
    EXPECT_EQ(text, "25");
    // The caller empties its own text. If the field kept a copy, the next typing would be added to
    // "25".
    text.clear();
    RunFrames(3);
    Type("7");
    Type("8");
    EXPECT_EQ(text, "78");
}

}  // namespace
}  // namespace engine

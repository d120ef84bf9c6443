/*
 * Checks how labels measure, wrap and shrink their text, how fitters and size groups answer to
 * that, and how an input field edits its own. Scenes are loaded from text, a text is changed, and
 * a frame or two lets the fitters and groups settle before sizes are read. A label's own layout,
 * in contrast, is up to date as soon as it is asked for. The growing panel tests share one scene,
 * whose bounds the derived fixtures alter by overriding two strings.
 */
#include "engine/ui/label.h"

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_size_group.h"
#include "engine/ui/ui_dispatcher.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, AFitterFollowsTheWrappedHeightAndExtentsAreKnownAtOnce) {
    LoadObjects(R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
        {"name": "Line", "rect": {"size": [100, 10]}, "components": {
            "Label": {"text": "Oh", "fontSize": 20, "alignment": "UpperLeft"},
            "ContentSizeFitter": {"vertical": "Preferred"}}}]}])");
    const Ref<Label> label = Named<Label>("Line");
    RunFrames();
    EXPECT_FLOAT_EQ(label->GetRect()->Size().y, 24);
    // The rectangle is 100 wide about its centre, so text aligned left starts at -50 and its last
    // character ends at -50 plus the measured width.
    EXPECT_FLOAT_EQ(label->Layout().Characters().back().area.Max().x, -50 + label->Measure().x);
    label->SetText("somebody knows something");
    // Read before any frame has run: the layout must already know the new text, while the fitter
    // takes the height over in the next frame.
    EXPECT_GE(label->Layout().LineCount(), 3);
    RunFrames();
    EXPECT_FLOAT_EQ(label->GetRect()->Size().y, 24.f * static_cast<float>(label->Layout().LineCount()));
}

TEST_F(LabelTest, TextsOfOneSizeInAGroupShrinkTogetherAndOthersKeepTheirOwn) {
    auto label = [](std::string name, std::string text, int size, std::string more = "") {
        // Whatever comes in as more is set right behind the Label component, so it has to begin
        // with a comma.
        return Format(
            R"({{"name": "{}", "rect": {{"size": [100, 30]}}, "components": {{"Label": {{"text": "{}",
                          "fontSize": {}, "shrinkToFit": true, "wrap": false}}{}}}}})",
            name, text, size, more);
    };
    LoadObjects(R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "rect": "fill", "components": {"TextSizeGroup": {}}, "children": [)" +
                label("Long", "a rather long caption", 20) + "," + label("Short", "Ok", 20) + "," +
                label("Other", "Ok", 24) + "," + label("Nested", "Ok", 20, R"(, "TextSizeGroup": {})") +
                "]}]}]");
    RunFrames(2);
    auto size = [](const char* name) { return Named<Label>(name)->Layout().FontSize(); };
    // Long cannot fit 100 units at 20 and shrinks, taking Short along. Other asks for a different
    // size, and Nested has a group of its own, so neither follows.
    EXPECT_LT(size("Long"), 15);
    EXPECT_FLOAT_EQ(size("Short"), size("Long"));
    EXPECT_FLOAT_EQ(size("Other"), 24);
    EXPECT_FLOAT_EQ(size("Nested"), 20);
    // Once the long one says less, its neighbour grows back with it.
    Named<Label>("Long")->SetText("Yes");
    RunFrames(2);
    EXPECT_FLOAT_EQ(size("Short"), 20);
}

TEST_F(LabelTest, ACaptionOfAnotherLookDoesNotDragTheFiguresOfItsSizeDown) {
    LoadObjects(R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "rect": "fill", "components": {"TextSizeGroup": {}}, "children": [
          {"name": "Figure", "rect": {"size": [100, 30]}, "components": {"Label": {"text": "250", "fontSize": 20,
                                                                           "shrinkToFit": true, "wrap": false}}},
          {"name": "Caption", "rect": {"size": [100, 30]}, "components": {"Label": {"text": "a rather long caption",
                           "fontSize": 20, "color": "#A34E2F", "shrinkToFit": true, "wrap": false}}}]}]}])");
    RunFrames(2);
    // The two labels ask for the same size and differ in colour, which is enough to make them
    // different kinds that do not shrink together.
    EXPECT_FLOAT_EQ(Named<Label>("Figure")->Layout().FontSize(), 20);
    EXPECT_LT(Named<Label>("Caption")->Layout().FontSize(), 15);
    EXPECT_FALSE(TextSizeGroup::OfOneKind(*Named<Label>("Figure"), *Named<Label>("Caption")));
}

TEST_F(LabelTest, ALabelKeepsOneSizeAndAsksForOneRoomInEveryLanguage) {
    LoadObjects(R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "rect": "fill", "components": {"TextSizeGroup": {}}, "children": [
          {"name": "Back", "rect": {"size": [100, 30]}, "components": {"Label": {"text": "Back", "fontSize": 20,
                                                                         "shrinkToFit": true, "wrap": false}}},
          {"name": "Again", "rect": {"size": [100, 30]}, "components": {"Label": {"text": "Again", "fontSize": 20,
                                                                          "shrinkToFit": true, "wrap": false}}}]}]}])");
    const Ref<Label> back = Named<Label>("Back");
    const float english = back->Measure().x;
    // The other forms are texts the label may have to show later. It still shows the short one,
    // but from here on it wishes for the width of the widest and shrinks as if it had to fit that
    // one.
    back->SetOtherForms({"Retour à la carte", "חזרה"});
    RunFrames(2);
    const float french = Named<Label>("Back")->MeasureEveryForm().x;
    EXPECT_GT(french, english);
    EXPECT_FLOAT_EQ(back->WishAlong(0).preferred, french);
    EXPECT_LT(back->Layout().FontSize(), 20);
    // The size group passes the smaller size on, even to a label without other forms.
    EXPECT_FLOAT_EQ(Named<Label>("Again")->Layout().FontSize(), back->Layout().FontSize());
    // Its own text set anew forgets the others.
    back->SetText("Map");
    RunFrames(2);
    EXPECT_FLOAT_EQ(back->Layout().FontSize(), 20);
    EXPECT_FLOAT_EQ(back->WishAlong(0).preferred, back->Measure().x);
}

/// A panel with a title on its ribbon and a message, both of which grow with their texts.
class GrowingPanelTest : public EngineTest {
protected:
    // The scene is loaded here and not in a constructor, where calls to the virtual strings would
    // not reach the overrides of a derived fixture. Those strings land inside the fitters' JSON
    // objects after another entry, so each must be empty or begin with a comma. The ribbon is
    // ignored by the panel's layout, so only the message drives the panel's height.
    void SetUp() override {
        EngineTest::SetUp();
        LoadObjects(R"([{"name": "Canvas", "rect": "fill", "components": {"Canvas": {}}, "children": [
          {"name": "Window", "rect": {"size": [400, 300]}, "components": {"TextSizeGroup": {}}, "children": [
            {"name": "Panel", "rect": {"size": [200, 100]}, "components": {
              "VerticalLayoutGroup": {"padding": [10, 10, 10, 10], "controlWidth": true, "controlHeight": true,
                                      "expandWidth": true},
              "ContentSizeFitter": {"vertical": "Grow", "most": [0, 200])" +
                    Least() + R"(}}, "children": [
              {"name": "Message", "rect": {"size": [180, 80]}, "components": {
                "Label": {"text": "Oh", "fontSize": 20, "shrinkToFit": true}, "LayoutElement": {"flexible": [-1, 1]}}},
              {"name": "Ribbon", "rect": {"anchor": "top", "size": [100, 40]}, "components": {
                "LayoutElement": {"ignored": true},
                "HorizontalLayoutGroup": {"padding": [20, 0, 20, 0], "controlWidth": true, "controlHeight": true,
                                          "expandWidth": true, "expandHeight": true},
                "ContentSizeFitter": {"horizontal": "Grow")" +
                    RibbonBound() + R"(}}, "children": [
                {"name": "Title", "rect": {"size": [60, 40]}, "components": {
                  "Label": {"text": "Hi", "fontSize": 30, "shrinkToFit": true, "wrap": false}}}]}]}]}]}])");
        RunFrames(2);
    }

    /// What the panel's fitter is given for its least size; by default it keeps the size it was laid out at.
    virtual std::string Least() const { return ""; }
    /// What the ribbon's fitter is given for its bound; by default only the panel bounds it.
    virtual std::string RibbonBound() const { return ""; }

    static Vector2 SizeOf(const char* name) { return Named<RectTransform>(name)->Size(); }
    static float FontSizeOf(const char* name) { return Named<Label>(name)->Layout().FontSize(); }
};

TEST_F(GrowingPanelTest, KeepsItsSizeForShortTexts) {
    // One line of 24 and 20 of padding need only 44, but without a least size the fitter does not
    // go below the 100 it was laid out at.
    EXPECT_EQ(SizeOf("Panel"), Vector2(200, 100));
    EXPECT_EQ(SizeOf("Ribbon"), Vector2(100, 40));
    EXPECT_FLOAT_EQ(FontSizeOf("Message"), 20);
}

TEST_F(GrowingPanelTest, GrowsBeforeItsTextsShrinkAndShrinksBackWithThem) {
    Named<Label>("Message")->SetText(
        "somebody knows something that nobody here has said out loud yet, and waits");
    Named<Label>("Title")->SetText("Longer");
    RunFrames(2);
    const float lines = static_cast<float>(Named<Label>("Message")->Layout().LineCount());
    EXPECT_FLOAT_EQ(FontSizeOf("Message"), 20);
    EXPECT_GT(lines, 4);
    // Above four lines the text outgrows the laid-out 100: five take 20 + 5 * 24 = 140. The bound
    // of 200 leaves room for seven at full size.
    EXPECT_NEAR(SizeOf("Panel").y, 20 + lines * 24, 0.01);
    EXPECT_FLOAT_EQ(FontSizeOf("Title"), 30);
    EXPECT_NEAR(SizeOf("Ribbon").x, Named<Label>("Title")->Measure().x + 40, 0.01);
    Named<Label>("Message")->SetText("Oh");
    Named<Label>("Title")->SetText("Hi");
    RunFrames(2);
    EXPECT_EQ(SizeOf("Panel"), Vector2(200, 100));
    EXPECT_EQ(SizeOf("Ribbon").x, 100);
}

TEST_F(GrowingPanelTest, NeverGrowsBeyondItsBoundOrWhatHoldsItAndThenShrinksItsText) {
    Named<Label>("Title")->SetText("A title far too long for any ribbon of this panel");
    std::string story;
    for (int line = 0; line < 12; ++line) {
        story += "and then somebody said something more ";
    }
    Named<Label>("Message")->SetText(story);
    RunFrames(2);
    // The ribbon has no bound of its own here and stops at the width of the panel that holds it;
    // the panel stops at its own bound of 200. Only then do the font sizes give way.
    EXPECT_EQ(SizeOf("Ribbon").x, 200);
    EXPECT_LT(FontSizeOf("Title"), 30);
    EXPECT_EQ(SizeOf("Panel").y, 200);
    EXPECT_LT(FontSizeOf("Message"), 20);
}

class ClosingPanelTest : public GrowingPanelTest {
protected:
    // A least height of 30 lies below the 44 that one line needs, so the content decides and no
    // longer the size the panel was laid out at.
    std::string Least() const override { return R"(, "least": [0, 30])"; }
};

TEST_F(ClosingPanelTest, ClosesUpRoundAShortTextAndGrowsForALongOne) {
    // One line of 24 and the padding: the panel is no taller than what it holds.
    EXPECT_EQ(SizeOf("Panel"), Vector2(200, 44));
    EXPECT_FLOAT_EQ(FontSizeOf("Message"), 20);
    Named<Label>("Message")->SetText("somebody knows something that nobody here has said out loud yet");
    RunFrames(2);
    EXPECT_GT(SizeOf("Panel").y, 100);
    Named<Label>("Message")->SetText("Oh");
    RunFrames(2);
    EXPECT_EQ(SizeOf("Panel").y, 44);
}

class CorneredRibbonTest : public GrowingPanelTest {
protected:
    // A negative bound counts back from the width of the holder: 200 - 60 leaves the ribbon at
    // most 140.
    std::string RibbonBound() const override { return R"(, "most": [-60, 0])"; }
};

TEST_F(CorneredRibbonTest, GrowsNoNearerToThePanelsCornersThanItsBound) {
    Named<Label>("Title")->SetText("Long");
    RunFrames(2);
    // Below the bound the ribbon still follows its title, plus 20 of padding at either end.
    EXPECT_NEAR(SizeOf("Ribbon").x, Named<Label>("Title")->Measure().x + 40, 0.01);
    Named<Label>("Title")->SetText("A title far too long for any ribbon of this panel");
    RunFrames(2);
    EXPECT_EQ(SizeOf("Ribbon").x, 140);
    EXPECT_LT(FontSizeOf("Title"), 30);
}

TEST_F(LabelTest, AFieldAnnouncesEachChangeAndKeepsToItsLimit) {
    const Ref<InputField> field = SceneObject::CreateRect("Field")->Add<InputField>();
    std::vector<std::string> heard;
    field->onValueChanged.AddListener([&](const std::string& text) { heard.push_back(text); });
    field->SetText("שלום\nabc");
    // Setting the limit announces nothing by itself: the list below holds just one entry for each
    // text set.
    field->SetCharacterLimit(5);
    field->SetText("שלוםabcdef");
    field->SetText("");
    // The line break is dropped from the first text. The limit counts characters and not bytes:
    // the four Hebrew letters take eight bytes in UTF-8, yet a fifth character still fits.
    EXPECT_THAT(heard, testing::ElementsAre("שלוםabc", "שלוםa", ""));
}

TEST_F(LabelTest, KeysThatArriveInOneLongFrameEditInTheirOrder) {
    const Ref<InputField> field = SceneObject::CreateRect("Field")->Add<InputField>();
    field->Owner()->Add<UiDispatcher>();
    field->SetText("Anx");
    // Focus leaves the caret behind the last character, which the first key relies on.
    field->Focus();
    RunFrames();
    // Quick fingers let go of one key only after pressing the next.
    Input::FeedKey(Key::Backspace, true);
    Input::FeedText("a");
    Input::FeedKey(Key::Home, true);
    Input::FeedKey(Key::Delete, true);
    Input::FeedText("I");
    // Taken in order, the text goes from Anx to An, Ana, na and Ina; handling keys and typed text
    // in separate batches would give something else. No key is released, so holding them through
    // these five frames must not repeat them either.
    RunFrames(5);
    EXPECT_EQ(field->Text(), "Ina");
}

}  // namespace
}  // namespace engine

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
    EXPECT_FLOAT_EQ(label->Layout().Characters().back().area.Max().x, -50 + label->Measure().x);
    label->SetText("somebody knows something");
    EXPECT_GE(label->Layout().LineCount(), 3);
    RunFrames();
    EXPECT_FLOAT_EQ(label->GetRect()->Size().y, 24.f * static_cast<float>(label->Layout().LineCount()));
}

TEST_F(LabelTest, TextsOfOneSizeInAGroupShrinkTogetherAndOthersKeepTheirOwn) {
    auto label = [](std::string name, std::string text, int size, std::string more = "") {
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
    EXPECT_LT(size("Long"), 15);
    EXPECT_FLOAT_EQ(size("Short"), size("Long"));
    EXPECT_FLOAT_EQ(size("Other"), 24);
    EXPECT_FLOAT_EQ(size("Nested"), 20);
    // Once the long one says less, its neighbour grows back with it.
    Named<Label>("Long")->SetText("Yes");
    RunFrames(2);
    EXPECT_FLOAT_EQ(size("Short"), 20);
}

TEST_F(LabelTest, AFieldAnnouncesEachChangeAndKeepsToItsLimit) {
    const Ref<InputField> field = SceneObject::CreateRect("Field")->Add<InputField>();
    std::vector<std::string> heard;
    field->onValueChanged.AddListener([&](const std::string& text) { heard.push_back(text); });
    field->SetText("שלום\nabc");
    field->SetCharacterLimit(5);
    field->SetText("שלוםabcdef");
    field->SetText("");
    EXPECT_THAT(heard, testing::ElementsAre("שלוםabc", "שלוםa", ""));
}

TEST_F(LabelTest, KeysThatArriveInOneLongFrameEditInTheirOrder) {
    const Ref<InputField> field = SceneObject::CreateRect("Field")->Add<InputField>();
    field->Owner()->Add<UiDispatcher>();
    field->SetText("Anx");
    field->Focus();
    RunFrames();
    // Quick fingers let go of one key only after pressing the next.
    Input::FeedKey(Key::Backspace, true);
    Input::FeedText("a");
    Input::FeedKey(Key::Home, true);
    Input::FeedKey(Key::Delete, true);
    Input::FeedText("I");
    RunFrames(5);
    EXPECT_EQ(field->Text(), "Ina");
}

}  // namespace
}  // namespace engine

#include "engine/ui/label.h"

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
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

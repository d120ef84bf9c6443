/*
 * Raises game events and checks which floating texts they put on show, by the names of the pieces.
 * TakePieces also destroys what it finds, so that the next call reports new texts alone. Star and
 * combo texts are there as soon as the event returns; the chain and golden ones need a few frames.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/flow/parameters/in_game_templates.h"
#include "game/guidance/feedback/vfx_ui.h"
#include "support/parlour_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FloatingTexts : public ParlourTest {
protected:
    /// The names of the pieces on show, which then go.
    static std::vector<std::string> TakePieces() {
        std::vector<std::string> names;
        for (const Ref<VFXUI>& piece : FindAllOfType<VFXUI>()) {
            names.push_back(piece->Name());
            DestroyNow(piece->parentCanvas->Owner());
        }
        return names;
    }

    std::vector<std::string> AtScore(int score) {
        events.starReached.Invoke(score);
        return TakePieces();
    }
};

TEST_F(FloatingTexts, EachStarIsAnnouncedOnceAndOneAtATime) {
    EXPECT_THAT(AtScore(99), IsEmpty());
    EXPECT_THAT(AtScore(150), ElementsAre("star_1"));
    EXPECT_THAT(AtScore(320), ElementsAre("star_2"));
    // An event brings one text at most: 320 gave star_2 alone, and star_3 takes another event.
    EXPECT_THAT(AtScore(330), ElementsAre("star_3"));
    EXPECT_THAT(AtScore(340), IsEmpty());
}

TEST_F(FloatingTexts, AStarWithoutATemplateIsPassedOver) {
    auto& templates = InGameTemplates::Instance()->starsReachedMessageVFXTemplate;
    // Empties the shared list and keeps its content for restoring below. star_1 is not made up for
    // afterwards: the same score then gives star_2.
    const auto all = std::exchange(templates, {});
    EXPECT_THAT(AtScore(250), IsEmpty());
    templates = all;
    EXPECT_THAT(AtScore(250), ElementsAre("star_2"));
}

TEST_F(FloatingTexts, ALongComboKeepsTheLastTemplateAndAChainShowsFromItsSecondService) {
    for (const auto& [combo, piece] : {std::pair{2, "combo_text"}, {3, "golden_text"}, {9, "golden_text"}}) {
        events.checkoutComboEvent.Invoke(combo);
        // Read before TakePieces destroys the text. The expected number comes from the parameters,
        // so tuning the reward does not break the test.
        EXPECT_EQ(FindOfType<VFXTextWithScoreFeedbackUI>()->scoreText->Text(),
                  Format("+{}", GameParameters::Instance()->ScoreForCheckoutCombo(combo)));
        EXPECT_THAT(TakePieces(), ElementsAre(piece));
    }
    events.productServed.Invoke({1, {}});
    events.productServed.Invoke({2, {}});
    EXPECT_THAT(TakePieces(), IsEmpty());
    RunFrames(4);
    EXPECT_THAT(TakePieces(), ElementsAre("chain_text"));
}

TEST_F(FloatingTexts, AGoldenStreakAddsItsOwnTextBelowAndLater) {
    events.stationaryCheckoutComboEvent.Invoke({Seated(), 2, 2});
    // Taken before a frame runs, as the height that the golden text is measured against: it must
    // appear one unit lower.
    const float comboHeight = FindOfType<VFXUI>()->GetTransform()->Position().y;
    RunFrames(10);
    // Clears the combo text as well, so the search below can find only the golden one, due after
    // frame 10 and by frame 14.
    EXPECT_THAT(TakePieces(), ElementsAre("combo_text"));
    RunFrames(4);
    const auto golden = FindOfType<VFXTextWithScoreFeedbackUI>();
    ASSERT_TRUE(golden);
    EXPECT_EQ(golden->feedbackText->Text(), "Golden");
    EXPECT_NEAR(golden->GetTransform()->Position().y, comboHeight - 1, 0.01f);
}

TEST_F(FloatingTexts, EveryKindEndsAndTakesItsCanvasAlong) {
    const Ref<Customer> customer = Seated();
    events.quickAssign.Invoke(customer);
    events.quickService.Invoke(customer);
    events.customerSwap.Invoke(customer);
    events.checkoutComboEvent.Invoke(2);
    events.checkoutComboEvent.Invoke(3);
    events.starReached.Invoke(100);
    events.showFeedbackMessage.Invoke({"Hello", 500});
    EXPECT_EQ(FindAllOfType<VFXUI>().size(), 7);
    RunSeconds(6);
    EXPECT_FALSE(FindObject("VFXTextCanvas"));
}

}  // namespace

/*
 * Checks how a customer's mood drains, grows and turns golden, and how the row of hearts shows it.
 * The Mood tests read the numbers directly, while the MoodBar tests read the pictures and the
 * animator of a customer seated with three hearts. Both rely on the same timing, in which a heart
 * lasts 14 s, so the waits in the tests add up from the moment the customer is seated.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/mood/heart_ui.h"
#include "support/parlour_test.h"

using Mood = ParlourTest;
using Source = CustomerMood::MoodSource;

TEST_F(Mood, EveryHeartWaitsAndThenDrains) {
    const int& losses = Count(events.moodDecreased);
    const Ref<CustomerMood> mood = Seated({{"Table", "Chat"}}, 2)->mood;
    // A heart waits 4 s and then drains for 10 s. After 9 s half of the second heart is gone, and
    // 5 s later it is lost; the next takes the full 14 s again.
    RunSeconds(9);
    EXPECT_NEAR(mood->GetCurrentMood(), 1.5f, 0.01f);
    EXPECT_EQ(mood->GetTotalHearts(), 2);
    EXPECT_NEAR(RunUntil([&] { return losses == 1; }), 5000, kSlack);
    EXPECT_EQ(mood->ToString(), "1.00/5");
    EXPECT_NEAR(RunUntil([&] { return losses == 2; }), 14000, kSlack);
    // A gain after the last heart is lost does not bring the mood back.
    mood->IncreaseMood(Source::Hero, 1);
    EXPECT_EQ(mood->ToString(), "Dead");
    EXPECT_EQ(mood->GetTotalHearts(), 0);
}

TEST_F(Mood, AnEndlessDurationNeverDrains) {
    const Ref<CustomerMood> mood = Seated()->mood;
    mood->SetStateToBeforeMoodDropping(0, std::numeric_limits<int>::max());
    RunSeconds(20);
    EXPECT_EQ(mood->ToString(), "1.00/5");
}

TEST_F(Mood, OnlyAGainMakesItGoldenAndListenersSeeTheOldCount) {
    std::vector<int> announced;
    events.moodIncreased.DirectAddListener(
        [&](const Ref<Customer>& customer) { announced.push_back(customer->mood->fullHearts()); });
    for (const int hearts : {5, 6}) {
        // Starting with 6 hearts still reads as 5; the sixth comes with a gain, which also makes
        // the mood golden.
        const Ref<CustomerMood> mood = Enter({{"Table", "Chat"}}, hearts)->mood;
        EXPECT_EQ(mood->GetTotalHearts(), 5);
        mood->IncreaseMood(Source::Hero, 1);
        mood->SetStateToBeforeMoodDropping(0, 0);
        EXPECT_TRUE(mood->IsGolden());
        EXPECT_EQ(mood->GetTotalHearts(), 6);
    }
    // Two customers gain a heart, but the event comes once, and its listener still sees the count
    // from before the gain.
    EXPECT_THAT(announced, testing::ElementsAre(4));
}

class MoodBar : public ParlourTest {
protected:
    /// The visible images of that name, from left to right.
    std::vector<Ref<Image>> Images(std::string_view name) const {
        std::vector<Ref<Image>> images = customer->moodUI->heartsParent->FindAllInChildren<Image>();
        std::erase_if(images,
                      [&](const auto& image) { return image->Name() != name || !image->IsEnabled(); });
        // Sorted by position, so that an index is a place in the row whatever the order of the
        // children.
        std::ranges::sort(images, {}, [](const auto& image) { return image->GetTransform()->Position().x; });
        return images;
    }

    /// A letter for each heart: full, empty, lost, golden or in alarm.
    std::string Row() const {
        std::string row;
        for (const Ref<Image>& image : Images("Base")) {
            const std::string& picture = image->OverrideSprite()->Name();
            // A picture other than the plain heart gives the letter after "heart_"; at() throws if
            // the name is too short for that.
            row += picture == "heart" ? 'f' : picture.at(std::string_view("heart_").size());
        }
        return row;
    }

    int Angriness() const { return customer->GetCharacter()->GetAnimator()->GetInt("angriness"); }

    Ref<Customer> customer = Seated({{"Table", "Chat"}}, 3);
};

TEST_F(MoodBar, TheCurrentHeartEmptiesBlinksAndIsLost) {
    // The 4 s of waiting and half of the 7.5 s in which the picture empties. The alarm then fills
    // the last 2.5 s of the 14.
    RunSeconds(4 + 3.75f);
    EXPECT_EQ(Row(), "ffeee");
    ASSERT_EQ(Images("Fill").size(), 1u);
    EXPECT_NEAR(Images("Fill")[0]->FillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(RunUntil([&] { return Row() == "ffaee"; }), 3750, kSlack);
    EXPECT_EQ(Angriness(), 0);

    // 14.5 s have passed, so one heart is lost. The current heart counts as empty in the row, as
    // its Fill is a separate image.
    RunSeconds(3);
    EXPECT_EQ(Row(), "feeel");
    EXPECT_EQ(Angriness(), 1);
    RunSeconds(14);
    EXPECT_EQ(Row(), "eeell");
    EXPECT_EQ(Angriness(), 2);
    customer->currentStation->OnClicked();
    EXPECT_EQ(Angriness(), 1) << "it calms down while it is selected";
}

TEST_F(MoodBar, AGainShowsWhenItsHeartHasArrived) {
    customer->mood->IncreaseMood(Source::Hero, 1);
    RunFrames(2);
    EXPECT_EQ(Row(), "ffeee");
    RunSeconds(2);
    EXPECT_EQ(Row(), "fffee");
    // Three hearts plus one plus two make six, which turns the row golden.
    customer->mood->IncreaseMood(Source::Hero, 2);
    RunSeconds(2);
    EXPECT_THAT(Row(), testing::StartsWith("gggg"));
}

TEST_F(MoodBar, ARebuiltBarHearsEachEventOnce) {
    customer->moodUI->InitForCurrentMood();
    RunSeconds(0.5f);
    events.quickServiceExpired.Invoke(customer);
    events.customerHeartCheckedout.Invoke(customer);
    RunFrames();
    // At three hearts the row is ffeee. The two events together bring it to feel; a listener added
    // twice would change it further.
    EXPECT_EQ(Row(), "feel");
}

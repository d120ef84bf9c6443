/*
 * Tests value ranges, a repeatable random generator and a sliding average. Ranges are loaded from
 * text into a component, copied with it and then drawn from. The generator is checked number by
 * number, since each draw advances its state and the order of the calls decides the results.
 */
#include "engine/data/describe.h"
#include "framework/core/math/accumulator.h"
#include "framework/core/math/min_max_range.h"
#include "framework/core/math/rand.h"
#include "support/engine_test.h"

namespace {

struct RangeHolder : Component {
    static void Describe(Type<RangeHolder>& type) {
        type.Field("pitch", &RangeHolder::pitch);
        type.Field("delay", &RangeHolder::delay);
    }

    MinMaxRange pitch{1, 3};
    MinMaxRangeInt delay;
};
REGISTER_TYPE(RangeHolder);

using Ranges = EngineTest;

TEST_F(Ranges, AreReadInEitherFormAndCopied) {
    // The object form names only one bound, so pitch keeps its default end of 3; the list form
    // sets both. Reading the values from an instantiated copy covers loading and copying at once.
    LoadObjects(R"([{"name": "A",
        "components": {"RangeHolder": {"pitch": {"rangeStart": 0.5}, "delay": [2000, 5000]}}}])");
    const Ref<RangeHolder> copy = Instantiate(Named<RangeHolder>("A"));
    EXPECT_EQ(copy->pitch.ToString(), "MinMaxRange(0.5, 3)");
    EXPECT_EQ(copy->delay.ToString(), "MinMaxRange(2000, 5000)");
}

TEST_F(Ranges, DrawBetweenTheirBounds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(MinMaxRangeInt(1, 3).Value());
        // Float bounds may come in either order.
        EXPECT_TRUE(MinMaxRange(2, 4).IsInRange(MinMaxRange(4, 2).Value()));
        EXPECT_EQ(MinMaxRange(2, 2).Value(), 2);
    }
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3));
    // An int range reversed by one still yields its start; reversed by two, it throws.
    EXPECT_EQ(MinMaxRangeInt(4, 3).Value(), 4);
    EXPECT_THROW(MinMaxRangeInt(5, 3).Value(), std::out_of_range);
    // Start plus half the length, -3 + 3 / 2, gives -2, whereas halving the sum would truncate to
    // -1.
    EXPECT_EQ(MinMaxRangeInt(-3, 0).rangeMiddle(), -2);
}

TEST(Rand, RepeatsItsSequenceAndStaysWithinItsBounds) {
    Rand rand(1, 0, 99);
    EXPECT_EQ(rand.InternalNext(), 270369u);
    // Numbers are scaled into the bounds, not reduced by remainder: the second state, 67634689, is
    // about 0.0157 of the 32-bit range, and times 100 that gives 1.
    EXPECT_EQ(rand.Next(), 1);
    EXPECT_EQ(rand.Next(10, 19), 16);
    // A zero seed yields the lower bound.
    EXPECT_EQ(Rand(0, 5, 9).Next(), 5);
    EXPECT_EQ(Rand(7, INT_MIN, INT_MAX).Next(), INT_MIN);

    // The state that is followed by the highest 32-bit number. It shows that scaling the top value
    // does not round past the upper bound.
    constexpr uint32_t kBeforeHighestState = 0x5e6cfce7;
    EXPECT_EQ(Rand(kBeforeHighestState, 0, 9).InternalNext(), UINT32_MAX);
    EXPECT_EQ(Rand(kBeforeHighestState, 0, 9).Next(), 9);
    EXPECT_EQ(Rand(kBeforeHighestState, 0, 9).Next(1, 6), 6);
    EXPECT_EQ(Rand(kBeforeHighestState, 9, 0).Next(), 1);
}

TEST(Accumulator, AveragesItsWindow) {
    FloatAccumulator window(3);
    for (const float value : {1, 2, 3, 4}) {
        window.AddValue(value);
    }
    // The fourth value pushes out the first: 2 + 3 + 4 = 9.
    EXPECT_EQ(window.Sum(), 9);
    EXPECT_EQ(window.Average(), 3);
    window.Reset();
    window.AddValue(8);
    // After a reset the average divides by the one value added, not by the window's size of 3.
    EXPECT_EQ(static_cast<float>(window), 8);
    EXPECT_THROW(FloatAccumulator(0).AddValue(1), std::out_of_range);
}

}  // namespace

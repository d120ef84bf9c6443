/*
 * Draws 200 integers per pair of bounds from a fixed seed and compares the set of values seen, so
 * the outcome is the same on each run.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Random, IntegerDrawsIncludeTheFirstBoundAndExcludeTheSecond) {
    auto drawn = [](int first, int second) {
        RandomSource source(7);
        std::set<int> values;
        for (int i = 0; i < 200; ++i) {
            values.insert(source.Range(first, second));
        }
        return values;
    };
    EXPECT_THAT(drawn(-1, 2), testing::ElementsAre(-1, 0, 1));
    // With the bounds reversed, the first is still the one included: 2 can come, -1 cannot.
    EXPECT_THAT(drawn(2, -1), testing::ElementsAre(0, 1, 2));
    // Equal bounds give that bound, although it is also the excluded one.
    EXPECT_THAT(drawn(4, 4), testing::ElementsAre(4));
    // This span does not fit into an int, so both far ends are checked for being reached.
    const std::set<int> widest = drawn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_TRUE(*widest.begin() < -1'000'000'000 && *widest.rbegin() > 1'000'000'000);
}

}  // namespace
}  // namespace engine

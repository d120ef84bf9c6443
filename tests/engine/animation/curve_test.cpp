/*
 * Reads curves from JSON text and compares their value at a given time. Keys of two plain numbers
 * are joined by straight lines.
 */
#include "engine/animation/curve.h"

#include "engine/data/reader.h"

namespace engine {
namespace {

Curve Parsed(std::string_view text) {
    Curve curve;
    Reader().Read(curve, Node::Parse(text, "curve"));
    return curve;
}

TEST(Curve, FollowsItsKeys) {
    // Keys may come unsorted. A third and fourth number are the slopes in and out of a key:
    // leaving at 2 and arriving at -2 over 2 seconds, the middle is 0.125 * 2 * 2 + 0.125 * 2 * 2
    // = 1. Of two keys at one time, the later holds from that time on.
    const std::tuple<std::string, float, float> cases[] = {
        {"[]", 1, 0},
        {"[[1, 5], [2, 7]]", 0, 5},
        {"[[1, 5], [2, 7]]", 3, 7},
        {"[[4, 8], [0, 0], [1, 2]]", 1.75f, 3.5f},
        {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
        {"[[0, 0, 9, 2], [2, 0, -2, 9]]", 1, 1},
        {R"([[0, 3, "step"], [1, 9]])", 0.99f, 3},
        {"[[0, 0], [1, 1], [1, 5], [2, 5]]", 0.75f, 0.75f},
        {"[[0, 0], [1, 1], [1, 5], [2, 5]]", 1, 5},
    };
    for (const auto& [text, time, value] : cases) {
        EXPECT_FLOAT_EQ(Parsed(text).Evaluate(time), value) << text << " at " << time;
    }
    EXPECT_THROW(Parsed("[[1]]"), ContentError);
}

}  // namespace
}  // namespace engine

#include "engine/core/debug_lines.h"
#include "engine/data/describe.h"
#include "engine/render/renderer.h"
#include "framework/core/extensions/rect_extensions.h"
#include "framework/core/math/geometry.h"
#include "framework/core/math/near.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Shapes = EngineTest;

TEST_F(Shapes, RectanglesGiveAnchorsPiecesAndMargins) {
    using namespace RectExtensions;
    const Rect rect{10, 20, 100, 50};
    EXPECT_THAT(AnchorPos(rect, TextAnchor::LowerRight, false), Near(110, 20));
    EXPECT_THAT(AnchorPos(rect, TextAnchor::UpperCenter, false), Near(60, 70));
    // The last argument says whether y grows downward; then the upper edge is at the rectangle's
    // own y, 20, instead of at 70.
    EXPECT_THAT(AnchorPos(rect, TextAnchor::UpperCenter, true), Near(60, 20));
    EXPECT_THROW(AnchorPos(rect, TextAnchor{9}), std::out_of_range);
    // The numbers are weights: 100 is shared as 1/4 and 3/4.
    EXPECT_THAT(HorizontalSplit(rect, {1, 3}), ElementsAre(Rect{10, 20, 25, 50}, Rect{35, 20, 75, 50}));
    // The margin is the total per axis, half of it on each side.
    EXPECT_EQ(AddMargin(rect, 2), (Rect{9, 19, 102, 52}));
}

struct FixedBoxRenderer : Renderer {
    Bounds WorldBounds() const override { return {{1, 2, 0}, {4, 6, 0}}; }
    void Draw(Painter&) override {}
};
REGISTER_TYPE(FixedBoxRenderer);

TEST_F(Shapes, ARectangleFitsARenderer) {
    LoadObjects(R"([{"name": "Box", "position": [1, 1], "components": {"FixedBoxRenderer": {}}}])");
    // The size comes from the bounds, 4 - 1 by 6 - 2. The position is minus half the rectangle's
    // size plus the offset of the bounds from the object: -50 + 0 and -25 + 1.
    EXPECT_EQ(RectExtensions::FitTo({10, 20, 100, 50}, Named<Renderer>("Box")), (Rect{-50, -24, 3, 4}));
}

TEST_F(Shapes, ACircleRoundANegativeAxisHasItsRadius) {
    EXPECT_THAT(Geometry::GenerateCirclePoints(kUp, 2, -kUp, 4),
                ElementsAre(Near(0, 1, -2), Near(2, 1, 0), Near(0, 1, 2), Near(-2, 1, 0)));
    EXPECT_THROW(Geometry::GenerateCirclePoints({}, 1, kUp, 0), std::out_of_range);
}

TEST_F(Shapes, GizmosLastOneFrameAndOnlyWhileDebugLinesAreOn) {
    GizmosExtensions::DrawMarker({}, 1, Color::White());
    // While debug lines are off, nothing is stored, so enabling them later does not show the
    // earlier marker.
    EXPECT_TRUE(DebugLines::Current().empty());

    DebugLines::SetEnabled(true);
    GizmosExtensions::DrawVector({}, kRight, 2, Color::White(), 10);
    Geometry::DrawCircleGizmo({}, 1, Color::White(), 6);
    DebugLines::Draw({}, kUp, Color::White(), 0.5f);
    ASSERT_EQ(DebugLines::Current().size(), 11u);
    EXPECT_THAT(DebugLines::Current()[1].to, Near(1, -1, 0));
    RunFrames();
    // Only the line given a duration of 0.5 outlives the frame.
    EXPECT_EQ(DebugLines::Current().size(), 1u);
    RunSeconds(0.5f);
    EXPECT_TRUE(DebugLines::Current().empty());
}

}  // namespace

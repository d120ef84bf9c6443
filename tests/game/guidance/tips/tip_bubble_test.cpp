#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/events/game_event_system.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"
#include "support/engine_test.h"

namespace {

/// What, in the viewport, the next breakage tip points at.
Rect pointedAt;

/// A world point of the viewport, on the floor's plane.
Vector3 InWorld(Vector2 viewport) {
    constexpr float kDepth = 14;
    return Camera::Main()->ViewportToWorld({viewport, kDepth});
}

/// Points at `pointedAt` when a station breaks.
class ViewportTip : public TipDefinition {
protected:
    void InternalInit(EventHolder& events) override {
        events.stationBreak.AddListener({this, [this] {
                                             const Vector2 low = pointedAt.Min();
                                             const Vector2 high = pointedAt.Max();
                                             RequestOpen({InWorld(low), InWorld({low.x, high.y}),
                                                          InWorld(high), InWorld({high.x, low.y})});
                                         }});
    }
};
REGISTER_TYPE(ViewportTip);

/// Where the bubble must end.
enum class Outcome {
    Beside,  ///< Where the rule puts it: on a corner of the target.
    Placed,  ///< Where it was placed by hand.
    Slides,  ///< It would cross an edge, so it slides back in until clear of that edge.
};

struct Case {
    const char* name;
    Vector2Int window;
    Rect target;
    Outcome outcome;
    /// The bubble's place set by hand, in the canvas from its middle, if any.
    Vector2 placed;
};

/// For a failure's message.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

constexpr float kPixel = 0.002f;

bool Near(float one, float other) {
    return std::abs(one - other) < kPixel;
}

class TipBubble : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    TipBubble() {
        Screen::SetWindowSize(GetParam().window);
        // A zero place leaves the bubble to the rule.
        const Vector2 placed = GetParam().placed;
        WriteContent("edge_tips.asset.json",
                     Format(R"({{"$assets": {{"Edge": {{"$class": "ViewportTip", "message": "Ok",
                         "tipTemplate": "@templates/tips/tip", "showArrow": true,
                         "overridePosition": [{}, {}, 0]}}}}}})",
                            placed.x, placed.y));
        LoadObjects(R"([
            {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {"orthographicSize": 6}}},
            {"name": "Input", "components": {"VRAXPointerManager": {"myCamera": "Eye"}, "EscapeInputCheck": {}}},
            {"name": "Tracker", "components": {"TipsTracker": {}}},
            {"name": "MainCanvas", "tag": "MainCanvas", "rect": "fill",
             "components": {"Canvas": {"mode": "Camera", "camera": "Eye"}, "CanvasScaler": {}}}])");
        RunFrames();
        const Ref<TipDefinition> tip = Assets::Load<TipDefinition>("edge_tips:Edge");
        tip->Reset();
        tip->Init(TipsTracker::Instance());
        pointedAt = GetParam().target;
        GameEventSystem::Events().stationBreak.Invoke();
        RunSeconds(0.6f);
    }

    /// The bounds of an object's rectangle in the viewport.
    static Rect Seen(const std::string& path) {
        const auto corners = FindObject(path)->GetRect()->WorldCorners();
        const Vector2 low = Camera::Main()->WorldToViewport(corners[0]);
        const Vector2 high = Camera::Main()->WorldToViewport(corners[2]);
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    }
};

TEST_P(TipBubble, StaysWholeOnTheScreenOffItsTargetWithItsArrowOnIt) {
    ASSERT_TRUE(FindOfType<Tip>());
    const Rect bubble = Seen("Edge/Bubble");
    const Rect target = GetParam().target;
    EXPECT_GE(bubble.Min().x, -kPixel);
    EXPECT_GE(bubble.Min().y, -kPixel);
    EXPECT_LE(bubble.Max().x, 1 + kPixel);
    EXPECT_LE(bubble.Max().y, 1 + kPixel);
    const bool overlaps =
        bubble.Min().x < target.Max().x - kPixel && target.Min().x < bubble.Max().x - kPixel &&
        bubble.Min().y < target.Max().y - kPixel && target.Min().y < bubble.Max().y - kPixel;
    EXPECT_FALSE(overlaps);

    // Beside its target, wherever the bubble ends, the arrow stands on its edge and its point faces the
    // target; one placed by hand keeps the arrow as the template has it.
    if (GetParam().placed == Vector2()) {
        const Ref<Transform> arrow = FindObject("Edge/Bubble/Pointer")->GetTransform();
        ASSERT_TRUE(arrow->Owner()->IsActive());
        const Vector2 at = Camera::Main()->WorldToViewport(arrow->Position());
        const float offEdge = std::min({std::abs(at.x - bubble.Min().x), std::abs(at.x - bubble.Max().x),
                                        std::abs(at.y - bubble.Min().y), std::abs(at.y - bubble.Max().y)});
        EXPECT_LT(offEdge, kPixel);
        const auto onScreen = [](Vector3 world) { return Vector2(Camera::Main()->WorldToScreen(world)); };
        constexpr float kLength = 100;
        const Vector2 facing = onScreen(arrow->ToWorld({0, -kLength, 0})) - onScreen(arrow->Position());
        const Vector2 toTarget = onScreen(InWorld(target.Center())) - onScreen(arrow->Position());
        constexpr float kDegrees = 1;
        const float cosine = glm::dot(glm::normalize(facing), glm::normalize(toTarget));
        EXPECT_LT(glm::degrees(std::acos(std::min(cosine, 1.f))), kDegrees);
    }

    switch (GetParam().outcome) {
        case Outcome::Beside:
            // One corner of the bubble on one corner of the target.
            EXPECT_TRUE(Near(bubble.Max().x, target.Min().x) || Near(bubble.Min().x, target.Max().x));
            EXPECT_TRUE(Near(bubble.Max().y, target.Min().y) || Near(bubble.Min().y, target.Max().y));
            break;
        case Outcome::Placed: {
            const Vector2 canvas = FindObject("MainCanvas")->GetRect()->Size();
            const Vector2 expected = Vector2(0.5f) + GetParam().placed / canvas;
            EXPECT_NEAR(bubble.Center().x, expected.x, kPixel);
            EXPECT_NEAR(bubble.Center().y, expected.y, kPixel);
            break;
        }
        case Outcome::Slides: {
            // Clear of the edge that it crossed, and not far from it.
            constexpr float kNear = 0.03f;
            const float gap =
                std::min({bubble.Min().x, bubble.Min().y, 1 - bubble.Max().x, 1 - bubble.Max().y});
            EXPECT_GT(gap, kPixel);
            EXPECT_LT(gap, kNear);
            break;
        }
    }
}

/// A target from its low corner to its high one, in the viewport.
constexpr Rect Spanning(Vector2 low, Vector2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

constexpr Vector2Int kFourByThree{1440, 1080};
constexpr Vector2Int kWide{2520, 1080};
constexpr Rect kInTheMiddle = Spanning({0.48f, 0.48f}, {0.52f, 0.52f});

INSTANTIATE_TEST_SUITE_P(
    NearEachEdge, TipBubble,
    testing::Values(
        // Wide or tall targets whose middle is past the centre, with the free side too narrow: beside them,
        // by the rule, the bubble would cross the edge behind it.
        Case{"FourByThreeLeft", kFourByThree, Spanning({0.1f, 0.6f}, {0.95f, 0.7f}), Outcome::Slides},
        Case{"FourByThreeRight", kFourByThree, Spanning({0.05f, 0.6f}, {0.9f, 0.7f}), Outcome::Slides},
        Case{"FourByThreeTop", kFourByThree, Spanning({0.6f, 0.1f}, {0.7f, 0.85f}), Outcome::Slides},
        Case{"FourByThreeBottom", kFourByThree, Spanning({0.6f, 0.15f}, {0.7f, 0.9f}), Outcome::Slides},
        Case{"WideLeft", kWide, Spanning({0.1f, 0.3f}, {0.97f, 0.35f}), Outcome::Slides},
        Case{"WideRight", kWide, Spanning({0.03f, 0.3f}, {0.9f, 0.35f}), Outcome::Slides},
        Case{"WideTop", kWide, Spanning({0.02f, 0.1f}, {0.06f, 0.85f}), Outcome::Slides},
        Case{"WideBottom", kWide, Spanning({0.94f, 0.15f}, {0.98f, 0.9f}), Outcome::Slides},
        // Small targets near an edge or a corner: the bubble fits beside them, and stays there.
        Case{"FourByThreeNearTheTopLeft", kFourByThree, Spanning({0.02f, 0.9f}, {0.08f, 0.97f}),
             Outcome::Beside},
        Case{"FourByThreeNearTheBottomRight", kFourByThree, Spanning({0.9f, 0.03f}, {0.97f, 0.1f}),
             Outcome::Beside},
        Case{"FourByThreeMiddle", kFourByThree, Spanning({0.68f, 0.58f}, {0.72f, 0.62f}), Outcome::Beside},
        Case{"WideNearTheRight", kWide, Spanning({0.95f, 0.45f}, {0.99f, 0.55f}), Outcome::Beside},
        Case{"WideMiddle", kWide, Spanning({0.28f, 0.38f}, {0.32f, 0.42f}), Outcome::Beside},
        // Beside its target, the bubble ends just inside the edge, nearer to it than a slid one stands.
        Case{"FourByThreeJustInsideTheLeft", kFourByThree, Spanning({0.4222f, 0.55f}, {0.62f, 0.6f}),
             Outcome::Beside},
        // Placed by hand where it fits a screen of 21:9, and not one of 4:3; or too near the top or the foot.
        Case{"FourByThreePlacedRight", kFourByThree, kInTheMiddle, Outcome::Slides, {600, 0}},
        Case{"FourByThreePlacedLeft", kFourByThree, kInTheMiddle, Outcome::Slides, {-600, 0}},
        Case{"WidePlacedRight", kWide, kInTheMiddle, Outcome::Placed, {600, 0}},
        Case{"WidePlacedTop", kWide, kInTheMiddle, Outcome::Slides, {0, 480}},
        Case{"WidePlacedBottom", kWide, kInTheMiddle, Outcome::Slides, {0, -480}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

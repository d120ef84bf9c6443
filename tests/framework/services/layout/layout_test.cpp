/*
 * Checks a content size fitter and a rectangle scaler by loading a small layout, running a frame
 * and comparing the size or scale. The two loaders take extra JSON fields from the test and put
 * them into the component under test. Later steps change the rectangle or the component and run
 * another frame, since the result is brought up to date by frames and not by the setters.
 */
#include "framework/services/layout/enhanced_content_size_fitter.h"
#include "framework/services/layout/rect_transform_scaler.h"
#include "support/engine_test.h"

namespace {

class ServicesLayoutTest : public EngineTest {
protected:
    /// A rectangle of 100 x 50, scaled to one of 200 x 200.
    Ref<RectTransform> LoadScaled(std::string_view fields) {
        // Doubled braces are literal ones for Format; the single pair takes the fields.
        LoadObjects(Format(R"([{{"name": "Frame", "rect": {{"size": [200, 200]}}, "children": [
            {{"name": "Scaled", "rect": {{"size": [100, 50]}},
              "components": {{"RectTransformScaler": {{"sourceRectTransform": "..", {}}}}}}}]}}])",
                           fields));
        RunFrames();
        return FindObjects("Scaled").back()->GetRect();
    }

    /// A rectangle of 100 x 100 whose content wants at least 200 x 20, and best 500 x 50.
    Ref<RectTransform> LoadFitted(std::string_view fields) {
        LoadObjects(Format(R"([{{"name": "Fitted", "rect": {{"size": [100, 100]}}, "components": {{
            "LayoutElement": {{"minimum": [200, 20], "preferred": [500, 50]}},
            "EnhancedContentSizeFitter": {{{}}}}}}}])",
                           fields));
        RunFrames();
        // A table test loads one object per case under the same name, so the last match is the one
        // wanted.
        return FindObjects("Fitted").back()->GetRect();
    }
};

TEST_F(ServicesLayoutTest, TheFitterFitsAndThenClamps) {
    // An axis without a fit keeps its 100, and a limit of 0 or -1 does not bind. In the last case
    // the height is raised from 100 to 150 and then cut to 120, so the maximum wins over the
    // minimum.
    const std::pair<std::string, Vector2> cases[] = {
        {R"("m_HorizontalFit": "PreferredSize")", {500, 100}},
        {R"("m_HorizontalFit": "PreferredSize", "maxSize": [300, 0])", {300, 100}},
        {R"("m_HorizontalFit": "MinSize", "m_VerticalFit": "PreferredSize")", {200, 50}},
        {R"("m_VerticalFit": "MinSize", "minSize": [-1, 30])", {100, 30}},
        {R"("minSize": [150, 150], "maxSize": [0, 120])", {150, 120}},
    };
    for (const auto& [fields, size] : cases) {
        EXPECT_EQ(LoadFitted(fields)->Size(), size) << fields;
    }
}

TEST_F(ServicesLayoutTest, TheFitterFollowsChangesWhileEnabled) {
    const Ref<RectTransform> rect = LoadFitted(R"("minSize": [0, 80])");
    const Ref<EnhancedContentSizeFitter> fitter = rect->Find<EnhancedContentSizeFitter>();
    // With no fit set, the width stays at 10 and only the minimum height of 80 acts.
    rect->SetSize({10, 10});
    RunFrames();
    EXPECT_EQ(rect->Size(), Vector2(10, 80));

    fitter->SetHorizontalFit(EnhancedContentSizeFitter::FitMode::MinSize);
    RunFrames();
    EXPECT_EQ(rect->Size(), Vector2(200, 80));

    fitter->SetEnabled(false);
    rect->SetSize({10, 10});
    RunFrames();
    EXPECT_EQ(rect->Size(), Vector2(10, 10));
}

TEST_F(ServicesLayoutTest, TheScalerFitsOrCovers) {
    // The frame is 2 times as wide and 4 times as high. A uniform scale takes the smaller ratio,
    // or the larger with "Out"; a factor multiplies each axis, giving 2 * 0.5 = 1 and 4 * 2 = 8.
    const std::pair<std::string, Vector3> cases[] = {
        {R"("uniformScale": true)", {2, 2, 1}},
        {R"("uniformScale": true, "fit": "Out")", {4, 4, 1}},
        {R"("scaleFactor": [0.5, 2])", {1, 8, 1}},
    };
    for (const auto& [fields, scale] : cases) {
        EXPECT_EQ(LoadScaled(fields)->LocalScale(), scale) << fields;
    }
}

TEST_F(ServicesLayoutTest, TheScalerKeepsItsScaleWhileItHasNoSize) {
    const Ref<RectTransform> rect = LoadScaled(R"("fit": "In")");
    // A zero side gives no usable ratio, so the scale from the loading frame has to stay.
    for (Vector2 size : {Vector2(0, 50), Vector2(100, 0)}) {
        rect->SetSizeDelta(size);
        RunFrames();
        EXPECT_EQ(rect->LocalScale(), Vector3(2, 4, 1));
    }
}

TEST_F(ServicesLayoutTest, TheScalerCanWaitToBeAsked) {
    const Ref<RectTransform> rect = LoadScaled(R"("executeInUpdate": false)");
    rect->Find<RectTransformScaler>()->CalculateScaleNextFrame();
    // The request alone changes nothing; the scale is worked out in the next frame.
    EXPECT_EQ(rect->LocalScale(), Vector3(1));
    RunFrames();
    EXPECT_EQ(rect->LocalScale(), Vector3(2, 4, 1));
}

}  // namespace

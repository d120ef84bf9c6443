#include "game/characters/space/figure_depth.h"

#include "../figure_test.h"

namespace {

using FigureDepthTest = FigureTest;

float ModelDepth(const Character& figure) {
    return figure.GetAnimator()->GetTransform()->Position().z;
}

/// The order in which the renderer takes the figure: its renderers' own, shifted by their depth.
int DrawOrder(const Character& figure, const PlaneProj& projection) {
    const Ref<MeshRenderer> renderer = figure.FindInChildren<MeshRenderer>();
    return renderer->SortingOrder() + projection.GetSortingOrder(renderer->GetTransform()->Position().z);
}

TEST_F(FigureDepthTest, TheModelComesJustInFrontOfWhatWouldHideItAndKeepsItsTurnAmongTheSprites) {
    const float place = figure->GetTransform()->Position().z;
    FigureDepth depth;
    depth.Apply(*figure, place, place - 1);
    EXPECT_LT(ModelDepth(*figure), place - 1);
    EXPECT_GT(ModelDepth(*figure), place - 1.2f);
    // Drawn right after what stands there, and so behind a sprite that stands any nearer.
    EXPECT_EQ(DrawOrder(*figure, *projection), projection->GetSortingOrder(place - 1) + 1);
    EXPECT_GT(depth.Lift(), 0);

    // With nothing in front, it goes back to its place, and the figure itself never moved.
    depth.Apply(*figure, place, place);
    EXPECT_EQ(ModelDepth(*figure), place);
    EXPECT_EQ(DrawOrder(*figure, *projection), projection->GetSortingOrder(place));
    EXPECT_EQ(depth.Lift(), 0);
    EXPECT_EQ(figure->GetTransform()->Position().z, place);
}

TEST_F(FigureDepthTest, OnlyFiguresThatStandCloseOnScreenMayCoverOneAnother) {
    EXPECT_TRUE(FigureDepth::MayCover({0, 0, 0}, {1, 2, 2}));
    EXPECT_FALSE(FigureDepth::MayCover({0, 0, 0}, {1.5f, 0, 0}));
    EXPECT_FALSE(FigureDepth::MayCover({0, 0, 0}, {0, 3, 3}));
}

}  // namespace

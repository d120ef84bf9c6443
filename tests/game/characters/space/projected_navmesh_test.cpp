/*
 * Checks that outlines given in pixels or units become floor, and that the outlines of furniture
 * are cut out of it. LoadObjects supplies the outlines, LayOut has the floor built from them, and
 * IsFloor asks the navigation about a point. After furniture changes LayOut must run again, while
 * a standalone surface works without it.
 */
#include "game/characters/space/projected_navmesh.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_surface.h"
#include "room_test.h"

namespace {

class ProjectedNavmeshTest : public RoomTest {
protected:
    // The reach of 0.01 keeps a point inside a hole from counting as floor by way of the hole's
    // edge.
    bool IsFloor(Vector2 point) const {
        return Navigation::NearestPoint(projection->ScreenToNavmesh(point), 0.01f).has_value();
    }
};

TEST(Polygon, TrianglesCoverAnOutlineGivenEitherWayRound) {
    const std::vector<Vector2> outlines[] = {
        {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},
    };
    for (std::vector<Vector2> outline : outlines) {
        // The outlines run counterclockwise, for which the signed area is negative: -0.5 for the
        // first. It is taken before the reversal, so both ways round must cover the same area. The
        // right count and the right sum together leave little room for gaps or overlaps.
        const float expected = Polygon(outline).SignedPolygonArea();
        for (int way = 0; way < 2; ++way) {
            const std::vector<Triangle> triangles = ProjectedNavmesh::Triangulate(outline);
            EXPECT_EQ(triangles.size(), outline.size() - 2);
            float area = 0;
            for (const Triangle& triangle : triangles) {
                area -= std::abs(triangle.SignedPolygonArea());
            }
            EXPECT_FLOAT_EQ(area, expected);
            std::ranges::reverse(outline);
        }
    }
}

TEST(Polygon, EdgesAndCornersAreInside) {
    const Polygon square({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    for (const Vector2& point : {Vector2(1, 0), {2, 1}, {1, 2}, {0, 1}, {0, 0}, {2, 2}, {1, 1}}) {
        EXPECT_TRUE(square.PointInPolygon(point.x, point.y)) << ToString(point);
    }
    // This point is in line with the lower edge but past its end.
    EXPECT_FALSE(square.PointInPolygon(3, 0));
}

TEST_F(ProjectedNavmeshTest, OutlinesInPixelsBecomeAFloorWithFurnitureCutOut) {
    LoadObjects(R"([
        {"name": "Room", "components": {"SpriteRenderer": {"sprite": "art/test/room.svg"}}},
        {"name": "Ground", "components": {"NavmeshGround": {}, "NavigationSurface": {}, "ProjectedNavmesh": {
            "picture": "Room", "pixels": [[100, 500], [1500, 500], [1500, 800], [1900, 800], [1900, 1100], [100, 1100]]}}},
        {"name": "Table", "layer": "Projected", "position": [2, -2], "components": {
            "SpriteRenderer": {"sprite": {"texture": "art/test/table.svg", "pivot": [0.5, 0.25]}},
            "ProjectedNavmesh": {"pixels": [[0, 100], [200, 100], [200, 200], [0, 200]]}}}])");
    LoadObjects(
        R"([{"name": "Elsewhere", "components": {"ProjectedNavmesh": {"vertices": [[0, 0], [1, 0], [0, 1]]}}}])");
    projection->SetAllPositions();
    LayOut();

    // The four corners, once low and once high, make 8 vertices, and the 12 triangles of a box
    // take 36 indices.
    EXPECT_EQ(Named<NavigationGeometry>("Table")->vertices.size(), 8u);
    EXPECT_EQ(Named<NavigationGeometry>("Table")->indices.size(), 36u);
    // Elsewhere was loaded apart from the ground and gets no geometry, although its outline lies
    // within the ground's.
    EXPECT_FALSE(Named<NavigationGeometry>("Elsewhere"));
    // At 100 pixels to a unit the ground starts at (-9, 1) and has no floor above y = -2 from x =
    // 5 on. The table's pivot is a quarter up, so the lower half of its picture covers x from 1 to
    // 3 and y from -2.5 to -1.5. The points keep at least 0.3 clear of these edges.
    for (const Vector2& point : {Vector2(-8.7f, 0.7f), {8.7f, -4.7f}, {2, -1.15f}, {2, -2.85f}, {0.7f, -2}}) {
        EXPECT_TRUE(IsFloor(point)) << ToString(point);
    }
    for (const Vector2& point : {Vector2(0, 1.1f), {7, 0}, {2, -2}, {1.1f, -1.6f}, {2.9f, -2.4f}}) {
        EXPECT_FALSE(IsFloor(point)) << ToString(point);
    }
    EXPECT_TRUE(Named<ProjectedNavmesh>("Table")->IsUnder({2.9f, -2.4f}));
    EXPECT_FALSE(Named<ProjectedNavmesh>("Ground")->IsUnder({7, 0}));

    FindObject("Table")->SetActive(false);
    LayOut();
    EXPECT_TRUE(IsFloor({2, -2}));
}

TEST_F(ProjectedNavmeshTest, AWalkwayIsUsableAsSoonAsItIsCopied) {
    WriteContent("templates/walkway.template.json",
                 R"({"components": {"NavigationSurface": {"standalone": true},
        "ProjectedNavmesh": {"vertices": [[-4, -4], [4, -4], [4, 0], [-4, 0]]}},
        "children": [{"name": "Post", "position": [0, -2],
            "components": {"ProjectedNavmesh": {"vertices": [[-1, -1], [1, -1], [0, 1]]}}}]})");
    // Neither LayOut nor a frame comes before the questions, and the floor must follow the copy to
    // x from 46 to 54, with the post's triangle cut out round (50, -2).
    Instantiate(Assets::Load<SceneObject>("templates/walkway"))->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_TRUE(IsFloor({53, -2}));
    EXPECT_FALSE(IsFloor({50, -2}));
}

TEST_F(ProjectedNavmeshTest, AnOutlineThatCannotBeCutUpIsReportedAndSkipped) {
    LoadObjects(R"([
        {"name": "Ground", "components": {"NavmeshGround": {}, "NavigationSurface": {},
            "ProjectedNavmesh": {"vertices": [[-4, -4], [4, -4], [4, 0], [-4, 0]]}}},
        {"name": "Empty", "components": {"ProjectedNavmesh": {}}},
        {"name": "Line", "components": {"ProjectedNavmesh": {"vertices": [[0, -2], [1, -2], [2, -2], [3, -2]]}}}])");
    LayOut();
    EXPECT_TRUE(TakeError("Empty: the outline needs"));
    EXPECT_TRUE(TakeError("Line: the outline needs"));
    // The point lies on the outline that encloses nothing; as that one is skipped, the floor there
    // stays whole.
    EXPECT_TRUE(IsFloor({1, -2}));
}

}  // namespace

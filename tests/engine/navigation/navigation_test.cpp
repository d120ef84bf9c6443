/*
 * Builds small floors out of flat sheets and checks the paths, nearest points and edges found on
 * them. Geometry is placed below the ground surface and counts from the next Build on, while a
 * standalone surface follows its object without one. Expected results come from plain geometry,
 * such as known corner points or the rule that a detour cannot be shorter than the shortest path.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/data/asset.h"
#include "engine/navigation/navigation_surface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Status = NavigationPath::Status;

constexpr float kFloor = -6;

Vector3 At(float x, float z) {
    return {x, kFloor, z};
}

// Adds up the legs and also fails if two neighbouring corners coincide. An empty path has length
// 0, so a failed search looks like a very short one unless its status is checked.
float LengthOf(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_GT(Distance(corners[i - 1], corners[i]), 0);
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Without clearance a path may touch the corners of an obstacle, so expected lengths can
        // be taken from those corners directly.
        LoadObjects(R"([{"name": "Ground", "components": {"NavigationSurface": {"clearance": 0}}}])");
        ground = Named<NavigationSurface>("Ground");
    }

    // Lays a flat rectangle at the given height, with the area's y used as z. Its two triangles
    // share the diagonal from corner 0 to corner 2.
    static Ref<NavigationGeometry> AddSheet(Rect area, float height, const Ref<Transform>& parent) {
        const auto sheet = SceneObject::Create("Sheet", parent)->Add<NavigationGeometry>();
        const Vector2 min = area.Min();
        const Vector2 max = area.Max();
        sheet->vertices = {
            {min.x, height, min.y}, {max.x, height, min.y}, {max.x, height, max.y}, {min.x, height, max.y}};
        sheet->indices = {0, 1, 2, 0, 2, 3};
        return sheet;
    }
    void AddFloor(Rect area) const { AddSheet(area, kFloor, ground->GetTransform()); }
    // Places a sheet that is not walkable slightly above the floor, so that Build leaves out the
    // floor beneath it. Built floors do not change until the next Build.
    Ref<NavigationGeometry> AddTable(Rect area) const {
        const auto table = AddSheet(area, kFloor + 0.25f, ground->GetTransform());
        table->walkable = false;
        return table;
    }

    Ref<NavigationSurface> ground;
};

TEST_F(NavigationTest, LeavesAConcaveObstacleByTheShortestWay) {
    AddFloor({-10, -6, 20, 12});
    // The three tables form a pocket that opens towards negative x. The start lies inside it and
    // the goal behind its back wall.
    AddTable({0, -3, 1, 7});
    AddTable({-4, -3, 4, 1});
    AddTable({-4, 3, 4, 1});
    ground->Build();

    const NavigationPath path = Navigation::FindPath(At(-1, 0), At(5, 0));
    ASSERT_EQ(path.status, Status::Complete);
    // Leads round the arm at z -3 and is about 14.6 long. The way round the other arm is about
    // 15.9, well outside the tolerance of 2 percent.
    const float shortest = LengthOf({At(-1, 0), At(-4, -2), At(-4, -3), At(1, -3), At(5, 0)});
    EXPECT_NEAR(LengthOf(path.corners), shortest, 0.02f * shortest);
    EXPECT_TRUE(Approximately(path.corners.front(), At(-1, 0)));
    EXPECT_TRUE(Approximately(path.corners.back(), At(5, 0)));
}

TEST_F(NavigationTest, PathsAmongManyTablesStayOnTheFloorAndTakeNoDetour) {
    AddFloor({-10, -6, 20, 12});
    for (int i = 0; i < 12; ++i) {
        const Ref<Transform> table = AddTable({-1, -0.5f, 2, 1})->GetTransform();
        // Four tables in each of three rows, each row shifted by 0.9. Table 5, for example, stands
        // at x -7.5 + 4.3 + 0.9 = -2.3 and z 0, turned by 115 degrees.
        table->SetPosition({-7.5f + (i % 4) * 4.3f + (i / 4) * 0.9f, 0, -3.5f + (i / 4) * 3.5f});
        table->SetEuler({0, i * 23.f, 0});
    }
    ground->Build();

    RandomSource random;
    const auto anywhere = [&] {
        // The range goes 1 past the floor on each side, so some points have to snap back from
        // outside.
        return *Navigation::NearestPoint(At(random.Range(-11.f, 11.f), random.Range(-7.f, 7.f)), 5);
    };
    // Does not check the status: a failed search would count as 0 and make the comparison below
    // stricter, so it cannot hide a fault.
    const auto walk = [](Vector3 from, Vector3 to) {
        return LengthOf(Navigation::FindPath(from, to).corners);
    };
    for (int round = 0; round < 300; ++round) {
        const Vector3 from = anywhere();
        const Vector3 to = anywhere();
        const NavigationPath path = Navigation::FindPath(from, to);
        ASSERT_EQ(path.status, Status::Complete);
        for (size_t i = 1; i < path.corners.size(); ++i) {
            for (float t = 0; t < 1; t += 0.1f) {
                // Samples each leg at every tenth of its length; a leg that cut through a table
                // would have samples with no floor within 0.02.
                ASSERT_TRUE(Navigation::NearestPoint(Lerp(path.corners[i - 1], path.corners[i], t), 0.02f));
            }
        }
        const Vector3 via = anywhere();
        // Going by way of a third point can never be shorter than the shortest path. The 0.05
        // allows for small inaccuracies.
        ASSERT_LE(LengthOf(path.corners), walk(from, via) + walk(via, to) + 0.05f);
    }
}

TEST_F(NavigationTest, EndsSnapOrFailAndOtherIslandsGivePartialPaths) {
    // Nothing has been built yet, so both searches must come back empty and not fail.
    EXPECT_FALSE(Navigation::FindPath(At(1, 1), At(2, 2)).IsValid());
    EXPECT_FALSE(Navigation::NearestEdge(At(1, 1)));
    AddFloor({0, 0, 4, 4});
    AddFloor({50, 0, 4, 4});
    ground->Build();

    // Ends 0.3 and 0.4 off the floor snap to it, but one 16 away makes the path invalid. A goal on
    // the other island gives a partial path to the nearest point of the own one, and equal ends
    // give a single corner.
    const struct {
        Vector3 from;
        Vector3 to;
        Status status;
        size_t corners;
        Vector3 end;
    } cases[] = {
        {At(-0.3f, 2), At(4.4f, 2), Status::Complete, 2, At(4, 2)},
        {At(1, 1), At(1, 1), Status::Complete, 1, At(1, 1)},
        {At(1, 2), At(52, 2), Status::Partial, 2, At(4, 2)},
        {At(1, 2), At(20, 2), Status::Invalid, 0, {}},
        {At(20, 2), At(1, 2), Status::Invalid, 0, {}},
        {At(NAN, 2), At(1, 2), Status::Invalid, 0, {}},
    };
    for (const auto& walk : cases) {
        SCOPED_TRACE(ToString(walk.from) + ToString(walk.to));
        const NavigationPath path = Navigation::FindPath(walk.from, walk.to);
        EXPECT_EQ(path.status, walk.status);
        ASSERT_EQ(path.corners.size(), walk.corners);
        // An invalid path has no last corner to read, so a zero vector takes its place and matches
        // the empty end in the table.
        EXPECT_LT(Distance(path.IsValid() ? path.corners.back() : Vector3(), walk.end), 0.08f);
    }
    // The nearest edge is found from 16 away, a distance at which a path's end no longer snaps.
    EXPECT_LT(Distance(*Navigation::NearestEdge(At(20, 2)), At(4, 2)), 0.08f);
    EXPECT_LT(Distance(*Navigation::NearestEdge(At(2, 1)), At(2, 0)), 0.08f);
    EXPECT_FALSE(Navigation::NearestPoint(At(4.3f, 2), 0.1f));
}

TEST_F(NavigationTest, ARebuildLeavesOutInactiveObstacles) {
    AddFloor({0, 0, 8, 4});
    const auto table = AddTable({3, 1, 2, 2});
    ground->Build();
    // The table covers x 3 to 5 and z 1 to 3, so its middle is 1 away from any floor.
    EXPECT_FALSE(Navigation::NearestPoint(At(4, 2), 0.5f));
    table->Owner()->SetActive(false);
    ground->Build();
    // Two corners mean a straight line, which runs right through the place where the table was.
    EXPECT_EQ(Navigation::FindPath(At(1, 2), At(7, 2)).corners.size(), 2u);
    // A floor built again from what it had is the same; one whose obstacle came back or moved is not.
    ground->Build();
    EXPECT_EQ(Navigation::FindPath(At(1, 2), At(7, 2)).corners.size(), 2u);
    table->Owner()->SetActive(true);
    ground->Build();
    EXPECT_FALSE(Navigation::NearestPoint(At(4, 2), 0.5f));
    // Moves the table to x 5 to 7, which frees its old middle and covers the point at x 6.
    table->GetTransform()->SetPosition({2, 0, 0});
    ground->Build();
    EXPECT_TRUE(Navigation::NearestPoint(At(4, 2), 0.5f));
    EXPECT_FALSE(Navigation::NearestPoint(At(6, 2), 0.5f));
}

TEST_F(NavigationTest, AStandaloneSurfaceComesMovesAndGoesWithItsObject) {
    WriteContent("templates/walkway.template.json", R"({"components": {
        "NavigationSurface": {"standalone": true},
        "NavigationGeometry": {"vertices": [[0, -6, 0], [9, -6, 0], [0, -6, 9]], "indices": [0, 1, 2]}}})");
    AddFloor({0, 0, 3, 3});
    const auto walkway = Instantiate(Assets::Load<SceneObject>("templates/walkway"), ground->GetTransform());
    ground->Build();
    // The floor ends at x 3, so this goal can be reached over the walkway alone.
    EXPECT_LT(Distance(Navigation::FindPath(At(1, 1), At(6, 1)).corners.back(), At(6, 1)), 0.01f);

    walkway->GetTransform()->SetPosition({50, 0, 0});
    // There is no Build after the move. The walkway has left this place at once, so no part of it
    // was built into the ground.
    EXPECT_FALSE(Navigation::FindPath(At(1, 1), At(6, 1)).IsValid());
    EXPECT_EQ(Navigation::FindPath(At(51, 1), At(56, 1)).status, Status::Complete);
    EXPECT_EQ(Navigation::FindPath(At(1, 1), At(56, 1)).status, Status::Partial);

    DestroyNow(walkway);
    EXPECT_FALSE(Navigation::NearestPoint(At(51, 1), 1));
}

TEST_F(NavigationTest, UnusableGeometryIsReported) {
    const auto sheet = AddSheet({0, 0, 1e6f, 1e6f}, kFloor, ground->GetTransform());
    ground->Build();
    EXPECT_TRUE(TakeError("too large"));
    // The sheet has four vertices, so index 9 points past them.
    sheet->indices = {0, 1, 9};
    ground->Build();
    EXPECT_TRUE(TakeError("do not make triangles"));
}

}  // namespace
}  // namespace engine

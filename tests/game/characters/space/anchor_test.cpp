/*
 * Checks how anchor points attached to a component turn into screen, world and navmesh places.
 * LoadBench builds a bench whose Anchor fills the field that ownerField names, and the tests read
 * places through that AnchorReference. An anchor catches up with a moved bench on certain events,
 * so the test that moves the bench raises one before it reads the place.
 */
#include "game/characters/space/anchor.h"

#include "engine/data/describe.h"
#include "game/characters/space/anchor_attributes.h"
#include "room_test.h"

namespace {

struct AnchoredBench : Component {
    static void Describe(Type<AnchoredBench>& type) {
        type.Field("seats", &AnchoredBench::seats);
        type.Field("plaque", &AnchoredBench::plaque).Annotate(AnchorRefAttribute().AtMost(1));
    }

    AnchorReference seats;
    AnchorReference plaque;
};
REGISTER_TYPE(AnchoredBench);

class AnchorTest : public RoomTest {
protected:
    // The points are pasted in as JSON and must be a whole array; the doubled braces come out of
    // Format as single ones. Offsets count from the bench at (2, 3).
    Ref<AnchoredBench> LoadBench(std::string_view points) {
        const auto scene = LoadObjects(Format(R"([{{"name": "Bench", "position": [2, 3], "components": {{
            "AnchoredBench": {{}}, "Anchor#seats": {{"ownerField": "seats", "points": {}}}}}}}])",
                                              points));
        return scene->Roots().front()->Find<AnchoredBench>();
    }
};

TEST_F(AnchorTest, FillsInItsOwnersReferenceWithPlacedPoints) {
    const auto bench = LoadBench(R"([{"forward": [1, 0]}, [1, 0], [-1, 0]])");
    AnchorReference& seats = bench->seats;
    EXPECT_EQ(seats.GetAnchor()->Reference(), &seats);
    // The first point names no offset and falls 0.25 below the bench: 3 - 0.25 = 2.75.
    EXPECT_THAT(seats.WorldPosition(), IsAt(Vector3(2, 2.75f, projection->Z(2.75f))));
    EXPECT_EQ(seats.WorldDirection(), kRight);
    // With three points, 5 wraps round to 2, while a negative index gives nothing.
    EXPECT_EQ(seats.Modulo(5), seats.Item(2));
    EXPECT_FALSE(seats.Modulo(-1));
    // Points 1 and 2 lie one unit to either side of x = 2 and so equally far; the later one is
    // returned.
    EXPECT_EQ(seats.NearestWorldPoint({2, 30, 0}), seats.Item(2));

    seats.SetScreenOffset({1, 0});
    EXPECT_THAT(seats.Item(0)->NavMeshPosition(), IsAt(Vector3(3, -6, projection->Z(3))));
    // A copy of the point does not keep the place (3, 3) and answers with zero.
    EXPECT_EQ(AnchorPoint(*seats.Item(0)).ScreenPosition(), Vector2());

    const auto copy = Instantiate(bench, {10, 3, 0}, {});
    EXPECT_EQ(copy->seats.ScreenPosition(), Vector2(11, 3));
    EXPECT_EQ(seats.ScreenPosition(), Vector2(3, 3));
}

TEST_F(AnchorTest, FollowsLevelsAndRatiosUntilItIsFirstDisabled) {
    const auto bench = LoadBench("[[0, 0]]");
    const auto xAfter = [&](float x, auto change) {
        bench->GetTransform()->SetPosition({x, 0, 0});
        change();
        return bench->seats.ScreenPosition().x;
    };
    const auto changeRatio = [] { GameEventSystem::Events().ratioChanged.Invoke(); };
    EXPECT_EQ(xAfter(4, [] { GameEventSystem::Events().levelLoaded.Invoke({}); }), 4);
    EXPECT_EQ(xAfter(5, changeRatio), 5);
    bench->Owner()->SetActive(false);
    EXPECT_EQ(xAfter(6, [&] { bench->Owner()->SetActive(true); }), 6);
    // Once it has been disabled, the anchor no longer heeds the ratio event and keeps 6 although
    // the bench is at 7.
    EXPECT_EQ(xAfter(7, changeRatio), 6);
}

TEST_F(AnchorTest, NearestAndFarthestGoByWalkingDistance) {
    const auto bench = LoadBench("[[40, 0], [0, -3], [-6, -3], [-6, -3], [-8, -3]]");
    const auto walker = Ref<CharacterBehaviour>::Unchecked(SceneObject::Create("Walker")->GetTransform());
    walker.As<Transform>()->SetPosition(projection->ScreenToWorld({0, 0}));
    const AnchorReference& seats = bench->seats;
    EXPECT_FALSE(seats.NearestNavmeshPoint(walker));

    LoadObjects(R"([
        {"name": "Ground", "components": {"NavmeshGround": {}, "NavigationSurface": {},
            "ProjectedNavmesh": {"vertices": [[-8, -6], [8, -6], [8, 2], [-8, 2]]}}},
        {"name": "Wall", "components": {"ProjectedNavmesh": {"vertices": [[0.8, -5], [1.2, -5], [1.2, 3], [0.8, 3]]}}}])");
    LayOut();
    // Point 1, at (2, 0), is only 2 units away, but the wall leaves a gap just between y = -6 and
    // -5, and the way round is longer than the 6 units to point 4. Point 0 is off the floor and
    // left out. Of the equal points 2 and 3 the first is returned.
    EXPECT_EQ(seats.NearestNavmeshPoint(walker), seats.Item(2));
    EXPECT_EQ(seats.FarthestNavmeshPoint(walker), seats.Item(1));
}

TEST_F(AnchorTest, KeepsToItsFieldsLimitAndReportsAnUnknownField) {
    const auto bench = LoadBench("[]");
    EXPECT_FALSE(bench->plaque.Modulo(0));
    EXPECT_THROW(bench->plaque.WorldPosition(), std::out_of_range);
    bench->plaque.Add(bench, std::make_shared<AnchorPoint>(), "plaque");
    EXPECT_EQ(bench->plaque.ScreenPosition(), Vector2(2, 2.75f));
    // The plaque field is limited to one point; the refused one leaves the count at 1.
    EXPECT_THROW(bench->plaque.Add(bench, std::make_shared<AnchorPoint>(), "plaque"), std::out_of_range);
    EXPECT_EQ(bench->plaque.Count(), 1);
    EXPECT_EQ(bench->seats.GetAnchor()->iconName, "default");

    LoadObjects(
        R"([{"name": "Typo", "components": {"AnchoredBench": {}, "Anchor": {"ownerField": "seets"}}}])");
    EXPECT_TRUE(TakeError("no component has an anchor field 'seets'"));
}

}  // namespace

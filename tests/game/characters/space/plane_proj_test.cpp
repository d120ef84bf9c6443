/*
 * Checks how screen, navmesh and world coordinates map onto one another, and how depth and drawing
 * order follow from the height at which something stands. SetAllPositions gives loaded objects
 * their depths, while PlaneProjHelper makes canvases that are drawn over the room. Messages on
 * such canvases may be moved to stay whole and apart, so their tests run frames before reading
 * corners and destroy the canvases before the next round.
 */
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/space/navmesh_point.h"
#include "game/characters/space/plane_proj_helper.h"
#include "room_test.h"

namespace {

using PlaneProjTest = RoomTest;

TEST_F(PlaneProjTest, MapsBetweenItsSpaces) {
    // Depth grows evenly with screen height, by 5.5 for 6 units: z = (y - 6) * 5.5 / 6. So y = 0
    // gives -5.5, 6 gives 0 and 12 gives 5.5. On the navmesh y is always -6, and x and z alone
    // tell places apart.
    EXPECT_THAT(projection->ScreenToWorld({1, 0}), IsAt(Vector3(1, 0, -5.5f)));
    EXPECT_THAT(projection->ScreenToNavmesh({1, 12}), IsAt(Vector3(1, -6, 5.5f)));
    // World y is dropped on the way to the navmesh and found again from z, so 99 comes back as 6.
    EXPECT_THAT(projection->NavmeshToWorld(projection->WorldToNavmesh({1, 99, 0})), IsAt(Vector3(1, 6, 0)));
    // The order is -10 times the depth with the fraction dropped: 0.15 gives -1.5 and then -1.
    // What stands nearer gets the higher order.
    EXPECT_EQ(projection->GetSortingOrder(0.15f), -1);
    EXPECT_EQ(projection->GetSortingOrder(-0.15f), 1);
    // From the centre, 3 is a quarter of the 12 visible units, and 25 is a quarter of a rect 100
    // high.
    EXPECT_THAT(projection->WorldToRect({0, 3, 0}, SceneObject::CreateRect("Rect")->GetRect()),
                IsAt(Vector2(0, 25)));

    using enum NavmeshPoint::SpaceParam;
    // The character point lies 0.25 below the given one. Navmesh depth 0 means y = 6, hence 5.75.
    // For a world point the height 6.25 counts and the z of 9 does not, which gives y = 6 and
    // depth 0.
    EXPECT_THAT(NavmeshPoint({2, -6, 0}, NavmeshSpace).GetNearestCharacterPoint({})->ScreenPosition(),
                IsAt(Vector2(2, 5.75f)));
    EXPECT_THAT(NavmeshPoint({2, 6.25f, 9}, WorldSpace).GetNearestCharacterPoint({})->NavMeshPosition(),
                IsAt(Vector3(2, -6, 0)));

    projection->myCamera()->orthographic = false;
    projection->Setup();
    EXPECT_TRUE(TakeError("Main Camera should have an orthographic camera"));
}

TEST_F(PlaneProjTest, PlacesOnlyProjectedLayersAndFindsNewObjectsOnceAnOldOneIsGone) {
    LoadObjects(R"([
        {"name": "Wall", "position": [0, 3, 1], "components": {"SpriteRenderer": {"sortingOrder": -1000}}},
        {"name": "Mark", "layer": "Projected", "position": [0, 6, 9], "components": {"CinematicWaypoint": {}}},
        {"name": "Sign", "layer": "Projected", "rect": {}, "components": {"Canvas": {"mode": "World"}}},
        {"name": "Chair", "layer": "Projected", "active": false, "components": {"SpriteRenderer": {}}}])");
    // Wall is not on the projected layer and keeps its depth and order. Mark's 9 gives way to the
    // depth for y = 6. Sign and Chair stand at y = 0, so at depth -5.5 and order 55; being
    // inactive does not exempt Chair.
    projection->SetAllPositions();
    EXPECT_EQ(Named<Transform>("Wall")->Position().z, 1);
    EXPECT_EQ(Named<SpriteRenderer>("Wall")->SortingOrder(), -1000);
    EXPECT_EQ(Named<Transform>("Mark")->Position().z, 0);
    EXPECT_EQ(Named<Canvas>("Sign")->SortingOrder(), 55);
    EXPECT_EQ(Named<SpriteRenderer>("Chair")->SortingOrder(), 55);

    LoadObjects(R"([{"name": "Stool", "layer": "Projected", "components": {"SpriteRenderer": {}}}])");
    // The stool came after the first placing. The test holds that it is found once an older object
    // is destroyed, not that loading it is enough.
    DestroyNow(FindObject("Wall"));
    projection->SetAllPositions();
    EXPECT_EQ(Named<Transform>("Stool")->Position().z, -5.5f);
}

TEST_F(PlaneProjTest, APlaneAnchorTakesTheDepthOfItsFloorPoint) {
    LoadObjects(R"([{"name": "Lamp", "layer": "Projected", "position": [1, 4], "components": {
        "SpriteRenderer": {}, "PlaneAnchor": {}, "Anchor": {"ownerField": "OffsetAnchor", "points": [[0, -4]]}}}])");
    RunFrames();
    // The anchor point is 4 below the lamp, on the floor at y = 0, hence -5.5. By its own height
    // of 4 the lamp would get about -1.83.
    EXPECT_THAT(Named<Transform>("Lamp")->Position(), IsAt(Vector3(1, 4, -5.5f)));
    LoadObjects(R"([{"name": "Loose", "layer": "Projected", "components": {"PlaneAnchor": {}}}])");
    // Loose has no anchor, which is reported as positions are set, and no sprite renderer, which
    // is reported in the next frame. Lamp keeps its order all the same.
    projection->SetAllPositions();
    EXPECT_EQ(Named<SpriteRenderer>("Lamp")->SortingOrder(), 55);
    EXPECT_TRUE(TakeError("Anchor Loose Offset is null"));
    RunFrames();
    EXPECT_TRUE(TakeError("No SpriteRendere found on Loose"));
}

TEST_F(PlaneProjTest, AFigurePassesBehindAndInFrontOfFurniture) {
    // A square window of 120 pixels shows 12 units each way, so pixel (60, 60) looks at the
    // origin, which the triangle covers for all four feet.
    Screen::SetWindowSize({120, 120});
    LoadObjects(R"([{"name": "Table", "layer": "Projected",
        "components": {"SpriteRenderer": {"sprite": "art/test/table.svg"}}}])");
    projection->SetAllPositions();
    const auto mesh = Assets::Create<Mesh>();
    mesh->positions = {{-2, -2, 0}, {0, 3, 0}, {2, -2, 0}};
    mesh->indices = {0, 1, 2};
    mesh->RecalculateNormals();
    const auto figure = SceneObject::Create("Figure")->Add<MeshRenderer>();
    figure->SetMesh(mesh);

    for (const float feet : {0.5f, 0.02f, -0.02f, -0.5f}) {
        figure->GetTransform()->SetPosition(projection->ScreenToWorld({0, feet}));
        // The table's picture is pure blue, so red at the centre means that the figure is in
        // front. Feet at 0.02 and -0.02 are only about 0.018 in depth from the table, and the
        // result must still flip between them.
        EXPECT_EQ(Graphics::Capture().At(60, 60).r > 100, feet < 0) << feet;
    }
}

TEST_F(PlaneProjTest, WorldCanvasesStandInFrontOfTheRoom) {
    LoadObjects(R"([{"name": "Balloons", "components": {"BalloonManager": {}}}, {"name": "MoodBarCanvas"}])");
    // The depth -3.05 gives the first canvas order 30, as it would a sprite. The others take just
    // x and y from the place and have a depth and order of their own.
    const Vector3 place(1, 2, -3.05f);
    const struct {
        Ref<Canvas> canvas;
        const char* path;
        int order;
        float z;
        bool clickable;
        bool fades;
    } cases[] = {
        {PlaneProjHelper::AddWorldCanvas(place, false, false), "Balloons/Canvas", 30, place.z, false, false},
        {PlaneProjHelper::AddMoodCanvas(place), "MoodBarCanvas/Canvas", 300, -33.9f, false, true},
        {PlaneProjHelper::AddBalloonCanvas(place, false), "Balloons/Canvas", 400, -33.9f, true, false},
        {PlaneProjHelper::AddTextVFXCanvas(place), "Balloons/VFXTextCanvas", 500, -33.9f, false, true},
        {PlaneProjHelper::AddWorkGaugeCanvas(place), "Balloons/Canvas", 550, -33.9f, false, true},
    };
    // The canvases exist by now and can react to the event; the second that follows lets a fade
    // finish before visibility is read.
    GameEventSystem::Events().tellStoryStarted.Invoke();
    RunSeconds(1);
    for (const auto& [canvas, path, order, z, clickable, fades] : cases) {
        SCOPED_TRACE(order);
        EXPECT_EQ(canvas->DebugPath(), path);
        EXPECT_EQ(canvas->SortingOrder(), order);
        EXPECT_THAT(canvas->GetTransform()->Position(), IsAt(Vector3(1, 2, z)));
        // 128 canvas units make one world unit, so a text 512 wide spans 4.
        EXPECT_THAT(canvas->GetTransform()->WorldScale(), IsAt(Vector3(1.f / 128, 1.f / 128, 1)));
        EXPECT_EQ(canvas->Find<HitTester>() != nullptr, clickable);
        EXPECT_EQ(IsShown(*canvas), !fades);
    }
    EXPECT_THAT(Named<Transform>("HeartParent")->Position(), IsAt(Vector3(1, 2, -33.9f)));
}

TEST_F(PlaneProjTest, AMessageEarnedAtTheEdgeOfANarrowScreenIsMovedUntilItIsWhole) {
    LoadObjects(R"([{"name": "Balloons", "components": {"BalloonManager": {}}}])");
    const auto textSpan = [](float x) {
        const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas({x, 5.6f, 0});
        const Ref<SceneObject> text = SceneObject::CreateRect("Text", canvas->GetTransform());
        text->Add<Image>()->SetSprite(Assets::Load<Sprite>("art/test/table.svg"));
        // Four units wide, as a combo's line is.
        text->GetRect()->SetSize({512, 70});
        RunFrames(2);
        const std::array<Vector3, 4> corners = text->GetRect()->WorldCorners();
        // Gone before the next, which would otherwise stand clear of it.
        Destroy(canvas->Owner());
        RunFrames(1);
        // Given a list, minmax returns copies, so the result does not depend on the corners that
        // go out of scope here.
        return std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    };
    // 4:3 shows 16 units across, 21:9 28.
    Screen::SetWindowSize({1440, 1080});
    // Centred at -7.9 the text would run from -9.9 to -5.9, past the edge at -8, so it must move
    // by at least 1.9. At 21:9 the edge is at -14 and the text stays at -9.9.
    EXPECT_GE(textSpan(-7.9f).first, -8);
    EXPECT_LE(textSpan(7.9f).second, 8);
    Screen::SetWindowSize({2520, 1080});
    EXPECT_NEAR(textSpan(-7.9f).first, -9.9f, 0.01f);
}

// As "Two in a row!" over Kessa and "Quick service!" over the guest beside her, at 21:9 and at the top of the
// room.
TEST_F(PlaneProjTest, MessagesThatShowTogetherStandApart) {
    LoadObjects(R"([{"name": "Balloons", "components": {"BalloonManager": {}}}])");
    Screen::SetWindowSize({2520, 1080});
    const auto message = [](Vector3 place) {
        const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas(place);
        const Ref<SceneObject> text = SceneObject::CreateRect("Text", canvas->GetTransform());
        text->Add<Image>()->SetSprite(Assets::Load<Sprite>("art/test/table.svg"));
        text->GetRect()->SetSize({512, 70});
        return text->GetRect();
    };
    const auto span = [](const Ref<RectTransform>& text) {
        const std::array<Vector3, 4> corners = text->WorldCorners();
        return std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    const auto across = [](const Ref<RectTransform>& text) {
        const std::array<Vector3, 4> corners = text->WorldCorners();
        return std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    };
    for (const float height : {2.f, 7.4f}) {
        const auto older = message({0, height, 0});
        RunFrames(1);
        // Unmoved, older spans x from -2 to 2, newer from -1 to 3 and third from -3 to 1, so each
        // pair would overlap. Newer and third are made in the same frame and must keep clear of
        // one another as well as of older.
        const auto newer = message({1, height + 0.1f, 0});
        const auto third = message({-1, height, 0});
        RunFrames(3);
        for (const auto& [one, other] :
             {std::pair{older, newer}, std::pair{older, third}, std::pair{newer, third}}) {
            // One above the other, or, where the screen leaves no room above, side by side.
            const auto [low, high] = span(one);
            const auto [otherLow, otherHigh] = span(other);
            const auto [left, right] = across(one);
            const auto [otherLeft, otherRight] = across(other);
            // Two boxes are apart when they are apart along either axis; the 0.01 lets them touch.
            EXPECT_TRUE(high <= otherLow + 0.01f || otherHigh <= low + 0.01f || right <= otherLeft + 0.01f ||
                        otherRight <= left + 0.01f)
                << "at " << height;
        }
        EXPECT_LE(std::max(span(newer).second, span(third).second), 7.5f) << "at " << height;
        for (const auto& text : {older, newer, third}) {
            Destroy(text->Parent()->Owner());
        }
        RunFrames(1);
    }
}

// As "Quick service!" over a guest on whom a gesture opens, low in the room and at its top.
TEST_F(PlaneProjTest, MessagesStandClearOfAGestureOnTheOverlay) {
    LoadObjects(R"([{"name": "Balloons", "components": {"BalloonManager": {}}},
        {"name": "Overlay", "rect": {}, "components": {"Canvas": {}}, "children": [
            {"name": "Gesture", "rect": {"size": 300}, "components": {
                "KeptClearOfMessages": {}, "Image": {"sprite": "art/test/table.svg"}}}]}])");
    Screen::SetWindowSize({1440, 1080});
    // The overlay fits itself to the screen first.
    RunFrames(1);
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    const Ref<RectTransform> gesture = Named<RectTransform>("Gesture");
    // The overlay's corners are in screen pixels and the message's in world units, so the
    // gesture's go back through the camera before the two are compared.
    const auto heights = [&](const std::array<Vector3, 4>& corners, bool onScreen) {
        std::vector<float> ys;
        for (const Vector3& corner : corners) {
            ys.push_back(onScreen ? camera->ScreenToWorld({Vector2(corner), 0}).y : corner.y);
        }
        return std::minmax({ys[0], ys[1], ys[2], ys[3]});
    };
    const auto widths = [&](const std::array<Vector3, 4>& corners, bool onScreen) {
        std::vector<float> xs;
        for (const Vector3& corner : corners) {
            xs.push_back(onScreen ? camera->ScreenToWorld({Vector2(corner), 0}).x : corner.x);
        }
        return std::minmax({xs[0], xs[1], xs[2], xs[3]});
    };
    for (const float height : {1.f, 5.5f}) {
        // The gesture is put on the very place of the message, so the two would overlap if the
        // message stayed there.
        gesture->SetPosition({Vector2(camera->WorldToScreen({0, height, 0})), 0});
        const Ref<Canvas> canvas = PlaneProjHelper::AddTextVFXCanvas({0, height, 0});
        const Ref<SceneObject> text = SceneObject::CreateRect("Text", canvas->GetTransform());
        text->Add<Image>()->SetSprite(Assets::Load<Sprite>("art/test/table.svg"));
        text->GetRect()->SetSize({512, 70});
        RunFrames(2);
        const auto [low, high] = heights(text->GetRect()->WorldCorners(), false);
        const auto [gestureLow, gestureHigh] = heights(gesture->WorldCorners(), true);
        const auto [left, right] = widths(text->GetRect()->WorldCorners(), false);
        const auto [gestureLeft, gestureRight] = widths(gesture->WorldCorners(), true);
        // Above it, or beside it where the screen leaves no room above.
        EXPECT_TRUE(high <= gestureLow || gestureHigh <= low || right <= gestureLeft || gestureRight <= left)
            << "at " << height;
        // The camera is at y = 0 and sees 6 units upwards, so 6 is the top edge of the screen.
        EXPECT_LE(high, 6.f) << "at " << height;
        Destroy(canvas->Owner());
        RunFrames(1);
    }
}

}  // namespace

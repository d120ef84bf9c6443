#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/customers/overheads.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "support/pantry.h"

namespace {

/// Guests in the pantry, seen from the camera: who is drawn over whom.
class CrowdTest : public PantryTest {
protected:
    /// The order in which the renderer takes a figure's body.
    static int DrawOrderOf(const Ref<Character>& figure) {
        const Ref<MeshRenderer> body = figure->FindInChildren<MeshRenderer>();
        return body->SortingOrder() +
               PlaneProj::Instance()->GetSortingOrder(body->GetTransform()->Position().z);
    }

    static float DepthOf(const Ref<Character>& figure) {
        return figure->FindInChildren<MeshRenderer>()->GetTransform()->Position().z;
    }

    static int MoodOrderOf(const Ref<Customer>& customer) {
        return customer->moodUI->parentCanvas->SortingOrder();
    }
    static int BalloonOrderOf(const Ref<Customer>& customer) {
        return customer->GetCharacter()->GetBalloon()->parentCanvas->SortingOrder();
    }

    /// What a canvas draws, in the room.
    static Bounds Seen(const Ref<Canvas>& canvas) {
        const std::optional<Bounds> seen = RoomBoundsOf(*canvas->Owner(), *PlaneProj::GetMainCamera());
        EXPECT_TRUE(seen);
        return seen.value_or(Bounds{});
    }
    static Bounds HeartsOf(const Ref<Customer>& customer) { return Seen(customer->moodUI->parentCanvas); }
    static Bounds BalloonOf(const Ref<Customer>& customer) {
        return Seen(customer->GetCharacter()->GetBalloon()->parentCanvas);
    }
    static bool MeetWithin(const Bounds& one, const Bounds& other, Vector2 gap) {
        return Meet({one.min - Vector3(gap, 0), one.max + Vector3(gap, 0)}, other);
    }
    static Vector2 Gaps() { return {Overheads::kGapAside * 0.99f, Overheads::kGap * 0.99f}; }
};

TEST_F(CrowdTest, TheHeroIsDrawnOverAGuestWhoStandsInFrontOfIt) {
    const Ref<Customer> guest = Seat("Tea");
    const Vector3 seat = guest->GetTransform()->Position();
    // Just behind the guest, as when serving from the far side of a table.
    hero->GetTransform()->SetPosition({seat.x + 0.4f, seat.y + 0.5f, seat.z + 0.5f});
    RunFrames();
    // Figures hide one another by depth, and are drawn in their turn among the sprites.
    EXPECT_LT(DepthOf(hero->GetCharacter()), DepthOf(guest->GetCharacter()));
    EXPECT_GT(DrawOrderOf(hero->GetCharacter()), DrawOrderOf(guest->GetCharacter()));
    EXPECT_LE(DrawOrderOf(hero->GetCharacter()), DrawOrderOf(guest->GetCharacter()) + 1);

    // Away from every guest, it stands at its own depth and is drawn by it.
    hero->GetTransform()->SetPosition({seat.x + 6, seat.y + 0.5f, seat.z + 0.5f});
    RunFrames();
    EXPECT_EQ(hero->InSightLift(), 0);
    EXPECT_EQ(DepthOf(hero->GetCharacter()), seat.z + 0.5f);
    EXPECT_EQ(DrawOrderOf(hero->GetCharacter()), PlaneProj::Instance()->GetSortingOrder(seat.z + 0.5f));
}

TEST_F(CrowdTest, AGuestsHeartsThatWouldLieOverTheHeroAreDrawnUnderIt) {
    const Ref<Customer> guest = Seat("Tea");
    const Vector3 seat = guest->GetTransform()->Position();
    // Behind the guest and a little higher on screen, so that the row over the guest's head meets the hero's
    // body, as at a bar behind a queue.
    hero->GetTransform()->SetPosition({seat.x + 0.3f, seat.y + 0.6f, seat.z + 0.6f});
    RunFrames();
    ASSERT_GT(hero->InSightLift(), 0);
    EXPECT_LT(MoodOrderOf(guest), DrawOrderOf(hero->GetCharacter()));
    // Still over the guest's own figure, and so over the guest's seat.
    EXPECT_GE(MoodOrderOf(guest), DrawOrderOf(guest->GetCharacter()));

    // Once the hero has gone, the row is over every figure again.
    hero->GetTransform()->SetPosition({seat.x + 6, seat.y + 0.6f, seat.z + 0.6f});
    RunFrames();
    EXPECT_GE(MoodOrderOf(guest), PlaneProjHelper::MOOD_CANVAS_SORTING_ORDER);
}

TEST_F(CrowdTest, AWalkingGuestsHeartsAreOverThoseOfASeatedOneAndUnderEveryBalloon) {
    const Ref<Customer> seated = Seat("Tea");
    ASSERT_TRUE(seated->GetCharacter()->HasBalloon());
    const Ref<Customer> walking = Spawn("Chat");
    RunUntil([&] { return walking->GetCharacter()->run && walking->moodUI->parentCanvas; });
    RunFrames();
    EXPECT_GT(MoodOrderOf(walking), MoodOrderOf(seated));
    EXPECT_LT(MoodOrderOf(walking), BalloonOrderOf(seated));
    EXPECT_LT(BalloonOrderOf(seated), PlaneProjHelper::TEXT_CANVAS_SORTING_ORDER);
}

// As at the desk, where a queue stands shoulder to shoulder, or where a guest stands behind a seated one.
TEST_F(CrowdTest, WhatShowsOverGuestsSideBySideStandsApartTheLaterAbove) {
    const Ref<Customer> first = Seat("Tea");
    const Ref<Customer> second = Seat("Tea");
    ASSERT_TRUE(first->GetCharacter()->HasBalloon() && second->GetCharacter()->HasBalloon());
    RunFrames();
    const auto ownHeight = [&] { return HeartsOf(second).min.y - second->GetTransform()->Position().y; };
    const float alone = ownHeight();
    const Vector3 place = first->GetTransform()->Position();
    for (const Vector3& beside :
         {Vector3(0.6f, 0, 0), Vector3(0.3f, 0.3f, 0.3f), Vector3(-0.2f, 0.6f, 0.6f)}) {
        second->GetTransform()->SetPosition(place + beside);
        RunFrames();
        for (const Bounds& one : {HeartsOf(first), BalloonOf(first)}) {
            for (const Bounds& other : {HeartsOf(second), BalloonOf(second)}) {
                EXPECT_FALSE(MeetWithin(one, other, Gaps())) << "standing " << beside.x << ", " << beside.z;
            }
        }
        // The nearer one, or of two as near the one on the left, keeps its place, and the other rises.
        EXPECT_GT(HeartsOf(second).min.y, BalloonOf(first).max.y)
            << "standing " << beside.x << ", " << beside.z;
        // Each guest's balloon stays over their own hearts.
        EXPECT_GT(BalloonOf(second).min.y, HeartsOf(second).min.y);
    }
    // Apart again, each stands over its own head.
    second->GetTransform()->SetPosition(place + Vector3(6, 0, 0));
    RunFrames();
    // Within the sway of an idle figure; a rise is a row of hearts or more.
    EXPECT_NEAR(ownHeight(), alone, 0.1f);
}

// The balloon says what the guest wants: the player reads it wherever the hero stands, as the hearts' row
// goes under the hero beside it.
TEST_F(CrowdTest, AGuestsBalloonThatMeetsTheHeroIsDrawnOverIt) {
    const Ref<Customer> guest = Seat("Tea");
    ASSERT_TRUE(guest->GetCharacter()->HasBalloon());
    const Vector3 seat = guest->GetTransform()->Position();
    // Behind the guest and higher on screen, where the balloon over the guest's head meets the hero's body.
    hero->GetTransform()->SetPosition({seat.x + 0.2f, seat.y + 1.4f, seat.z + 1.4f});
    RunFrames();
    const Bounds balloon = BalloonOf(guest);
    ASSERT_TRUE(hero->FigureMeets(Rect::FromCorners(Vector2(balloon.min), Vector2(balloon.max))));
    EXPECT_GE(BalloonOrderOf(guest), PlaneProjHelper::BALLOON_CANVAS_SORTING_ORDER);
    EXPECT_GT(BalloonOrderOf(guest), DrawOrderOf(hero->GetCharacter()));

    // Once the hero has walked off, the balloon keeps its place over the room.
    hero->GetTransform()->SetPosition({seat.x + 6, seat.y + 1.4f, seat.z + 1.4f});
    RunFrames();
    const Bounds apart = BalloonOf(guest);
    ASSERT_FALSE(hero->FigureMeets(Rect::FromCorners(Vector2(apart.min), Vector2(apart.max))));
    EXPECT_GE(BalloonOrderOf(guest), PlaneProjHelper::BALLOON_CANVAS_SORTING_ORDER);
    EXPECT_GT(BalloonOrderOf(guest), DrawOrderOf(hero->GetCharacter()));
}

// As "Quick service!", which is earned over the guest's head, beside Kessa who served them.
TEST_F(CrowdTest, AMessageStandsClearOfTheGuestsHeartsAndBalloonAndOfTheHero) {
    const Ref<Customer> guest = Seat("Tea");
    ASSERT_TRUE(guest->GetCharacter()->HasBalloon());
    const Vector3 seat = guest->GetTransform()->Position();
    hero->GetTransform()->SetPosition({seat.x + 1, seat.y + 0.1f, seat.z + 0.1f});
    RunFrames();
    const Ref<Canvas> canvas =
        PlaneProjHelper::AddTextVFXCanvas(guest->GetCharacter()->GetBalloonAnchorPosition());
    const Ref<SceneObject> text = SceneObject::CreateRect("Text", canvas->GetTransform());
    text->Add<Label>()->SetText("Quick service!");
    text->GetRect()->SetSize({300, 60});
    RunFrames(3);
    const Bounds message = Seen(canvas);
    EXPECT_FALSE(Meet(message, HeartsOf(guest)));
    EXPECT_FALSE(Meet(message, BalloonOf(guest)));
    EXPECT_FALSE(hero->FigureMeets(Rect::FromCorners(Vector2(message.min), Vector2(message.max))));
}

TEST_F(CrowdTest, ANearerFiguresCanvasesAreOverAFartherOnesAndStayInTheirBand) {
    const int near = PlaneProjHelper::OverheadRank(-5.5f, false);
    const int far = PlaneProjHelper::OverheadRank(5.5f, false);
    EXPECT_GT(near, far);
    EXPECT_GE(far, 0);
    EXPECT_LT(PlaneProjHelper::OverheadRank(-5.5f, true), 100);
    EXPECT_GT(PlaneProjHelper::OverheadRank(5.5f, true), near);
}

}  // namespace

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj_helper.h"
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

TEST_F(CrowdTest, ANearerFiguresCanvasesAreOverAFartherOnesAndStayInTheirBand) {
    const int near = PlaneProjHelper::OverheadRank(-5.5f, false);
    const int far = PlaneProjHelper::OverheadRank(5.5f, false);
    EXPECT_GT(near, far);
    EXPECT_GE(far, 0);
    EXPECT_LT(PlaneProjHelper::OverheadRank(-5.5f, true), 100);
    EXPECT_GT(PlaneProjHelper::OverheadRank(5.5f, true), near);
}

}  // namespace

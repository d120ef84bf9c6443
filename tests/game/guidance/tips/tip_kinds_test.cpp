#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/gestures/simple_game.h"
#include "game/floor/hud/call_customer_ui.h"
#include "game/floor/shop/shop.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/levels/level_customer_list.h"
#include "game/flow/levels/location.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/tips/kinds/floor_tips.h"
#include "game/guidance/tips/kinds/highlighter_tip.h"
#include "game/guidance/tips/kinds/shop_tip.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"
#include "game/guidance/tips/unlock_popup.h"
#include "support/parlour_test.h"

namespace {

/// Lifts the button "Ring" when a station breaks.
class CallTip : public HighlighterTip {
protected:
    void InternalInit(EventHolder& events) override {
        events.stationBreak.AddListener({this, [this] { RequestOpen(); }});
    }
    Ref<SceneObject> GetHighlight() override { return FindObject("Ring"); }
    std::vector<Ref<Button>> GetButtons() override { return {FindObject("Ring")->Find<Button>()}; }
};
REGISTER_TYPE(CallTip);

constexpr std::string_view kTips = R"({"$assets": {
  "Lift": {"$class": "CallTip", "tipTemplate": "@templates/tips/tip"},
  "Seats": {"$class": "WaitingRoomFull", "tipTemplate": "@templates/tips/tip", "message": "Seats %clients%"},
  "Counter": {"$class": "CheckoutFull", "tipTemplate": "@templates/tips/tip", "message": "Spots %clients%"},
  "Series": {"$class": "MultipleCheckout", "tipTemplate": "@templates/tips/tip"},
  "Shop": {"$class": "ShopTip", "level": "parlour:Closed", "popup": "@templates/map/unlock_popup"},
  "HidingShop": {"$class": "ShopTip", "level": "parlour:Closed", "popup": "@templates/map/unlock_popup",
                 "hideThis": "Ring", "delay": 500},
  "Note": {"$class": "MultipleCheckout", "tipTemplate": "@templates/tips/note"},
  "Call": {"$class": "NextCustomerTip", "tipTemplate": "@templates/tips/tip", "delayAfterStartOfShift": 1000},
  "Challenge": {"$class": "UnlockedChallenge", "tipTemplate": "@templates/tips/tip", "waitForTip": ":Series",
                "worldMap": "parlour:Parlour", "unlockedLevel": "parlour:OneGuest"},
  "Elsewhere": {"$class": "Location"},
  "Kneading": {"$class": "SimpleGame", "gesturesParameters": [{"gestureType": "LoopCircle", "delay": 600000}]}
}})";

class TipKinds : public ParlourTest {
protected:
    TipKinds() {
        WriteContent("kind_tips.asset.json", kTips);
        LoadObjects(R"([{"name": "Bar", "layer": "UI", "rect": "fill", "children": [
            {"name": "Ring", "rect": {"size": [200, 200]}, "components": {"Image": {}, "Button": {}}}]}])");
        FindObject("Bar")->GetTransform()->SetParent(FindObject("MainCanvas")->GetTransform(), Keep::Local);
    }

    static Ref<TipDefinition> Arm(const std::string& name) {
        const Ref<TipDefinition> tip = Assets::Load<TipDefinition>("kind_tips:" + name);
        tip->Reset();
        tip->Init(TipsTracker::Instance());
        return tip;
    }

    static Ref<Tip> OpenTip() { return FindOfType<Tip>(); }
    static std::string Message() { return OpenTip() ? OpenTip()->FindInChildren<Label>()->Text() : ""; }

    static void Tap(Vector2 screen) {
        Input::FeedPointer(screen);
        Input::FeedButton(PointerButton::Primary, true);
        RunFrames();
        Input::FeedButton(PointerButton::Primary, false);
        RunSeconds(0.6f);
    }
    static Vector2 OnScreen(const Ref<SceneObject>& object) {
        const TipCorners corners = object->GetRect()->WorldCorners();
        return Camera::Main()->WorldToScreen((corners[0] + corners[2]) / 2.f);
    }
};

TEST_F(TipKinds, CountsInTheirMessagesAreThoseOfTheRoom) {
    Arm("Seats");
    events.waitingRoomFull.Invoke(Seated());
    RunSeconds(0.6f);
    EXPECT_EQ(Message(), "Seats 3");
    Tap({});
    Arm("Counter");
    events.customerAskCheckout.Invoke(Seated());
    RunSeconds(0.6f);
    EXPECT_EQ(Message(),
              Format("Spots {}", CheckoutStation::Instance() ? CheckoutStation::Instance()->SpotCount() : 0));
}

TEST_F(TipKinds, OnlyASeriesOfOneCheckoutBringsItsTip) {
    Arm("Series");
    events.endCheckoutSerie.Invoke(2);
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
    events.endCheckoutSerie.Invoke(1);
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenTip());
}

TEST_F(TipKinds, ALiftedButtonGoesHomeHoweverTheTipCloses) {
    const Ref<SceneObject> call = FindObject("Ring");
    const Ref<Transform> home = call->GetTransform()->Parent();
    const Ref<TipDefinition> tip = Arm("Lift");
    int clicks = 0;
    call->Find<Button>()->onClick.AddListener({call.Get(), [&clicks] { ++clicks; }});
    events.stationBreak.Invoke();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    EXPECT_EQ(call->GetTransform()->Parent(), OpenTip()->GetTransform());
    // A press on the button leaves the tip to the button's own click, which closes it.
    Tap(OnScreen(call));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(OpenTip());
    EXPECT_EQ(call->GetTransform()->Parent(), home);
    EXPECT_TRUE(tip->Done());

    tip->Reset();
    tip->Init(TipsTracker::Instance());
    events.stationBreak.Invoke();
    RunSeconds(0.6f);
    PopupManager::Clear();
    RunFrames(2);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->GetTransform()->Parent(), home);
}

TEST_F(TipKinds, APressOnTheLiftedButtonIsLeftToItsClickAndTheTipLetsGoOfTheButtonHoweverItCloses) {
    const Ref<SceneObject> call = FindObject("Ring");
    Arm("Lift");
    events.stationBreak.Invoke();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    // Pressed, then slid off before the release: the button does not click, so the tip stays open.
    Input::FeedPointer(OnScreen(call));
    Input::FeedButton(PointerButton::Primary, true);
    RunFrames();
    Input::FeedPointer({});
    RunFrames();
    Input::FeedButton(PointerButton::Primary, false);
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    EXPECT_EQ(call->GetTransform()->Parent(), OpenTip()->GetTransform());
    // Closed by other means, it leaves nothing listening on the real button.
    PopupManager::Clear();
    RunFrames(2);
    EXPECT_TRUE(call->Find<Button>()->onClick.IsEmpty());
}

TEST_F(TipKinds, ALiftedButtonStaysWhereItIsSeenInARightToLeftLanguage) {
    // A letter box in the corner: the language mirrors it into the other one, with its pivot.
    const Ref<RectTransform> call = FindObject("Ring")->GetRect();
    call->SetAnchors({1, 1}, {1, 1});
    call->SetPivot({1, 1});
    call->SetAnchoredPosition({-28, -24});
    RectTransform::SetRightToLeft(true);
    const auto seen = [&call] { return Camera::Main()->WorldToScreen(call->WorldCorners()[0]); };
    const Vector2 home = seen();
    Arm("Lift");
    events.stationBreak.Invoke();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    const Vector2 lifted = seen();
    PopupManager::Clear();
    RunFrames(2);
    const Vector2 back = seen();
    RectTransform::SetRightToLeft(false);
    EXPECT_NEAR(glm::distance(lifted, home), 0, 1);
    EXPECT_NEAR(glm::distance(back, home), 0, 1);
}

TEST_F(TipKinds, AShopTipAfterTheShopHasClosedOpensNothingAndHoldsNothing) {
    const Ref<TipDefinition> tip = Arm("Shop");
    events.startOfShop.Invoke();
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
    EXPECT_FALSE(PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips));
    EXPECT_FALSE(tip->Done());
    EXPECT_TRUE(tip->Triggered());
    // The queue moved on.
    Arm("Series");
    events.endCheckoutSerie.Invoke(1);
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenTip());
}

TEST_F(TipKinds, AShopTipOpensOnlyOverAShopStillOpenAndGivesBackWhatItHid) {
    // Nothing to buy: shopping is over at once, and the shop's canvas stays, disabled.
    Shop::StartShop();
    RunFrames();
    ASSERT_TRUE(Shop::Instance());
    ASSERT_FALSE(Shop::Instance()->ShopCanvas()->IsEnabled());
    const Ref<SceneObject> ring = FindObject("Ring");
    const Ref<TipDefinition> tip = Arm("HidingShop");
    events.startOfShop.Invoke();
    RunFrames();
    EXPECT_FALSE(ring->IsActiveSelf());
    RunSeconds(1.f);
    EXPECT_FALSE(FindOfType<UnlockPopup>());
    EXPECT_FALSE(PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips));
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_FALSE(tip->Done());

    // Over an open shop it opens there, holding the pointer until its pop-up closes.
    Shop::Instance()->ShopCanvas()->SetEnabled(true);
    tip->Reset();
    tip->Init(TipsTracker::Instance());
    events.startOfShop.Invoke();
    RunSeconds(1.f);
    const Ref<UnlockPopup> popup = FindOfType<UnlockPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(ring->IsActiveSelf());
    EXPECT_TRUE(PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips));
    popup->Close();
    RunSeconds(1.f);
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_TRUE(tip->Done());
    EXPECT_FALSE(PointerManager::Instance()->IsBlockedBy(VRAXPointerManager::Tips));
}

}  // namespace

namespace {

/// A game of gestures with nobody to play it for: it holds the player's hands until it is cancelled.
struct NobodysGame : ISimpleGameDataProvider {
    void OnStartGame() override {}
    void OnEndGame(int) override {}
    void OnNewGesture(int, const Ref<BaseGesture>&) override {}
    Ref<BaseGesture> GetTemplate(GestureType) override { return {}; }
};

TEST_F(TipKinds, TheEarlyCallTipWaitsForItsButtonToSlideBackIntoSight) {
    // A guest still to come lets the shift call early.
    FindOfType<LevelCustomerList>()->customerList.push_back(Wanting({{"Table", "Chat"}}));
    Arm("Call");
    events.startOfShift.Invoke(Assets::Load<Level>("parlour:Closed"));
    const Ref<CallCustomer_UI> call = FindOfType<CallCustomer_UI>();
    ASSERT_TRUE(call);
    call->SetFolded(true);  // as when the waiting room is crowded
    RunSeconds(2.f);
    EXPECT_FALSE(OpenTip());
    call->SetFolded(false);
    RunSeconds(1.f);
    ASSERT_TRUE(OpenTip());
    const Ref<SceneObject> button = FindObject("CallButton");  // lifted into the tip
    const Vector2 screen = OnScreen(button);
    EXPECT_GT(screen.y, 0.f);
    EXPECT_LT(screen.y, static_cast<float>(Screen::Size().y));
}

}  // namespace

namespace {

TEST_F(TipKinds, AnUnlockedChallengeIsPointedAtOnTheMapOnceItsEarlierTipIsDone) {
    LoadObjects(R"([{"name": "Days", "layer": "UI", "rect": "fill", "children": [
        {"name": "Other", "template": "templates/map/day", "rect": {"position": [-300, 0]},
         "components": {"WorldMapDayButton_UI": {"level": "parlour:Line"}}},
        {"name": "Wanted", "template": "templates/map/day", "rect": {"position": [300, 0]},
         "components": {"WorldMapDayButton_UI": {"level": "parlour:OneGuest"}}}]}])");
    FindObject("Days")->GetTransform()->SetParent(FindObject("MainCanvas")->GetTransform(), Keep::Local);
    RunFrames();
    const Ref<TipDefinition> earlier = Assets::Load<TipDefinition>("kind_tips:Series");
    earlier->SetDone(false);
    const Ref<TipDefinition> tip = Arm("Challenge");
    const Ref<Location> map = Assets::Load<Location>("parlour:Parlour");
    events.finishedLocationLoad.Invoke(map);
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
    earlier->SetDone(true);
    events.finishedLocationLoad.Invoke(Assets::Load<Location>("kind_tips:Elsewhere"));
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
    // Raised twice before its pop-up opens, it opens twice: it stays subscribed until seen.
    events.finishedLocationLoad.Invoke(map);
    events.finishedLocationLoad.Invoke(map);
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    EXPECT_LT(glm::distance(OpenTip()->TargetOnScreen(), OnScreen(FindObject("Wanted"))), 2.f);
    OpenTip()->Close();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    OpenTip()->Close();
    RunSeconds(0.6f);
    EXPECT_TRUE(tip->Done());
    // Without a button of that level on the map, nothing is asked for.
    tip->Reset();
    tip->Init(TipsTracker::Instance());
    DestroyNow(FindObject("Wanted"));
    events.finishedLocationLoad.Invoke(map);
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenTip());
}

}  // namespace

namespace {

class EarlyCallTip : public TipKinds {
protected:
    EarlyCallTip() {
        // A guest still to come lets the shift call early.
        FindOfType<LevelCustomerList>()->customerList.push_back(Wanting({{"Table", "Chat"}}));
        Arm("Call");
        events.startOfShift.Invoke(Assets::Load<Level>("parlour:Closed"));
        call = FindOfType<CallCustomer_UI>();
        call->SetFolded(false);
        bell = call->FindInChildren<Button>(Search::All)->Owner();
        // The shift of the room began with nobody to call, so the widget rings nothing: its clicks are
        // counted.
        bell->Find<Button>()->onClick.AddListener({bell.Get(), [this] { ++clicks; }});
    }

    /// Screen pixels between the bell's middle and the hole's.
    float HoleOffBell() const { return glm::distance(OnScreen(bell), OpenTip()->TargetOnScreen()); }
    /// Middle x and y, radius and soft edge, in the dimmer's units.
    static Vector4 Hole() {
        return OpenTip()
            ->GetTransform()
            ->FindChild("Dimmer")
            ->Owner()
            ->Find<Image>()
            ->GetMaterial()
            ->GetVector("_Hole");
    }

    Ref<CallCustomer_UI> call;
    Ref<SceneObject> bell;
    int clicks = 0;
};

TEST_F(EarlyCallTip, PointsAtTheBellAtRestAndTheBellTakesATapFromTheTipsFirstFrame) {
    // The guest who folded the bell away is seated a moment before the tip is due: the bell is still sliding
    // back into its corner when the moment comes.
    call->SetFolded(true);
    RunSeconds(0.9f);
    call->SetFolded(false);
    RunUntil([] { return static_cast<bool>(OpenTip()); });
    EXPECT_LT(HoleOffBell(), 1.f);
    const Vector2 seen = OnScreen(bell);
    // A finger lands on it in the next frame, while the tip is still to be drawn for the first time and fades
    // in: the bell rings, once, and the tip is over.
    Input::FeedPointer(seen);
    Input::FeedButton(PointerButton::Primary, true);
    RunFrames();
    // At rest: it stays where it was pointed at.
    EXPECT_LT(glm::distance(OnScreen(bell), seen), 1.f);
    EXPECT_LT(HoleOffBell(), 1.f);
    Input::FeedButton(PointerButton::Primary, false);
    RunSeconds(0.6f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(OpenTip());
    EXPECT_TRUE(Assets::Load<TipDefinition>("kind_tips:Call")->Done());
    EXPECT_EQ(bell->GetTransform()->Parent(), call->GetTransform());
}

TEST_F(EarlyCallTip, FollowsTheLiftedBellWithItsHoleBubbleAndGlowWithoutClosingInAgain) {
    RunUntil([] { return static_cast<bool>(OpenTip()); });
    // Fading in, the tip is faint; the bell, seen all along, is not.
    EXPECT_LT(CanvasGroup::EffectOn(OpenTip()->GetTransform()).alpha, 0.5f);
    EXPECT_EQ(CanvasGroup::EffectOn(bell->GetTransform()).alpha, 1.f);
    RunSeconds(0.6f);  // the hole has closed in on the bell
    const float radius = Hole().z;
    // The frame is an eighth larger than the bell, in the dimmer's own units.
    const TipCorners corners = bell->GetRect()->WorldCorners();
    const Transform& dimmer = *OpenTip()->GetTransform()->FindChild("Dimmer");
    EXPECT_NEAR(radius, glm::distance(dimmer.ToLocal(corners[0]), dimmer.ToLocal(corners[2])) / 2 * 1.125f,
                0.5f);
    const Vector2 atRest = OnScreen(bell);
    const Ref<SceneObject> bubble = OpenTip()->GetTransform()->FindChild("Bubble")->Owner();
    const Ref<Transform> glow = OpenTip()->GetTransform()->FindChild("Dimmer/Sparkle");
    ASSERT_TRUE(glow);
    const Vector2 bubbleAtRest = OnScreen(bubble);
    // The screen is laid out anew under the open tip: the lifted bell moves.
    bell->GetTransform()->SetPosition(bell->GetTransform()->Position() +
                                      (corners[2] - corners[0]) * Vector3(-0.3f, 0.4f, 0));
    RunFrames();
    const Vector2 moved = OnScreen(bell);
    EXPECT_LT(HoleOffBell(), 1.f);
    EXPECT_LT(glm::distance(Vector2(Camera::Main()->WorldToScreen(glow->Position())), moved), 1.f);
    EXPECT_LT(glm::distance(OnScreen(bubble) - bubbleAtRest, moved - atRest), 1.f);
    // It goes with the bell as it was, not opening wide to close in once more.
    EXPECT_NEAR(Hole().z, radius, 0.01f);
}

TEST_F(EarlyCallTip, ABellThatFoldsAwayAsTheTipFadesInTakesTheTipAwayUnseenUntilItIsBack) {
    RunUntil([] { return static_cast<bool>(OpenTip()); });
    // A guest walks in while the tip fades in, before it stops the clock: the room is crowded and the bell
    // folds away, with nothing left to call.
    call->SetFolded(true);
    RunSeconds(1.f);
    EXPECT_FALSE(OpenTip());
    const Ref<TipDefinition> tip = Assets::Load<TipDefinition>("kind_tips:Call");
    EXPECT_FALSE(tip->Done());
    EXPECT_FALSE(TipsTracker::Instance()->Head());
    EXPECT_EQ(bell->GetTransform()->Parent(), call->GetTransform());
    const int time = LevelScheduler::LevelTime();
    RunSeconds(0.5f);
    EXPECT_GT(LevelScheduler::LevelTime(), time);  // nothing holds the clock
    // The room empties: the bell slides back and the tip is there again, on it, at rest.
    call->SetFolded(false);
    RunUntil([] { return static_cast<bool>(OpenTip()); });
    EXPECT_FALSE(call->Sliding());
    EXPECT_LT(HoleOffBell(), 1.f);
    Tap(OnScreen(bell));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(OpenTip());
    EXPECT_TRUE(tip->Done());
}

TEST_F(EarlyCallTip, DueBehindAnotherTipWhileTheBellFoldsItWaitsForTheBellUnseen) {
    Arm("Note");  // a note that lets time run
    events.endCheckoutSerie.Invoke(1);
    RunSeconds(1.5f);  // the early call is due and waits behind it
    ASSERT_TRUE(OpenTip());
    EXPECT_EQ(OpenTip()->definition, Assets::Load<TipDefinition>("kind_tips:Note"));
    call->SetFolded(true);
    const Ref<TipDefinition> tip = Assets::Load<TipDefinition>("kind_tips:Call");
    // The note is over: its turn comes, and no pop-up opens on the folded bell, not even for a frame.
    bool openedOnNothing = false;
    RunUntil([&] {
        const auto open = FindAllOfType<Tip>();
        openedOnNothing |=
            std::ranges::any_of(open, [&](const Ref<Tip>& one) { return one->definition == tip; });
        return open.empty();
    });
    RunSeconds(0.5f);
    EXPECT_FALSE(openedOnNothing);
    EXPECT_FALSE(OpenTip());
    EXPECT_FALSE(tip->Done());
    EXPECT_FALSE(TipsTracker::Instance()->Head());
    call->SetFolded(false);
    RunUntil([] { return static_cast<bool>(OpenTip()); });
    EXPECT_EQ(OpenTip()->definition, tip);
    EXPECT_FALSE(call->Folded() || call->Sliding());
    EXPECT_LT(HoleOffBell(), 1.f);
    Tap(OnScreen(bell));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tip->Done());
}

TEST_F(EarlyCallTip, WaitsWhileTheHandsAreOnAGesture) {
    const Ref<SimpleGameRunner> game =
        Assets::Load<SimpleGame>("kind_tips:Kneading")->Play(std::make_shared<NobodysGame>());
    RunSeconds(3.f);
    EXPECT_FALSE(OpenTip());
    game->Cancel();
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenTip());
}

}  // namespace

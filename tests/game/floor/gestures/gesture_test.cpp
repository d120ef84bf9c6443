/*
 * Plays the gesture pop-ups with a simulated pointer and reads back their progress, captions and
 * pointer blocking. The fixture opens a pop-up from the shipped template, moves the pointer along
 * its circle or arrow in small steps, and runs frames after each input so that the gesture sees
 * it. Expected values are shares of the path or of a gauge; by default a gauge starts at 0.25 and
 * a gesture is done at a tolerance of 0.95. The later tests cover right-to-left languages, stuck
 * gestures, pausing, reuse and a pop-up that is moved and scaled.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/flow/parameters/game_parameters.h"
#include "support/engine_test.h"

namespace {

using enum GestureType;

/// The shipped pop-ups in the middle of a screen on which a canvas unit is a pixel.
class GestureTest : public EngineTest {
protected:
    static constexpr Vector2 kMiddle{960, 540};
    /// The pop-ups are drawn at three quarters of their layout, whose cursor stands 140 from a circle's
    /// middle and 98 from the middle of a stroke.
    static constexpr float kReach = 105;
    static constexpr float kStrokeReach = 73.5f;
    /// A stroke up or down stands that far across from the middle, leaving its caption room beside it.
    static constexpr float kUpDownAside = -37.5f;

    // The window size is set before the scene is loaded, so the canvas is laid out at one unit per
    // pixel. Input stays blocked until the last call lifts every block.
    GestureTest() {
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
    }

    // Starts from default parameters with the drain switched off, then applies the test's changes,
    // which therefore win. The half second at the end lets the pop-up open, but a gauge already
    // drains during it: at a speed of 0.2 it loses 0.1 before the test begins.
    void Open(GestureType type, const std::function<void(GestureParameters&)>& change = [](auto&) {}) {
        parameters = {};
        parameters.gestureType = type;
        parameters.decreaseSpeed = 0;
        change(parameters);
        gesture = PopupManager::PopWindow(GameParameters::Instance()->GetTemplateForGesture(type), true);
        gesture->InitWithParams(parameters);
        RunSeconds(0.5f);
    }

    static void MoveTo(Vector2 point) {
        Input::FeedPointer(point);
        RunFrames();
    }

    static void Hold(bool held) {
        Input::FeedButton(PointerButton::Primary, held);
        RunFrames();
    }

    // The pointer is put on the cursor before the button goes down, so the press takes hold of it
    // wherever the last stroke left it.
    void Grab() const {
        MoveTo(gesture->CursorPosition());
        Hold(true);
    }

    // Degrees run anticlockwise from the right, with y pointing up, so 270 is the bottom of the
    // circle.
    static void MoveToAngle(int degrees) {
        MoveTo(kMiddle + kReach * Vector2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)));
    }

    // Moves in steps of 10 degrees and expects to be at the first angle already: from 270 to 330
    // it visits 280, 290 and so on up to 330. The difference must be a multiple of 10, or the loop
    // does not meet its end.
    static void Turn(int from, int to) {
        for (int degrees = from; degrees != to;) {
            MoveToAngle(degrees += to > from ? 10 : -10);
        }
    }

    /// Through these shares of an arrow that points right.
    static void Stroke(std::initializer_list<float> shares) {
        for (const float share : shares) {
            // Share 0 lies 73.5 left of the middle, 0.5 on it and 1 as far to the right. Shares
            // below 0 or above 1 overshoot the arrow.
            MoveTo(kMiddle + Vector2((2 * share - 1) * kStrokeReach, 0));
        }
    }

    float Progress() const { return gesture->TotalProgress(); }
    static std::string Count() { return Named<Label>("Count")->ShownText(); }
    static std::string Caption() { return Named<Label>("Caption")->ShownText(); }

    GestureParameters parameters;
    Ref<BaseGesture> gesture;
};

TEST_F(GestureTest, ACircleCountsOnlyShortStepsInItsDirection) {
    Open(SingleCircle, [](auto& it) { it.startAngle = 270; });
    EXPECT_NEAR(gesture->CursorPosition().y, kMiddle.y - kReach, 0.1);
    Grab();
    // Rising degrees go against a clockwise circle, and the leap to 150 is too long a step;
    // neither may count.
    Turn(270, 330);
    MoveToAngle(150);
    EXPECT_EQ(Progress(), 0);
    Turn(270, 180);
    // Nine short clockwise steps make 90 of 360 degrees. The pointer comes back from 150 to 260 on
    // the way, yet the quarter is exact, because the cursor had stayed at 270.
    EXPECT_NEAR(Progress(), 0.25, 1e-3);
    EXPECT_NEAR(gesture->arrowFill->FillAmount(), 0.25, 1e-3);
}

TEST_F(GestureTest, ALapCountsAtTheToleranceAndTheRestCarriesOver) {
    Open(LoopCircle, [](auto& it) {
        it.repeatCount = 2;
        it.circleDirection = CircleDirection::AntiClockWise;
        it.animationProgress = GestureParameters::AnimationProgressType::Local;
    });
    Grab();
    Turn(0, 340);
    EXPECT_EQ(Count(), "x2");
    // The lap closes at 0.95 of a turn, or 342 degrees. Carrying on to 360 leaves 18 degrees for
    // the next lap, which is the local progress of 0.05, while the whole stands at 360 of 720.
    Turn(340, 360);
    EXPECT_EQ(Count(), "x1");
    EXPECT_NEAR(Progress(), 0.5, 1e-3);
    EXPECT_NEAR(gesture->AnimProgess(), 0.05, 1e-3);
    // The 18 degrees carried over make 348 out of these 330, enough to pass 342. Without them the
    // second lap would fall short.
    Turn(0, 330);
    EXPECT_TRUE(gesture->isComplete());
}

TEST_F(GestureTest, ASwipeNeverGoesBackAndEndsWhenLetGoPastItsTolerance) {
    Open(SingleSwipe);
    Grab();
    // The pointer goes back to 0.6 but the progress stays at 0.94, just short of the tolerance, so
    // letting go does not finish the swipe.
    Stroke({0.5f, 0.94f, 0.6f});
    Hold(false);
    EXPECT_NEAR(Progress(), 0.94, 1e-3);
    Grab();
    Stroke({0.8f, 0.96f});
    // Being past the tolerance is not enough while the button is held; the release completes it.
    EXPECT_FALSE(gesture->isComplete());
    Hold(false);
    EXPECT_TRUE(gesture->isComplete());
}

TEST_F(GestureTest, AStrokeCountsWhenItTurnsNearTheEnd) {
    Open(LoopSwipe, [](auto& it) { it.repeatCount = 3; });
    Grab();
    // Turning back at 0.9 is too early and the stroke stays open. Turning at 0.96 below counts it.
    Stroke({0.5f, 0.9f, 0.7f});
    EXPECT_EQ(Count(), "x3");
    Stroke({0.96f, 0.9f});
    EXPECT_EQ(Count(), "x2");
    // The second stroke runs back to the left end and the third to the right again, which uses up
    // the remaining two.
    Stroke({0.5f, -0.1f, 0.5f, 1.1f});
    EXPECT_TRUE(gesture->isComplete());
}

TEST_F(GestureTest, GaugesKeepTheirHeadStartFillAndDrain) {
    Open(GaugeSwipe);
    Grab();
    Stroke({0.3f, 0.6f});
    EXPECT_EQ(Progress(), 0.25f);
    // The outward moves left the gauge at its head start. Its gain of 0.3 comes once the swipe has
    // turned back.
    Stroke({0.4f, 0.5f});
    EXPECT_NEAR(Progress(), 0.55, 1e-3);
    Hold(false);
    DestroyNow(gesture->Owner());

    Open(GaugeCircle, [](auto& it) { it.decreaseSpeed = 0.2f; });
    // The head start of 0.25 less half a second of draining at 0.2.
    EXPECT_NEAR(Progress(), 0.15, 0.01);
    DestroyNow(gesture->Owner());

    Open(GaugeTouch);
    // With the default increase the first tap is not enough and the second completes the gauge.
    for (const bool done : {false, true}) {
        Grab();
        Hold(false);
        EXPECT_EQ(gesture->isComplete(), done);
    }
}

TEST_F(GestureTest, TheCaptionCountsTheTapsLeftAsTheGaugeDrains) {
    // Half a second of a drain of 0.2 leaves 0.1 of the head start, and taps of 0.3 fill to the tolerance.
    Open(GaugeTouch, [](auto& it) {
        it.increaseCurve = Curve::Linear(0, 0.3f, 1, 0.3f);
        it.decreaseSpeed = 0.2f;
    });
    // From 0.15, two taps of 0.3 reach 0.75 and three reach 1.05, past the tolerance, so three are
    // left.
    EXPECT_EQ(Caption(), "Tap ×3");
    EXPECT_FALSE(Named<Label>("Count")->IsEnabled());
    Grab();
    Hold(false);
    EXPECT_EQ(Caption(), "Tap ×2");
    Grab();
    Hold(false);
    EXPECT_EQ(Caption(), "Tap ×1");
    // Drains 0.3 from 0.75. At 0.45 one tap would no longer do, and the count has to go up again.
    RunSeconds(1.5f);
    EXPECT_EQ(Caption(), "Tap ×2");
    DestroyNow(gesture->Owner());

    // A gesture that counts laps shows them in its count.
    Open(LoopSwipe, [](auto& it) { it.repeatCount = 2; });
    EXPECT_EQ(Count(), "x2");
    DestroyNow(gesture->Owner());
    Open(SingleSwipe);
    EXPECT_FALSE(Named<Label>("Count")->IsEnabled());
}

// A head start already past the tolerance leaves no tap to count: the caption never shows its placeholder.
TEST_F(GestureTest, ACaptionWithNoTapLeftDropsItsCount) {
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Hebrew}) {
        Localization::Instance()->SetCurrentLanguage(language);
        // The tolerance lies below the default head start of 0.25, so the gauge is full enough
        // before the first tap.
        parameters = {.gestureType = GaugeTouch, .gestureTolerance = 0.1f};
        gesture =
            PopupManager::PopWindow(GameParameters::Instance()->GetTemplateForGesture(GaugeTouch), true);
        gesture->InitWithParams(parameters);
        // Read before any frame has run, so the text must be right as soon as the parameters are
        // set.
        const std::string caption = Caption();
        EXPECT_EQ(caption.find('%'), std::string::npos) << caption;
        EXPECT_EQ(caption.find("\u00d7"), std::string::npos) << caption;
        EXPECT_FALSE(caption.empty());
        // Dropping the count must take the space before it along.
        EXPECT_NE(caption.back(), ' ');
        DestroyNow(gesture->Owner());
    }
}

TEST_F(GestureTest, InARightToLeftLanguageStrokesToAndFroStartOnTheRightAndOthersKeepTheirWay) {
    Localization::Instance()->SetCurrentLanguage(SystemLanguage::Hebrew);
    ASSERT_TRUE(RectTransform::RightToLeft());
    struct Case {
        GestureType type;
        SwipeDirection direction;
        float startX;  ///< Where the cursor waits, from the middle.
    };
    // A stroke back and forth only starts on the side where reading starts; a single stroke is a motion on
    // the picture, and a stroke up and down has no side: it stands aside of the middle as in any language.
    for (const Case& test : {Case{LoopSwipe, SwipeDirection::Right, kStrokeReach},
                             Case{GaugeSwipe, SwipeDirection::Right, kStrokeReach},
                             Case{LoopSwipe, SwipeDirection::Left, -kStrokeReach},
                             Case{SingleSwipe, SwipeDirection::Right, -kStrokeReach},
                             Case{LoopSwipe, SwipeDirection::Up, kUpDownAside}}) {
        Open(test.type, [&](auto& it) {
            it.repeatCount = 2;
            it.swipeDirection = test.direction;
        });
        EXPECT_NEAR(gesture->CursorPosition().x, kMiddle.x + test.startX, 1)
            << static_cast<int>(test.type) << " " << static_cast<int>(test.direction);
        DestroyNow(gesture->Owner());
    }
    // The mirrored strokes count as the others do: right to left, back, and done.
    Open(LoopSwipe, [](auto& it) { it.repeatCount = 2; });
    Grab();
    Stroke({0.5f, -0.1f});
    EXPECT_EQ(Count(), "x1");
    Stroke({0.5f, 1.1f});
    EXPECT_TRUE(gesture->isComplete());
    // The language belongs to a shared instance, so it is set back for whatever runs next.
    Localization::Instance()->SetCurrentLanguage(SystemLanguage::English);
}

TEST_F(GestureTest, AStuckGestureFinishesItself) {
    for (const GestureType type : {SingleCircle, SingleSwipe, LoopSwipe}) {
        Open(type, [](auto& it) { it.autoFinishWhenStuck = true; });
        Grab();
        // Takes hold and leaves the path by 30 pixels before letting go, which leaves the gesture
        // begun but not advancing.
        MoveTo(Vector2(gesture->CursorPosition()) + Vector2(0, 30));
        Hold(false);
        RunSeconds(3);
        // The progress then fills by itself and is about halfway after three seconds.
        EXPECT_NEAR(Progress(), 0.5, 0.03);
        RunSeconds(1.5f);
        // The reference is null once the pop-up has finished and destroyed itself.
        EXPECT_FALSE(gesture);
    }
}

TEST_F(GestureTest, TheFloorIsBlockedOnTheCursorAndDuringADrag) {
    auto isBlocked = [] { return PointerManager::Instance()->IsBlockedBy(PointerManager::BaseGesture); };
    Open(SingleSwipe);
    EXPECT_FALSE(isBlocked());
    Grab();
    // Far from the pop-up the block must hold as long as the drag does, or the floor would react
    // to it.
    MoveTo({10, 10});
    EXPECT_TRUE(isBlocked());
    Hold(false);
    EXPECT_FALSE(isBlocked());
    MoveTo(gesture->CursorPosition());
    EXPECT_TRUE(isBlocked());
    // The pointer still rests on the cursor here, so the block has to be lifted by the finish and
    // not by a move.
    gesture->CheatFinish();
    RunSeconds(0.5f);
    EXPECT_FALSE(isBlocked());
}

TEST_F(GestureTest, APauseHidesIt) {
    Open(GaugeCircle);
    GameEventSystem::Events().pauseChanged.Invoke(true);
    // A request to show it during a pause has no effect until the pause ends, and the gauge keeps
    // its value throughout.
    gesture->SetVisible(true);
    EXPECT_FALSE(gesture->IsVisible());
    GameEventSystem::Events().pauseChanged.Invoke(false);
    EXPECT_TRUE(gesture->IsVisible());
    EXPECT_EQ(Progress(), 0.25f);
}

TEST_F(GestureTest, AReusedPopUpForgetsItsDirectionAndLap) {
    // Mirroring is done by a negative horizontal scale on the arrow, which would outlive a reuse
    // if it were not set again.
    auto isMirrored = [this] { return gesture->arrowFill->GetTransform()->LocalScale().x < 0; };
    Open(SingleCircle, [](auto& it) {
        it.circleDirection = CircleDirection::AntiClockWise;
        it.animationProgress = GestureParameters::AnimationProgressType::Local;
    });
    Grab();
    Turn(0, 90);
    Hold(false);
    // Set up again with the same parameters: the direction must be applied anew and the quarter
    // lap already made forgotten.
    gesture->InitWithParams(parameters);
    EXPECT_TRUE(isMirrored());
    EXPECT_EQ(gesture->AnimProgess(), 0);
    parameters.circleDirection = CircleDirection::ClockWise;
    gesture->InitWithParams(parameters);
    EXPECT_FALSE(isMirrored());
    DestroyNow(gesture->Owner());

    Open(LoopSwipe, [](auto& it) { it.repeatCount = 2; });
    Grab();
    Stroke({0.5f, 1.1f});
    // After the outward stroke the arrow points back. Changing the type in that state checks that
    // a plain swipe does not inherit it.
    ASSERT_TRUE(isMirrored());
    parameters.gestureType = SingleSwipe;
    gesture->InitWithParams(parameters);
    EXPECT_FALSE(isMirrored());
}

}  // namespace

TEST_F(GestureTest, AMovedAndShrunkPopUpTakesItsPathAlong) {
    Open(SingleCircle);
    const float fullRadius = gesture->PlateRadius();
    const Vector2 top = gesture->PathPoint(0);
    // Moves the pop-up 100 right and 50 up and halves its size, so that both the offset and the
    // scale have to reach the path.
    gesture->PlaceAt(kMiddle + Vector2(100, 50), 0.5f);
    RunFrames();
    EXPECT_NEAR(gesture->PlateRadius(), fullRadius / 2, 0.1);
    // The cursor waits where the circle starts, now half as far from the new middle.
    const Vector2 moved = gesture->PathPoint(0);
    EXPECT_NEAR(moved.x, kMiddle.x + 100 + (top.x - kMiddle.x) / 2, 0.5);
    EXPECT_NEAR(moved.y, kMiddle.y + 50 + (top.y - kMiddle.y) / 2, 0.5);
    // A quarter turn round the new middle counts.
    MoveTo(moved);
    Hold(true);
    // The circle starts at 0 degrees and runs clockwise, hence the falling angles. Nine steps of
    // 10 on the halved radius of 52.5 make the quarter.
    for (int degrees = -10; degrees >= -90; degrees -= 10) {
        MoveTo(kMiddle + Vector2(100, 50) +
               kReach / 2 * Vector2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)));
    }
    EXPECT_NEAR(Progress(), 0.25f, 0.05f);
}

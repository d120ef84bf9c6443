/*
 * Records what a figure's states do in one shared diary string and compares the whole string, so a
 * wrong order shows as well as a missing call. A state writes its letter when it begins, a full
 * stop when it ends and an exclamation mark when a pause runs out, while tests add a star for a
 * state change. The fixture gives the walker's machine two such states and keeps the first one at
 * hand for its hook, routines and timer. Later tests leave the diary aside and check the order
 * queue, the equality of orders and real walks over the floor.
 */
#include "../figure_test.h"
#include "game/characters/states/work_state_param.h"

namespace {

std::string diary;

template <char Letter>
struct NotingState : CharacterState {
    void begin() override {
        CharacterState::begin();
        diary += Letter;
        // The hook is emptied before it runs, so a second begin does not run it again. The old
        // value lives on as a temporary until the call returns, even if the hook drops the state
        // that held it.
        std::exchange(onBegin, nullptr)();
    }
    void end() override {
        CharacterState::end();
        diary += '.';
    }
    void OnSelected() override {}
    void OnDeselected() override {}

    Routine Pause(float seconds, Action<> first) {
        // This runs before the wait, so a callback that changes state ends this one while the
        // routine still has its pause ahead of it.
        first();
        co_await Seconds(seconds);
        diary += '!';
    }

    Action<> onBegin;
};
using StateA = NotingState<'a'>;
using StateB = NotingState<'b'>;

template <class S>
std::shared_ptr<BaseParam> OrderFor() {
    return std::make_shared<ParamForState<S>>();
}

std::shared_ptr<MoveToParam> WalkTo(float x, float y) {
    // The point handed on lies a quarter above the spot asked for, yet the tests find the feet on
    // the spot itself: WalkTo(6, 0) passes y as 0.25 and the feet end at (6, 0).
    return std::make_shared<MoveToParam>(x, y + 0.25f, 0, NavmeshPoint::SpaceParam::ScreenSpace);
}

class StateMachineTest : public FigureTest {
protected:
    StateMachineTest() {
        machine->addState(a);
        walker->AddState<StateB>();
    }

    Ref<CharacterBehaviour::StateMachine> machine = walker->Machine();
    std::shared_ptr<StateA> a = std::make_shared<StateA>();
};

TEST_F(StateMachineTest, ChangesNestRestartAndRefuseUnknownStates) {
    machine->onStateChanged.AddListener([] { diary += '*'; });
    a->onBegin = [&] { machine->changeState<StateB>(); };
    // The hook moves on to StateB inside StateA's begin, so the outer call does not return a. The
    // diary reads "a", then ".b" from the nested change, then one star from each of the two
    // changes.
    EXPECT_NE(machine->changeState(OrderFor<StateA>()), a);
    // Asking by type for the state already running writes nothing, while an order for that same
    // state ends it and begins it again, adding ".b*".
    machine->changeState<StateB>();
    machine->changeState(OrderFor<StateB>());
    EXPECT_EQ(diary, "a.b**.b*");

    machine->changeState(OrderFor<HeroCheckoutState>());
    EXPECT_TRUE(TakeError("has no state HeroCheckoutState"));
    EXPECT_TRUE(walker->IsInState<StateB>());
}

TEST_F(StateMachineTest, AStatesRoutinesPauseItAndEndWithIt) {
    machine->changeState<StateA>();
    a->StartRoutine(a->Pause(0, {}));
    RunFrames(6);
    // Six frames at 60 a second are 0.1 seconds, which this timer counts as 100. The zero pause
    // costs it nothing.
    EXPECT_NEAR(a->timeInState, 100, 0.01f);
    a->StartRoutine(a->Pause(1, {}));
    RunFrames(30);
    // Thirty frames pass inside the one-second pause, and the timer has not moved.
    EXPECT_NEAR(a->timeInState, 100, 0.01f);
    a->StartRoutine(a->Pause(0.1f, [&] { machine->changeState<StateB>(); }));
    RunSeconds(2);
    // The single exclamation mark comes from the zero pause. The other two routines end with
    // StateA, although two seconds are enough for both to run out.
    EXPECT_EQ(diary, "a!.b");
}

TEST_F(StateMachineTest, AStateMayDropItsMachine) {
    // Switching the figure off from within begin takes the machine away while its own change is
    // still under way. The fixture's shared pointer keeps the state object alive, and the full
    // stop shows that it was still ended.
    a->onBegin = [&] { walker->Owner()->SetActive(false); };
    machine->changeState<StateA>();
    EXPECT_FALSE(machine);
    EXPECT_EQ(diary, "a.");
}

// A cinematic's activation track hides a figure and shows it again: that is no second queue over the first,
// while building one twice in the same life still is.
TEST_F(StateMachineTest, AFigureShownAgainBuildsItsQueueAnewWithoutAWarning) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    walker->EnqueueStateParam(OrderFor<StateA>());
    walker->Owner()->SetActive(false);
    walker->Owner()->SetActive(true);
    EXPECT_EQ(walker->StateQueueCount(), 0);
    EXPECT_EQ(warnings, std::vector<std::string>());
    walker->NewQueue();
    EXPECT_EQ(warnings, std::vector<std::string>{"Queue already existing"});
}

TEST_F(StateMachineTest, TheQueueCanBeSavedAndHaveItsHeadReplacedByAWalk) {
    const auto walk = WalkTo(1, 1);
    const auto second = OrderFor<StateB>();
    walker->EnqueueStateParams({OrderFor<StateA>(), second});
    // Nothing has been saved yet, so this leaves the two queued orders alone.
    walker->RestoreQueue({});
    walker->StockMoveParam(walk);
    walker->ClearAndSaveStateQueue();
    EXPECT_EQ(walker->StateQueueCount(), 0);
    walker->RestoreQueue({});
    EXPECT_EQ(walker->Peek(), walk);
    // An order that is no walk takes the head away without entering the queue itself: the next
    // Dequeue gives the second order and the one after it finds nothing.
    walker->StockMoveParam(OrderFor<StateA>());
    EXPECT_EQ(walker->Dequeue(), second);
    EXPECT_THROW(walker->Dequeue(), std::out_of_range);
}

TEST_F(StateMachineTest, OnlyWalksToOneObjectAndWorkAtOneStationAreEqual) {
    const auto walk = WalkTo(1, 1);
    EXPECT_TRUE(MoveToParam(walk->Destination()).Equals(walk.get()));
    // Two walks to the same coordinates make two destination objects, and equality goes by the
    // object, not by the place.
    EXPECT_FALSE(WalkTo(1, 1)->Equals(walk.get()));
    EXPECT_FALSE(CineMoveToParam(walk->Destination()).Equals(walk.get()));

    const auto place = SceneObject::Create("Place");
    const auto guest = SceneObject::Create("Guest");
    StationWorkStateParam served(Ref<Station>::Unchecked(place));
    // Built before the customer is set below, so this order has the same button and no customer.
    const StationWorkStateParam empty(served.button);
    served.customer = Ref<Customer>::Unchecked(guest);
    EXPECT_FALSE(served.Equals(&empty));
    DestroyNow(guest);
    // A destroyed customer counts as none, which makes the two orders equal again.
    EXPECT_TRUE(served.Equals(&empty));
    EXPECT_THAT(served.ToString(), testing::EndsWith("Place customer DESTROYED"));
    const HeroRestockStateParam restock(Ref<RestockButton>::Unchecked(place));
    EXPECT_FALSE(restock.Equals(&restock));
}

TEST_F(StateMachineTest, AWalkGoesRoundTheTableAtItsSpeedAndTakesTheNextOrder) {
    // The toggle at the end of the body gives the second pass the other way of updating, and the
    // second toggle follows that pass.
    for (int updateKind = 0; updateKind < 2; ++updateKind) {
        figure->GetTransform()->SetPosition(projection->ScreenToWorld({}));
        walker->EnqueueStateParam(OrderFor<StateB>());
        machine->changeState(WalkTo(6, 0));
        int frames = 0;
        // The limit of 600 frames ends the loop if the walk never does.
        for (; walker->IsInState<MoveToState>() && frames < 600; ++frames) {
            RunFrames();
            ASSERT_FALSE((Rect{2, -1, 2, 2}).Contains(Feet())) << ToString(Feet());
            ASSERT_EQ(figure->run, walker->IsInState<MoveToState>());
        }
        // The way round the table is about 6.6 units, at 4 a second and 60 frames a second 99
        // frames. A straight line of 6 units would take 90 and fall outside the tolerance of 5.
        EXPECT_NEAR(frames, 6.6f / 4 * 60, 5);
        EXPECT_LT(Distance(Feet(), Vector2(6, 0)), 0.01f);
        EXPECT_TRUE(walker->IsInState<StateB>());
        RunFrames(10);
        EXPECT_THAT(figure->characterTransform->Forward(), IsAt(-kForward));
        MoveToState::ToggleNavigationUpdate();
    }
}

TEST_F(StateMachineTest, WalksThatCannotBeWalkedStillEnd) {
    // The figure already stands there, so the walk is over before changeState returns.
    machine->changeState(WalkTo(0, 0));
    EXPECT_TRUE(walker->IsInState<IdleState>());

    machine->changeState(WalkTo(-20, 0));
    // Twenty units at the walking speed of 4 would take five seconds, so arriving within three
    // shows that this way is not covered at that pace.
    RunSeconds(3);
    EXPECT_THAT(Feet(), IsAt(Vector2(-20, 0)));

    machine->changeState(WalkTo(1, 2));
    EXPECT_TRUE(TakeError("Path to destination nav is invalid for"));
    // No frame has run since the order: a walk without a path logs its error and puts the figure
    // on the spot within the call.
    EXPECT_THAT(Feet(), IsAt(Vector2(1, 2)));
    EXPECT_TRUE(walker->IsInState<IdleState>());

    walker->CinematicMoveTo({-5, 0, 0}, 0);
    RunFrames();
    EXPECT_THAT(Feet(), IsAt(Vector2(1, 2)));
    EXPECT_TRUE(walker->IsInState<IdleState>());
}

}  // namespace

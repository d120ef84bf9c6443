/*
 * Exercises the event bus from plain listeners up to emitters and receivers set up in content.
 * Three Ears write their letters into one string; Raise clears it, fires levelFinished and returns
 * it, so the order and number of calls can be read as text. Subscriptions are recorded per owner,
 * either passed to AddListener or taken from an open context, and the tests check which records a
 * removal, a dying target or a finished wait takes away.
 */
#include "engine/data/content_check.h"
#include "framework/core/annotations/annotations.h"
#include "framework/core/events/core_debug.h"
#include "framework/core/events/event_holder_helper.h"
#include "framework/core/events/event_receiver.h"
#include "framework/core/events/event_source.h"
#include "framework/core/events/wait_for_event.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its letter into a shared record of calls.
struct Ear : Tracked {
    Ear(std::string& calls, char letter) : calls(calls), letter(letter) {}

    // Writes the letter before calling then, so a nested raise or an exception inside then always
    // comes after this ear's own mark.
    void Hear() {
        calls += letter;
        then();
    }

    std::string& calls;
    char letter;
    // Called on every Hear, also while it is unset, so an empty Action has to do nothing.
    Action<> then;
};

class EventBusTest : public EngineTest {
protected:
    // Makes the ear both target and owner, so unregistering the ear finds the record.
    void Listen(Ear& ear) { event.AddListener({&ear, &Ear::Hear}, &ear); }
    // If a listener throws, nothing is returned, but calls keeps the letters written so far.
    // Nested raises use event.Invoke() directly, since this would clear the record.
    std::string Raise() {
        calls.clear();
        event.Invoke();
        return calls;
    }

    EventHolder& events = GameEventSystem::Events();
    GameEvent<>& event = events.levelFinished;
    // Declared ahead of the ears, which hold a reference to it, so it is built before them and
    // destroyed after them.
    std::string calls;
    Ear a{calls, 'a'};
    Ear b{calls, 'b'};
    Ear c{calls, 'c'};
};

TEST_F(EventBusTest, DuplicatesRunTwiceAndAnOwnerDropsOnlyItsRecords) {
    Listen(a);
    Listen(b);
    Listen(a);
    // Added without an owner, so the unregistering below cannot reach it, not even for &c, and it
    // is the one listener left at the end.
    event.DirectAddListener({&c, &Ear::Hear});
    EXPECT_EQ(Raise(), "abac");
    // The target matches but the owner does not, so nothing is removed.
    event.RemoveListener({&a, &Ear::Hear}, &b);
    EXPECT_EQ(Raise(), "abac");
    // Takes away one record, the later of the two: "abac" becomes "abc", not "bac".
    event.RemoveListener({&a, &Ear::Hear}, &a);
    EXPECT_EQ(Raise(), "abc");
    for (Ear* owner : {&a, &b, &c}) {
        GameEventSystem::UnregisterFromAllEvents(owner);
    }
    EXPECT_EQ(Raise(), "c");
}

TEST_F(EventBusTest, ARaiseRunsOverTheListThatItBeganWith) {
    // The outer raise writes a. The inner one runs over the changed list and writes ac. The outer
    // then goes on with the list it started with, where b is still present and c is not: a + ac +
    // b.
    a.then = [&] {
        // Without this the inner raise would start yet another one, without end.
        a.then = nullptr;
        GameEventSystem::UnregisterFromAllEvents(&b);
        Listen(c);
        event.Invoke();
    };
    Listen(a);
    Listen(b);
    EXPECT_EQ(Raise(), "aacb");
    a.then = [] { throw std::runtime_error("deaf"); };
    // The exception leaves the raise at once, so b and c are not called.
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(calls, "a");
}

TEST_F(EventBusTest, ATargetThatDiesInARaiseIsSkippedAndItsRecordDropped) {
    auto doomed = std::make_unique<Ear>(calls, 'd');
    Listen(a);
    // Target and owner differ on purpose: the count for b shows that the record goes when the
    // target dies, even though its owner lives on.
    event.AddListener({doomed.get(), &Ear::Hear}, &b);
    Listen(c);
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(Raise(), "ac");
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(&b), 0);
}

TEST_F(EventBusTest, ContextsDoNotNestAndAreClosedOnce) {
    // Without an owner argument a context must be open to supply one.
    EXPECT_THROW(event.AddListener({&a, &Ear::Hear}), std::logic_error);
    EXPECT_THROW(GameEventSystem::UnregisterFromAllEvents(nullptr), std::logic_error);
    std::optional<GameEventSystem::GameEventContext> first(std::in_place, &a);
    // Listen passes an owner, and that form opens a context of its own, which is refused while
    // first is open.
    EXPECT_THAT([&] { Listen(b); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("don't nest")));
    first->Dispose();
    const auto second = GameEventSystem::Context(&b);
    // Destroys a context that was already disposed. It must not close second, or the next
    // AddListener would have no owner and throw.
    first.reset();
    second->levelFinished.AddListener({&b, &Ear::Hear});
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventBusTest, TheCatalogueIsFoundByExactNameAndEveryEventCanBeRaisedEmpty) {
    ASSERT_EQ(EventHolderHelper::EventInfos().size(), 276u);
    EXPECT_EQ(EventHolderHelper::EventInfos().front().name, "OnBackButtonPressed");
    EXPECT_EQ(EventHolderHelper::GetEventFieldInfo("levelReady")->event, &events.levelReady);
    // The lookup is case sensitive.
    EXPECT_FALSE(EventHolderHelper::GetEventFieldInfo("LevelReady"));
    EXPECT_EQ(EventHolderHelper::GetEventPayloadType("compoundStep")->Name(), "Step");
    EXPECT_THAT(EventReferenceAttribute({&ValueTypeOf<float>(), &ValueTypeOf<Ref<Transform>>()}).EventNames(),
                ElementsAre("moleFound", "onArtefactsUnlocked", "onChangeSpeed"));
    // Attaches a listener without parameters to each event in turn and emits with no payload, so
    // each event adds exactly one letter.
    for (const auto& info : EventHolderHelper::EventInfos()) {
        info.event->Observe({&a, &Ear::Hear});
        info.event->Emit({});
    }
    EXPECT_EQ(calls.size(), 276u);
}

// The wait lives in the routine's own frame, so its subscription ends with the routine, whether
// that finishes or is stopped. It is a named variable because its parameter is read after the
// co_await.
Routine AwaitStar(Tracked* owner, int* star) {
    WaitForEvent ready(GameEventSystem::Events().starReady, owner);
    co_await ready;
    *star = ready.GetParam();
}

TEST_F(EventBusTest, ARoutineResumesInTheNextFrameAndItsWaitGoesWithIt) {
    const auto host = SceneObject::Create("Host")->Add<QXFComponent>();
    int star = 0;
    host->StartRoutine(AwaitStar(&a, &star));
    WaitForCoreEvent<QXF::IntEvent, int> first(events.starReady, &b);
    // Both raises happen before the next frame, so star is still 0 below. The WaitForEvent then
    // hands over the later value, 2, while the WaitForCoreEvent keeps the first, 1.
    events.starReady.Invoke(1);
    events.starReady.Invoke(2);
    EXPECT_EQ(star, 0);
    RunFrames();
    EXPECT_EQ(star, 2);
    EXPECT_EQ(first.GetParam(), 1);

    const RoutineHandle stopped = host->StartRoutine(AwaitStar(&a, &star));
    // Contexts don't nest, so stopping the routine must be able to drop its subscription while
    // another owner's context is open.
    const auto open = GameEventSystem::Context(&c);
    stopped.Stop();
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(&a), 0);
}

TEST_F(EventBusTest, WaitsOfOneOwnerEndSeparately) {
    int heard = 0;
    WaitForEvent disposed(event, &a);
    WaitForEvent kept(event, &a);
    WaitForEvent acting(events.starReady, &b, [&](int star) { heard = star; });
    // Both waits share owner and event, yet only this one is detached; it never hears the raise
    // and goes on waiting.
    disposed.Dispose();
    event.Invoke();
    events.starReady.Invoke(3);
    EXPECT_TRUE(disposed.keepWaiting());
    EXPECT_FALSE(kept.keepWaiting() || acting.keepWaiting());
    EXPECT_EQ(heard, 3);
    // Makes the wait pending again. Its owner is then unregistered, so the next raise does not
    // reach it.
    kept.ResetEvent();
    GameEventSystem::UnregisterFromAllEvents(&a);
    event.Invoke();
    EXPECT_TRUE(kept.keepWaiting());
}

TEST_F(EventBusTest, ContentRaisesAndHearsEventsByNameAndItsMistakesStopNothingElse) {
    LoadObjects(R"([{"name": "Wire", "components": {"EventTester": {},
        "EventEmitter": {"eventsSource": [
            {"eventName": "starReady", "Int32Parameter": 2}, {"eventName": "starReady", "Int32Parameter": 7},
            {"eventName": "moleFound", "ObjectParameter": ".#EventTester"}, {"eventName": "nothing"}]},
        "EventReceiver": {"targets": [
            {"eventName": "starReady", "method": "EventTester::IntFunction"},
            {"eventName": "levelFinished", "target": ".", "method": "EventTester::IntFunction"},
            {"eventName": "starReady", "target": ".", "method": "EventTester::IntFunction"}]}}}])");
    // The first target names no object. The second joins a method that takes an int to an event
    // that carries none. The third registers in spite of both.
    EXPECT_TRUE(TakeError("Couldn't Register to event starReady for target null "));
    EXPECT_TRUE(TakeError("target 1 failed to register in scene Test1"));
    EXPECT_EQ(TakeErrors().size(), 6u);
    RunFrames();
    // Each source is checked by itself: the object must fit the event's payload type, and the
    // event must exist.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("carries a Transform, but 'Wire' is a EventTester"),
                                          "No event named nothing found in EventHolder"));

    events.moleFound.AddListener({&a, &Ear::Hear}, &a);
    // Emitting by name fires only the first source with that name, so 2 is sent and 7 is not.
    Named<EventEmitter>("Wire")->Emit("starReady");
    Named<EventEmitter>("Wire")->Emit("moleFound");
    // EmitAll does send the 7, but the disabled receiver no longer listens, so it is not logged.
    Named<EventReceiver>("Wire")->SetEnabled(false);
    Named<EventEmitter>("Wire")->EmitAll();
    EXPECT_TRUE(Logged("Received int 2"));
    EXPECT_FALSE(Logged("Received int 7"));
    // The listener on moleFound was never called: a source with an unfitting object raises
    // nothing.
    EXPECT_EQ(calls, "");

    ContentCheck::Run();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Test1.scene.json: Event")).Times(4));
}

TEST_F(EventBusTest, AnUnknownParameterTypeThrowsButLeavesNoContextOpen) {
    EventTarget target;
    target.method.declaringTypeName = "EventTester";
    target.method.methodName = "IntFunction";
    target.method.paramsTypesNames = {"Teapot"};
    // The next Register() would throw as well if this one had left its context open; instead it
    // returns false and logs an error.
    EXPECT_THROW(target.Register(), std::invalid_argument);
    // With no function set, the errors still reach the log that TakeErrors reads.
    CoreDebug::SetLogErrorFunction(nullptr);
    target.method.paramsTypesNames = {"Single"};
    EXPECT_FALSE(target.Register());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Couldn't Register")));
}

}  // namespace

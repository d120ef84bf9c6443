/*
 * Operates the cheat menu as a tester would, with keys, drags and typed text, and looks for the
 * result among the captions drawn on screen. MenuCommands adds a few commands whose calls are
 * written to a shared list, and the argument types beside it make the menu offer choices. Most
 * checks need PlayAsTester first, since the menu answers only to a certain profile name. Input
 * takes effect over frames, so the helpers run some after feeding it.
 */
#include "engine/core/debug_lines.h"
#include "engine/gui/gui.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_dispatcher.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_manager.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/debug/game_log.h"
#include "framework/services/debug/vrax_call_builder.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

// Written by the commands and read by the tests. Nothing here empties it, so a test that compares
// the whole list, or the count in BreakLabel, relies on it being empty at the start.
std::vector<std::string> calls;

struct MenuRoom {
    std::string name;
};
struct MenuAbsentee {};
struct MenuAnimal {};
struct MenuOtter : MenuAnimal {};

struct MenuCommands {
    static void Describe(Type<MenuCommands>& type) {
        // The names in braces become part of the prompts, such as "Enter marks" or "Select type
        // for animal".
        AddCheat(type, CheatCategory::Time, "AddMarks", &AddMarks, {"marks"});
        AddCheat(type, CheatCategory::Time, "Visit", &Visit, {"room", "why"});
        AddCheat(type, CheatCategory::Time, "Call", &Call, {"absentee"});
        AddCheat(type, CheatCategory::Time, "Adopt", &Adopt, {"animal"});
        AddCheat(type, CheatCategory::Time, "Break", &Break)
            .KeepMenuOpen()
            .LabelFrom("BreakLabel", &BreakLabel);
    }

    static void AddMarks(int marks) { calls.push_back(Format("{} marks", marks)); }
    static void Visit(MenuRoom room, std::string why) { calls.push_back(room.name + " for " + why); }
    static void Call(MenuAbsentee) {}
    static void Adopt(CallBuilder::TypeFilter<MenuAnimal> animal) { calls.push_back(animal.type->Name()); }
    // The call is recorded before the throw, so the label counts it too.
    static void Break() { throw std::runtime_error(calls.emplace_back("broke")); }
    static std::string BreakLabel() { return Format("Broken {} times", calls.size()); }
};

REGISTER_TYPE(MenuCommands);
REGISTER_TYPE(MenuOtter);

std::vector<CheatChoice> Rooms() {
    // The caption and the room's own name differ in case, so a test can tell that the value was
    // passed on and not the caption.
    return {{.label = "Inn", .members = {{"Cellar", MenuRoom{"cellar"}}}}};
}

// Initialised before the tests run, which is what puts the lists in place. The second list is
// added only if the first AddList returns true.
const bool listed = VRAXCallBuilder::AddList<MenuRoom>({Rooms}) &&
                    VRAXCallBuilder::AddList<MenuAbsentee>(
                        {.choices = [] { return std::vector<CheatChoice>(); }, .emptyMessage = "Nobody in"});

class DebugMenu : public EngineTest {
protected:
    DebugMenu() { Screen::SetWindowSize({1000, 800}); }

    static Ref<CheatManager> PlayAs(const std::string& name) {
        // Created before the profile changes, so the manager is there to notice it. The next free
        // index makes each call a real change of profile.
        const Ref<CheatManager> menu = CheatManager::Instance();
        const int index = PlayerData::CurrentProfileIndex() + 1;
        PlayerData::CreateProfile(index, name);
        PlayerData::SetCurrentProfileIndex(index);
        RunFrames();
        return menu;
    }
    static Ref<CheatManager> PlayAsTester() { return PlayAs("Tr4ilMoss9"); }

    static void Hit(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        RunFrames(4);
    }

    static void Drag(Vector2 from, Vector2 to) {
        for (const bool down : {true, false}) {
            Input::FeedPointer(down ? from : to);
            RunFrames();
            Input::FeedButton(PointerButton::Primary, down);
            RunFrames(3);
        }
    }

    static std::optional<Vector2> PlaceOf(const std::string& caption) {
        // Kept in a local because the iterator below points into it.
        const std::vector<Gui::Widget> widgets = Gui::Widgets();
        const auto found = std::ranges::find(widgets, caption, &Gui::Widget::caption);
        return found == widgets.end() ? std::nullopt : std::optional(found->center);
    }

    static void Tap(const std::string& caption) {
        // On failure this leaves only Tap, and the test goes on. It also keeps the empty place
        // from being dereferenced below.
        ASSERT_TRUE(PlaceOf(caption)) << caption;
        Drag(*PlaceOf(caption), *PlaceOf(caption));
    }

    static void Enter(const std::string& text) {
        RunFrames(3);
        Input::FeedText(text);
        RunFrames(2);
        Hit(Key::Return);
    }
};

TEST_F(DebugMenu, OnlyTheAccessNameOpensItAndItFreezesTheGame) {
    SceneObject::Create("UI")->Add<UiDispatcher>();
    const Ref<CheatManager> menu = PlayAs("tr4ilmoss9");
    Hit(Key::F1);
    EXPECT_FALSE(menu->Show());

    PlayAsTester();
    Time::SetScale(2);
    Hit(Key::F1);
    // Showing an open menu again must not store the frozen scale of 0 as the one to restore;
    // closing still has to bring back 2.
    menu->SetShow(true);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(UiDispatcher::IsAnyEnabled());
    EXPECT_TRUE(PlaceOf("Global"));
    EXPECT_FALSE(PlaceOf("InGame"));
    Hit(Key::F7);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(UiDispatcher::IsAnyEnabled());

    Hit(Key::F1);
    // A switch to a profile without access must also unfreeze the game, though the menu was never
    // closed by hand.
    PlayAs("Nikos");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(DebugMenu, TheRemoteSettingsReplaceTheAccessName) {
    // Written before the manager is first created, so that it starts with these settings.
    WriteContent("services/remote_settings.json", R"({"cheatProfileName": "Other"})");
    EXPECT_FALSE(PlayAsTester()->IsEnabled());
    EXPECT_TRUE(PlayAs("Other")->IsEnabled());
}

TEST_F(DebugMenu, TheGestureHasStrictCorners) {
    const Ref<CheatManager> menu = PlayAsTester();
    // The window is 1000 wide. A start at 750 is not far enough into the corner, one at 900 is;
    // height and end point are the same in both drags.
    Drag({750, 80}, {100, 720});
    EXPECT_FALSE(menu->Show());
    Drag({900, 80}, {100, 720});
    EXPECT_TRUE(menu->Show());
}

TEST_F(DebugMenu, ACommandThatThrowsLeavesTheMenuWorking) {
    PlayAsTester()->SetShow(true);
    RunFrames(2);
    Tap("Time");
    EXPECT_FALSE(PlaceOf("Show Time History"));
    Tap("Broken 0 times");
    // Found only if the menu stayed open after the throw and drew its label anew.
    Tap("Broken 1 times");
    EXPECT_THAT(calls, ElementsAre("broke", "broke"));
}

TEST_F(DebugMenu, OnlyACallThatWasMadeIsRepeated) {
    const Ref<CheatManager> menu = PlayAsTester();
    Hit(Key::F5);
    EXPECT_TRUE(PlaceOf("No previous cheat"));
    menu->StartCheat("AddMarks");
    Enter("25");
    EXPECT_TRUE(PlaceOf("AddMarks(25)"));
    menu->StartCheat("AddMarks");
    // Not a number, so the prompt stays and no call is made. After Escape, F5 therefore repeats
    // the call with 25.
    Enter("7up");
    EXPECT_TRUE(PlaceOf("Enter marks"));
    Hit(Key::Escape);
    EXPECT_FALSE(PlaceOf("Enter marks"));
    Hit(Key::F5);
    EXPECT_THAT(calls, ElementsAre("25 marks", "25 marks"));
}

TEST_F(DebugMenu, ContentAndClassesArePickedFromLists) {
    const Ref<CheatManager> menu = PlayAsTester();
    menu->StartCheat("Visit");
    RunFrames(2);
    // The members of a group are drawn only once the group has been opened.
    EXPECT_FALSE(PlaceOf("Cellar"));
    Tap("Inn");
    Tap("Cellar");
    Enter("wine");
    menu->StartCheat("Adopt");
    RunFrames(2);
    Tap("Select type for animal");
    // Types are grouped by their first letter.
    Tap("M");
    Tap("MenuOtter");
    EXPECT_THAT(calls, ElementsAre("cellar for wine", "MenuOtter"));
    menu->StartCheat("Call");
    RunFrames(3);
    EXPECT_TRUE(PlaceOf("Nobody in"));
}

TEST_F(DebugMenu, AShortcutToNothingIsReported) {
    // Has to be in place before PlayAsTester creates the manager, which reports the bad shortcut
    // as it starts and again when the key is hit.
    WriteContent("CheatSettings.asset.json",
                 R"({"$class": "CheatSettings", "cheatShortcuts": [{"key": "K", "name": "Gone"}]})");
    PlayAsTester();
    EXPECT_TRUE(Logged("Shortcut Gone (K) refers to an unknown function"));
    Hit(Key::K);
    EXPECT_TRUE(PlaceOf("Cheat shortcut K linked to unknown function Gone"));
}

TEST_F(DebugMenu, TheLauncherReopensOnlyWhileEnabledAndTheMenuLeavesNoSubscription) {
    const Ref<CheatManager> menu = PlayAsTester();
    const auto launcher = SceneObject::Create("Launcher")->Add<MiniGameCheatLauncher>();
    // The launcher offers the minigames again; this process has no list of them.
    GameEventSystem::Events().miniGameFinished.Invoke({});
    RunFrames(2);
    EXPECT_TRUE(PlaceOf("No minigame list"));
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(EventOwner(&*launcher)), 1);
    launcher->SetEnabled(false);
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(EventOwner(&*launcher)), 0);

    // Taken while the menu still exists. After its destruction the pointer serves only as a key
    // for the count.
    const EventOwner owner = &*menu;
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(owner), 1);
    DestroyNow(menu->Owner());
    EXPECT_EQ(GameEventSystem::Instance().SubscriptionCount(owner), 0);
}

TEST_F(DebugMenu, MessagesStackUpwardsAndExpireInRealTime) {
    PlayAsTester();
    Time::SetScale(0);
    CheatMessages::Display("old", 2);
    CheatMessages::Display("new");
    // 1.9 s is just short of the 2 s that "old" was given, and the 0.2 s below takes it past them,
    // although game time stands still.
    RunSeconds(1.9f);
    EXPECT_GT(PlaceOf("old").value().y, PlaceOf("new").value().y);
    RunSeconds(0.2f);
    EXPECT_FALSE(PlaceOf("old"));
    EXPECT_TRUE(PlaceOf("new"));
}

TEST_F(DebugMenu, ABoxHasTwelveEdgesAndARecordNamesItsPayload) {
    PlayAsTester();
    DebugUtils::Draw({Vector3(0), Vector3(1)}, Color::White());
    EXPECT_EQ(DebugLines::Current().size(), 12u);
    const Ref<GameLog> log = SceneObject::Create("Log")->Add<GameLog>();
    log->LogEventPayLoad(GameEventSystem::Events().onProfileSelected, 3, "onProfileSelected");
    log->LogEventPayLoad(GameEventSystem::Events().startOfShift, RefBase(), "startOfShift");
    EXPECT_EQ(log->Logs()[0].payloadName, "<b>Int32</b> 3");
    EXPECT_TRUE(log->Logs()[0].Contains("PROFILE"));
    // A null reference carries no type of its own, so the name comes from what the event is
    // declared to send.
    EXPECT_EQ(log->Logs()[1].payloadName, "<b>Level</b> null");
}

}  // namespace

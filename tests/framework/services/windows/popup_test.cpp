/*
 * Opens pop-ups from templates written on the spot and drives them with fed keys, taps and frames,
 * checking the order of the stack, the place of the blocker, the loading cover and the time scale.
 * Pop writes a template and opens it, Back presses Escape, and Stack turns the manager's static
 * stack into a string. The fixture's listeners add to one record of events, which the tests
 * compare whole. Most steps run half a second before they look, so that an opening or closing has
 * ended.
 */
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/time/time_scale.h"
#include "framework/services/debug/base_cheat_manager.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "support/engine_test.h"

namespace {

/// Like the objective's gauge, it stays above the blocker on the stack.
class StaysOnTop : public PopupBaseWindow {
public:
    static void Describe(Type<StaysOnTop>&) {}
    bool UnBlocable() const override { return true; }
};
REGISTER_TYPE(StaysOnTop);

class PopupTest : public EngineTest, public Tracked {
protected:
    PopupTest() {
        LoadObjects(R"([{"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}},
            {"template": "templates/kept/escape"}, {"template": "templates/kept/loading_screen"},
            {"components": {"Camera": {}, "PointerManager": {"myCamera": "."}, "UiDispatcher": {}}}])");
        // Each event adds its own word, so comparing one string checks which events came, how
        // often and in what order.
        const auto events = GameEventSystem::Context(this);
        events->loadingScreenOpened.AddListener([this] { heard += "opened "; });
        events->loadingScreenClosed.AddListener([this] { heard += "closed "; });
        events->OnBackButtonPressed.AddListener([this] { heard += "back "; });
    }

    // Writes a template that builds on the shared pop-up and gives the component `kind` the JSON
    // members in `fields`, then opens it and lets its opening run. Empty fields leave the
    // component as the shared template has it.
    Ref<PopupBaseWindow> Pop(const std::string& name, const std::string& fields,
                             const std::string& kind = "PopupBaseWindow") {
        WriteContent(name + ".template.json", R"({"template": "templates/ui/popup", "components": {")" +
                                                  kind + R"(": {)" + fields + "}}}");
        const auto popup = PopupManager::PopWindow(Assets::Load<PopupBaseWindow>(name));
        RunSeconds(0.5f);
        return popup;
    }

    // Lists the stack from bottom to top, each name followed by a space, or by "(hidden) " when
    // the pop-up is not visible. The blocker is an entry like the others: Low under a blocked High
    // reads "Low blocker High ".
    static std::string Stack() {
        std::string names;
        for (const Ref<PopupBaseWindow>& popup : PopupManager::stack()) {
            names += popup->Name() + (popup->IsVisible() ? " " : "(hidden) ");
        }
        return names;
    }

    static void Back() {
        Input::FeedKey(Key::Escape, true);
        Input::FeedKey(Key::Escape, false);
        RunSeconds(0.5f);
    }

    std::string heard;
};

TEST_F(PopupTest, TheBlockerFollowsTheTopmostPopupThatUsesIt) {
    // With the time scale at zero, pop-ups must still open and close.
    Time::SetScale(0);
    const auto low = Pop("Low", R"("usesBlocker": true)");
    const auto high = Pop("High", R"("usesBlocker": true)");
    // Both ask for the blocker, but there is one for the whole stack, and it lies under the higher
    // of them.
    EXPECT_EQ(Stack(), "Low blocker High ");
    low->Close();
    RunSeconds(0.5f);
    // Low is not marked as reusable, so closing it destroys it and the reference turns empty.
    EXPECT_FALSE(low);
    EXPECT_EQ(PopupManager::GetBlocker()->GetTransform()->SiblingIndex() + 1,
              high->GetTransform()->SiblingIndex());
    EXPECT_TRUE(PointerManager::Instance()->IsBlocked());
    Back();
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(PointerManager::Instance()->IsBlocked());
    // The first press closed High and raised no event. This one finds the stack empty and reaches
    // the listeners, so "back " is heard once.
    Back();
    EXPECT_EQ(heard, "back ");
}

TEST_F(PopupTest, AFullScreenPopupHidesTheOthersAndClearKeepsOnlyReusableOnes) {
    const auto kept = Pop("Kept", R"("reuseWindow": true, "closeOnBackButton": false)");
    // ForceClose takes the pop-up off the stack at once: no frame runs before the next check.
    Pop("Full", R"("isFullScreen": true)")->ForceClose();
    EXPECT_EQ(Stack(), "Kept ");
    // Kept is still open, so asking for it again gives the same object and no second entry in the
    // stack.
    EXPECT_EQ(Pop("Kept", ""), kept);
    EXPECT_TRUE(Logged("Reusing an already active Popup (Kept)."));
    Back();
    // Kept has closeOnBackButton off, so the key passes it by and is raised as an event instead.
    EXPECT_EQ(heard, "back ");
    const auto full = Pop("Full", "");
    // The fields were empty this time, yet Full still hides Kept: the expectation rests on the
    // template loaded by the first Pop of that name.
    EXPECT_EQ(Stack(), "Kept(hidden) Full ");
    GameEventSystem::Events().onClearLevel.Invoke();
    RunFrames();
    // Clearing the level empties the stack. Full is destroyed, while Kept, being reusable, leaves
    // the stack but lives on.
    EXPECT_TRUE(kept && !full && Stack().empty());
}

TEST_F(PopupTest, PopupsComeFromTheFolderOrFromAScene) {
    // Asked for by type alone, the pop-up is looked up in the Popups folder, which has none of
    // this type until the next line writes one.
    EXPECT_THROW(PopupManager::PopWindow<TextPopupDialog>(), std::runtime_error);
    WriteContent("Popups/Only.template.json", R"({"template": "templates/ui/dialog"})");
    WriteContent("Stored.scene.json",
                 R"({"objects": [{"template": "templates/ui/input_dialog", "active": false}]})");
    EXPECT_EQ(PopupManager::PopWindow<TextPopupDialog>(), PopupManager::GetFromStack<TextPopupDialog>());
    PopupManager::PopWindowFromScenePath<TextInputDialog>({"Stored"});
    RunSeconds(0.5f);
    EXPECT_EQ(Stack(), "Only blocker input_dialog ");
    // The scene served only as a store: once the dialog is out of it, no scene of that name
    // remains. The cheat keys are off while the text input dialog is open and return when it
    // closes.
    EXPECT_FALSE(Scenes::Find("Stored") || BaseCheatManager::keysActive);
    Back();
    EXPECT_TRUE(BaseCheatManager::keysActive);
}

TEST_F(PopupTest, AnInformationBoxCallsBackOnceHoweverItCloses) {
    // The three ways out of the box: the back key, its OK button and its Close button.
    const std::function<void()> ways[] = {Back, [] { Named<Button>("GUI_Global_Ok")->onClick.Invoke(); },
                                          [] { Named<Button>("Close")->onClick.Invoke(); }};
    int calls = 0;
    for (const auto& close : ways) {
        BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
        RunSeconds(0.5f);
        close();
        RunSeconds(0.5f);
        // The exchange reads the count and sets it back to 0 for the next way, so a callback made
        // twice would show as 2 here.
        EXPECT_EQ(std::exchange(calls, 0), 1);
    }
    // With both canvases gone the box has nowhere to appear. The callback must still come, and
    // before ShowInfo returns, since no frame runs before the check; a caller waiting for it would
    // otherwise wait for ever.
    DestroyNow(FindObject("MainCanvas"));
    DestroyNow(FindObject("LoadingCanvas"));
    BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(PopupTest, ASecondInitLeavesNothingOfTheFirst) {
    const auto dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    dialog->Init([&](int) { heard += "old "; }, "Ok", "Ok", {"Yes", "No", "Cancel"});
    dialog->Init([&](int index) { heard += Format("{} ", index); }, "Ok", "Ok", {"Yes", "No"});
    // Presses every button that is left. The second Init names two answers, which give 0 and 1,
    // and the remaining button gives -1. A listener of the first Init would add "old ", and a
    // leftover Cancel one more number.
    for (const Ref<Button>& button : dialog->FindAllInChildren<Button>()) {
        button->onClick.Invoke();
    }
    EXPECT_EQ(heard, "0 1 -1 ");
}

TEST_F(PopupTest, EachLoadingFadeFirstCompletesTheOtherAndUnfreezesTime) {
    Time::SetScale(0);
    PopupManager::ShowLoadingScreen();
    // A second request while the cover is already coming adds no second "opened ".
    PopupManager::ShowLoadingScreen();
    PopupManager::HideLoadingScreen();
    RunFrames(5);
    PopupManager::ShowLoadingScreen();
    // Hiding ended the opening fade early, hence "opened "; showing again ended the closing one,
    // hence "closed ". The last fade has only begun, so its own "opened " comes after the next 0.3
    // s.
    EXPECT_EQ(heard, "opened closed ");
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "opened closed opened ");
    EXPECT_TRUE(Named<Canvas>("LoadingCanvas")->IsEnabled());
}

// The sun stays in the cover as it lifts, fading with it, and is there again for the next cover.
TEST_F(PopupTest, TheCoversSunFadesWithItAndStaysForTheNext) {
    PopupManager::ShowLoadingScreen();
    RunSeconds(0.3f);
    const Ref<SceneObject> sun = FindObject("LoadingCanvas/Sun");
    EXPECT_FLOAT_EQ(sun->Find<CanvasGroup>()->Alpha(), 1);
    PopupManager::HideLoadingScreen();
    RunSeconds(0.1f);
    EXPECT_TRUE(sun->IsActive());
    // A tenth of a second into the lift the cover is partly faded, and the sun's own alpha has to
    // keep within 0.1 of it.
    const float cover = Named<Image>("LoadingCanvas")->GetColor().a;
    EXPECT_GT(cover, 0.2f);
    EXPECT_LT(cover, 0.8f);
    EXPECT_NEAR(sun->Find<CanvasGroup>()->Alpha(), cover, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "opened closed ");
    EXPECT_TRUE(sun->IsActive());
    EXPECT_FALSE(Named<Canvas>("LoadingCanvas")->IsEnabled());
}

// A dialog that holds the game must not lose its hold to a fade that ran meanwhile.
TEST_F(PopupTest, APauseHeldAcrossAFadeHoldsAgainAfterIt) {
    TimeScale::Hold dialog;
    dialog.Take();
    PopupManager::ShowLoadingScreen();
    RunFrames(2);
    // The fade needs time to run, so it sets the scale to 1 in spite of the hold; once the cover
    // is up, the hold stops time again.
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "opened ");
    EXPECT_EQ(Time::Scale(), 0);
    dialog.Release();
    EXPECT_EQ(Time::Scale(), 1);
}

/// The order in which the camera draws it, or none when it is drawn with its canvas's root.
std::optional<int> DrawnAt(const Ref<PopupBaseWindow>& popup) {
    const Ref<Canvas> canvas = popup->Find<Canvas>();
    return canvas->SortsItself() ? std::optional(canvas->SortingOrder()) : std::nullopt;
}

// Whatever else the screen shows, balloons and the objective included, stays below what the blocker dims.
TEST_F(PopupTest, OnlyThePopupsThatCameAfterTheBlockerAreDrawnOverIt) {
    const auto low = Pop("Low", "");
    const auto gauge = Pop("Gauge", "", "StaysOnTop");
    const auto dialog = Pop("Dialog", R"("usesBlocker": true)");
    const auto note = Pop("Note", "");
    // Gauge opened before Dialog and is not blocked, so the blocker slips in beneath it. In the
    // drawing order, however, Gauge stays with the canvas's root, as Low does, and has no order of
    // its own.
    EXPECT_EQ(Stack(), "Low blocker Gauge Dialog Note ");
    const auto blocker = PopupManager::GetBlocker();
    ASSERT_TRUE(DrawnAt(blocker) && DrawnAt(dialog) && DrawnAt(note));
    EXPECT_GT(*DrawnAt(blocker), 600);
    EXPECT_LT(*DrawnAt(blocker), *DrawnAt(dialog));
    EXPECT_LT(*DrawnAt(dialog), *DrawnAt(note));
    EXPECT_FALSE(DrawnAt(low) || DrawnAt(gauge));
    note->Close();
    dialog->Close();
    RunSeconds(0.5f);
    EXPECT_EQ(Stack(), "Low Gauge ");
    EXPECT_FALSE(DrawnAt(low) || DrawnAt(gauge));

    // A pop-up that was over the blocker is drawn as its template says once it has left the stack, so that a
    // kept one opens again where it belongs.
    Pop("Over", R"("usesBlocker": true)");
    const auto kept = Pop("Kept", R"("reuseWindow": true)");
    EXPECT_TRUE(DrawnAt(kept));
    // Takes the pop-up off the stack without closing it. No frame follows, so its drawing order
    // must be given back within this call.
    PopupManager::RemoveFromStack(kept);
    EXPECT_FALSE(DrawnAt(kept));
}

// Closing pop-ups that are not on top, in any order, leaves the blocker just under the one that wants it:
// that one stays lit and takes the taps.
TEST_F(PopupTest, ClosingPopupsBelowTheTopKeepsTheBlockerUnderTheOneThatWantsIt) {
    Time::SetScale(0);
    const auto unlock = Pop("Unlock", "");
    const auto tip = Pop("Tip", "");
    const auto card = Pop("Card", R"("usesBlocker": true)");
    EXPECT_EQ(Stack(), "Unlock Tip blocker Card ");
    const auto blocker = PopupManager::GetBlocker();
    // Tip goes first, from the middle of the stack, then Unlock from the bottom; neither had asked
    // for the blocker.
    for (const auto& [closed, left] :
         {std::pair{tip, "Unlock blocker Card "}, std::pair{unlock, "blocker Card "}}) {
        closed->Close();
        RunSeconds(0.5f);
        EXPECT_EQ(Stack(), left);
        ASSERT_TRUE(DrawnAt(blocker) && DrawnAt(card));
        EXPECT_LT(*DrawnAt(blocker), *DrawnAt(card));
        EXPECT_EQ(blocker->GetTransform()->SiblingIndex() + 1, card->GetTransform()->SiblingIndex());
    }
    Back();
    EXPECT_EQ(Stack(), "");
    EXPECT_FALSE(PointerManager::Instance()->IsBlocked());
}

// A dialog that opens under a finger already down takes nothing from its lifting; a fresh tap it takes.
TEST_F(PopupTest, APopupsButtonTakesNoPressThatBeganBeforeItOpened) {
    int calls = 0;
    // Runs two frames after each change, so that press and lift are met in separate frames.
    const auto finger = [](bool down) {
        Input::FeedButton(PointerButton::Primary, down);
        RunFrames(2);
    };
    // This first box only shows where the OK button lies on the screen; the later ones are
    // expected to put theirs at the same point. Back closes it, and its one callback is cleared
    // from the count.
    BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
    RunSeconds(0.5f);
    const Ref<Button> ok = Named<Button>("GUI_Global_Ok");
    const Vector2 point = Canvas::Of(*ok)->WorldToScreen(ok->GetTransform()->Position());
    Back();
    RunSeconds(0.5f);
    EXPECT_EQ(std::exchange(calls, 0), 1);

    Input::FeedPointer(point);
    // The finger goes down where the button will be, before there is any button.
    finger(true);
    BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
    RunSeconds(0.5f);
    finger(false);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 0);
    finger(true);
    finger(false);
    RunSeconds(0.5f);
    EXPECT_EQ(std::exchange(calls, 0), 1);

    // Nor one that began while its button slept, as the result screen's do until its score is counted.
    BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
    RunSeconds(0.5f);
    const Ref<Button> asleep = Named<Button>("GUI_Global_Ok");
    asleep->SetInteractable(false);
    finger(true);
    // The button is awake again before the finger lifts, so only the moment of the press can tell
    // this tap from a good one.
    asleep->SetInteractable(true);
    finger(false);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 0);
    finger(true);
    finger(false);
    RunSeconds(0.5f);
    EXPECT_EQ(calls, 1);
}

// The back key held down as a dialog opens closes nothing as it lifts, and raises nothing; pressed afresh, it
// closes the dialog.
TEST_F(PopupTest, TheBackKeyActsOnlyOnThePopupThatWasOnTopWhenItWentDown) {
    int calls = 0;
    // The key goes down on an empty stack, and two frames pass before the dialog opens, so the
    // press is not the dialog's.
    Input::FeedKey(Key::Escape, true);
    RunFrames(2);
    BasePopupDialog::ShowInfo("Yes", "No", [&] { ++calls; });
    RunSeconds(0.5f);
    Input::FeedKey(Key::Escape, false);
    RunSeconds(0.5f);
    EXPECT_EQ(Stack(), "blocker Yes ");
    EXPECT_EQ(heard, "");
    Back();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Stack(), "");
    Back();
    EXPECT_EQ(heard, "back ");
}

}  // namespace

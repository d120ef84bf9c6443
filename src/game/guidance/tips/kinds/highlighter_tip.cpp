#include "game/guidance/tips/kinds/highlighter_tip.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/gestures/simple_game.h"
#include "game/floor/hud/call_customer_ui.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"

namespace {

constexpr int kLiftedSiblingIndex = 1;  // Above the dimmer, which is the pop-up's first child.

/// Keeps it where it is seen. The pop-up reads from the left in every language, so in a right-to-left one the
/// object's mirrored pivot turns back between its two parents, and its world place alone would shift it by up
/// to its width.
void MoveUnder(const Ref<SceneObject>& object, const Ref<Transform>& parent) {
    const Ref<Transform> moved = object->GetTransform();
    const Ref<RectTransform> rect = object->GetRect();
    const Vector3 corner = rect ? rect->WorldCorners()[0] : Vector3();
    moved->SetParent(parent, Keep::World);
    if (rect) {
        moved->SetPosition(moved->Position() + corner - rect->WorldCorners()[0]);
    }
}

/// Shown and tappable: a button that is there but switched off (a letter box with no survey set) has nothing
/// to be pointed at.
bool IsOffered(const SceneObject& object) {
    const Ref<Button> button = object.FindInChildren<Button>(Search::All);
    return object.IsActive() && (!button || button->IsActiveAndEnabled());
}

}  // namespace

void HighlighterTip::Describe(Type<HighlighterTip>& type) {
    type.Field("exclamationMarkSprite", &HighlighterTip::exclamationMarkSprite);
    type.Field("blockerColor", &HighlighterTip::blockerColor);
}
REGISTER_TYPE(HighlighterTip);

void HighlighterTip::RequestOpen() {
    if (!ToHighlight) {
        ToHighlight = GetHighlight();
    }
    if (buttonsToListen.empty()) {
        buttonsToListen = GetButtons();
    }
    ToHighlight->SetActive(true);
    TipDefinition::RequestOpen(ToHighlight->GetRect()->WorldCorners());
}

void HighlighterTip::AddToButtonsToListen(const Ref<Button>& button) {
    buttonsToListen.push_back(button);
}

void HighlighterTip::MakeButtonsInteractable(bool value) {
    for (const Ref<Button>& button : buttonsToListen) {
        if (button) {
            button->SetInteractable(value);
        }
    }
}

Ref<Tip> HighlighterTip::DoOpen(const TipCorners& corners) {
    tip = TipDefinition::DoOpen(corners);
    if (!tip) {
        return tip;
    }
    tip->SetBlockerColor(blockerColor);
    if (exclamationMarkSprite) {
        const Ref<SceneObject> mark = SceneObject::CreateRect("!", tip->GetTransform());
        const Ref<Image> image = mark->Add<Image>();
        image->SetSprite(exclamationMarkSprite);
        image->SetNativeSize();
        // It stands on the lifted object, whose own tap it must not take.
        image->SetCatchesPointer(false);
        mark->GetTransform()->SetPosition(corners[3]);
    }
    if (ToHighlight) {
        const Ref<Transform> moved = ToHighlight->GetTransform();
        formerButtonParent = moved->Parent();
        formerSiblingIndex = moved->SiblingIndex();
        MoveUnder(ToHighlight, tip->GetTransform());
        moved->SetSiblingIndex(kLiftedSiblingIndex);
        lifted = true;
        // A press on the lifted button is its own; its click ends the tip.
        tip->SetPassThrough(ToHighlight->GetRect());
        TakeTapsAtOnce(*ToHighlight);
        tip->Follow(ToHighlight->GetRect(), HighlightScale());
        // A pop-up is drawn from the frame after its opening; the button, seen all along, must not vanish
        // for that frame nor miss a tap in it. The pop-up's own fade starts from nothing, so it does not
        // flash.
        tip->SetVisible(true);
    }
    for (const Ref<Button>& button : buttonsToListen) {
        if (button) {
            button->onClick.AddListener({this, &HighlighterTip::CloseTip});
        }
    }
    tip->onTipClosing.AddListener({this, &HighlighterTip::GiveBack});
    tip->SetClickOnTargetToClose(false);
    return tip;
}

void HighlighterTip::TakeTapsAtOnce(SceneObject& object) {
    // The pop-up takes no tap and is faded out while it opens: the real button, which the player already
    // sees, takes its tap from the first frame and does not fade out and in again.
    if (!object.Find<HitTester>()) {
        liftedParts.push_back(object.Add<HitTester>());
    }
    if (!object.Find<CanvasGroup>()) {
        const Ref<CanvasGroup> group = object.Add<CanvasGroup>();
        group->ignoreParentGroups = true;
        liftedParts.push_back(group);
    }
}

void HighlighterTip::GiveBack() {
    for (const Ref<Button>& button : buttonsToListen) {
        if (button) {
            button->onClick.RemoveListener({this, &HighlighterTip::CloseTip});
        }
    }
    if (!std::exchange(lifted, false)) {
        return;
    }
    for (const Ref<Component>& part : std::exchange(liftedParts, {})) {
        if (part) {
            Destroy(part);
        }
    }
    if (ToHighlight && formerButtonParent) {
        MoveUnder(ToHighlight, formerButtonParent);
        ToHighlight->GetTransform()->SetSiblingIndex(formerSiblingIndex);
    } else {
        LogWarning(Name() + " close tip without stuff to highlight");
    }
}

void HighlighterTip::CloseTip() {
    GiveBack();
    if (tip) {
        tip->CloseOnce();
    }
}

void NextCustomerTip::Describe(Type<NextCustomerTip>& type) {
    type.Field("delayAfterStartOfShift", &NextCustomerTip::delayAfterStartOfShift);
    type.Field("rectScale", &NextCustomerTip::rectScale);
}
REGISTER_TYPE(NextCustomerTip);

void NextCustomerTip::InternalInit(EventHolder& events) {
    events.startOfShift.AddListener({this, &NextCustomerTip::OnStartOfShift});
    events.levelLeft.AddListener({this, &NextCustomerTip::OnLevelLeft});
}

Ref<CallCustomer_UI> NextCustomerTip::CallCustomerUI() {
    if (!callCustomerUI) {
        callCustomerUI = FindOfType<CallCustomer_UI>();
    }
    return callCustomerUI;
}

Ref<SceneObject> NextCustomerTip::GetHighlight() {
    const Ref<CallCustomer_UI> ui = CallCustomerUI();
    const Ref<Button> button = ui ? ui->FindInChildren<Button>(Search::All) : nullptr;
    return button ? button->Owner() : nullptr;
}

void NextCustomerTip::OnStartOfShift(Ref<Level> level) {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    if (!shift || !shift->CanCallNextCustomer()) {
        return;
    }
    ToHighlight = GetHighlight();
    if (!ToHighlight) {
        return;
    }
    AddToButtonsToListen(ToHighlight->Find<Button>());
    MakeButtonsInteractable(false);
    showTipRoutine.Stop();
    showTipRoutine = CallCustomerUI()->StartRoutine(ShowTip());
}

bool NextCustomerTip::BellAtRest() {
    const Ref<CallCustomer_UI> ui = CallCustomerUI();
    return ui && !ui->Folded() && !ui->Sliding();
}

Routine NextCustomerTip::ShowTip(bool again) {
    if (!again && delayAfterStartOfShift > 0) {
        co_await EndOfFrame();
        ToHighlight->SetActive(false);
        co_await WaitForDurationInLevel(delayAfterStartOfShift);
    }
    // A guest under the player's hands is something to do: the tip waits until the treatment's gestures are
    // over rather than open over them.
    while (SimpleGameRunner::AnyPlaying()) {
        co_await NextFrame();
    }
    ToHighlight->SetActive(true);
    // While too many wait, the button has slid out of sight: the tip waits for it to have come back into
    // place, at rest, rather than point at an empty corner or at a button on its way.
    while (CallCustomerUI() && !BellAtRest()) {
        co_await NextFrame();
    }
    if (!CallCustomerUI()) {
        co_return;
    }
    TipCorners corners = ToHighlight->GetRect()->WorldCorners();
    const Vector3 center = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    for (Vector3& corner : corners) {
        corner = center + (corner - center) * rectScale;
    }
    MakeButtonsInteractable(true);
    Unregister();
    TipDefinition::RequestOpen(corners);
}

Ref<Tip> NextCustomerTip::DoOpen(const TipCorners& corners) {
    // Its request may have waited behind another tip while a guest came in and the bell folded away.
    if (!BellAtRest()) {
        WaitAgain();
        myTracker->Seen();
        return {};
    }
    const Ref<Tip> opened = HighlighterTip::DoOpen(corners);
    if (opened) {
        watchRoutine.Stop();
        watchRoutine = CallCustomerUI()->StartRoutine(WatchBell(opened));
    }
    return opened;
}

void NextCustomerTip::WaitAgain() {
    // Heard again, so that a shift that ends before the bell comes back leaves the tip for the next one.
    Init(myTracker);
    if (const Ref<CallCustomer_UI> ui = CallCustomerUI(); ui && ToHighlight) {
        showTipRoutine.Stop();
        showTipRoutine = ui->StartRoutine(ShowTip(true));
    }
}

Routine NextCustomerTip::WatchBell(Ref<Tip> opened) {
    // A guest who walks in while the tip fades in, before it stops the clock, can crowd the room: the bell
    // folds away and takes no call. The tip does not stay on nothing; it comes back with the bell.
    while (opened && !opened->Closing()) {
        if (CallCustomerUI() && CallCustomerUI()->Folded()) {
            opened->Withdraw();
            WaitAgain();
            co_return;
        }
        co_await NextFrame();
    }
}

void NextCustomerTip::OnLevelLeft() {
    buttonsToListen.clear();
    if (CallCustomerUI() && showTipRoutine) {
        showTipRoutine.Stop();
    }
    watchRoutine.Stop();
}

void HighlightButtonTip::Describe(Type<HighlightButtonTip>& type) {
    type.Field("buttonToHighlight", &HighlightButtonTip::buttonToHighlight);
    type.Field("level", &HighlightButtonTip::level);
    type.Field("hideButton", &HighlightButtonTip::hideButton);
    type.Field("sceneToCheck", &HighlightButtonTip::sceneToCheck);
    type.Field("dontOpen", &HighlightButtonTip::dontOpen);
}
REGISTER_TYPE(HighlightButtonTip);

void HighlightButtonTip::InternalInit(EventHolder& events) {
    if (hideButton) {
        HideButton();
        // Not a bus subscription: it outlives the tip's arming, and acts only while the tip is not done.
        Scenes::Loaded().RemoveListener({this, &HighlightButtonTip::OnSceneLoaded});
        Scenes::Loaded().AddListener({this, &HighlightButtonTip::OnSceneLoaded});
    }
    events.unlockedPlayed.AddListener({this, &HighlightButtonTip::OnUnlockedPlayed});
}

void HighlightButtonTip::HideButton() {
    ToHighlight = GetHighlight();
    if (!ToHighlight) {
        return;
    }
    if (ScoreSystem::HasLevelResult(level)) {
        SetDone(true);
    } else {
        ToHighlight->SetActive(false);
    }
}

void HighlightButtonTip::OnSceneLoaded(Ref<Scene> scene) {
    if (!Done() && scene && scene->Path() == sceneToCheck.path) {
        HideButton();
    }
}

void HighlightButtonTip::OnUnlockedPlayed(Ref<WorldMapDayButton_UI> button) {
    if (!button || button->GetLevel() != level || dontOpen) {
        return;
    }
    if (hideButton && ToHighlight) {
        ToHighlight->SetActive(true);
    }
    if (const Ref<SceneObject> shown = ToHighlight ? ToHighlight : GetHighlight();
        shown && IsOffered(*shown)) {
        RequestOpen();
    }
}

Ref<SceneObject> HighlightButtonTip::GetHighlight() {
    return FindObject(buttonToHighlight);
}

std::vector<Ref<Button>> HighlightButtonTip::GetButtons() {
    const Ref<Button> button = ToHighlight ? ToHighlight->FindInChildren<Button>(Search::All) : nullptr;
    return button ? std::vector{button} : std::vector<Ref<Button>>();
}

Ref<Tip> HighlightButtonTip::DoOpen(const TipCorners& corners) {
    const Ref<Tip> opened = HighlighterTip::DoOpen(corners);
    if (opened) {
        WorldMapDayButton_UI::preventPopups = opened;
    }
    return opened;
}

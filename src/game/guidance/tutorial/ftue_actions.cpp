/*
 * Carries out the steps of a scripted tip's lists, from waits, pauses and animations to switching
 * inputs and opening the tip's pop-up on a target. FTUETip awaits each action's routine in turn.
 * The opening actions find their target through the tip's event or by name, pass it to the tip's
 * OpenOn and can register for OnSeen, where they do the tap that the pop-up pointed at. Targets
 * and registrations live in the shared action between Execute and OnSeen, so a new run replaces
 * what an earlier one left. Input switches that still owe a reversal are also kept in one static
 * list.
 */
#include "game/guidance/tutorial/ftue_actions.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_dispatcher.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/buttons/product_button.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/compounds/compound_assembler.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/floor/stations/station.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_pointer_release.h"
#include "game/guidance/tutorial/tutorial_routines.h"

namespace {

using Activation = FTUE_InputsActivation::Activation;

// False for DontChange as well, so callers must ask HasChanges first.
bool IsOn(Activation value) {
    return value == Activation::On || value == Activation::TemporaryOn;
}

bool IsTemporary(Activation value) {
    return value == Activation::TemporaryOn || value == Activation::TemporaryOff;
}

bool HasChanges(Activation value) {
    return value != Activation::DontChange;
}

// DontChange is not on either, so it has to be ruled out: Off and TemporaryOff give true, the
// other three values false.
bool TakesAway(Activation value) {
    return HasChanges(value) && !IsOn(value);
}

/// The shelf or the ingredient that gives the product next; none if nothing here makes it.
Ref<ItemButton> ButtonThatGives(const Ref<Product>& product) {
    // Shelves come first, matched by product name; an assembler is considered only when no shelf
    // gives the product.
    for (const Ref<ProductButton>& button : FindAllOfType<ProductButton>()) {
        if (button->loot && button->loot->product && button->loot->product->Name() == product->Name()) {
            return button;
        }
    }
    for (const Ref<CompoundAssembler>& assembler : CompoundAssembler::Assemblers) {
        if (!assembler || !assembler->CanLoot(product)) {
            continue;
        }
        const std::vector<Ref<IngredientButton>> steps =
            assembler->GetRequiredIngredientButtonsToLoot(product);
        const std::shared_ptr<PredictedCompound> predicted = assembler->GetFirstPredictedCompound();
        // Without a prediction the first ingredient is next. With three required buttons, step 1
        // gives the second of them, and step 3 is past the end and gives none.
        const size_t step = predicted ? static_cast<size_t>(predicted->predictionStep) : 0;
        return step < steps.size() ? Ref<ItemButton>(steps[step]) : nullptr;
    }
    return {};
}

}  // namespace

REGISTER_ENUM(FTUE_InputsActivation::Activation, DontChange, On, Off, TemporaryOn, TemporaryOff);

void FTUE_Action::Describe(Type<FTUE_Action>& /*type*/) {}
REGISTER_TYPE(FTUE_Action);

void FTUE_ActionWithOnSeen::Describe(Type<FTUE_ActionWithOnSeen>& /*type*/) {}
REGISTER_TYPE(FTUE_ActionWithOnSeen);

// The action remembers one tip only. Registering on a second tip first takes the listener off the
// first, whose seen then no longer reaches this action.
void FTUE_ActionWithOnSeen::RegisterToOnSeen(const Ref<FTUETip>& tip) {
    UnregisterFromOnSeen();
    registeredOn = tip;
    tip->OnSeen.AddListener({this, &FTUE_ActionWithOnSeen::OnSeenInternal});
}

// The field is cleared as it is read, so a second call finds no tip and does nothing.
void FTUE_ActionWithOnSeen::UnregisterFromOnSeen() {
    if (const Ref<FTUETip> tip = std::exchange(registeredOn, nullptr)) {
        tip->OnSeen.RemoveListener({this, &FTUE_ActionWithOnSeen::OnSeenInternal});
    }
}

// One registration answers one seen. The listener and the remembered tip go before OnSeen runs, so
// an action may register again from there.
void FTUE_ActionWithOnSeen::OnSeenInternal(Ref<FTUETip> tip) {
    tip->OnSeen.RemoveListener({this, &FTUE_ActionWithOnSeen::OnSeenInternal});
    registeredOn = nullptr;
    OnSeen();
}

void FTUE_Delay::Describe(Type<FTUE_Delay>& type) {
    type.Field("duration", &FTUE_Delay::duration);
}
REGISTER_TYPE(FTUE_Delay);

Routine FTUE_Delay::Execute(Ref<FTUETip> /*tip*/) {
    co_await RealSeconds(duration);
}

void FTUE_SetPause::Describe(Type<FTUE_SetPause>& type) {
    type.Field("pause", &FTUE_SetPause::pause);
}
REGISTER_TYPE(FTUE_SetPause);

// The flag is static and so holds the lists of all tips that are not unPausable, this one
// included: after a pause, such a list stops before its own next action until the flag is cleared.
Routine FTUE_SetPause::Execute(Ref<FTUETip> /*tip*/) {
    FTUETip::pause = pause;
    co_return;
}

void FTUE_MarkAsDone::Describe(Type<FTUE_MarkAsDone>& type) {
    type.Field("tips", &FTUE_MarkAsDone::tips);
}
REGISTER_TYPE(FTUE_MarkAsDone);

Routine FTUE_MarkAsDone::Execute(Ref<FTUETip> tip) {
    // Only a truly empty list means the running tip. A list that holds nothing but null entries
    // marks nothing.
    if (tips.empty()) {
        tip->MarkAsDone();
    }
    for (const Ref<FTUETip>& listed : tips) {
        if (listed) {
            listed->MarkAsDone();
        }
    }
    co_return;
}

void FTUE_PlayAnim::Describe(Type<FTUE_PlayAnim>& type) {
    type.Field("animToPlay", &FTUE_PlayAnim::animToPlay);
}
REGISTER_TYPE(FTUE_PlayAnim);

Routine FTUE_PlayAnim::Execute(Ref<FTUETip> tip) {
    // With no clip set, the running tip is marked done and the routine ends normally, so the rest
    // of the list still runs.
    if (!animToPlay.HasClip()) {
        tip->MarkAsDone();
        co_return;
    }
    // Off the floor there is nobody to play it: the step is not done for that.
    if (const Ref<Hero> hero = Hero::Instance()) {
        animToPlay.StartPlayOn(hero->GetCharacter());
    }
}

void FTUE_TellStory::Describe(Type<FTUE_TellStory>& type) {
    type.Field("tellStoryIndex", &FTUE_TellStory::tellStoryIndex);
}
REGISTER_TYPE(FTUE_TellStory);

Routine FTUE_TellStory::Execute(Ref<FTUETip> running) {
    // The finished event carries no payload, so the tip is kept here for OnTellStoryFinished.
    tip = running;
    GameEventSystem::Events().requestTellStory.Invoke(tellStoryIndex);
    GameEventSystem::Context(this)->tellStoryFinished.AddListener(
        {this, &FTUE_TellStory::OnTellStoryFinished});
    co_return;
}

void FTUE_TellStory::OnTellStoryFinished() {
    // Stops listening first, so that the end of a later story does not run the close actions
    // again.
    GameEventSystem::UnregisterFromAllEvents(this);
    if (tip) {
        tip->ExecuteCloseActions();
    }
}

void FTUE_ScrollWorldMapOnPage::Describe(Type<FTUE_ScrollWorldMapOnPage>& type) {
    type.Field("page", &FTUE_ScrollWorldMapOnPage::page);
}
REGISTER_TYPE(FTUE_ScrollWorldMapOnPage);

Routine FTUE_ScrollWorldMapOnPage::Execute(Ref<FTUETip> /*tip*/) {
    // Where no PageSnapper is found the step does nothing, and the list goes on.
    if (const Ref<PageSnapper> pages = FindOfType<PageSnapper>()) {
        pages->ChangePage(page);
    }
    co_return;
}

void FTUE_InputsActivation::Describe(Type<FTUE_InputsActivation>& type) {
    type.Field("enableEventSystems", &FTUE_InputsActivation::enableEventSystems);
    type.Field("enablePointables", &FTUE_InputsActivation::enablePointables);
}
REGISTER_TYPE(FTUE_InputsActivation);

// With `reverse` each setting does its opposite: TemporaryOff gives false != true, so on, and
// TemporaryOn gives true != true, so off. DontChange is skipped in both directions.
void FTUE_InputsActivation::Apply(Activation pointables, Activation eventSystems, bool reverse) {
    if (HasChanges(pointables)) {
        const bool on = IsOn(pointables) != reverse;
        if (on) {
            // Often inside the press that closed a tip: that press is not the world's.
            TipsPointerRelease::ClearAfterRelease(VRAXPointerManager::FTUE);
        } else {
            // A clearing that still waits for the release is called off before the block is set;
            // left pending, it could lift the new block.
            TipsPointerRelease::Cancel(VRAXPointerManager::FTUE);
            PointerManager::Block(VRAXPointerManager::FTUE, true);
        }
        LogInfo(Format("Tutorial: world input {}", on ? "on" : "off"));
    }
    if (HasChanges(eventSystems)) {
        const bool on = IsOn(eventSystems) != reverse;
        // Switches the dispatchers found at this moment; one created later is not touched by this
        // call.
        for (const Ref<UiDispatcher>& dispatcher : FindAllOfType<UiDispatcher>(Search::All)) {
            dispatcher->SetEnabled(on);
        }
        LogInfo(Format("Tutorial: screen input {}", on ? "on" : "off"));
    }
}

Routine FTUE_InputsActivation::Execute(Ref<FTUETip> tip) {
    Apply(enablePointables, enableEventSystems, false);
    // One temporary setting is enough to wait for the seen, and OnSeen then reverses both
    // settings.
    if (IsTemporary(enablePointables) || IsTemporary(enableEventSystems)) {
        RegisterToOnSeen(tip);
        // `awaitsSeen` is true exactly while this action stands in `awaiting`, so running it twice
        // before a seen adds no second entry.
        if (!std::exchange(awaitsSeen, true)) {
            awaiting.emplace_back(this);
        }
    }
    co_return;
}

// Leaves the waiting list before reversing, so a later GiveBackAll cannot reverse the same switch
// twice.
void FTUE_InputsActivation::OnSeen() {
    awaitsSeen = false;
    std::erase(awaiting, Ref<FTUE_InputsActivation>(this));
    Apply(enablePointables, enableEventSystems, true);
}

void FTUE_InputsActivation::GiveBackAll() {
    // The list is swapped out before the loop because GiveBack leads to OnSeen, which erases from
    // `awaiting`; looping over that vector itself would invalidate the iterators.
    for (const Ref<FTUE_InputsActivation>& inputs : std::exchange(awaiting, {})) {
        if (inputs) {
            inputs->GiveBack(false);
        }
    }
}

bool FTUE_InputsActivation::TakesInputsAway() const {
    return TakesAway(enablePointables) || TakesAway(enableEventSystems);
}

// A plain Off never waits for a seen, so only `everything` brings it back. The listener is dropped
// first, or a seen that still came would reverse the switch again.
void FTUE_InputsActivation::GiveBack(bool everything) {
    if (awaitsSeen || everything) {
        UnregisterFromOnSeen();
        OnSeen();
    }
}

void FTUE_OpenOnCustomer::Describe(Type<FTUE_OpenOnCustomer>& /*type*/) {}
REGISTER_TYPE(FTUE_OpenOnCustomer);

void FTUE_OpenOnCustomer::OpenOn(const Ref<FTUETip>& tip, Ref<Customer> found) {
    // Stored even when null, which makes the tip open nothing and clears the guest of an earlier
    // run.
    customer = std::move(found);
    if (customer) {
        tip->OpenOn(*customer);
        RegisterToOnSeen(tip);
    }
}

Routine FTUE_OpenOnCustomer::Execute(Ref<FTUETip> tip) {
    OpenOn(tip, tip->Get<Customer>());
    co_return;
}

void FTUE_OpenOnCustomer::OnSeen() {
    // The station is read when the tip has been seen, not when it opened: the guest may have
    // changed or lost it by then.
    if (customer && customer->currentStation) {
        customer->currentStation->OnClicked();
    }
}

void FTUE_OpenOnCustomerAskingForProductInTray::Describe(
    Type<FTUE_OpenOnCustomerAskingForProductInTray>& /*type*/) {}
REGISTER_TYPE(FTUE_OpenOnCustomerAskingForProductInTray);

Routine FTUE_OpenOnCustomerAskingForProductInTray::Execute(Ref<FTUETip> tip) {
    const Ref<TrayItemUI> item = tip->Get<TrayItemUI>();
    if (item && item->GetSlot()) {
        OpenOn(tip, CustomerSpawner::GetCustomerAskingFor(item->GetSlot()->product()));
    }
    co_return;
}

void FTUE_OpenOnWantedStation::Describe(Type<FTUE_OpenOnWantedStation>& type) {
    type.Field("optionalStationName", &FTUE_OpenOnWantedStation::optionalStationName);
}
REGISTER_TYPE(FTUE_OpenOnWantedStation);

Routine FTUE_OpenOnWantedStation::Execute(Ref<FTUETip> tip) {
    // Forgets the station of an earlier run, in case this one finds none.
    station = nullptr;
    if (optionalStationName.empty()) {
        const Ref<Customer> customer = tip->Get<Customer>();
        const Customer::Order order = customer ? customer->currentOrder() : nullptr;
        if (order) {
            station = Station::GetBestAvailableStationWithParameters(order->station);
        }
    } else {
        station = Station::GetStation(optionalStationName);
    }
    // A station without a pointable gets neither a pop-up nor a registration, so it is not tapped
    // later either.
    if (station && station->pointable) {
        tip->OpenOn(*station->pointable);
        RegisterToOnSeen(tip);
    }
    co_return;
}

void FTUE_OpenOnWantedStation::OnSeen() {
    if (station) {
        station->OnClicked();
    }
}

void FTUE_OpenOnSceneObject::Describe(Type<FTUE_OpenOnSceneObject>& type) {
    type.Field("sceneObjectName", &FTUE_OpenOnSceneObject::sceneObjectName);
    type.Field("clickOnThose", &FTUE_OpenOnSceneObject::clickOnThose);
}
REGISTER_TYPE(FTUE_OpenOnSceneObject);

Routine FTUE_OpenOnSceneObject::Execute(Ref<FTUETip> tip) {
    // A missing object ends the step without an error. The tip notices from its count of openings
    // that nothing was lit.
    const Ref<SceneObject> target = FindObject(sceneObjectName);
    if (!target) {
        co_return;
    }
    // Tried from the most specific target down: the rect of a screen object, then a pointable on
    // the object, then the object itself.
    if (const Ref<RectTransform> rect = target->GetRect()) {
        tip->OpenOn(*rect);
    } else if (const Ref<Pointable> pointable = target->Find<Pointable>()) {
        tip->OpenOn(*pointable);
    } else {
        tip->OpenOn(*target);
    }
    if (!clickOnThose.empty()) {
        RegisterToOnSeen(tip);
    }
}

void FTUE_OpenOnSceneObject::OnSeen() {
    // Seen as its pop-up starts to close: a window that a click opens now would go under it on the stack.
    TutorialRoutines::Start(ClickOnThoseOnceClosed(FindOfType<Tip>()));
}

// `closing` is taken by value because the routine outlives the call to OnSeen that starts it. If
// it is null, the wait ends at once.
Routine FTUE_OpenOnSceneObject::ClickOnThoseOnceClosed(Ref<Tip> closing) {
    co_await Until([closing] {
        return !closing || std::ranges::find(PopupManager::stack(), closing) == PopupManager::stack().end();
    });
    // Names are looked up only now, after the pop-up has left the stack, and one that finds no
    // object is skipped. An object with both a Button and a Pointable below it gets both clicks.
    for (const std::string& name : clickOnThose) {
        const Ref<SceneObject> target = FindObject(name);
        if (!target) {
            continue;
        }
        if (const Ref<Button> button = target->FindInChildren<Button>(Search::All)) {
            button->onClick.Invoke();
        }
        if (const Ref<Pointable> pointable = target->FindInChildren<Pointable>(Search::All)) {
            pointable->TriggerOnClicked();
        }
    }
}

void FTUE_OpenOnButton::Describe(Type<FTUE_OpenOnButton>& /*type*/) {}
REGISTER_TYPE(FTUE_OpenOnButton);

// Only forgets the button of an earlier run. A derived action that wants this has to await it
// before its own search.
Routine FTUE_OpenOnButton::Execute(Ref<FTUETip> /*tip*/) {
    selectedButton = nullptr;
    co_return;
}

// `button` must not be null. Without a pointable it is remembered, but no pop-up is asked for and
// no tap is registered.
void FTUE_OpenOnButton::ShowOnButton(const Ref<FTUETip>& tip, const Ref<ItemButton>& button) {
    selectedButton = button;
    if (button->pointable) {
        tip->OpenOn(*button->pointable);
        RegisterToOnSeen(tip);
    }
}

void FTUE_OpenOnButton::OnSeen() {
    // Cleared before the click, so one showing leads to one tap at most.
    if (const Ref<ItemButton> button = std::exchange(selectedButton, nullptr)) {
        button->OnClicked();
    }
}

void FTUE_OpenOnItemButton::Describe(Type<FTUE_OpenOnItemButton>& /*type*/) {}
REGISTER_TYPE(FTUE_OpenOnItemButton);

Routine FTUE_OpenOnItemButton::Execute(Ref<FTUETip> tip) {
    const Ref<ItemButton> emptied = tip->Get<ItemButton>();
    // Looks for the restock whose list contains the event's button, and stops at the first, as a
    // tip is opened on one target.
    for (const Ref<RestockButton>& restocker : FindAllOfType<RestockButton>()) {
        if (restocker->restock && std::ranges::find(restocker->restock->itemButtons, emptied) !=
                                      restocker->restock->itemButtons.end()) {
            ShowOnButton(tip, restocker);
            break;
        }
    }
    co_return;
}

void FTUE_OpenOnWantedService::Describe(Type<FTUE_OpenOnWantedService>& /*type*/) {}
REGISTER_TYPE(FTUE_OpenOnWantedService);

Routine FTUE_OpenOnWantedService::Execute(Ref<FTUETip> tip) {
    co_await FTUE_OpenOnButton::Execute(tip);
    const Ref<Customer> customer = tip->Get<Customer>();
    // No guest ends the step quietly, whereas a guest whose order has no product request makes it
    // throw below.
    if (!customer) {
        co_return;
    }
    const Customer::Order order = customer->currentOrder();
    const Ref<Service> service = order ? order->service : nullptr;
    const Ref<ProductRequest> request = service.As<ProductRequest>();
    if (!request) {
        const Service* held = service ? service.Get() : nullptr;
        // FTUETip::Execute catches this, logs it and breaks off the list, which also gives back
        // the inputs that the list took. A missing order or service is reported as "none".
        throw std::invalid_argument("Services of type " + (held ? TypeOf(typeid(*held)).Name() : "none") +
                                    " are not managed yet, please add them ");
    }
    // When no shelf or ingredient is found, no opening is asked for, and the tip treats the step
    // as one without a target.
    if (const Ref<ItemButton> button = ButtonThatGives(request->product)) {
        ShowOnButton(tip, button);
    }
}

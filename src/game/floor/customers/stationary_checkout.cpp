/*
 * Lets a guest pay at its station and counts payments made in a row. The checkout method decides
 * what starts the payment: nothing but a short delay, a click on the guest, or a click followed by
 * the hero's visit. All three run the same routine, which raises customerStationaryCheckout, pays
 * the hearts and leaves. The combo manager listens for that event and keeps its streaks across
 * scene loads. The overhead icon belongs to the paying state, which closes it on the way out.
 */
#include "game/floor/customers/stationary_checkout.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/wait_for_level_time.h"

namespace {

using Method = GameParameters::CheckoutMethod;

constexpr int kImmediateDelayMs = 1500;
constexpr float kIconClosingSeconds = 1;

Method CurrentMethod() {
    return GameParameters::Instance()->checkoutMethod;
}

}  // namespace

void StationaryCheckoutOverheadIcon::Describe(Type<StationaryCheckoutOverheadIcon>& type) {
    type.Field("pointable", &StationaryCheckoutOverheadIcon::pointable);
    type.Field("animator", &StationaryCheckoutOverheadIcon::animator);
    type.Field("normalNotebook", &StationaryCheckoutOverheadIcon::normalNotebook);
    type.Field("goldenNotebook", &StationaryCheckoutOverheadIcon::goldenNotebook);
    type.Method("OnPointableClicked", &StationaryCheckoutOverheadIcon::OnPointableClicked);
}
REGISTER_TYPE(StationaryCheckoutOverheadIcon);

void StationaryCheckoutOverheadIcon::Init(const Ref<Customer>& payer, const Ref<Canvas>& canvas) {
    customer = payer;
    // Kept because OnClosed destroys the canvas's owner, and the icon with it; without a canvas
    // the icon's own object is destroyed.
    ownCanvas = canvas;
    pointable->ActivateUIPointable(canvas->GetTransform()->Position(), true);
    goldenNotebook->SetActive(customer->mood->IsGolden());
    normalNotebook->SetActive(!customer->mood->IsGolden());
}

void StationaryCheckoutOverheadIcon::OnPointableClicked() {
    GameEventSystem::Events().stationaryCheckoutBalloonClicked.Invoke(customer);
}

void StationaryCheckoutOverheadIcon::EmptyHearts() {
    animator->SetTrigger("Close");
}

// Destruction waits for one second, which leaves time for the animation started by EmptyHearts. A
// guest who leaves angry without paying never triggers that animation, but its icon is still
// removed by this call.
void StationaryCheckoutOverheadIcon::Close() {
    CallLater(kIconClosingSeconds, {this, &StationaryCheckoutOverheadIcon::OnClosed});
}

void StationaryCheckoutOverheadIcon::OnClosed() {
    Destroy(ownCanvas ? ownCanvas->Owner() : Owner());
}

void CustomerStationaryCheckoutState::begin() {
    CustomerState::begin();
    selected = false;
    PrepareCustomer();
    const GameParameters& game = *GameParameters::Instance();
    _customer->mood->SetStateToBeforeMoodDropping(game.stationaryCheckoutBeforeCustomerMoodDroppingDuration,
                                                  game.stationaryCheckoutCustomerMoodDroppingDuration);
    // With this method there is no icon and no click to wait for, so payment starts by itself.
    if (CurrentMethod() == Method::Immediate) {
        StartRoutine(CheckoutRoutine());
    }
}

// The icon is made only for the methods that need a click. The listeners are added for every
// method, but with Immediate a click changes nothing except `selected`.
void CustomerStationaryCheckoutState::PrepareCustomer() {
    if (CurrentMethod() != Method::Immediate) {
        Ref<Canvas> canvas;
        overheadIcon =
            _customer->DisplayOverheadTemplate(GameParameters::Instance()->StationaryCheckoutIcon, canvas);
        overheadIcon->Init(_customer, canvas);
        _customer->OrientForNextStation();
    }
    const auto events = GameEventSystem::Context(this);
    events->stationClicked.AddListener({this, &CustomerStationaryCheckoutState::OnStationClicked});
    events->stationaryCheckoutBalloonClicked.AddListener(
        {this, &CustomerStationaryCheckoutState::OnIconClicked});
    events->heroFinishedStationaryCheckout.AddListener(
        {this, &CustomerStationaryCheckoutState::OnHeroFinished});
}

void CustomerStationaryCheckoutState::OnStationClicked(const Ref<Station>& station) {
    // A click on a station counts as a click on its occupant; an empty station gives no match with
    // this guest.
    OnIconClicked(station->GetOccupant());
}

void CustomerStationaryCheckoutState::OnIconClicked(const Ref<Customer>& customer) {
    if (customer == _customer) {
        OnSelected();
    }
}

void CustomerStationaryCheckoutState::OnHeroFinished(const Ref<Customer>& customer) {
    if (customer == _customer) {
        StartRoutine(CheckoutRoutine());
    }
}

void CustomerStationaryCheckoutState::OnSelected() {
    // Only the first click counts, so repeated clicks cannot start a second payment or send the
    // hero twice.
    if (std::exchange(selected, true)) {
        return;
    }
    if (CurrentMethod() == Method::Stationary) {
        StartRoutine(CheckoutRoutine());
    } else if (CurrentMethod() == Method::Classic) {
        GameEventSystem::Events().heroGotoStationaryCheckout.Invoke(_customer);
    }
}

Routine CustomerStationaryCheckoutState::CheckoutRoutine() {
    if (CurrentMethod() == Method::Immediate) {
        // The delay of 1500 is counted in level time.
        co_await WaitForDurationInLevel(kImmediateDelayMs);
    } else if (overheadIcon) {
        overheadIcon->EmptyHearts();
    }
    // Raised before the hearts are paid, so the combo manager reads the mood as it is at the start
    // of the payment.
    GameEventSystem::Events().customerStationaryCheckout.Invoke(_customer);
    co_await PayHearts();
    Leave(false);
}

// Shared by a paid guest and one whose mood has died. The queue is cleared so that no further
// order follows, and the station is freed before the guest leaves.
void CustomerStationaryCheckoutState::Leave(bool isAngry) {
    _customer->ClearStateQueue();
    _customer->currentStation->FreeStation();
    AnnounceAndLeave(isAngry);
}

void CustomerStationaryCheckoutState::update(float) {
    if (_customer->mood->IsDead()) {
        Leave(true);
    }
}

void CustomerStationaryCheckoutState::end() {
    // The exchange empties the member as it is read, so running this again would not close the
    // icon a second time. With Immediate there is no icon and nothing is closed.
    if (const Ref<StationaryCheckoutOverheadIcon> icon = std::exchange(overheadIcon, {})) {
        icon->Close();
    }
    CustomerState::end();
}

void StationaryCheckoutComboManager::Describe(Type<StationaryCheckoutComboManager>& type) {
    type.Method("Interrupt", &StationaryCheckoutComboManager::Interrupt);
}
REGISTER_TYPE(StationaryCheckoutComboManager);

// The owner outlives a scene load, so a new level calls Interrupt through levelLoaded. The other
// actions listed here interrupt a run of checkouts as well. OnDisable removes all the listeners,
// so enabling again does not add them twice.
void StationaryCheckoutComboManager::OnEnable() {
    Scenes::KeepAcrossLoads(Owner());
    const auto events = GameEventSystem::Context(this);
    events->customerStationaryCheckout.AddListener({this, &StationaryCheckoutComboManager::OnCheckout});
    events->levelLoaded.AddListener({this, &StationaryCheckoutComboManager::Interrupt});
    events->serviceBalloonClicked.AddListener({this, &StationaryCheckoutComboManager::Interrupt});
    events->objectiveClicked.AddListener({this, &StationaryCheckoutComboManager::Interrupt});
    events->productClicked.AddListener({this, &StationaryCheckoutComboManager::Interrupt});
    events->heroStartedCustomerInteraction.AddListener({this, &StationaryCheckoutComboManager::Interrupt});
}

void StationaryCheckoutComboManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void StationaryCheckoutComboManager::OnCheckout(const Ref<Customer>& customer) {
    // The two streaks run separately: a payment that is not golden resets the golden one only.
    // From zero, golden, golden, normal, golden gives 1, 2, 3, 4 for checkouts and 1, 2, 0, 1 for
    // golden ones.
    goldenCheckoutStreak = customer->mood->IsGolden() ? goldenCheckoutStreak + 1 : 0;
    // The count is raised before the comparison, so with a start value of 3 the event comes with
    // the third checkout and with each one after it until the streak is broken.
    if (++checkoutStreak >= GameParameters::Instance()->checkoutComboStartsOnClient) {
        GameEventSystem::Events().stationaryCheckoutComboEvent.Invoke(
            {customer, checkoutStreak, goldenCheckoutStreak});
    }
}

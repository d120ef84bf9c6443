/*
 * Takes a customer from its arrival through its orders to the checkout and out. A state machine
 * runs the present step, a queue of params holds the steps to follow, and currentOrderIndex tells
 * which order is being served. OnActionFinished links them: it starts the next queued step, or
 * ExitState when none is left. LinkParameters has to find the mood before SetParameters fills it,
 * and SetParameters has to supply the orders before OnSpawn seats the customer.
 */
#include "game/floor/customers/customer.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "game/characters/character.h"
#include "game/characters/states/customer_move_to_state.h"
#include "game/characters/states/customer_params.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/customers/checkout_states.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/customers/service_states.h"
#include "game/floor/customers/station_states.h"
#include "game/floor/customers/stationary_checkout.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/customer_mood_expression.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/waiting_room.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/materials/customer_material_controller.h"

namespace {

constexpr int kIdlePoses = 3;

// Null when the customer is in another state, so one call both tests the state and gives access to
// its methods.
template <class S>
std::shared_ptr<S> StateAs(const Customer& customer) {
    return std::dynamic_pointer_cast<S>(customer.CurrentState());
}

// False also when the current level is not a CustomerLevel.
bool LevelFreezesMoods() {
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    return level && level->freezeCustomersMood;
}

}  // namespace

// The enabled customers: OnEnable adds each one and OnDisable takes it out.
std::vector<Ref<Customer>> Customer::customers;

void Customer::Describe(Type<Customer>& type) {
    AddCheat(type, CheatCategory::InGame, "ServeEveryone", &ServeEveryone).KeepMenuOpen();
}
REGISTER_TYPE(Customer);

// Enabling starts from nothing: a new machine with its states, a new queue, the first order and no
// station. A customer that is enabled again keeps no progress from before.
void Customer::OnEnable() {
    EnableTick();
    GetCharacter()->onUpdateAnimationParameters.AddListener({this, &Customer::UpdateAnimatorParameters});
    GetCharacter()->audioMixerGroup = SoundParameters::Instance()->customerAMG;
    CreateMachine();
    AddStates();
    NewQueue();
    currentOrderIndex = 0;
    currentStation = nullptr;
    handUp = false;
    const auto events = GameEventSystem::Context(this);
    events->moodDecreased.AddListener({this, &Customer::OnMoodDecreased});
    events->customerDropLuggage.AddListener({this, &Customer::OnDropLuggage});
    events->onChangeSpeed.AddListener({this, &Customer::SetAnimatorSpeed});
    customers.push_back(this);
}

void Customer::AddStates() {
    AddState<CustomerMoveToState>();
    AddState<AskForStationState>();
    AddState<AskForServiceState>();
    AddState<AskForCheckoutState>();
    AddState<SelfTreatmentState>();
    AddState<CustomerCheckoutState>();
    AddState<CustomerStationaryCheckoutState>();
    AddState<ExitState>();
    AddState<AutomaticAssignStationState>();
    AddState<WaitForWaitingRoom>();
}

void Customer::OnDisable() {
    CharacterBehaviour::OnDisable();
    // This event belongs to the character and not to GameEventSystem, so it has to be removed
    // separately.
    GetCharacter()->onUpdateAnimationParameters.RemoveListener({this, &Customer::UpdateAnimatorParameters});
    std::erase(customers, this);
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine Customer::Init() {
    if (!moodUI) {
        moodUI = Find<CustomerMoodUI>();
    }
    co_await NextFrame();
}

// The renderers are found by object name. If a model has no "Head" or "Body", that reference stays
// as it was, and ChangeOutfit skips it when null.
void Customer::LinkParameters() {
    for (const Ref<SkinnedMeshRenderer>& renderer : FindAllInChildren<SkinnedMeshRenderer>(Search::All)) {
        if (renderer->Name() == "Head") {
            headRenderer = renderer;
        } else if (renderer->Name() == "Body") {
            bodyRenderer = renderer;
        }
    }
    materialControlers = FindAllInChildren<CustomerMaterialController>();
    mood = Find<CustomerMood>();
    moodUI = Find<CustomerMoodUI>();
    moodElements = Find<CustomerMoodElementContainer>();
}

void Customer::SetParameters(const CustomerParameters& given, const Requirements& requirements) {
    // A copy of its own, so that the change to maxMood below does not reach the parameters that
    // were passed in.
    parameters = given.Clone();
    if (GameParameters::Instance()->checkoutMethod == GameParameters::CheckoutMethod::Immediate) {
        ++parameters->maxMood;
    }
    // Raised before the mood is set up, so a change that a listener makes to the initial or
    // maximum mood still counts.
    GameEventSystem::Events().onSetCustomerParameters.Invoke(this);
    mood->InitWithHeartsAndCustomer(parameters->initialMood, parameters->maxMood, this);
    FulfillRequirement(requirements);
}

// Fulfills only the leading group of equal priority, leaving out spawn constraints, which do not
// set the priority either. Priorities 1, 1, 2 fulfill the first two and stop at the third; 1, 2, 1
// fulfill only the first, so the order of the list matters.
void Customer::FulfillRequirement(const Requirements& requirements) {
    std::optional<int> priority;
    for (const Ref<CustomerConstraint>& constraint : requirements) {
        if (constraint->IsSpawnConstraint()) {
            continue;
        }
        if (priority && priority != constraint->priority) {
            return;
        }
        priority = constraint->priority;
        constraint->FulFill(this);
    }
}

void Customer::ChangeOutfit(const CustomerOutfit& outfit) {
    if (headRenderer) {
        headRenderer->SetSharedMaterial(outfit.headMaterial);
    }
    if (bodyRenderer) {
        bodyRenderer->SetSharedMaterial(outfit.bodyMaterial);
    }
}

// Without a waiting room nothing is started. With a free seat, the customer walks there and then
// turns to its first order; without one, it walks to the room's extra point, waits, and goes to
// the exit unless GiveWaitingStation replaces those steps.
void Customer::OnSpawn() {
    const Ref<WaitingRoom> room = WaitingRoom::Instance();
    if (!room) {
        return;
    }
    const Ref<WaitingStation> seat = room->GetFirstEmptyStation();
    std::shared_ptr<MoveToParam> firstMove;
    if (seat) {
        seat->ReserveStation(this);
        firstMove = std::make_shared<MoveToParam>(seat);
        // currentStation is not set yet, so this yields a request for a station, not for a
        // service.
        EnqueueStateParam(GetCurrentOrderParam());
    } else {
        room->AddCustomerToQueue(this);
        EnqueueStateParam(std::make_shared<WaitForWaitingRoomParams>(room->extraClientWaitTime));
        // Queued behind the wait, so it is reached only if the wait ends with no seat given.
        EnqueueStateParam(std::make_shared<GotoExitParam>(CustomerSpawner::GetFarthestExitPoint(this, true)));
        const Vector3 middle = room->GetTransform()->Position();
        firstMove = room->extraCustomerPoint.Count() > 0
                        ? std::make_shared<MoveToParam>(room->extraCustomerPoint.Item(0))
                        : std::make_shared<MoveToParam>(middle.x, middle.y, middle.z,
                                                        NavmeshPoint::SpaceParam::WorldSpace);
    }
    _machine->changeState(firstMove);
    GetCharacter()->AnimatorSetFloat("idleIndex", static_cast<float>(Random().Range(0, kIdlePoses)));
    // Null if no seat was free.
    currentStation = seat;
}

// Null before SetParameters and when the index is past the last order.
Customer::Order Customer::currentOrder() const {
    return parameters && currentOrderIndex < parameters->GetOrderCount()
               ? parameters->orderList[currentOrderIndex]
               : nullptr;
}

// Moves the index only if another order exists. With two orders, the first call goes from 0 to 1
// and returns the second; the next call returns null and leaves the index at 1, so currentOrder()
// still gives the last order.
Customer::Order Customer::GetNextOrder() {
    return currentOrderIndex + 1 < parameters->GetOrderCount() ? parameters->orderList[++currentOrderIndex]
                                                               : nullptr;
}

Customer::Param Customer::GetCurrentOrderParam() const {
    const Order order = currentOrder();
    if (!order) {
        throw std::out_of_range(Name() + " has no order");
    }
    // The station comes first: a service is asked for only at a station whose parameters match the
    // order's. Otherwise the customer asks for a station, or is assigned one if the service is
    // automatic.
    if (!currentStation || !StationParameters::AreEqual(currentStation->parameters, order->station)) {
        return GetStationParam(order);
    }
    if (order->service.As<SelfTreatment>()) {
        return std::make_shared<SelfTreatmentParam>(order);
    }
    return std::make_shared<AskForServiceParam>(order);
}

Customer::Param Customer::GetStationParam(const Order& order) {
    if (order->service->IsAutomatic) {
        return std::make_shared<AutomaticAssignStationParam>(order);
    }
    return std::make_shared<AskForStationParam>(order);
}

void Customer::Tick() {
    if (!notInSimpleGame) {
        return;
    }
    // Read before the state runs, so a cinematic that the state starts holds back the mood only
    // from the next tick.
    const bool inCinematic = LevelScheduler::IsPlayingCinematic();
    const float dt = LevelScheduler::FloatLevelDeltaTime(this);
    // The state runs before the mood, so a mood that dies in UpdateMood is noticed by the state's
    // own check on the next tick.
    Machine()->update(dt);
    if (!inCinematic && !LevelFreezesMoods()) {
        mood->UpdateMood(dt);
    }
}

void Customer::OnActionFinished() {
    if (StateQueueCount() > 0) {
        Machine()->changeState(Dequeue());
    } else {
        OnEmptyQueueAfterActionFinished();
    }
}

void Customer::OnEmptyQueueAfterActionFinished() {
    Machine()->changeState<ExitState>();
}

// Needs a current station. It is freed here because the customer gives up its place before walking
// out.
void Customer::OnMoodDeadWhileAsking() {
    currentStation->FreeStation();
    currentStation = nullptr;
    ClearStateQueue();
    WalkToExit(true);
}

// Leaves the queue alone: a step still in it would follow the walk in place of ExitState, so
// callers with steps pending clear it first.
void Customer::WalkToExit(bool isAngry) {
    Machine()->changeState(
        std::make_shared<GotoExitParam>(CustomerSpawner::GetFarthestExitPoint(this, isAngry)));
}

// Call it once for each finished order, since GetNextOrder moves the index. After the last order,
// a CheckoutStation in the level takes precedence over the checkout method.
void Customer::ValidateCurrentOrder() {
    GetCharacter()->CloseBalloon();
    if (GetNextOrder()) {
        Machine()->changeState(GetCurrentOrderParam());
    } else if (CheckoutStation::Instance()) {
        DoCheckoutForStation();
    } else if (GameParameters::Instance()->checkoutMethod != GameParameters::CheckoutMethod::Classic) {
        DoCheckoutForStationary();
    }
    GameEventSystem::Events().onCustomerOrderChanged.Invoke(this);
}

void Customer::DoCheckoutForStation() {
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    const std::shared_ptr<CheckoutStation::Spot> spot = checkout->GetFirstFreeSpot();
    if (!spot) {
        // While it waits for a spot, the customer keeps its present station; GiveCheckoutSpot
        // frees that later.
        checkout->AddCustomerToQueue(this);
        Machine()->changeState(std::make_shared<AskForCheckoutParam>());
        return;
    }
    // Freed before currentStation is overwritten below, as the reference to the old station is
    // lost there.
    currentStation->FreeStation();
    spot->ReserveSpot(this);
    currentStation = checkout;
    WalkToCheckoutSpot(spot);
}

void Customer::WalkToCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
    Machine()->changeState(std::make_shared<MoveToParam>(CheckoutStation::Instance()));
}

void Customer::DoCheckoutForStationary() {
    Machine()->changeState(std::make_shared<CustomerStationaryCheckoutParam>());
}

// A null seat changes nothing, so the customer goes on waiting. Otherwise the pending wait and
// exit are dropped, and currentStation is set before GetCurrentOrderParam, which compares it with
// the station that the order needs.
void Customer::GiveWaitingStation(const Ref<Station>& seat) {
    if (seat) {
        ClearStateQueue();
        currentStation = seat;
        EnqueueStateParam(GetCurrentOrderParam());
        Machine()->changeState(std::make_shared<MoveToParam>(seat));
    }
}

// Ends the wait begun in DoCheckoutForStation. A null spot changes nothing; otherwise the station
// held until now is freed, so there must be one.
void Customer::GiveCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    if (spot) {
        mood->RefillCurrentHeart();
        mood->FreezeMood();
        ClearStateQueue();
        currentStation->FreeStation();
        WalkToCheckoutSpot(spot);
    }
}

// Does nothing in other states. A customer still walking to its spot looks for a better one on
// arrival, in CustomerCheckoutState::begin.
void Customer::MoveToNextSpot(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    if (const auto state = StateAs<CustomerCheckoutState>(*this)) {
        state->MoveToNextSpot(spot);
    }
}

bool Customer::RequiresHero() const {
    return IsInState<AskForServiceState>();
}

bool Customer::IsAskingForStation() const {
    return StateAs<AskForStationState>(*this) != nullptr;
}

Ref<StationParameters> Customer::IsAskingForWhichStation() const {
    return IsAskingForStation() ? currentOrder()->station : nullptr;
}

// False unless the customer is waiting for the hero and its current service is a ProductRequest.
bool Customer::IsAskingFor(const Ref<Product>& product) const {
    const Ref<ProductRequest> request =
        RequiresHero() && currentOrder() ? currentOrder()->service.As<ProductRequest>() : nullptr;
    return request && request->product == product;
}

// Covers both the walk to the exit, known by its param, and the final state after it.
bool Customer::IsExiting() const {
    return IsInState<ExitState>() || (CurrentState() && CurrentState()->ParamAs<GotoExitParam>());
}

// Swaps only if each wants the kind of station that the other occupies: one at a chair wanting a
// table, the other at a table wanting a chair. Passing both tests also proves that both are in
// AskForStationState, which the casts below rely on.
bool Customer::TryToSwapCustomersStations(const Ref<Customer>& customer1, const Ref<Customer>& customer2) {
    auto wantsPlaceOf = [](const Customer& customer, const Customer& other) {
        const Ref<StationParameters> wanted = customer.IsAskingForWhichStation();
        return wanted && other.currentStation &&
               StationParameters::AreEqual(wanted, other.currentStation->parameters);
    };
    if (!wantsPlaceOf(*customer1, *customer2) || !wantsPlaceOf(*customer2, *customer1)) {
        return false;
    }
    // Both are read before either customer moves, because GoToStation may change them.
    const Ref<Station> station1 = customer1->currentStation;
    const Ref<Station> station2 = customer2->currentStation;
    StateAs<AskForStationState>(*customer1)->GoToStation(station2);
    StateAs<AskForStationState>(*customer2)->GoToStation(station1);
    // The second, in leaving, has cleared the first one's reservation.
    station2->ReserveStation(customer1);
    station1->ReserveStation(customer2);
    GameEventSystem::Events().customerSwap.Invoke(customer1);
    return true;
}

void Customer::UpdateAnimatorParameters() {
    GetCharacter()->AnimatorSetBool("handUp", handUp);
    GetCharacter()->AnimatorSetFloat("luggage", luggageTransform ? 1 : 0);
}

// An empty name switches off the animation remembered from the last call, whatever the value; a
// given name is set to the value and remembered.
void Customer::SetCurrentWaitingAnimation(const std::string& name, bool value) {
    if (!name.empty()) {
        GetCharacter()->AnimatorSetBool(name, value);
    } else if (!currentWaitingAnimation.empty()) {
        GetCharacter()->AnimatorSetBool(currentWaitingAnimation, false);
    }
    currentWaitingAnimation = name;
}

void Customer::SetAnimatorSpeed(float animatorSpeed) {
    GetCharacter()->GetAnimator()->SetSpeed(animatorSpeed);
}

void Customer::OnMoodDecreased(const Ref<Customer>& customer) {
    // The event reaches every listening customer, so each one reacts only to its own loss.
    if (customer == this) {
        GetCharacter()->PlaySFX(SoundParameters::Instance()->customerMoodDecreasedSFX);
    }
}

void Customer::ServeEveryone() {
    LogInfo(StringExtensions::InRed("[Cheat] Serve Everyone"));
    // Loops over a copy, since serving a customer can set off events that enable or disable
    // customers and so change the list.
    for (const Ref<Customer>& customer : std::vector(customers)) {
        customer->ServeByCheat();
    }
}

void Customer::ServeByCheat() {
    if (RequiresHero()) {
        // The gain is taken from the current order, so this has to come before
        // ValidateCurrentOrder moves on to the next.
        mood->IncreaseMood(CustomerMood::MoodSource::Cheat, currentOrder()->GetMaxMoodGain());
        GameEventSystem::Events().customerFinishedWork.Invoke(this);
        ValidateCurrentOrder();
    } else if (const auto asking = StateAs<AskForStationState>(*this)) {
        // Takes the first free station that matches the order; if there is none, the customer goes
        // on asking.
        for (const Ref<Station>& station : FindAllOfType<Station>()) {
            if (StationParameters::AreEqual(station->parameters, currentOrder()->station) &&
                station->IsFree()) {
                asking->GoToStation(station);
                return;
            }
        }
    } else if (IsInState<SelfTreatmentState>()) {
        GameEventSystem::Events().customerFinishedWork.Invoke(this);
        mood->IncreaseMood(CustomerMood::MoodSource::Cheat, 1);
        ValidateCurrentOrder();
    }
}

/*
 * Runs the customers who belong to a station and stay in the level between visits. When a level
 * loads, the station makes its resident, links it to itself, places it and calls OnSpawn, which
 * makes it available and registers it with the manager. A findPersistentCustomer event then has
 * the manager pick an available resident at a matching station and give it orders. The visit runs
 * through the state machine and ends in ResetHeartsAndMakeAvailable, after which the same resident
 * can be picked again. SpawnStation must be set before OnSpawn, as the states and poses depend on
 * it.
 */
#include "game/floor/customers/persistent_customer.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "game/characters/character.h"
#include "game/characters/space/anchor.h"
#include "game/characters/states/customer_move_to_state.h"
#include "game/characters/states/customer_params.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/customers/persistent_states.h"
#include "game/floor/customers/service_states.h"
#include "game/floor/customers/station_states.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/level_customer_list.h"
#include "game/flow/scheduling/level_scheduler.h"

using StringExtensions::InYellow;

namespace {

constexpr float kResidentSpeed = 4;

}  // namespace

REGISTER_TYPE(PersistentCustomer);

PersistentCustomer::PersistentCustomer() {
    speed = kResidentSpeed;
}

void PersistentCustomer::OnEnable() {
    Customer::OnEnable();
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    const Ref<LevelCustomerList> list = level ? level->CustomerListHolder() : nullptr;
    // Read once, on enabling; stays false when the current level is not a CustomerLevel or has no
    // list.
    DontGoBackToStation = list && list->persistentsDontGoBack;
}

void PersistentCustomer::AddStates() {
    AddState<AskForServiceState>();
    AddState<PersistentAvailableState>();
    AddState<PersistentCustomerCheckoutState>();
    AddState<SelfTreatmentState>();
    AddState<CustomerMoveToState>();
    AddState<AskForStationState>();
    AddState<PersistentBackToStationState>();
}

// Registration happens here and not in MakeAvailable, which runs after each visit and would add
// the resident again every time.
void PersistentCustomer::OnSpawn() {
    MakeAvailable();
    PersistentCustomerManager::Instance()->RegisterCustomer(SpawnStation, this);
}

void PersistentCustomer::SetOrderList(const CustomerParameters& given) {
    // The mood is reset before the hearts are set up from it, and the parameters are set before
    // the first order is read from them.
    mood->Reset();
    SetParameters(given);
    moodUI->InitForCurrentMood();
    Machine()->changeState(GetCurrentOrderParam());
}

void PersistentCustomer::MakeAvailable() {
    const auto param = std::make_shared<PersistentAvailableParam>();
    param->SpawnStation = SpawnStation;
    Machine()->changeState(param);
    // The next order list starts from its first order, however far the last one got.
    currentOrderIndex = 0;
}

void PersistentCustomer::ResetHeartsAndMakeAvailable() {
    moodUI->RemoveAllHearts();
    mood->Reset();
    // The exit marks the end of a visit: the resident itself stays and is made available right
    // after. Listeners run while it is still in its old state.
    GameEventSystem::Events().customerExit.Invoke(this);
    MakeAvailable();
}

// A visit that is paid for raises customerCheckout and then customerExit; one that ends by a dead
// mood raises only customerExit.
void PersistentCustomer::OnAllHeartsCheckedOut() {
    GameEventSystem::Events().customerCheckout.Invoke(this);
    ResetHeartsAndMakeAvailable();
}

bool PersistentCustomer::IsAvailable() const {
    return IsInState<PersistentAvailableState>();
}

bool PersistentCustomer::IsAskingOrCheckout() const {
    return IsInState<AskForServiceState>() || IsInState<PersistentCustomerCheckoutState>();
}

void PersistentCustomer::SetPersistentPosition(Vector3 position) {
    _pp = position;
    BackToPersistentPosition();
}

void PersistentCustomer::TakeStationPose() {
    // SetLookAt is given a point, not a direction, so the direction is added to the position: from
    // (2, 0, 3) facing (0, 0, 1) it looks at (2, 0, 4).
    SetLookAt(GetTransform()->Position() + SpawnStation->customerPoints.WorldDirection(), false);
    SetCurrentWaitingAnimation(SpawnStation->customerWaitingAnimation, true);
}

// The pose comes last because its look point is worked out from where the resident then stands.
// With DontGoBackToStation it takes its own station again and the pose, but is not moved.
void PersistentCustomer::SitAtOwnStation() {
    SpawnStation->LinkPersistentCustomer(this);
    if (!DontGoBackToStation) {
        BackToPersistentPosition();
    }
    TakeStationPose();
}

void PersistentCustomer::OnMoodDeadWhileAsking() {
    GetCharacter()->CloseBalloon();
    // Away from home, the borrowed station is freed before the resident links to its own. It goes
    // back without the walking state that ValidateCurrentOrder uses.
    if (IsAway()) {
        currentStation->FreeStation();
        SitAtOwnStation();
    }
    ResetHeartsAndMakeAvailable();
}

// At its own station the resident goes on to the next order, or to checkout when there is none. At
// another station it first has to get back, and the next order is not asked for here.
void PersistentCustomer::ValidateCurrentOrder() {
    GetCharacter()->CloseBalloon();
    if (!IsAway()) {
        Machine()->changeState(GetNextOrder() ? GetCurrentOrderParam()
                                              : std::make_shared<PersistentCustomerCheckoutParam>());
        return;
    }
    currentStation->FreeStation();
    const auto sitDown = std::make_shared<PersistentBackToStationParam>();
    if (DontGoBackToStation) {
        Machine()->changeState(sitDown);
    } else {
        // Queued before the move starts, so that sitting down is already waiting when the walk
        // ends.
        EnqueueStateParam(sitDown);
        Machine()->changeState(std::make_shared<MoveToParam>(SpawnStation->customerPoints.Item(0)));
    }
}

bool PersistentCustomer::IsAway() const {
    return currentStation != SpawnStation;
}

void PersistentCustomerSpawnStation::Describe(Type<PersistentCustomerSpawnStation>& type) {
    type.Field("unflatPersistentCustomer", &PersistentCustomerSpawnStation::unflatPersistentCustomer);
    type.Field("customerConstraint", &PersistentCustomerSpawnStation::customerConstraint);
}
REGISTER_TYPE(PersistentCustomerSpawnStation);

// Reserves and arrives in one go, since no walk comes between. Also called each time a resident
// sits down again through SitAtOwnStation, not just at level load.
void PersistentCustomerSpawnStation::LinkPersistentCustomer(const Ref<PersistentCustomer>& customer) {
    ReserveStation(customer);
    CustomerHasArrived(customer);
    customer->SpawnStation = this;
}

void PersistentCustomerSpawnStation::ResetOccupantPosition() {
    if (const Ref<Customer> resident = GetOccupant()) {
        // The anchor's points are refreshed first, because the position and direction below are
        // read from them.
        customerPoints.GetAnchor()->InitAnchorPoints();
        resident->GetTransform()->SetPosition(customerPoints.WorldPosition());
        resident->SetLookAt(customerPoints.WorldPosition() + customerPoints.WorldDirection(), false);
    }
}

void PersistentCustomerSpawnStation::OnPointerEnter() {
    Station::OnPointerEnter();
    // The resident is highlighted along with its station only while it sits there, not while it is
    // away.
    if (const Ref<PersistentCustomer> resident = SeatedResident()) {
        resident->HighlightFade();
    }
}

void PersistentCustomerSpawnStation::OnPointerExit() {
    Station::OnPointerExit();
    if (const Ref<PersistentCustomer> resident = SeatedResident()) {
        resident->StopHighlightFade();
    }
}

void PersistentCustomerSpawnStation::OnEnable() {
    Station::OnEnable();
    const auto events = GameEventSystem::Context(this);
    events->levelLoaded.AddListener({this, &PersistentCustomerSpawnStation::OnLevelLoaded});
    events->introStarted.AddListener({this, &PersistentCustomerSpawnStation::ResetOccupantPosition});
}

void PersistentCustomerSpawnStation::OnDisable() {
    Station::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PersistentCustomerSpawnStation::OnLevelLoaded() {
    // Keeps a second levelLoaded from putting another resident on a taken station.
    if (IsOccupied()) {
        LogInfo("Persistant station already has a customer");
        return;
    }
    // The anchor may hear of the level after this station does.
    customerPoints.GetAnchor()->InitAnchorPoints();
    // Made without parameters, as its orders come later through SetOrderList. It bypasses Spawn,
    // so it joins neither activeCustomers nor the customerSpawned event.
    const Ref<PersistentCustomer> resident =
        CustomerSpawner::Instance()->InstantiateCustomer<PersistentCustomer>(customerPoints.Item(0), nullptr,
                                                                             customerConstraint);
    if (!resident) {
        return;
    }
    // Linking must come before OnSpawn, which passes SpawnStation on to the available state and to
    // the manager.
    LinkPersistentCustomer(resident);
    resident->SetPersistentPosition(customerPoints.WorldPosition());
    if (unflatPersistentCustomer) {
        resident->GetTransform()->SetLocalScale(Vector3(1));
    }
    resident->OnSpawn();
}

// Empty when the station is vacant, when its occupant is another kind of customer, or when the
// resident is not on it.
Ref<PersistentCustomer> PersistentCustomerSpawnStation::SeatedResident() const {
    const Ref<PersistentCustomer> resident = GetOccupant().As<PersistentCustomer>();
    return resident && resident->IsOnStation() ? resident : nullptr;
}

REGISTER_TYPE(PersistentCustomerManager);

// Goes by state, since residents stay in the list between visits: one that is merely available
// does not count as active.
bool PersistentCustomerManager::ActiveClients() {
    return Exists() && std::ranges::any_of(instance->customers, [](const StationCustomer& entry) {
               return entry.customer && entry.customer->IsAskingOrCheckout();
           });
}

void PersistentCustomerManager::RegisterCustomer(const Ref<PersistentCustomerSpawnStation>& station,
                                                 const Ref<PersistentCustomer>& customer) {
    LogInfo(InYellow("Register PersistentCustomer"));
    customers.push_back({station, customer});
}

void PersistentCustomerManager::OnCreate() {
    Singleton::OnCreate();
    const auto events = GameEventSystem::Context(this);
    events->findPersistentCustomer.AddListener(
        {this, &PersistentCustomerManager::OnPersistentCustomerRequest});
    events->levelFinished.AddListener({this, &PersistentCustomerManager::OnLevelFinished});
}

void PersistentCustomerManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    customers.clear();
}

void PersistentCustomerManager::OnPersistentCustomerRequest(
    const std::shared_ptr<CustomerParameters>& parameters) {
    LogInfo(InYellow("OnPersistentCustomerRequest"));
    std::vector<Ref<PersistentCustomer>> eligible;
    for (const auto& [station, customer] : customers) {
        // The resident must be free and its station's parameters must equal those requested;
        // entries whose customer is gone are passed over.
        if (customer && customer->IsAvailable() &&
            StationParameters::AreEqual(station->parameters, parameters->PersistantStationParameters())) {
            eligible.push_back(customer);
        }
    }
    if (eligible.empty()) {
        // With nobody to serve the request, an exit without a customer is raised, as
        // CustomerSpawner::Spawn does when it fails.
        GameEventSystem::Events().customerExit.Invoke({});
        LogInfo(InYellow("No eligible customers"));
        return;
    }
    LogInfo(InYellow(Format("Eligible customers :{}", eligible.size())));
    // Each eligible resident can be drawn, whatever its place in the list: with three of them the
    // index is 0, 1 or 2.
    eligible[Random().Range(0, static_cast<int>(eligible.size()))]->SetOrderList(*parameters);
}

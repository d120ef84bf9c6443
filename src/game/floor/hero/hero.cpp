/*
 * Runs the hero as a state machine fed by a queue of orders. The order at the head stays in the
 * queue while it is carried out; Tick starts it when the current state may be interrupted, and
 * OnActionFinished takes it out and goes on to the next or to idling. A mission request shuts the
 * queue to new orders until Tick has asked for the objective. Game events, listened to while the
 * hero is enabled, also keep the current station, the service combo and the tray up to date. Apart
 * from the orders, the hero is lifted in drawing order over guests who would cover her.
 */
#include "game/floor/hero/hero.h"

#include "engine/device/preferences.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/projected_navmesh.h"
#include "game/characters/states/hero_move_to_state.h"
#include "game/characters/states/idle_state.h"
#include "game/characters/states/mistake_state.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/hero/hero_checkout_state.h"
#include "game/floor/hero/hero_simple_game_state.h"
#include "game/floor/hero/hero_stationary_checkout_state.h"
#include "game/floor/hero/work_state.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/checkout_station.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/delivery.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"

class DeliveryObjective;
class RequestAttentionObjective;

namespace {

// Kept small, so that only a hero who already stands practically on the walkable floor is snapped
// to it; otherwise she is sent to a station.
constexpr float kNavmeshSearchRadius = 0.1f;

// Once more when every figure of the frame has moved, before what shows over the guests is laid out by it.
const bool kKeptInSight = Frame::AddSystem(Phase::Layout, 5, &Hero::KeepInSightOfTheLastSteps);

std::string PlaceOf(const Component& component) {
    return component.Owner()->GetScene()->Name() +
           TransformExtensions::HierarchyPath(component.GetTransform());
}

// Prefers the checkout, then takes the first station that has a place for the hero. Null if there
// is neither, and the caller then leaves her where she is.
Ref<Station> StationToStartAt() {
    if (const Ref<CheckoutStation> checkout = FindOfType<CheckoutStation>()) {
        return checkout;
    }
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        if (station->heroPoints.Count() > 0) {
            return station;
        }
    }
    return {};
}

void DeleteSavesAndQuit() {
    Preferences::DeleteAll();
    // Written out before the quit is asked for, so that the deletion does not hang on a later
    // save.
    Preferences::Flush();
    Frame::RequestQuit();
}

}  // namespace

void Hero::Describe(Type<Hero>& type) {
    AddCheat(type, CheatCategory::InGame, "ReplaceHeroOnNavMesh", &ReplaceHeroOnNavMesh).KeepMenuOpen();
    AddCheat(type, CheatCategory::Data, "DeleteAllPlayerData", &DeleteAllPlayerData);
}
REGISTER_TYPE(Hero);
REGISTER_TYPE(ImmobileHero);

void Hero::OnCreate() {
    // The first hero stays. A second one is disabled as well as destroyed, so that it does not go
    // on listening and ticking in the meantime.
    if (instance) {
        LogError(Format("Multiple Instances of Hero! new:{} old:{}", PlaceOf(*this), PlaceOf(*instance)));
        SetEnabled(false);
        Destroy(this);
        return;
    }
    instance = this;
}

Routine Hero::Init() {
    BuildMachine();
    NewQueue();
    // From here on, OnEnable builds the machine itself. Before this, it leaves that to Init, so
    // the first enabling does not build one too early.
    initialized = true;
    co_await NextFrame();
}

// Queued orders are handed to the machine as parameters, and it needs a registered state to run
// them in. A new kind of order therefore needs its state added here.
void Hero::BuildMachine() {
    CreateMachine(std::make_shared<IdleState>());
    AddState<HeroMoveToState>();
    AddState<CineMoveToState>();
    AddState<MistakeState>();
    AddState<WorkState<ProductButton>>();
    AddState<WorkState<IngredientButton>>();
    AddState<WorkState<Station>>();
    AddState<HeroRestockState>();
    AddState<WorkState<CookerButton>>();
    AddState<WorkState<SelfCookingItemButton>>();
    AddState<HeroCheckoutState>();
    AddState<HeroStationaryCheckoutState>();
    AddState<HeroSimpleGameState>();
    AddState<WorkOnObjectiveState>();
    AddState<WorkState<DeliveryObjective>>();
    AddState<WorkState<RequestAttentionObjective>>();
}

void Hero::OnEnable() {
    {
        const auto events = GameEventSystem::Context(this);
        ListenToOwnWork(events);
        ListenToTaps(events);
        ListenToLevel(events);
    }
    if (initialized) {
        BuildMachine();
    }
    EnableTick();
}

void Hero::OnDisable() {
    CharacterBehaviour::OnDisable();
    // Takes back what all three ListenTo methods added, so a new listener there needs no removal
    // of its own.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Hero::ListenToOwnWork(EventHolder& events) {
    events.heroMistake.AddListener({this, &Hero::OnHeroMistake});
    events.heroStartsMoving.AddListener({this, &Hero::OnHeroStartsMoving});
    events.heroArrivedAtDestination.AddListener({this, &Hero::OnHeroArrivedAtDestination});
    events.workStarting.AddListener({this, &Hero::OnWorkStarting});
    events.workFinished.AddListener({this, &Hero::OnWorkFinished});
    events.loot.AddListener({this, &Hero::OnLootObject});
}

void Hero::ListenToLevel(EventHolder& events) {
    events.levelReady.AddListener({this, &Hero::ReplaceOnNavMesh});
    events.levelLoaded.AddListener({this, &Hero::OnLevelLoaded});
    events.onClearLevel.AddListener({this, &Hero::OnClearLevel});
    events.startOfShift.AddListener({this, &Hero::OnStartOfShift});
    events.levelFinished.AddListener({this, &Hero::OnLevelEnd});
    // Gives back the orders that OnActionFinished put aside when the mission was announced.
    events.missionFinished.AddListener({this, &Hero::RestoreQueue});
    events.missionPrepare.AddListener({this, &Hero::RequestMissionStart});
}

// Null when no customer level is loaded: OnLevelLoaded makes the tray and OnClearLevel drops it.
Ref<Inventory> Hero::GetInventory() const {
    return inventory.get();
}

bool Hero::IsInterruptible() const {
    const std::shared_ptr<CharacterState> state = CurrentState();
    // Having no state counts as not interruptible, so Tick then leaves the queue alone.
    return state && state->IsInteruptible();
}

void Hero::Tick() {
    if (_machine) {
        _machine->update(LevelScheduler::FloatLevelDeltaTime(this));
    }
    // After the machine's update, which may have moved the hero, and before the early return, so
    // that it is also done during work that cannot be interrupted.
    KeepInSight();
    if (!IsInterruptible()) {
        return;
    }
    // A mission goes before waiting orders. Clearing the flag also opens the queue again, as
    // EnqueueStateParam refuses orders while it is set.
    if (std::exchange(isRequestingMission, false)) {
        GameEventSystem::Events().requestObjectiveActivation.Invoke();
    } else if (StateQueueCount() > 0) {
        // Only peeks: the order leaves the queue when it is finished, stopped or spoilt by a
        // mistake.
        _machine->changeState(Peek());
    }
}

void Hero::DropRunningOrder() {
    // The queue may be empty here, as idling and mistakes run without an order.
    if (StateQueueCount() > 0) {
        Dequeue();
    }
}

void Hero::OnActionFinished() {
    // The mission's announcement has taken the finished order out already.
    if (isRequestingMission) {
        // Puts the remaining orders aside until the mission is over. With the queue empty, the
        // hero goes idle below, and the next Tick that may interrupt her asks for the objective.
        ClearAndSaveStateQueue();
    } else {
        DropRunningOrder();
    }
    if (StateQueueCount() == 0) {
        _machine->changeState<IdleState>();
    } else {
        _machine->changeState(Peek());
    }
}

// Unlike OnActionFinished, this does not go straight to the next order; a later Tick picks that up
// from idling.
void Hero::StopCurrentState() {
    DropRunningOrder();
    _machine->changeState<IdleState>();
}

void Hero::OnHeroMistake() {
    // Only the spoilt order is lost. Those behind it stay queued and start once the mistake state
    // lets itself be interrupted.
    DropRunningOrder();
    serviceChainCombo = 0;
    _machine->changeState<MistakeState>();
}

void Hero::EnqueueStateParam(Param param) {
    // Orders given between a mission's announcement and its activation are dropped without notice,
    // cinematic moves among them.
    if (!isRequestingMission) {
        CharacterBehaviour::EnqueueStateParam(std::move(param));
    }
}

// Does not break off the current work: Tick waits until that may be interrupted. The flag is set
// first, so no order can slip in from here on.
void Hero::RequestMissionStart() {
    isRequestingMission = true;
    const std::shared_ptr<CharacterState> state = CurrentState();
    StockMoveParam(state ? state->baseParam : nullptr);
}

float Hero::Speed() const {
    // The speed bonus does not count in a cinematic with its own speed. With speed 3, bonus 1.5
    // and cineSpeed 2, the hero walks at 2 there and at 4.5 elsewhere; a cineSpeed of 0 means that
    // none was set.
    return LevelScheduler::IsPlayingCinematic() && cineSpeed > 0 ? cineSpeed : speed * speedBonus;
}

void Hero::CinematicMoveTo(Vector3 worldPosition, float walkSpeed) {
    // A speed of zero or less keeps the one from the last cinematic move.
    if (walkSpeed > 0) {
        cineSpeed = walkSpeed;
    }
    EnqueueStateParam(std::make_shared<CineMoveToParam>(worldPosition.x, worldPosition.y, worldPosition.z,
                                                        NavmeshPoint::SpaceParam::WorldSpace));
}

Ref<AnimatorController> Hero::GetDefaultAnimatorController() {
    throw std::logic_error(
        "Not meant to be called on a hero at run time, do something to get it if you really need it");
}

// Finds the foremost guest who would cover the hero, a smaller z being nearer the front. With her
// at 5 and such guests at 4 and 3, she is to show over 3; a guest at 6 stands behind her and does
// not count. With no such guest, both depths passed on are the same.
void Hero::KeepInSight() {
    if (!CustomerSpawner::Exists()) {
        return;
    }
    const Vector3 here = GetTransform()->Position();
    float showOver = here.z;
    for (const Ref<Customer>& customer : CustomerSpawner::Instance()->activeCustomers) {
        // The list may still hold one destroyed in this frame.
        if (!customer) {
            continue;
        }
        const float there = customer->GetTransform()->Position().z;
        // The furniture test searches the scene, so it comes last, for guests who have passed the
        // cheaper tests.
        if (there < showOver && FigureDepth::MayCover(here, customer->GetTransform()->Position()) &&
            !FurnitureHidesFrom(there)) {
            showOver = there;
        }
    }
    inSight.Apply(*GetCharacter(), here.z, showOver);
}

// Static, as a frame system has no hero at hand. It checks for the character, which KeepInSight
// uses without asking.
void Hero::KeepInSightOfTheLastSteps() {
    if (const Ref<Hero> hero = Instance(); hero && hero->IsActiveAndEnabled() && hero->GetCharacter()) {
        hero->KeepInSight();
    }
}

// Looks for furniture drawn over the hero but not over the guest. Lifting her above the guest
// would lift her above that furniture too, so she would seem to stand in front of it.
bool Hero::FurnitureHidesFrom(float guestDepth) {
    if (!PlaneProj::Exists()) {
        return false;
    }
    const PlaneProj& projection = *PlaneProj::Instance();
    const int own = projection.GetSortingOrder(GetTransform()->Position().z);
    const int guest = projection.GetSortingOrder(guestDepth);
    // Furniture is what stands on the floor in the way of walkers: it has a footprint on the floor.
    for (const Ref<ProjectedNavmesh>& footprint : FindAllOfType<ProjectedNavmesh>()) {
        const Ref<engine::SpriteRenderer> picture = footprint->Owner()->Find<engine::SpriteRenderer>();
        // With the hero at order 10 and the guest at 20, a picture at 15 counts. One at 10 does
        // not cover her, and one at 21 stays in front of her even when she is lifted.
        if (!picture || !picture->IsEnabled() || picture->SortingOrder() <= own ||
            picture->SortingOrder() > guest) {
            continue;
        }
        const Bounds drawn = picture->WorldBounds();
        if (FigureMeets(Rect::FromCorners(Vector2(drawn.min), Vector2(drawn.max)))) {
            return true;
        }
    }
    return false;
}

// Includes the lift, so whatever is ordered by this value agrees with how the hero is really
// drawn.
int Hero::DrawnOrder() const {
    return PlaneProj::Exists()
               ? PlaneProj::Instance()->GetSortingOrder(GetTransform()->Position().z) + inSight.Lift()
               : 0;
}

bool Hero::FigureMeets(const Rect& area) {
    const Ref<Character> figure = GetCharacter();
    if (!figure) {
        return false;
    }
    // Goes mesh by mesh, so an area that falls in a gap between the meshes' bounds does not count.
    // Areas that merely touch do not either: a mesh from 0 to 2 misses an area from 2 to 4.
    for (const Ref<MeshRenderer>& renderer : figure->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) {
            continue;
        }
        const Bounds drawn = renderer->WorldBounds();
        if (drawn.min.x < area.Max().x && area.x < drawn.max.x && drawn.min.y < area.Max().y &&
            area.y < drawn.max.y) {
            return true;
        }
    }
    return false;
}

void Hero::OnHeroStartsMoving(const Ref<ICharacterDestination>& destination) {
    currentStation = nullptr;
    // Walking to a bare point on the floor or to an ingredient keeps the compounds begun so far;
    // setting off for anything else cancels them.
    if (!destination.As<NavmeshPoint>() && !destination.As<IngredientButton>()) {
        GameEventSystem::Events().allCompoundsCancelled.Invoke();
    }
}

void Hero::OnHeroArrivedAtDestination(const Ref<ICharacterDestination>& destination) {
    if (const Ref<GameButton> button = destination.As<GameButton>()) {
        button->StopHighlight();
    }
    // Null when the destination is no station, so the hero is at a station only between arriving
    // and setting off again.
    currentStation = destination.As<Station>();
}

void Hero::OnWorkStarting() {
    GetCharacter()->work = true;
}

void Hero::OnWorkFinished() {
    GetCharacter()->work = false;
}

void Hero::IncreaseServiceChainCombo(const Ref<Customer>& customer) {
    // Raised before the event, so the first service after a mistake reports 1 and the next one 2.
    ++serviceChainCombo;
    GameEventSystem::Events().productServed.Invoke({serviceChainCombo, customer});
}

bool Hero::WillConsumeProduct(const Ref<Product>& product) const {
    // The order being carried out is still in the queue and counts as well. Orders that are not
    // station work, or have no customer, are passed over.
    return std::ranges::any_of(*_stateQueue, [&](const Param& queued) {
        const auto order = std::dynamic_pointer_cast<StationWorkStateParam>(queued);
        if (!order || !order->customer) {
            return false;
        }
        const Ref<ProductRequest> request = order->customer->currentOrder()->service.As<ProductRequest>();
        return request && request->product == product;
    });
}

// Needs a loaded tray, so call it during a customer level only. Slots without a product are
// skipped.
bool Hero::WillConsumeAnyProductFromInventory() const {
    return std::ranges::any_of(GetInventory()->SlotsInUse(),
                               [this](const std::shared_ptr<Inventory::Slot>& slot) {
                                   return slot->product() && WillConsumeProduct(slot->product());
                               });
}

void Hero::DoDelivery(std::shared_ptr<Delivery> delivery) {
    StartRoutine(AnimatedTakeDelivery(std::move(delivery)));
}

// Takes the delivery by value, so that the routine holds it through the wait; a reference could
// outlive what it refers to.
Routine Hero::AnimatedTakeDelivery(std::shared_ptr<Delivery> delivery) {
    co_await WaitForDurationInLevel(delivery->giveTime);
    if (delivery->product) {
        GameEventSystem::Events().inventoryProductConsumed.Invoke(delivery->product->product);
    }
    // A delivery with a stock object does not report its success here.
    if (!delivery->stockObject) {
        GameEventSystem::Events().deliverySuccess.Invoke(delivery);
    }
    if (delivery->instanciedObject) {
        const Ref<Transform>& hand = GetCharacter()->rightHand;
        // Falls back on the hero herself if the character has no right hand. The local placement
        // is kept, so the object sits at its own offset from the new parent.
        delivery->instanciedObject->GetTransform()->SetParent(hand ? hand : GetTransform(), Keep::Local);
    }
}

void Hero::OnLevelLoaded(const Ref<Level>& level) {
    if (const Ref<CustomerLevel> shift = level.As<CustomerLevel>()) {
        // Drops a tray left from an earlier level, which would otherwise go on listening to events
        // beside the new one. Levels of other kinds leave the tray as it is.
        OnClearLevel();
        inventory = std::make_shared<Inventory>(shift->traySize);
        inventory->RegisterEvents();
    }
}

void Hero::OnClearLevel() {
    if (inventory) {
        // The member is emptied first, while the value taken out keeps the tray alive until it has
        // unregistered. A second call finds nothing to do.
        std::exchange(inventory, nullptr)->UnregisterEvents();
    }
}

void Hero::OnStartOfShift() {
    GetCharacter()->SetAutoEyeBlink(true);
}

void Hero::OnLevelEnd() {
    GetCharacter()->SetAutoEyeBlink(false);
}

void Hero::ReplaceOnNavMesh(const Ref<Level>&) {
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    const Vector3 onFloor = projection->WorldToNavmesh(GetTransform()->Position());
    // The search runs in navmesh space, so the position is converted there and the result back to
    // the world.
    if (const std::optional<Vector3> nearest = Navigation::NearestPoint(onFloor, kNavmeshSearchRadius)) {
        GetTransform()->SetPosition(projection->NavmeshToWorld(*nearest));
    } else if (const Ref<Station> station = StationToStartAt()) {
        GetTransform()->SetPosition(station->heroPoints.WorldPosition());
        // Turns the hero towards a point straight below her, seen from her new place, so the
        // position has to be set first.
        SetLookAt(GetTransform()->Position() - kUp, false);
    }
}

// Stays exactly where its parent stands and needs neither a navmesh nor a station.
void ImmobileHero::ReplaceOnNavMesh(const Ref<Level>&) {
    GetTransform()->SetLocalPosition({});
    GetTransform()->SetLocalRotation({});
}

void Hero::ReplaceHeroOnNavMesh() {
    if (const Ref<Hero> hero = FindOfType<Hero>()) {
        // An empty level will do, as neither version of ReplaceOnNavMesh reads it.
        hero->ReplaceOnNavMesh({});
    }
}

void Hero::DeleteAllPlayerData() {
    // The place of "Sure" among the buttons passed to Init below, counted from 0; the two must
    // change together.
    constexpr int kSure = 1;
    const Ref<TextPopupDialog> dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    const auto onChoice = [dialog](int choice) {
        // Deletion is handed to Close as its follow-up; for "No" the dialog closes with nothing to
        // follow. The lambda holds its own reference to the dialog, since the choice comes after
        // this method has returned.
        dialog->Close(choice == kSure ? Action<>(&DeleteSavesAndQuit) : nullptr);
    };
    dialog->Init(onChoice, "Clear player prefs", "This will reset everything, are you sure?", {"No", "Sure"});
}

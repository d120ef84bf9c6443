/*
 * Keeps a fixed set of slots in which products are held or claimed in advance, with the first
 * `size` of them open for use. Loot arrives through an event and fills the first slot that accepts
 * it; consumption, a hero's mistake or a cancellation empties slots again. A slot reports its own
 * changes through the global events, and the inventory listens to the two removal events to move
 * the emptied slot to the back. That round trip is what closes gaps, so it depends on
 * RegisterEvents having been called.
 */
#include "game/floor/tray/inventory.h"

#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service_result.h"

Ref<Sprite> nested::SlotReservation::GetPreviewSprite() const {
    return _product ? _product->sprite : nullptr;
}

// A reservation goes first and answers through its virtual method, so a subclass such as
// CompoundReservation decides what is shown.
Ref<Sprite> InventorySlot::GetPreviewSprite() const {
    if (_reservation) {
        return _reservation->GetPreviewSprite();
    }
    return _product ? _product->sprite : nullptr;
}

// A null product matches nothing, not even an empty slot, whose own product is null as well.
bool InventorySlot::Is(State wanted, const Ref<Product>& sought) const {
    return sought && _state == wanted && product() == sought;
}

// Takes a product when empty, or when reserved for that same product. A slot reserved for another
// one refuses, and OnLoot goes on to the next.
bool InventorySlot::Fill(const Ref<Product>& arrived) {
    if (!arrived || (_state != State::Empty && !Is(State::Reserved, arrived))) {
        return false;
    }
    _product = arrived;
    _reservation = nullptr;
    _state = State::Full;
    GameEventSystem::Events().productAddedToInventory.Invoke(SharedFrom(this));
    return true;
}

// A refusal changes nothing in the slot or the reservation, which lets ReserveSlot offer the same
// one to slot after slot.
bool InventorySlot::Reserve(std::shared_ptr<SlotReservation> reservation) {
    if (!reservation || _state != State::Empty) {
        return false;
    }
    _reservation = std::move(reservation);
    _reservation->inventorySlot = this;
    _state = State::Reserved;
    GameEventSystem::Events().slotReservedInInventory.Invoke(SharedFrom(this));
    return true;
}

// The fields are cleared before the event goes out, so listeners already find the slot empty. They
// recognise it by its pointer, since the same object is kept and used again.
void InventorySlot::Empty(bool animate) {
    _product = nullptr;
    _reservation = nullptr;
    _state = State::Empty;
    EventHolder& events = GameEventSystem::Events();
    (animate ? events.productRemovedFromInventoryWithAnimation : events.productRemovedFromInventory)
        .Invoke(SharedFrom(this));
}

void Inventory::Describe(Type<Inventory>& type) {
    AddCheat(type, CheatCategory::InGame, "CheatCancelAllReservations", &CheatCancelAllReservations);
}
REGISTER_TYPE(Inventory);

void Inventory::CheatCancelAllReservations() {
    if (const Ref<Hero> hero = Hero::Instance(); hero && hero->GetInventory()) {
        hero->GetInventory()->CancelAllReservations();
    }
}

// The full set of slots is made whatever the size, which is clamped: 25 becomes 20 and -1 becomes
// 0. The event comes last because TrayUI reads the size and the slots from its listener.
Inventory::Inventory(int size) : inventorySlots(capacity), size(Clamp(size, 0, capacity)) {
    std::ranges::generate(inventorySlots, [] { return std::make_shared<Slot>(); });
    GameEventSystem::Events().inventoryCreated.Invoke(this);
}

void Inventory::RegisterEvents() {
    const auto events = GameEventSystem::Context(this);
    events->loot.AddListener({this, &Inventory::OnLoot});
    events->productRemovedFromInventory.AddListener({this, &Inventory::OnProductDeleted});
    events->productRemovedFromInventoryWithAnimation.AddListener({this, &Inventory::OnProductDeleted});
    events->inventoryProductConsumed.AddListener({this, &Inventory::OnProductConsumed});
    events->inventoryFull.AddListener({this, &Inventory::OnInventoryIsFull});
    events->heroMistake.AddListener({this, &Inventory::OnHeroMistake});
}

void Inventory::UnregisterEvents() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Spare slots beyond `size` are empty too, but are not offered.
std::shared_ptr<InventorySlot> Inventory::ReserveSlot(const std::shared_ptr<SlotReservation>& reservation) {
    for (int i = 0; i < size; ++i) {
        if (const std::shared_ptr<Slot> slot = inventorySlots[i]; slot->Reserve(reservation)) {
            return slot;
        }
    }
    return nullptr;
}

// Runs backwards because emptying a slot shifts all later ones forward by one. With reservations
// at 1 and 2, a forward run would empty 1, find the other now at 1, and step past it to 2.
void Inventory::CancelAllReservations() {
    for (int i = capacity - 1; i >= 0; --i) {
        if (const std::shared_ptr<Slot> slot = inventorySlots[i]; slot->state() == SlotState::Reserved) {
            slot->Empty(false);
        }
    }
}

// With a size of 0 this is true, as there is no empty slot to count.
bool Inventory::IsFull() const {
    return std::ranges::count(SlotsInUse(), SlotState::Empty, &Slot::state) == 0;
}

int Inventory::CountFullSlots() const {
    return static_cast<int>(std::ranges::count(SlotsInUse(), SlotState::Full, &Slot::state));
}

std::shared_ptr<InventorySlot> Inventory::FirstSlot(SlotState state, const Ref<Product>& product) const {
    const auto found =
        std::ranges::find_if(inventorySlots, [&](const auto& slot) { return slot->Is(state, product); });
    return found == inventorySlots.end() ? nullptr : *found;
}

bool Inventory::ContainsReservationFor(const Ref<Product>& product) const {
    return FirstSlot(SlotState::Reserved, product) != nullptr;
}

bool Inventory::ContainsProduct(const Ref<Product>& product) const {
    return FirstSlot(SlotState::Full, product) != nullptr;
}

bool Inventory::Contains(const Ref<Product>& product) const {
    return ContainsProduct(product) || ContainsReservationFor(product);
}

// Going from the front, a slot reserved for the product is met before the empty ones behind it.
// With A held, B reserved, A reserved and one empty, a new A lands in the third slot and the empty
// one stays free.
void Inventory::OnLoot(const std::shared_ptr<LootObject>& loot) {
    if (!loot) {
        LogError("Trying to add null LootObject to Inventory.");
        return;
    }
    for (int i = 0; i < size; ++i) {
        if (const std::shared_ptr<Slot> slot = inventorySlots[i]; slot->Fill(loot->product)) {
            GameEventSystem::Events().lootToInventory.Invoke({loot, slot});
            return;
        }
    }
    GameEventSystem::Events().inventoryFull.Invoke(loot->product);
}

// If several slots hold the product, the one nearest the front is emptied. A null product is
// passed over without a log entry.
void Inventory::OnProductConsumed(const Ref<Product>& product) {
    if (const std::shared_ptr<Slot> slot = FirstSlot(SlotState::Full, product)) {
        slot->Empty(false);
    } else if (product) {
        LogError(
            Format("Trying to delete a product that is not present in the Inventory ({}).", product->Name()));
    }
}

// Moves the slot behind all others, spare ones included, and keeps the order of the rest: A, B, C
// without A becomes B, C, and so on, with the emptied slot last. A spare slot thereby moves up
// into the range in use.
void Inventory::OnProductDeleted(const std::shared_ptr<Slot>& slot) {
    if (const auto found = std::ranges::find(inventorySlots, slot); found != inventorySlots.end()) {
        std::rotate(found, found + 1, inventorySlots.end());
    }
}

void Inventory::OnHeroMistake(const Ref<GameButton>& button) {
    if (const Ref<ItemButtonWithResult> item = button.As<ItemButtonWithResult>()) {
        if (const auto loot = std::dynamic_pointer_cast<LootObject>(item->result())) {
            ClearNextReservationsOfProduct(loot->product);
        }
    }
}

// Drops the first unbroken run of reservations for the product and leaves later ones. With A held,
// then reservations A, A, B, A, the two after the held one go and the last A stays.
void Inventory::ClearNextReservationsOfProduct(const Ref<Product>& product) {
    const auto isReserved = [&](const auto& slot) { return slot->Is(SlotState::Reserved, product); };
    const auto first = std::ranges::find_if(inventorySlots, isReserved);
    // A copy, since each slot moves away as it is emptied.
    const std::vector run(first, std::find_if_not(first, inventorySlots.end(), isReserved));
    for (const std::shared_ptr<Slot>& slot : run) {
        slot->Empty(false);
    }
}

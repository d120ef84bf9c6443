#pragma once

#include "framework/core/events/event_payloads.h"

namespace engine {
class Sprite;
}

class CompoundRecipe;

namespace nested {

/// A claim on a tray slot for a product that is on its way.
class SlotReservation {
public:
    explicit SlotReservation(Ref<Product> product) : _product(std::move(product)) {}
    virtual ~SlotReservation() = default;

    const Ref<Product>& product() const { return _product; }
    virtual Ref<Sprite> GetPreviewSprite() const;

    Ref<Slot> inventorySlot;  ///< Once it is placed.

protected:
    Ref<Product> _product;
};

/// One place in the tray.
class Slot : public Tracked {
public:
    enum class State { Empty, Reserved, Full };

    State state() const { return _state; }
    /// The one that it holds or is reserved for.
    Ref<Product> product() const { return _reservation ? _reservation->product() : _product; }
    Ref<Sprite> GetPreviewSprite() const;
    bool Holds(const SlotReservation& reservation) const { return _reservation.get() == &reservation; }
    bool Is(State wanted, const Ref<Product>& sought) const;

    /// Both answer whether it accepted.
    bool Fill(const Ref<Product>& arrived);
    bool Reserve(std::shared_ptr<SlotReservation> reservation);
    /// The tray then moves it to its end.
    void Empty(bool animate);

private:
    Ref<Product> _product;
    State _state = State::Empty;
    std::shared_ptr<SlotReservation> _reservation;
};

}  // namespace nested

/// The hero's tray. Held and reserved products stay together at its front, in the order of the taps.
class Inventory : public Tracked {
public:
    using Slot = nested::Slot;
    using SlotState = Slot::State;
    using SlotReservation = nested::SlotReservation;

    /// For a plain product.
    class ProductReservation : public SlotReservation {
    public:
        using SlotReservation::SlotReservation;
    };

    /// For a product that is being assembled; it shows the step that has been reached.
    class CompoundReservation : public SlotReservation {
    public:
        explicit CompoundReservation(std::shared_ptr<CompoundRecipe> recipe);

        const std::shared_ptr<CompoundRecipe>& compoundRecipe() const { return _compoundRecipe; }
        void SetCompoundRecipe(std::shared_ptr<CompoundRecipe> recipe);
        int step() const { return _step; }
        void SetStep(int value);
        Ref<Sprite> GetPreviewSprite() const override;

    private:
        void AnnouncePreview() const;

        std::shared_ptr<CompoundRecipe> _compoundRecipe;
        int _step = 0;
    };

    static constexpr int capacity = 20;

    static void Describe(Type<Inventory>& type);
    static void CheatCancelAllReservations();

    /// Uses the first `size` slots, and raises `inventoryCreated`.
    explicit Inventory(int size);

    void RegisterEvents();
    void UnregisterEvents();

    /// Null if no slot is empty.
    std::shared_ptr<Slot> ReserveSlot(const std::shared_ptr<SlotReservation>& reservation);
    void CancelAllReservations();

    /// Reserved slots count as taken.
    bool IsFull() const;
    bool ContainsReservationFor(const Ref<Product>& product) const;
    bool ContainsProduct(const Ref<Product>& product) const;
    /// Held or reserved.
    bool Contains(const Ref<Product>& product) const;
    int CountFullSlots() const;
    const std::shared_ptr<Slot>& GetSlotAt(int index) const { return inventorySlots.at(index); }
    int GetSize() const { return size; }
    int GetCapacity() const { return capacity; }
    const std::vector<std::shared_ptr<Slot>>& GetAllSlots() const { return inventorySlots; }
    std::span<const std::shared_ptr<Slot>> SlotsInUse() const {
        return std::span(inventorySlots).first(size);
    }

private:
    void OnLoot(const std::shared_ptr<LootObject>& loot);
    void OnProductDeleted(const std::shared_ptr<Slot>& slot);
    void OnProductConsumed(const Ref<Product>& product);
    void OnInventoryIsFull(const Ref<Product>& product) { ClearNextReservationsOfProduct(product); }
    void OnHeroMistake(const Ref<GameButton>& button);
    void ClearNextReservationsOfProduct(const Ref<Product>& product);
    /// Null if there is none.
    std::shared_ptr<Slot> FirstSlot(SlotState state, const Ref<Product>& product) const;

    std::vector<std::shared_ptr<Slot>> inventorySlots;  ///< Front first.
    int size;
};

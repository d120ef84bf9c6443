#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Animator;
class Canvas;
class Label;
}  // namespace engine

class ProductToInventory;
class SFX;

/// The panel that shows the tray and the level's number. Its slots are a column along the local y axis.
class TrayUI : public QXFComponent {
public:
    static void Describe(Type<TrayUI>& type);
    static const Ref<TrayUI>& Instance() { return instance; }

    /// In the inventory's order; empty until the end of the frame in which that was created.
    const std::vector<Ref<TrayItemUI>>& Items() const { return trayItems; }
    /// Where items wait, one pitch beyond the last slot.
    Vector3 ParkingPosition() const;
    /// Behind the slots.
    const Ref<RectTransform>& SlotsBackground() const { return trayItemBGParent; }

    static inline float trayItemUIactualHeight = 138;  ///< The pitch from one slot to the next; signed.
    static inline Vector2 firstSlotLocalPosition;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Slot = std::shared_ptr<InventorySlot>;

    void OnLevelReady(const Ref<Level>& level);
    void InitWithInventory(const Ref<Inventory>& inventory);
    void RemoveLastTray();
    void CreateBackgrounds();
    Routine CreateItemsContainer(std::vector<Slot> slots);
    void PlaceItems();
    void OnLootToInventory(const LootAndInventorySlot& looted);
    void AnimateProductToTray(const Ref<Product>& product, Vector3 worldPosition,
                              const Ref<TrayItemUI>& item);
    void OnProductArrived();
    void OnProductRemoved(const Slot& slot) { DeleteProduct(slot, false); }
    void OnProductThrownAway(const Slot& slot) { DeleteProduct(slot, true); }
    void DeleteProduct(const Slot& slot, bool animated);
    void ErrorBlink();
    void Announce(std::string_view trigger, const Ref<SFX>& sound) const;

    static inline Ref<TrayUI> instance;

    Ref<Canvas> GUICanvas;
    Ref<ProductToInventory> productToInventoryTemplate;
    Ref<TrayItemUI> trayItemTemplate;
    Ref<SceneObject> trayItemBGTemplate;
    Ref<RectTransform> trayItemBGParent;
    std::vector<Ref<TrayItemUI>> trayItems;
    bool displayLevelNumber = true;
    Ref<SceneObject> storyLevelCalendar;
    Ref<SceneObject> challengeLevelCalendar;
    Ref<Label> dayText;
    Ref<Label> challengeNumberText;
    Ref<Animator> myAnimator;
    std::vector<Ref<SceneObject>> backgrounds;
    Ref<SceneObject> itemsContainer;
    RoutineHandle building;
    int size = 0;  ///< Slots in use.
};

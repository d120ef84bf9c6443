#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

/// Shows one slot of the tray, and throws its product away when tapped.
class TrayItemUI : public QXFComponent {
public:
    using Slot = std::shared_ptr<InventorySlot>;

    static void Describe(Type<TrayItemUI>& type);

    /// Leaves it hidden.
    void InitTrayItem(Slot slot);
    const Slot& GetSlot() const { return mySlot; }
    const Ref<Image>& ProductImage() const { return productImage; }
    void UpdateProductImage();
    void OnClick();

    void SetIsInVisibleTray();
    void RemoveFromVisibleTray();
    void MoveToTopOfTray();
    /// By one slot; if `animated`, after the time that a removal takes.
    void MoveDown(bool animated);

    bool isInVisibleTray = false;
    Color fullSlotColor;  ///< The preview's, until the product has landed.

protected:
    void OnDisable() override;

private:
    void OnSlotChanged(const Slot& slot);
    void OnSlotEmptied(const Slot& slot);
    Routine OnClickRoutine();
    Routine MoveDownRoutine(bool animated);

    Ref<Image> productImage;
    Ref<Button> button;
    Ref<Image> removeImage;
    std::vector<Ref<Sprite>> removeSprites;
    Slot mySlot;
    RoutineHandle moveDownRoutine;
    int moveDownDuration = 0;  ///< Milliseconds of game time that the move has taken.
    float moveOffset = 0;      ///< The whole way of the move.
    bool clicked = false;      ///< Its product is being thrown away.
};

/// May mark the state of a tray item's controller in which it is removed. It does nothing.
class TrayItemDeletedState : public StateBehaviour {
public:
    static void Describe(Type<TrayItemDeletedState>& type);

private:
    Ref<TrayItemUI> parentItem;
};

#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class TrayItemUI;

/// A product on its flight to the tray. It destroys itself when it lands, when its slot is emptied before
/// that, or when the level is cleared.
class ProductToInventory : public QXFComponent {
public:
    static void Describe(Type<ProductToInventory>& type);

    /// Flies from where it is. `onLanded` is called before the arrival is announced.
    void InitWithSprite(Ref<Sprite> sprite, Ref<TrayItemUI> item, Action<> onLanded);
    const Ref<TrayItemUI>& TrayItem() const { return trayItem; }

protected:
    void OnDisable() override;

private:
    Vector3 CalculateDestination() const;
    void Land(const Action<>& onLanded);
    void OnSlotEmptied(const std::shared_ptr<InventorySlot>& slot);
    void Vanish();

    Ref<Image> productImage;
    Vector3 initialPosition;
    Ref<TrayItemUI> trayItem;
    Ref<RectTransform> trayItemRectTransform;
};

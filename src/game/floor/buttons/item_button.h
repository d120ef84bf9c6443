#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/floor/buttons/game_button.h"

class Restock;
class ServiceResult;
class Stock;

/// A button that the hero works at, perhaps with a stock of which each work takes a unit. Taps run ahead of
/// the hero, so it also predicts what will be left.
class ItemButton : public ServiceButton {
public:
    static void Describe(Type<ItemButton>& type);

    int CurrentQuantity() const { return _currentQuantity; }
    /// Clamped. A rise also resets the prediction.
    void SetCurrentQuantity(int value);
    /// May be negative.
    int predictedQuantity() const { return _predictedQuantity; }
    void SetPredictedQuantity(int value) { _predictedQuantity = std::min(maxQuantity, value); }
    /// Units that are flying here.
    int PendingRestocks() const { return _pendingRestocks; }

    virtual bool IsAvailable() const { return !hasStock || _currentQuantity > 0; }
    virtual void ConsumeItem();
    virtual bool WillBeAvailable() const { return !hasStock || _predictedQuantity > 0; }
    /// For a tap whose work will take a unit.
    virtual void PreConsumeItem();
    /// Greys it while it is empty.
    void CheckMaterialForQuantity();

    void SanityCheck() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override;
    void OnClickedSFX() override;

    bool hasStock = false;
    int initialQuantity = 0;
    int maxQuantity = 0;
    TimedAnimation workAnimation;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The projection gives the sprite its order only after it is enabled.
    void OnLateUpdate() override { KeepIndicatorInFront(); }
    /// Heard for the work on any button.
    virtual void OnWorkFinished(const Ref<GameButton>& /*button*/) {}
    virtual void OnRestock(const std::shared_ptr<Restock>& restock);

    /// A picture in front of the whole room, for the caller to fly and destroy.
    static Ref<SceneObject> CreateFlyingSprite(Ref<Sprite> sprite, Color color);
    /// The one order of a kind whose parameter class is `Param`.
    template <class Param, class Self>
    Orders WorkOrder(Self* self) const {
        const auto order = std::make_shared<Param>(self);
        order->timedAnimation = workAnimation;
        return {order};
    }

private:
    void KeepIndicatorInFront();
    void OnRestockClicked();
    void OnRestockLanded(int quantity);
    bool IsPressed() const;

    int _currentQuantity = 0;
    int _predictedQuantity = 0;
    int _pendingRestocks = 0;
    Ref<Stock> stockIndicator;
};

/// An item button whose work yields something.
class ItemButtonWithResult : public ItemButton {
public:
    /// Null if content gave it none.
    virtual std::shared_ptr<ServiceResult> result() const = 0;
    void SanityCheck() override;
};

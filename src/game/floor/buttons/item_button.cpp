/*
 * Keeps two counts for a button with stock: the real quantity, which changes when work or a
 * restock is done, and a prediction, which changes as soon as the player taps. PreConsumeItem and
 * OnRestockClicked move the prediction; ConsumeItem and OnRestockLanded move the real count
 * through SetCurrentQuantity, which also updates the badge. A restock first sends a flying sprite,
 * and its units count only once that lands. Without stock the button is available at any time and
 * the counts are left out of its decisions.
 */
#include "game/floor/buttons/item_button.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/buttons/stock.h"
#include "game/floor/services/service_result.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"

namespace {

constexpr int kFlyingSpriteOrder = 600;

}  // namespace

void ItemButton::Describe(Type<ItemButton>& type) {
    type.Field("hasStock", &ItemButton::hasStock);
    type.Field("initialQuantity", &ItemButton::initialQuantity);
    type.Field("maxQuantity", &ItemButton::maxQuantity);
    type.Field("workAnimation", &ItemButton::workAnimation);
    type.Field("stockIndicator", &ItemButton::stockIndicator);
}
REGISTER_TYPE(ItemButton);
REGISTER_TYPE(ItemButtonWithResult);

void ItemButton::OnEnable() {
    {
        const auto events = GameEventSystem::Context(this);
        events->workFinished.AddListener({this, &ItemButton::OnWorkFinished});
        events->restockClicked.AddListener({this, &ItemButton::OnRestockClicked});
        // A button without stock has nothing to refill, so it does not listen for restocks at all.
        if (hasStock) {
            events->restock.AddListener({this, &ItemButton::OnRestock});
        }
    }
    SetCurrentQuantity(initialQuantity);
    KeepIndicatorInFront();
    ServiceButton::OnEnable();
}

void ItemButton::KeepIndicatorInFront() {
    // The badge must lie above the button's picture: with the picture at order 10 the badge gets
    // 11, and Stock puts its text at 12. Without a badge the renderer is not even looked up.
    if (const Ref<SpriteRenderer> renderer = stockIndicator ? GetSpriteRenderer() : nullptr) {
        stockIndicator->SetSortingOrder(renderer->SortingOrder() + 1);
    }
}

void ItemButton::OnDisable() {
    ServiceButton::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ItemButton::SanityCheck() {
    if (hasStock && maxQuantity <= 0) {
        LogError(Name() + "(ItemButton) is supposed to have stock but has no max quantity.");
    }
    for (const AnimationPropsSettings& prop : workAnimation.GetPropsSettings()) {
        if (!prop.propTemplate) {
            LogError(Name() + " (ItemButton) has a prop without a template in its work animation.");
        }
    }
}

void ItemButtonWithResult::SanityCheck() {
    ItemButton::SanityCheck();
    // Only a loot result is checked for a product. A null result or one of another kind fails the
    // cast and passes without a message.
    if (const auto loot = std::dynamic_pointer_cast<LootObject>(result()); loot && !loot->product) {
        LogError(Name() + " (ItemButton) must have a loot product.");
    }
}

void ItemButton::SetCurrentQuantity(int value) {
    // This must compare with the old count, so it comes before the assignment. With a maximum of
    // 5, a count of 2 and a prediction of 0, setting 7 makes both 5. A fall leaves the prediction
    // alone, because the tap has already lowered it.
    if (value > _currentQuantity) {
        SetPredictedQuantity(value);
    }
    _currentQuantity = Clamp(value, 0, maxQuantity);
    if (stockIndicator) {
        stockIndicator->SetQuantity(_currentQuantity);
    }
}

void ItemButton::PreConsumeItem() {
    if (hasStock) {
        SetPredictedQuantity(_predictedQuantity - 1);
    }
}

void ItemButton::ConsumeItem() {
    if (hasStock) {
        if (_currentQuantity > 0) {
            SetCurrentQuantity(_currentQuantity - 1);
            // Raised only on the step from 1 to 0. Further calls on an empty stock do not repeat
            // it, though consumeItem below still goes out.
            if (_currentQuantity == 0) {
                GameEventSystem::Events().lastItemConsumed.Invoke(this);
            }
        }
        CheckMaterialForQuantity();
    }
    GameEventSystem::Events().consumeItem.Invoke(this);
}

void ItemButton::CheckMaterialForQuantity() {
    MaterialControllerSetDefaultTintAndApply(
        _currentQuantity > 0 ? Color::White() : GameParameters::Instance()->productButtonNotAvailableColor);
}

void ItemButton::OnRestockClicked() {
    if (hasStock) {
        // Looks ahead by one unit for each restock tap, up to maxQuantity. The real count stays as
        // it is until the sprite lands.
        SetPredictedQuantity(_predictedQuantity + 1);
    }
}

Ref<SceneObject> ItemButton::CreateFlyingSprite(Ref<Sprite> sprite, Color color) {
    const Ref<SceneObject> flying = SceneObject::Create("FlyingItem");
    const Ref<SpriteRenderer> renderer = flying->Add<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    renderer->SetSortingOrder(kFlyingSpriteOrder);
    return flying;
}

void ItemButton::OnRestock(const std::shared_ptr<Restock>& restock) {
    // A full button takes no delivery, so no sprite flies to it and nothing is added to the
    // pending units.
    if (!restock || !hasStock || !restock->ContainsItem(this) || _currentQuantity >= maxQuantity) {
        return;
    }
    SFXSingletonPlayer::StaticPlay(SoundParameters::Instance()->flyingProductSFX, audioMixerGroup);
    const Ref<RestockButton> source = restock->parentButton.As<RestockButton>();
    const Ref<SceneObject> flying =
        CreateFlyingSprite(GetSprite(), source ? source->movingSpriteColor : Color::White());
    GameEventSystem::Events().restockGhostCreated.Invoke(restock->parentButton);
    // Counted at take-off and subtracted by the same amount in OnRestockLanded, so the two must
    // stay paired.
    _pendingRestocks += restock->quantity;

    // The button may be gone when the flight ends, so it is tested again then. The sprite is
    // destroyed in either case, since the flight owns nothing else that would do it.
    const auto land = [self = Ref<ItemButton>(this), flying, quantity = restock->quantity] {
        Destroy(flying);
        if (self) {
            self->OnRestockLanded(quantity);
        }
    };
    MoveTransformWithCMR::Instance()->MoveTransform(
        flying->GetTransform(), restock->parentButton->GetTransform()->Position(), GetTransform()->Position(),
        source ? source->movingSpriteTransitionDuration : RestockButton::kUsualFlight, 1, land);
}

void ItemButton::OnRestockLanded(int quantity) {
    const int before = _currentQuantity;
    SetCurrentQuantity(before + quantity);
    _pendingRestocks -= quantity;
    // Reports what fitted, not what was sent: with 4 of at most 5 and a delivery of 3, the count
    // becomes 5 and the event says 1, while all 3 leave the pending units.
    if (const int added = _currentQuantity - before; added > 0) {
        GameEventSystem::Events().restockCount.Invoke({this, added});
    }
    if (_currentQuantity > 0) {
        MaterialControllerSetDefaultTintAndApply(Color::White());
    }
}

bool ItemButton::IsPressed() const {
    return pointable && pointable->isPressed();
}

void ItemButton::OnPointerEnter() {
    ServiceButton::OnPointerEnter();
    // A finger that slides back in while still pressed gets the pressed size again. The qualified
    // call runs just this class's scaling and no override of a derived kind.
    if (IsPressed()) {
        ItemButton::OnPointerPressed();
    }
}

void ItemButton::OnPointerExit() {
    ServiceButton::OnPointerExit();
    if (IsPressed()) {
        ItemButton::OnPointerReleased();
    }
}

void ItemButton::OnPointerPressed() {
    GetTransform()->SetLocalScale(GameParameters::Instance()->itemButtonScaleOnPressed);
}

void ItemButton::OnPointerReleased() {
    GetTransform()->SetLocalScale(Vector3(1));
}

void ItemButton::OnClickedSFX() {
    // Goes by the real count and not the prediction, so a tap on an empty button sounds of no
    // stock even while a refill is on its way.
    SFXSingletonPlayer::StaticPlay(IsAvailable() ? onClickedSFX : SoundParameters::Instance()->noStockSFX,
                                   audioMixerGroup);
}

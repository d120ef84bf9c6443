#include "game/floor/tray/product_to_inventory.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"
#include "game/guidance/feedback/vfx_particles.h"

void ProductToInventory::Describe(Type<ProductToInventory>& type) {
    type.Field("productImage", &ProductToInventory::productImage);
}
REGISTER_TYPE(ProductToInventory);

void ProductToInventory::InitWithSprite(Ref<Sprite> sprite, Ref<TrayItemUI> item, Action<> onLanded) {
    productImage->SetSprite(std::move(sprite));
    productImage->preserveAspect = true;
    trayItem = std::move(item);
    trayItemRectTransform = trayItem->GetRect();
    initialPosition = GetTransform()->Position();
    {
        const auto events = GameEventSystem::Context(this);
        events->onClearLevel.AddListener({this, &ProductToInventory::Vanish});
        events->productRemovedFromInventory.AddListener({this, &ProductToInventory::OnSlotEmptied});
        events->productRemovedFromInventoryWithAnimation.AddListener(
            {this, &ProductToInventory::OnSlotEmptied});
    }

    const auto destination = [self = Ref<ProductToInventory>(this)] {
        return self ? self->CalculateDestination() : Vector3();
    };
    const int duration = GameParameters::Instance()->lootToTrayTravelDuration;
    MoveTransformWithCMR::Instance()->MoveTransform(GetTransform(), initialPosition, destination, duration, 1,
                                                    {this, [this, onLanded] { Land(onLanded); }});
    // Its size over the flight, when the content gives it one.
    if (const Ref<VFXScalingParticle> swell = Find<VFXScalingParticle>()) {
        swell->timeToLive = duration;
        swell->OnSpawn();
    }
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->flyingProductSFX, sounds->trayAMG);
}

Vector3 ProductToInventory::CalculateDestination() const {
    if (!trayItemRectTransform) {
        return GetTransform()->Position();
    }
    return trayItemRectTransform->ToWorld({trayItemRectTransform->LocalRect().Center(), 0});
}

void ProductToInventory::Land(const Action<>& onLanded) {
    Vanish();
    if (!trayItem) {
        return;
    }
    // One whose product has gone meanwhile must show its next product as a preview first.
    if (trayItem->isInVisibleTray) {
        trayItem->fullSlotColor = Color::White();
    }
    onLanded();
    trayItem->UpdateProductImage();
    GameEventSystem::Events().productArrivedInInventory.Invoke(trayItem);
}

void ProductToInventory::OnSlotEmptied(const std::shared_ptr<InventorySlot>& slot) {
    if (!trayItem || slot != trayItem->GetSlot()) {
        return;
    }
    // Served or thrown away before it landed: it would fly on to where its item is parked, beside the tray,
    // after the guest has it. Its flight ends here, and is told as over to whoever waits for it to land.
    Vanish();
    GameEventSystem::Events().productArrivedInInventory.Invoke(std::exchange(trayItem, nullptr));
}

void ProductToInventory::Vanish() {
    Destroy(Owner());
}

void ProductToInventory::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

#include "game/floor/tray/product_to_inventory.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"

namespace {

/// How far above where it set off a product is tossed, at the middle of its flight, as a share of the
/// screen's height: over the heads of those who stand at the counter, so that on its way down to the tray
/// below it is seen falling into it, not standing on the floor or hanging beside the furniture.
constexpr float kToss = 0.16f;
/// The least arc, for a flight that the toss would not lift: one from low in the room.
constexpr float kLeastArc = 2;
/// Kept between the top of the toss and the top of the screen, as a share of its height.
constexpr float kTopMargin = 0.2f;
/// The most that a product leans into its way across the screen, in degrees: caught at any moment, it is
/// seen thrown, not set down.
constexpr float kLean = 25;
/// Screen heights a second across at which it leans the most.
constexpr float kLeanSpeed = 0.5f;

/// The arc, for `MoveTransformWithCMR`, that lifts a flight from `start` to `end` `rise` above `start`
/// halfway along. Its outer control points lie `arc` times the flight's length below its ends, which raises
/// the middle of the curve by an eighth of that above the middle of the straight line.
float ArcFor(Vector3 start, Vector3 end, float rise) {
    const float length = Distance(start, end);
    if (length <= 0) {
        return kLeastArc;
    }
    return std::max(kLeastArc, 8 * (rise + (start.y - end.y) / 2) / length);
}

}  // namespace

void ProductToInventory::Describe(Type<ProductToInventory>& type) {
    type.Field("productImage", &ProductToInventory::productImage);
}
REGISTER_TYPE(ProductToInventory);

void ProductToInventory::InitWithSprite(Ref<Sprite> sprite, Ref<TrayItemUI> item, Action<> onLanded) {
    productImage->SetSprite(std::move(sprite));
    productImage->preserveAspect = true;
    trayItem = std::move(item);
    trayItemRectTransform = trayItem->GetRect();
    initialPosition = lastPosition = GetTransform()->Position();
    lastTime = Time::Now();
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
    MoveTransformWithCMR::Instance()->MoveTransform(
        GetTransform(), initialPosition, destination, GameParameters::Instance()->lootToTrayTravelDuration,
        ArcFor(initialPosition, CalculateDestination(), TossHeight()),
        {this, [this, onLanded] { Land(onLanded); }});
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->flyingProductSFX, sounds->trayAMG);
}

float ProductToInventory::TossHeight() {
    const Ref<Canvas> canvas = Canvas::Of(*this);
    if (!canvas || !canvas->GetRect()) {
        return 0;
    }
    const std::array<Vector3, 4> corners = canvas->GetRect()->WorldCorners();
    const float bottom = corners[0].y;
    screenHeight = corners[1].y - bottom;
    // Where a product sets off high in the room, the toss still stays clear of the game bar.
    const float room = screenHeight * (1 - kTopMargin) - (initialPosition.y - bottom);
    return std::clamp(screenHeight * kToss, 0.f, std::max(room, 0.f));
}

void ProductToInventory::OnLateUpdate() {
    const Vector3 position = GetTransform()->Position();
    const double elapsed = Time::Now() - lastTime;
    if (elapsed <= 0 || screenHeight <= 0) {
        return;
    }
    const float across = (position.x - lastPosition.x) / screenHeight / static_cast<float>(elapsed);
    GetTransform()->SetLocalEuler({0, 0, std::clamp(-across / kLeanSpeed, -1.f, 1.f) * kLean});
    lastPosition = position;
    lastTime = Time::Now();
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

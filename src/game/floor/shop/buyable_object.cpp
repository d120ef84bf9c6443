/*
 * Shows, upgrades and resets a decoration that is sold in the shop. Visibility follows the upgrade
 * level: the object is hidden until something was bought, the shop can show it for a while, and
 * the start of a shift sets it right again. Applying an upgrade swaps the sprite and the outline,
 * keeps the former ones for a reset and then runs the upgrade's effects.
 */
#include "game/floor/shop/buyable_object.h"

#include "engine/data/describe.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/guidance/materials/simple_instanced_material_control.h"

void BuyableObject::Describe(Type<BuyableObject>& type) {
    type.Field("spriteRenderer", &BuyableObject::spriteRenderer);
    type.Field("materialControler", &BuyableObject::materialControler);
    type.Field("availableUpgrades", &BuyableObject::availableUpgrades);
    type.Field("currentUpgradeLevel", &BuyableObject::currentUpgradeLevel);
    type.Field("shopOutlineSprite", &BuyableObject::shopOutlineSprite);
    type.Field("shopOutlinePosition", &BuyableObject::shopOutlinePosition);
    type.Field("shopPriceTagPosition", &BuyableObject::shopPriceTagPosition);
    type.Field("keepInScene", &BuyableObject::keepInScene);
}
REGISTER_TYPE(BuyableObject);

void BuyableObject::OnCreate() {
    GameEventSystem::Events().startOfShift.AddListener({this, &BuyableObject::ShowIfBought}, this);
}

void BuyableObject::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// `upgrade` is a zero-based index into the available upgrades. A negative one is ignored, and one
// past the end makes `at` throw. The current level is not changed here; the caller raises it
// afterwards.
void BuyableObject::ApplyUpgradeLevel(int upgrade) {
    if (upgrade < 0) {
        return;
    }
    const Ref<ShopUpgrade> level = availableUpgrades.at(upgrade);
    originalSprite = spriteRenderer->GetSprite();
    ShowSprite(level->inGameSprite);
    originalOutlineSprite = std::exchange(shopOutlineSprite, level->newShopOutlineSprite);
    level->ApplyEffects(this);
}

// Brings back the look and the level, but does not undo effects that were already applied. It
// relies on the pictures saved by `ApplyUpgradeLevel`.
void BuyableObject::ResetUpgrade() {
    if (spriteRenderer) {
        ShowSprite(originalSprite);
    }
    currentUpgradeLevel = 0;
    shopOutlineSprite = originalOutlineSprite;
}

void BuyableObject::ShowSprite(const Ref<Sprite>& sprite) {
    spriteRenderer->SetSprite(sprite);
    // The control's property block still holds the old picture.
    if (materialControler) {
        materialControler->InitPropertyBlock();
        materialControler->SendMaterialProperties();
    }
}

void BuyableObject::DisplayUpgradable(bool display) {
    // An object that is kept in the scene ignores both showing and hiding, so its footprint stays
    // as it is too.
    if (!keepInScene) {
        spriteRenderer->SetEnabled(display);
        // What is not there is not in anybody's way; the floor is built again at the start of the shift.
        if (const Ref<NavigationGeometry> footprint = Find<NavigationGeometry>()) {
            footprint->SetEnabled(display);
        }
    }
}

// Reports problems in the data through the log and corrects nothing. Entries in the upgrade list
// must not be null, whereas a null bonus is found and reported.
void BuyableObject::SanityCheck() {
    if (availableUpgrades.empty()) {
        LogError(
            Format("BuyableObject ({} (BuyableObject)) cannot be bought because it has no available upgrade.",
                   Name()));
    }
    for (const Ref<ShopUpgrade>& level : availableUpgrades) {
        if (level->bonuses.empty()) {
            LogError(Format("ShopUpgrade '{}' does not provide any Bonus.", level->title));
        }
        for (const Ref<Bonus>& bonus : level->bonuses) {
            if (!bonus) {
                LogError(Format("ShopUpgrade '{}' has an undefined (null) Bonus.", level->title));
            }
        }
    }
}

/*
 * Holds what one level on sale consists of and applies its effects to an object. ApplyEffects
 * switches the named children through SwitchChildren and then runs the bonuses; it does not touch
 * the price, texts or sprites.
 */
#include "game/floor/shop/shop_upgrade.h"

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/localization/localization.h"

namespace {

// Names are looked up at any depth below the object. A missing one is logged, and the rest are
// still switched.
void SwitchChildren(const SceneObject& object, const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        if (const Ref<Transform> child = TransformExtensions::FindRecursive(object.GetTransform(), name)) {
            child->Owner()->SetActive(active);
        } else {
            LogError(Format("{} has no child '{}' for its upgrade", object.DebugPath(), name));
        }
    }
}

}  // namespace

REGISTER_TYPE(Bonus);

void ShopUpgrade::Describe(Type<ShopUpgrade>& type) {
    type.Field("price", &ShopUpgrade::price);
    type.Field("title", &ShopUpgrade::title).Annotate(LocalizedTextAttribute{});
    type.Field("description", &ShopUpgrade::description).Annotate(LocalizedTextAttribute{});
    type.Field("popupPreview", &ShopUpgrade::popupPreview);
    type.Field("inGameSprite", &ShopUpgrade::inGameSprite);
    type.Field("childrenToActivate", &ShopUpgrade::childrenToActivate);
    type.Field("childrenToDeactivate", &ShopUpgrade::childrenToDeactivate);
    type.Field("newShopOutlineSprite", &ShopUpgrade::newShopOutlineSprite);
    type.Field("balloonSprite", &ShopUpgrade::balloonSprite);
    type.Field("bonuses", &ShopUpgrade::bonuses);
}
REGISTER_TYPE(ShopUpgrade);

void ShopUpgrade::ApplyEffects(const Ref<IUpgradable>& upgradable) const {
    SwitchChildren(*upgradable->GetSceneObject(), childrenToActivate, true);
    // Comes second, so a child named in both lists ends up inactive.
    SwitchChildren(*upgradable->GetSceneObject(), childrenToDeactivate, false);
    // Three bonuses run as 2, 1, 0. The test precedes the decrement, so an empty list is skipped
    // although the index is unsigned.
    for (size_t i = bonuses.size(); i-- > 0;) {
        bonuses[i]->ApplyToUpgradable(upgradable);
    }
}

/*
 * Gives a tappable floor button its common behaviour: click sound and click event, glow and blink
 * through a material control, and the swap of pictures when a shop upgrade is applied or reset. A
 * tap enters through the bound callbacks and OnClicked, which plays the sound and then raises a
 * global event with the button as its argument. The visual calls are forwarded to
 * materialControler, and GetSpriteRenderer is the way to the picture for the upgrade methods.
 * ApplyUpgradeLevel must come before ResetUpgrade, since it stores the pictures that the reset
 * puts back.
 */
#include "game/floor/buttons/game_button.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/pointer/pointable.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/guidance/materials/simple_instanced_material_control.h"

void GameButton::Describe(Type<GameButton>& type) {
    type.Field("materialControler", &GameButton::materialControler);
    type.Field("pointable", &GameButton::pointable);
    type.Field("audioMixerGroup", &GameButton::audioMixerGroup);
    type.Field("onClickedSFX", &GameButton::onClickedSFX);
    type.Field("newItemTip", &GameButton::newItemTip);
    type.Field("newItemPosition", &GameButton::newItemPosition);
    type.Field("newItemText", &GameButton::newItemText);
    type.Field("currentUpgradeLevel", &GameButton::currentUpgradeLevel);
    type.Field("availableUpgrades", &GameButton::availableUpgrades);
    type.Field("shopOutlineSprite", &GameButton::shopOutlineSprite);
    type.Field("shopOutlinePosition", &GameButton::shopOutlinePosition);
    type.Field("shopPriceTagPosition", &GameButton::shopPriceTagPosition);
    type.Field("hintPoint", &GameButton::hintPoint);
    type.Field("heroPoints", &GameButton::heroPoints);

    // OnClicked is overloaded, so the cast is needed to pick the version without a parameter; the
    // bare address would be ambiguous.
    type.Method("OnClicked", static_cast<void (GameButton::*)()>(&GameButton::OnClicked));
    type.Method("OnPointerEnter", &GameButton::OnPointerEnter);
    type.Method("OnPointerExit", &GameButton::OnPointerExit);
    type.Method("OnPointerPressed", &GameButton::OnPointerPressed);
    type.Method("OnPointerReleased", &GameButton::OnPointerReleased);
    type.Method("EnableHitbox", &GameButton::EnableHitbox);
    type.Method("MaterialControlerShowObject", &GameButton::MaterialControlerShowObject);
    type.Method("MaterialControlerSetObjectVisibility", &GameButton::MaterialControlerSetObjectVisibility);
}
REGISTER_TYPE(GameButton);
REGISTER_TYPE(ServiceButton);

Routine GameButton::Init() {
    const Ref<Canvas> canvas = Canvas::Of(*this);
    // Only a world-space canvas that has no camera yet gets the main one; a camera set by content
    // is kept, and a button outside any canvas skips this.
    if (canvas && canvas->mode == Canvas::Mode::World && !canvas->camera) {
        canvas->camera = PlaneProj::GetMainCamera();
    }
    return QXFComponent::Init();
}

void GameButton::OnClicked() {
    // OnClickedSFX is virtual, so a derived kind can change the sound without replacing the click
    // itself. ItemButton does so for an empty stock.
    OnClickedSFX();
    GameEventSystem::Events().gameButtonClicked.Invoke(this);
}

void GameButton::OnClickedSFX() {
    SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
}

void GameButton::EnableHitbox(bool enabled) {
    // A button without a pointable ignores the request, so callers need not check for one.
    if (pointable) {
        pointable->SetEnabled(enabled);
    }
}

// Fallback for kinds that give the hero no work: it logs an error and returns an empty list. Kinds
// with work override it, as the ingredient, product and restock buttons do.
GameButton::Orders GameButton::CreateStateParams() {
    LogError("State Param wasn't implemented for this type of button");
    return {};
}

std::shared_ptr<AnchorPoint> GameButton::GetNearestCharacterPoint(Ref<CharacterBehaviour> character) {
    return heroPoints.NearestNavmeshPoint(character);
}

void GameButton::OnPointerEnter() {
    if (materialControler) {
        materialControler->FadeInEmission();
    }
}

void GameButton::OnPointerExit() {
    if (materialControler) {
        materialControler->FadeOutEmission();
    }
}

void GameButton::ErrorBlink() {
    if (materialControler) {
        materialControler->ErrorBlink();
    }
}

void GameButton::Highlight() {
    if (materialControler) {
        materialControler->HighlightBlink();
    }
}

void GameButton::StopHighlight() {
    if (materialControler) {
        materialControler->StopHighlightBlink();
    }
}

void GameButton::CheckForMaterialsToControl() {
    if (materialControler) {
        materialControler->CheckForMaterialsToControl();
    }
}

void GameButton::MaterialControllerSetDefaultTintAndApply(Color color) {
    if (materialControler) {
        materialControler->SetDefaultTintAndApply(color);
    }
}

void GameButton::MaterialControlerShowObject() {
    if (materialControler) {
        materialControler->ShowObject();
    }
}

void GameButton::MaterialControlerSetObjectVisibility(bool show) {
    if (materialControler) {
        materialControler->SetObjectVisibility(show);
    }
}

Ref<Sprite> GameButton::GetSprite() const {
    return materialControler ? materialControler->GetSprite() : nullptr;
}

Ref<SpriteRenderer> GameButton::GetSpriteRenderer() const {
    return materialControler ? materialControler->GetSpriteRenderer() : nullptr;
}

// Takes a zero-based index into availableUpgrades, and a negative one changes nothing. With three
// upgrades 0 to 2 are valid, while 3 makes at() throw std::out_of_range. The method does not write
// currentUpgradeLevel itself.
void GameButton::ApplyUpgradeLevel(int upgrade) {
    if (upgrade < 0) {
        return;
    }
    const Ref<ShopUpgrade> level = availableUpgrades.at(upgrade);
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) {
        // The current picture must be read before ShowSprite replaces it, or ResetUpgrade would
        // have only the upgraded one to restore.
        originalSprite = renderer->GetSprite();
        ShowSprite(*renderer, level->inGameSprite);
    }
    // std::exchange stores the new outline and hands back the old one in a single step. This
    // happens even when there is no renderer and the picture above was skipped.
    originalOutlineSprite = std::exchange(shopOutlineSprite, level->newShopOutlineSprite);
    level->ApplyEffects(this);
}

// Puts back the pictures that ApplyUpgradeLevel stored. The level becomes 0, not negative, so
// afterwards the button counts as available for gameplay but not as upgraded.
void GameButton::ResetUpgrade() {
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) {
        ShowSprite(*renderer, originalSprite);
    }
    currentUpgradeLevel = 0;
    shopOutlineSprite = originalOutlineSprite;
}

void GameButton::ShowSprite(SpriteRenderer& renderer, Ref<Sprite> sprite) {
    renderer.SetSprite(std::move(sprite));
    // The control's property block holds the old picture, which would be drawn in the new one's place.
    if (materialControler) {
        materialControler->InitPropertyBlock();
        materialControler->SendMaterialProperties();
    }
}

// Switches only the renderer of the picture. The hitbox keeps its state, which is changed
// separately through EnableHitbox.
void GameButton::DisplayUpgradable(bool display) {
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) {
        renderer->SetEnabled(display);
    }
}

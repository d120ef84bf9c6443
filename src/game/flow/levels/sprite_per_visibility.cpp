/*
 * Swaps the sprites of the renderers on and below its object where the base class would hide it,
 * while the object itself stays as active as it was. Besides the level and cinematic paths of the
 * base class, it applies the rule again when an upgrade is bought or a shift starts.
 */
#include "game/flow/levels/sprite_per_visibility.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/materials/simple_instanced_material_control.h"

void SpritePerVisibility::SpriteVisibility::Describe(Type<SpriteVisibility>& type) {
    type.Field("originalSprite", &SpriteVisibility::originalSprite);
    type.Field("newSprite", &SpriteVisibility::newSprite);
}
REGISTER_TYPE(SpritePerVisibility::SpriteVisibility);

void SpritePerVisibility::Describe(Type<SpritePerVisibility>& type) {
    type.Field("spriteChanges", &SpritePerVisibility::spriteChanges);
}
REGISTER_TYPE(SpritePerVisibility);

void SpritePerVisibility::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->upgradeBought.AddListener({this, &SpritePerVisibility::ApplyForCurrentLevel});
    events->startOfShift.AddListener({this, &SpritePerVisibility::ApplyForCurrentLevel});
}

void SpritePerVisibility::OnDisable() {
    // This also drops the base class's levelReady listener, which costs nothing here because
    // Activate is empty.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SpritePerVisibility::ApplyForCurrentLevel() {
    ApplyVisibilityFor(LevelScheduler::CurrentLevel());
}

bool SpritePerVisibility::ApplyVisibilityFor(const Ref<Level>& level) {
    ApplyOnSpriteRenderers(ShouldHide(level));
    // False keeps the object out of the error that ApplyAllVisibilitiesFor logs.
    return false;
}

void SpritePerVisibility::ApplyOnSpriteRenderers(bool shouldHide) {
    const std::vector<Ref<SpriteRenderer>> renderers = FindAllInChildren<SpriteRenderer>(Search::All);
    for (const auto& [originalSprite, newSprite] : spriteChanges) {
        for (const Ref<SpriteRenderer>& renderer : renderers) {
            // For a pair A, B, hiding turns A into B and showing turns B into A; a renderer with
            // another sprite is left alone. A half-set pair is skipped, as its null could match a
            // renderer without a sprite.
            if (originalSprite && newSprite &&
                renderer->GetSprite() == (shouldHide ? originalSprite : newSprite)) {
                renderer->SetSprite(shouldHide ? newSprite : originalSprite);
                if (const auto control = Find<SimpleInstancedMaterialControl>()) {
                    control->InitPropertyBlock();
                }
            }
        }
    }
}

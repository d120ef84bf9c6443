/*
 * Creates a hero from a character template and sets its speed, animator, spawn animation and, for
 * one hero type, the sorting order of its shadow. `Spawn` stores the hero and finishes its look,
 * while `InstantiateHero` only builds and returns one, so a direct caller has to keep the result
 * itself.
 */
#include "game/flow/locations/hero_spawner.h"

#include "engine/animation/animator_controller.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/floor/hero/hero.h"
#include "game/flow/parameters/game_parameters.h"

class ImmobileHero;

void HeroSpawner::Describe(Type<HeroSpawner>& type) {
    type.Field("speed", &HeroSpawner::speed);
    type.Field("characterTemplate", &HeroSpawner::characterTemplate);
    type.Field("characterOverrideAnimator", &HeroSpawner::characterOverrideAnimator);
    type.Field("heroType", &HeroSpawner::heroType);
    type.Field("playAtSpawn", &HeroSpawner::playAtSpawn);
    type.Field("shadowOrderInLayer", &HeroSpawner::shadowOrderInLayer);
    type.Field("characterRoot", &HeroSpawner::characterRoot);
}
REGISTER_TYPE(HeroSpawner);

// Enabling the spawner again keeps a hero that is still there instead of adding a second one.
void HeroSpawner::OnEnable() {
    if (!hero) {
        Spawn();
    }
}

void HeroSpawner::Spawn() {
    hero = InstantiateHero();
    const Ref<Character> character = hero->GetCharacter();
    if (playAtSpawn.HasClip()) {
        playAtSpawn.StartPlayOn(character);
    }
    // Each step may come up empty: another hero type, no child of that name, or a child without a
    // renderer. The sorting order is then left alone.
    const Ref<Transform> shadow =
        ShouldEditShadowLayer() ? character->GetTransform()->FindChild("CharacterShadow") : nullptr;
    if (const Ref<SpriteRenderer> sprite = shadow ? shadow->Find<SpriteRenderer>() : nullptr) {
        sprite->SetSortingOrder(shadowOrderInLayer);
    }
}

Ref<Hero> HeroSpawner::InstantiateHero() {
    // The root is made once, below the spawner, and reused by later calls.
    if (!characterRoot) {
        characterRoot = SceneObject::Create("HeroRoot", GetTransform())->GetTransform();
    }
    const Ref<Hero> made =
        Character::LoadCharacter(characterTemplate->Owner(), characterRoot, {&heroType.Get()})->Find<Hero>();
    made->SetSpeed(speed);
    // An override controller without a graph counts as none, and the hero gets the default
    // animator.
    const bool isOverridden = characterOverrideAnimator && characterOverrideAnimator->Graph();
    made->GetCharacter()->SetAnimatorController(isOverridden
                                                    ? Ref<AnimatorController>(characterOverrideAnimator)
                                                    : GameParameters::Instance()->defaultHeroAnimator);
    return made;
}

void HeroSpawner::DestroyHero() {
    if (hero) {
        Destroy(hero->Owner());
    }
}

// Compares type descriptors by address, so only `ImmobileHero` itself matches, not a type derived
// from it.
bool HeroSpawner::ShouldEditShadowLayer() const {
    return &heroType.Get() == &TypeOf<ImmobileHero>();
}

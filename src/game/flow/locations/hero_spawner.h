#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/references/serialized_type.h"
#include "game/characters/animation/timed_animation.h"

namespace engine {
class OverrideController;
}
class Character;
class Hero;

/// Makes the level's hero, at its own place, when it is enabled and has none.
class HeroSpawner : public QXFComponent {
public:
    using HeroType = SerializedType<Hero>;

    static void Describe(Type<HeroSpawner>& type);

    void Spawn();
    void SetHero(Ref<Character> source) { characterTemplate = std::move(source); }
    Ref<Hero> InstantiateHero();
    void DestroyHero();
    bool ShouldEditShadowLayer() const;

    Ref<Character> characterTemplate;
    Ref<Hero> hero;

protected:
    void OnEnable() override;

private:
    float speed = 8;  ///< World units a second.
    Ref<OverrideController> characterOverrideAnimator;
    HeroType heroType;
    TimedAnimation playAtSpawn;
    int shadowOrderInLayer = 0;  ///< For an immobile hero.
    Ref<Transform> characterRoot;
};

#pragma once

#include "game/flow/levels/level_visibility.h"

namespace engine {
class Sprite;
}

/// Where a `LevelVisibility` would hide its object, this one swaps the sprites on and below it instead.
class SpritePerVisibility : public LevelVisibility {
public:
    struct SpriteVisibility {
        static void Describe(Type<SpriteVisibility>& type);

        Ref<Sprite> originalSprite;
        Ref<Sprite> newSprite;
    };

    static void Describe(Type<SpritePerVisibility>& type);

    void ApplyOnSceneObject(bool) override {}
    bool ApplyVisibilityFor(const Ref<Level>& level) override;
    using LevelVisibility::ApplyVisibilityForCine;
    void ApplyVisibilityForCine(bool hide) override { ApplyOnSpriteRenderers(hide); }
    /// It is meant to be active in a hiding level.
    void Activate() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyForCurrentLevel();
    void ApplyOnSpriteRenderers(bool shouldHide);

    std::vector<SpriteVisibility> spriteChanges;
};

#pragma once

#include "game/characters/character_behaviour.h"
#include "game/characters/space/anchor_reference.h"
#include "game/characters/space/character_destination.h"

/// A bystander who walks in and out when content tells it to. Keep its anchors on another object, since
/// they would move with it.
class CharacterEntersInScene : public CharacterBehaviour, public ICharacterDestination {
public:
    static void Describe(Type<CharacterEntersInScene>& type);

    void EnterScene();
    /// Does nothing before it has entered.
    void ExitScene();
    std::shared_ptr<AnchorPoint> SpawnPoint() const { return characterSpawn; }
    std::shared_ptr<AnchorPoint> FinalPosition() const { return characterPosition; }

    void Tick() override;
    void OnActionFinished() override;
    Ref<AnimatorController> GetDefaultAnimatorController() override { return {}; }
    std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour>) override {
        return FinalPosition();
    }
    std::string name() const override { return Name(); }

protected:
    void OnEnable() override { EnableTick(); }

private:
    void Initialize();

    AnchorReference characterSpawn;
    AnchorReference characterPosition;
    Ref<AnimatorController> animatorOverrideController;  ///< In place of the hero's.
};

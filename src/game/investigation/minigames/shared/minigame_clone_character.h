#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/investigation/minigames/mini_game_window.h"

class Character;

/// The window of a minigame in which a copy of the hero stands beside the puzzle, and plays its result
/// animation at victory.
class Minigame_CloneCharacter : public MiniGameWindow {
public:
    static void Describe(Type<Minigame_CloneCharacter>& type);

    /// Replaces the copy with a new one of the level's hero, if there is a hero.
    void CloneCharacter(bool changeLayer);
    void OnGameCompleted() override;
    virtual void HideHero(float delay);
    const Ref<Character>& Clone() const { return character; }
    /// Where the copy stands, before a camera of its own.
    const Ref<Transform>& HeroPlace() const { return heroPlace; }

protected:
    Ref<Character> character;
    Ref<Transform> heroPlace;
    TimedAnimation resultAnimation;
    TimedAnimation idleAnimation;

private:
    Routine HideHeroAfter(float delay);
};

/*
 * Puts a copy of the level's hero into a minigame window and plays its animations. CloneCharacter
 * builds the copy under an inactive object, strips and prepares it there, then moves it to
 * `heroPlace`, where it idles. Completing the game switches it to the result animation, and
 * HideHero can deactivate it after a delay. All of these work on the one `character` reference.
 */
#include "game/investigation/minigames/shared/minigame_clone_character.h"

#include "engine/data/describe.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/assembly/character_cloner.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/floor/hero/hero.h"

void Minigame_CloneCharacter::Describe(Type<Minigame_CloneCharacter>& type) {
    type.Field("heroPlace", &Minigame_CloneCharacter::heroPlace);
    type.Field("resultAnimation", &Minigame_CloneCharacter::resultAnimation);
    type.Field("idleAnimation", &Minigame_CloneCharacter::idleAnimation);
}
REGISTER_TYPE(Minigame_CloneCharacter);

void Minigame_CloneCharacter::CloneCharacter(bool changeLayer) {
    if (character) {
        DestroyNow(character->Owner());
    }
    const Ref<Hero> hero = Hero::Instance();
    if (!hero || !hero->GetCharacter() || !heroPlace) {
        return;
    }
    // Copied under an inactive nest, the copy's `Hero` is taken off before it comes to life: a second hero
    // would take the first one's place.
    const Ref<SceneObject> nest = SceneObject::Create("CloneNest", heroPlace);
    nest->SetActive(false);
    character = CharacterCloner::Clone(hero->GetCharacter(), nest->GetTransform());
    if (!character) {
        DestroyNow(nest);
        return;
    }
    // Removed at once rather than with a deferred Destroy, because the copy leaves the inactive
    // nest further down in this same call.
    if (const Ref<Hero> copied = character->Find<Hero>()) {
        DestroyNow(copied);
    }
    const Ref<Transform> copy = character->GetTransform();
    // The parts take the layer of `heroPlace`, so a camera limited to that layer draws the whole
    // copy.
    if (changeLayer) {
        for (const Ref<Transform>& part : copy->FindAllInChildren<Transform>(Search::All)) {
            part->Owner()->SetLayer(heroPlace->Owner()->Layer());
        }
        copy->Owner()->SetLayer(heroPlace->Owner()->Layer());
    }
    copy->Owner()->Add<CinematicCharacter>();
    // The copy must leave the nest before the nest is destroyed, or it would be destroyed with it.
    // The reset follows the move, so it applies relative to `heroPlace`.
    copy->SetParent(heroPlace, Keep::Local);
    TransformExtensions::Reset(copy);
    DestroyNow(nest);
    character->AnimateInMinigames = true;
    // Empties the hands of the copy: the first child of each, if there is one, is removed.
    for (const Ref<Transform>& hand : {character->rightHand, character->leftHand}) {
        if (hand && hand->ChildCount() > 0) {
            Destroy(hand->Child(0)->Owner());
        }
    }
    idleAnimation.StartPlayOn(character);
    character->ShowOutline(false);
}

void Minigame_CloneCharacter::OnGameCompleted() {
    MiniGameWindow::OnGameCompleted();
    // Without a result clip the copy simply keeps its current animation.
    if (character && resultAnimation.HasClip()) {
        resultAnimation.StartPlayOn(character);
    }
}

// A delay of zero or less hides nothing; it does not mean at once.
void Minigame_CloneCharacter::HideHero(float delay) {
    if (delay > 0 && character) {
        StartRoutine(HideHeroAfter(delay));
    }
}

Routine Minigame_CloneCharacter::HideHeroAfter(float delay) {
    co_await Seconds(delay);
    // Tested again after the wait, as the copy may have changed meanwhile. A copy that replaced
    // the first one is the one hidden.
    if (character) {
        character->Owner()->SetActive(false);
    }
}

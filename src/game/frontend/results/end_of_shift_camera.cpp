#include "game/frontend/results/end_of_shift_camera.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "game/characters/assembly/character_cloner.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/characters/faces/facial_expression.h"
#include "game/floor/hero/hero.h"
#include "game/flow/locations/hero_spawner.h"

void EndOfShiftCamera::Describe(Type<EndOfShiftCamera>& type) {
    type.Field("selfCamera", &EndOfShiftCamera::selfCamera);
    type.Field("characterParent", &EndOfShiftCamera::characterParent);
    type.Field("endOfShiftAnimatorController", &EndOfShiftCamera::endOfShiftAnimatorController);
    type.Field("useClipAnimations", &EndOfShiftCamera::useClipAnimations);
    type.Field("clipLength", &EndOfShiftCamera::clipLength);
    type.Field("victoryExpression", &EndOfShiftCamera::victoryExpression);
    type.Field("failExpression", &EndOfShiftCamera::failExpression);
    type.Field("victoryAnimation", &EndOfShiftCamera::victoryAnimation);
    type.Field("victoryIdleAnimation", &EndOfShiftCamera::victoryIdleAnimation);
    type.Field("failAnimation", &EndOfShiftCamera::failAnimation);
    type.Field("failIdleAnimation", &EndOfShiftCamera::failIdleAnimation);
    type.Field("victoryNotKessaAnimation", &EndOfShiftCamera::victoryNotKessaAnimation);
    type.Field("victoryIdleNotKessaAnimation", &EndOfShiftCamera::victoryIdleNotKessaAnimation);
    type.Field("failNotKessaAnimation", &EndOfShiftCamera::failNotKessaAnimation);
    type.Field("failIdleNotKessaAnimation", &EndOfShiftCamera::failIdleNotKessaAnimation);
    type.Method("DestroyCharacter", &EndOfShiftCamera::DestroyCharacter);
}
REGISTER_TYPE(EndOfShiftCamera);

namespace {

/// Out of the camera's sight, for the frame before a clip has posed the figure.
constexpr Vector3 kWings{100, 100, 100};

}  // namespace

Ref<Character> EndOfShiftCamera::CopyHero() const {
    const Ref<Hero> hero = FindOfType<Hero>();
    if (const Ref<Character> copy =
            CharacterCloner::Clone(hero ? hero->GetCharacter() : nullptr, characterParent)) {
        return copy;
    }
    const Ref<HeroSpawner> spawner = FindOfType<HeroSpawner>();
    return spawner ? spawner->InstantiateHero()->Find<Character>() : nullptr;
}

void EndOfShiftCamera::SetCharacter() {
    if (!characterParent) {
        LogError("Can't find any parent for end of shift character!");
        return;
    }
    currentCharacter = CopyHero();
    if (!currentCharacter) {
        return;
    }
    const Ref<SceneObject> figure = currentCharacter->Owner();
    isKessa = figure->Name().find("Kessa") != std::string::npos;
    figure->SetName("EndOfShiftCharacter");
    figure->GetTransform()->SetParent(characterParent, Keep::Local);
    DestroyNow(figure->Find<Hero>());
    figure->Add<CinematicCharacter>();
    currentCharacter->ShowOutline(false);

    if (!useClipAnimations) {
        heroAnimator = currentCharacter->GetAnimator();
        heroAnimator->SetController(endOfShiftAnimatorController);
    }
    PlacementNode()->SetLocalPosition(useClipAnimations ? kWings : Vector3());
    PlacementNode()->SetLocalScale(Vector3(1));
    StartRoutine(PlaceInNextFrame());
    for (const Ref<Transform>& part : characterParent->FindAllInChildren<Transform>(Search::All)) {
        part->Owner()->SetLayer(LayerNamed("Special"));
    }
}

Ref<Transform> EndOfShiftCamera::PlacementNode() const {
    return characterParent->Children().front();
}

Routine EndOfShiftCamera::PlaceInNextFrame() {
    co_await NextFrame();
    if (characterParent) {
        PlacementNode()->SetLocalPosition({});
    }
}

void EndOfShiftCamera::ShowCharacter(bool show) {
    if (characterParent) {
        characterParent->Owner()->SetActive(show);
        selfCamera->SetEnabled(show);
    }
}

void EndOfShiftCamera::OnDisable() {
    if (currentCharacter) {
        currentCharacter->ShowOutline(true);
    }
}

void EndOfShiftCamera::SetCharacterAnimator(int stars) {
    victory = stars > 0;
    if (!currentCharacter) {
        return;
    }
    // A failed level shows its result while time stands still.
    currentCharacter->GetAnimator()->SetUnscaledTime(true);
    if (const Ref<FacialExpression>& face = victory ? victoryExpression : failExpression) {
        currentCharacter->SetCurrentFacialExpressionSettings(face->settings);
    }
    if (!useClipAnimations) {
        heroAnimator->SetBool("victory", victory);
        heroAnimator->SetTrigger("levelFinished");
        return;
    }
    resultAnimation = isKessa ? (victory ? victoryAnimation : failAnimation)
                              : (victory ? victoryNotKessaAnimation : failNotKessaAnimation);
    resultAnimation.StartPlayOn(currentCharacter);
    CallLater(clipLength, {this, &EndOfShiftCamera::ResultIdleAnimation});
}

void EndOfShiftCamera::ResultIdleAnimation() {
    if (!currentCharacter) {
        return;
    }
    resultAnimation.StopPlayOn(currentCharacter);
    TimedAnimation& idle = isKessa ? (victory ? victoryIdleAnimation : failIdleAnimation)
                                   : (victory ? victoryIdleNotKessaAnimation : failIdleNotKessaAnimation);
    idle.StartPlayOn(currentCharacter);
}

void EndOfShiftCamera::ResultFinished() {
    if (!useClipAnimations && heroAnimator) {
        heroAnimator->SetTrigger("resultFinished");
    }
}

void EndOfShiftCamera::DestroyCharacter() {
    if (characterParent) {
        Destroy(characterParent->Owner());
    }
}

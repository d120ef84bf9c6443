/*
 * On being enabled, points the stored parameters at its own object and figure and runs the builder
 * on them without randomizing, so that this figure is dressed in place.
 */
#include "game/characters/assembly/character_rebuilder.h"

#include "engine/data/describe.h"
#include "game/characters/character.h"

void CharacterRebuilder::Describe(Type<CharacterRebuilder>& type) {
    type.Field("builder", &CharacterRebuilder::builder);
    type.Field("parameters", &CharacterRebuilder::parameters);
}
REGISTER_TYPE(CharacterRebuilder);

void CharacterRebuilder::OnEnable() {
    if (!builder) {
        return;
    }
    // Kept over the build and written back, whatever name the build gives the object.
    const std::string name = Name();
    parameters.sceneObject = Owner();
    parameters.keepOldHead = true;
    parameters.character = Find<Character>();
    builder->Build(parameters, GetTransform()->Position(), false);
    SetName(name);
}

/*
 * Makes the copies of a bag that belts and minigames show, each from the template set for that
 * use, and switches a suitcase handle between its two meshes. Luggage is shared content and keeps
 * no track of the copies it makes.
 */
#include "game/floor/luggage/luggage.h"

#include "engine/data/describe.h"
#include "framework/services/debug/vrax_call_builder.h"
#include "framework/services/windows/dialogs.h"
#include "game/floor/luggage/moving_luggage.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/investigation/minigames/mini_game.h"

namespace {

// The constant serves to run its initialiser, which registers the list. Passing a function leaves
// the reading of GameParameters to whoever calls it.
const bool listed = VRAXCallBuilder::AddList<Ref<Luggage>>(
    {[] { return CheatChoice::Named(GameParameters::Instance()->luggages); }});

}  // namespace

void Luggage::MiniGameRepresentation::Describe(Type<MiniGameRepresentation>& type) {
    type.Field("miniGameRef", &MiniGameRepresentation::miniGameRef);
    type.Field("template", &MiniGameRepresentation::representationTemplate);
}
REGISTER_TYPE(Luggage::MiniGameRepresentation);

void Luggage::Describe(Type<Luggage>& type) {
    type.Field("luggageType", &Luggage::luggageType);
    type.Field("template3D", &Luggage::template3D);
    type.Field("templateConveyor", &Luggage::templateConveyor);
    type.Field("miniGames", &Luggage::miniGames);
}
REGISTER_TYPE(Luggage);

Ref<MovingLuggage> Luggage::InstantiateForConveyor(const Ref<Transform>& parent) const {
    return Instantiate(templateConveyor, parent);
}

// Minigames are matched by name, and the first matching entry wins. Without a minigame no entry
// can match, so the dialog appears with an empty name. Callers must be ready for an empty result.
Ref<SceneObject> Luggage::InstantiateForMiniGame(const Ref<Transform>& parent,
                                                 const Ref<MiniGame>& miniGame) const {
    for (const MiniGameRepresentation& representation : miniGames) {
        if (miniGame && representation.miniGameRef.name == miniGame->Name()) {
            return Instantiate(representation.representationTemplate, parent);
        }
    }
    BasePopupDialog::ShowInfo("Error", Format("Could not find a luggage representation of {} for minigame {}",
                                              Name(), miniGame ? miniGame->Name() : ""));
    return {};
}

void RetractableHandle::Describe(Type<RetractableHandle>& type) {
    type.Field("openedMesh", &RetractableHandle::openedMesh);
    type.Field("closedMesh", &RetractableHandle::closedMesh);
}
REGISTER_TYPE(RetractableHandle);

// Keeps exactly one of the two meshes active, so both must be set in content. OnCreate calls this
// too, which makes the meshes agree with the flag from the start.
void RetractableHandle::SetRetracted(bool value) {
    _retracted = value;
    closedMesh->SetActive(value);
    openedMesh->SetActive(!value);
}

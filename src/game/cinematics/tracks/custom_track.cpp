/*
 * Decides which object in the scene a custom track drives, and passes clip records and bound
 * figures on to the behaviours that need them. `Bind` runs against a director before frames can
 * use the binding, while `OnCreated` fills in the clip records as the graph is made.
 */
#include "game/cinematics/tracks/custom_track.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "game/characters/character_behaviour.h"

REGISTER_TYPE(CustomTrack);
REGISTER_TYPE(CharacterTrack);
REGISTER_TYPE(CharacterClip);

void CustomTrack::Bind(const Ref<SceneObject>& objectToBind, const Ref<TimelineDirector>& director) {
    const TypeInfo* wanted = BindingType();
    if (!wanted || !objectToBind) {
        return;
    }
    Ref<Object> found;
    // A track that wants a `SceneObject` takes the object itself, even an inactive one; a
    // component is looked for only when the object is active.
    if (wanted->IsA<SceneObject>()) {
        found = objectToBind;
    } else if (objectToBind->IsActive()) {
        found = objectToBind->FindComponent(*wanted, SceneElement::Reach::Children, Search::ActiveOnly);
    }
    if (!found) {
        LogError("Custom track " + Name() + " couldn't bind " + std::string(wanted->Name()) + " type.");
        return;
    }
    director->SetBinding(*this, found);
}

const TypeInfo* CharacterTrack::BindingType() const {
    return &TypeOf<CharacterBehaviour>();
}

std::shared_ptr<TimelineBehaviour> CharacterClip::CreateBehaviour(const Ref<TimelineDirector>& /*director*/) {
    throw std::logic_error("Not implemented: a character clip of no particular kind has no behaviour");
}

void CineMixerBehaviour::OnCreated() {
    for (const MixerInput& input : Inputs()) {
        // Inputs of other behaviour types are passed over.
        if (auto* own = dynamic_cast<CineClipBehaviour*>(input.behaviour.get())) {
            own->clip = *input.clip;
        }
    }
}

void CharacterPlayableBehaviour::TakeCharacterFrom(const Ref<Object>& bound) {
    // A bound object that yields no figure leaves this empty, so the next call tries again.
    if (!characterBehaviour) {
        characterBehaviour = bound.As<CharacterBehaviour>();
    }
}

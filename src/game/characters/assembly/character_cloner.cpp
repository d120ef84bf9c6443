/*
 * Makes a display copy of a live figure: it is instantiated under the given parent, loses its
 * shadow child, is put at the local origin and has its outline set to zero width.
 */
#include "game/characters/assembly/character_cloner.h"

#include "engine/render/mesh_renderer.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/assembly/customizable_character.h"
#include "game/characters/character.h"

namespace {

void RemoveOutline(const Ref<Character>& figure) {
    static const PropertyId outlineWidthHash("_OutlineWidth");
    for (const Ref<SkinnedMeshRenderer>& mesh : figure->FindAllInChildren<SkinnedMeshRenderer>(Search::All)) {
        if (mesh->SharedMaterial()->Has(outlineWidthHash)) {
            mesh->OwnMaterial()->SetFloat(outlineWidthHash, 0);
        }
    }
    // The hat is drawn by a MeshRenderer, so the search for skinned meshes above does not account
    // for it; its outline is reached through here.
    if (const Ref<CustomizableCharacter> parts = figure->Find<CustomizableCharacter>()) {
        parts->ShowOutline(false);
    }
}

}  // namespace

Ref<Character> CharacterCloner::Clone(const Ref<Character>& character, const Ref<Transform>& parent) {
    if (!character) {
        return {};
    }
    const Ref<Character> copy = Instantiate(character, parent);
    if (const Ref<Transform> shadow =
            TransformExtensions::FindRecursive(copy->GetTransform(), "CharacterShadow")) {
        Destroy(shadow->Owner());
    }
    TransformExtensions::Reset(copy->GetTransform());
    if (copy->characterTransform) {
        TransformExtensions::Reset(copy->characterTransform);
        // The half turn comes after the reset, so that it is the rotation that stays.
        copy->characterTransform->SetLocalEuler({0, 180, 0});
    }
    RemoveOutline(copy);
    return copy;
}

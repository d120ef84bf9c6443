/*
 * Puts outfits on a figure's three renderers: clothes, shoes and hat. Each public setter first
 * checks that its renderer is assigned, then resolves an index or a name to an entry, and passes
 * it to a private Apply method that validates it and swaps mesh and material. Clothes and shoes
 * share one lookup and one validity check, while hats have their own rules, since a hat can also
 * be taken off and carries its own placement.
 */
#include "game/characters/assembly/customizable_character.h"

#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kOutlineWidth = 0.03f;

// Hands the condition back, so that a check and its warning fit in one expression.
bool WarnUnless(bool condition, const std::string& warning) {
    if (!condition) {
        LogWarning(warning);
    }
    return condition;
}

/// An empty entry for an empty list.
template <class T>
T ClampedEntry(const std::vector<T>& list, int& index) {
    // With three entries, 7 becomes 2 and -4 becomes 0. An empty list gives min(index, -1), which
    // max lifts to 0; that is no valid position, so the next line tests for emptiness before it
    // reads. The caller's variable is changed as well.
    index = std::max(0, std::min(index, static_cast<int>(list.size()) - 1));
    return list.empty() ? T() : list[index];
}

/// The last entry whose outfit has that name; null, with a warning, if there is none.
template <class T, class OutfitOf>
const T* FindNamed(const std::string& name, const Asset& list, const std::vector<T>& entries,
                   OutfitOf outfitOf) {
    // Walking from the back makes the later of two namesakes win: for red, blue, red it is the
    // third entry that is returned. Null outfits are passed over.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // std::invoke lets the accessor be either a function object, as for the plain outfit
        // lists, or a pointer to a member function, as for hats.
        const Ref<Outfit>& outfit = std::invoke(outfitOf, *entry);
        if (outfit && outfit->outfitName == name) {
            // Points into the caller's vector, so it holds only as long as that list is neither
            // changed nor destroyed.
            return &*entry;
        }
    }
    LogWarning(
        Format("Outfit \"{}\" has not been found in list {} and cannot be assigned.", name, list.Name()));
    return nullptr;
}

void Wear(MeshRenderer& renderer, const Outfit& outfit) {
    renderer.SetMesh(outfit.outfitMesh);
    renderer.SetSharedMaterial(outfit.outfitMaterial);
}

}  // namespace

void CustomizableCharacter::Describe(Type<CustomizableCharacter>& type) {
    type.Field("outfitMeshRenderer", &CustomizableCharacter::outfitMeshRenderer);
    type.Field("shoesMeshRenderer", &CustomizableCharacter::shoesMeshRenderer);
    type.Field("hatMeshRenderer", &CustomizableCharacter::hatMeshRenderer);
    type.Field("outfitsList", &CustomizableCharacter::outfitsList);
    type.Field("shoesList", &CustomizableCharacter::shoesList);
    type.Field("hatsList", &CustomizableCharacter::hatsList);
    using ByName = void (CustomizableCharacter::*)(const std::string&);
    type.Method("SetOutfit", ByName(&CustomizableCharacter::SetOutfit));
    type.Method("SetShoes", ByName(&CustomizableCharacter::SetShoes));
    type.Method("SetHat", ByName(&CustomizableCharacter::SetHat));
}
REGISTER_TYPE(CustomizableCharacter);

Ref<Outfit> CustomizableCharacter::GetOutfit(int index, const Ref<OutfitsList>& list) {
    const Ref<Outfit> outfit = ClampedEntry(list->outfits(), index);
    if (!outfit) {
        // The index has been clamped by now: a request for 9 in a list of three whose last entry
        // is null is reported as 2.
        LogWarning(Format("Outfit {} from list {} is null and cannot be assigned.", index, list->Name()));
    }
    return outfit;
}

Ref<Outfit> CustomizableCharacter::GetOutfit(const std::string& name, const Ref<OutfitsList>& list) {
    // Stopped before the search, so that an entry whose own name was left blank is not matched.
    if (name.empty()) {
        LogWarning("Outfit name is empty or incorrect and cannot be assigned.");
        return {};
    }
    const Ref<Outfit>* found = FindNamed(name, *list, list->outfits(), std::identity());
    return found ? *found : nullptr;
}

// A null outfit fails here silently, as both GetOutfit overloads have by then logged why they
// found none. The && also keeps the message, which asks for the outfit's name, from being built on
// null.
bool CustomizableCharacter::CheckOutfit(const Ref<Outfit>& outfit) {
    return outfit &&
           WarnUnless(outfit->outfitMesh && outfit->outfitMaterial,
                      "Outfit " + outfit->Name() + " is missing an attribute and cannot be assigned.");
}

// The renderer is checked before the list is searched, so a figure without one logs that single
// warning and none about the entry. The other setters keep the same order.
void CustomizableCharacter::SetOutfit(int index) {
    if (CheckOutfitMeshRenderer()) {
        ApplyOutfit(GetOutfit(index, outfitsList));
    }
}

void CustomizableCharacter::SetOutfit(const std::string& name) {
    if (CheckOutfitMeshRenderer()) {
        ApplyOutfit(GetOutfit(name, outfitsList));
    }
}

void CustomizableCharacter::SetOutfit(const Ref<Outfit>& outfit) {
    if (CheckOutfitMeshRenderer()) {
        ApplyOutfit(outfit);
    }
}

void CustomizableCharacter::SetShoes(int index) {
    if (CheckShoesMeshRenderer()) {
        ApplyShoes(GetOutfit(index, shoesList));
    }
}

void CustomizableCharacter::SetShoes(const std::string& name) {
    if (CheckShoesMeshRenderer()) {
        ApplyShoes(GetOutfit(name, shoesList));
    }
}

void CustomizableCharacter::SetShoes(const Ref<Outfit>& outfit) {
    if (CheckShoesMeshRenderer()) {
        ApplyShoes(outfit);
    }
}

void CustomizableCharacter::SetHat(int index) {
    if (!CheckHatMeshRenderer()) {
        return;
    }
    // Has to come before the clamping, which would turn -1 into 0 and put on the first hat.
    if (index < 0) {
        HideHat();
    } else {
        // An empty hat list yields a default entry with a null outfit, which ApplyHat turns down
        // with a warning.
        ApplyHat(ClampedEntry(hatsList->hats(), index));
    }
}

void CustomizableCharacter::SetHat(const std::string& name) {
    if (!CheckHatMeshRenderer()) {
        return;
    }
    // Unlike for clothes and shoes, an empty name is a valid request here. An unknown name is not:
    // FindNamed warns and the present hat stays on.
    if (name.empty()) {
        HideHat();
    } else if (const auto* hat = FindNamed(name, *hatsList, hatsList->hats(), &HatsList::OutfitHat::outfit)) {
        ApplyHat(*hat);
    }
}

void CustomizableCharacter::SetHat(const HatsList::OutfitHat& hat) {
    if (CheckHatMeshRenderer()) {
        ApplyHat(hat);
    }
}

// Only switches the renderer off; mesh and material remain, and ApplyHat switches it on again.
void CustomizableCharacter::HideHat() {
    if (hatMeshRenderer) {
        hatMeshRenderer->SetEnabled(false);
    }
}

Ref<Transform> CustomizableCharacter::hatTransform() const {
    return hatMeshRenderer ? hatMeshRenderer->GetTransform() : nullptr;
}

void CustomizableCharacter::ShowOutline(bool show) {
    const float width = show ? kOutlineWidth : 0;
    for (const Ref<SkinnedMeshRenderer>& renderer : FindAllInChildren<SkinnedMeshRenderer>()) {
        renderer->SharedMaterial()->SetFloat(Properties::outlineWidth, width);
    }
    if (hatMeshRenderer) {
        hatMeshRenderer->SharedMaterial()->SetFloat(Properties::outlineWidth, width);
    }
}

bool CustomizableCharacter::CheckOutfitMeshRenderer() const {
    return WarnUnless(bool(outfitMeshRenderer),
                      "Outfit MeshRenderer (" + Name() + ") has not been assigned and cannot be edited.");
}

bool CustomizableCharacter::CheckShoesMeshRenderer() const {
    return WarnUnless(bool(shoesMeshRenderer),
                      "Shoes MeshRenderer (" + Name() + ") has not been assigned and cannot be edited.");
}

bool CustomizableCharacter::CheckHatMeshRenderer() const {
    return WarnUnless(bool(hatMeshRenderer), "Hat component is missing on " + Name() + ".");
}

// Dereferences the renderer unchecked, so it may be called only after CheckOutfitMeshRenderer has
// passed. ApplyShoes and ApplyHat rely on their own checks in the same way.
void CustomizableCharacter::ApplyOutfit(const Ref<Outfit>& outfit) {
    if (CheckOutfit(outfit)) {
        Wear(*outfitMeshRenderer, *outfit);
    }
}

void CustomizableCharacter::ApplyShoes(const Ref<Outfit>& outfit) {
    if (CheckOutfit(outfit)) {
        Wear(*shoesMeshRenderer, *outfit);
    }
}

void CustomizableCharacter::ApplyHat(const HatsList::OutfitHat& hat) {
    const Ref<Outfit>& outfit = hat.outfit();
    if (!outfit) {
        LogWarning("Hat index is null and cannot be assigned.");
    } else if (!outfit->outfitMesh) {
        HideHat();
    } else if (!outfit->outfitMaterial) {
        LogWarning("Hat " + outfit->Name() + " is missing a material and cannot be assigned.");
    } else {
        Wear(*hatMeshRenderer, *outfit);
        // Needed after HideHat, which leaves the renderer disabled.
        hatMeshRenderer->SetEnabled(true);
        // Only an entry with a placement moves the hat; without one the transform keeps its
        // present values.
        if (const Ref<TransformData>& fit = hat.transformData()) {
            hatTransform()->SetLocalPosition(fit->position());
            hatTransform()->SetLocalEuler(fit->rotation());
            hatTransform()->SetLocalScale(Vector3(fit->scale()));
        }
    }
}

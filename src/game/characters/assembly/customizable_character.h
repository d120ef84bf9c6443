#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/assembly/outfit.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

/// Changes a figure's clothes, shoes and hat. An index is clamped to its list, and of two entries with one
/// name the later is taken. What cannot be worn gives a warning and changes nothing.
class CustomizableCharacter : public QXFComponent {
public:
    static void Describe(Type<CustomizableCharacter>& type);

    static Ref<Outfit> GetOutfit(int index, const Ref<OutfitsList>& list);
    static Ref<Outfit> GetOutfit(const std::string& name, const Ref<OutfitsList>& list);
    static bool CheckOutfit(const Ref<Outfit>& outfit);

    void SetOutfit(int index);
    void SetOutfit(const std::string& name);
    void SetOutfit(const Ref<Outfit>& outfit);
    void SetShoes(int index);
    void SetShoes(const std::string& name);
    void SetShoes(const Ref<Outfit>& outfit);
    /// A negative index, or an empty name, takes the hat off.
    void SetHat(int index);
    void SetHat(const std::string& name);
    void SetHat(const HatsList::OutfitHat& hat);
    void HideHat();
    Ref<Transform> hatTransform() const;

    /// On the shared materials, and so for every figure that has them.
    void ShowOutline(bool show);

private:
    bool CheckOutfitMeshRenderer() const;
    bool CheckShoesMeshRenderer() const;
    bool CheckHatMeshRenderer() const;
    void ApplyOutfit(const Ref<Outfit>& outfit);
    void ApplyShoes(const Ref<Outfit>& outfit);
    void ApplyHat(const HatsList::OutfitHat& hat);

    Ref<SkinnedMeshRenderer> outfitMeshRenderer;
    Ref<SkinnedMeshRenderer> shoesMeshRenderer;
    Ref<MeshRenderer> hatMeshRenderer;
    Ref<OutfitsList> outfitsList;
    Ref<OutfitsList> shoesList;
    Ref<HatsList> hatsList;
};

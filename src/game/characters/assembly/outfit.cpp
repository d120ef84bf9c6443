/*
 * Describes the wardrobe's data to the type system, so that the fields, private ones included, are
 * known by the strings given here. Outfits are shared by reference from the lists, while a hat
 * entry pairs an outfit with an optional placement.
 */
#include "game/characters/assembly/outfit.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

void Outfit::Describe(Type<Outfit>& type) {
    type.Field("outfitName", &Outfit::outfitName);
    type.Field("outfitMesh", &Outfit::outfitMesh);
    type.Field("outfitMaterial", &Outfit::outfitMaterial);
}
REGISTER_TYPE(Outfit);

void OutfitsList::Describe(Type<OutfitsList>& type) {
    type.Field("_outfits", &OutfitsList::_outfits);
}
REGISTER_TYPE(OutfitsList);

void TransformData::Describe(Type<TransformData>& type) {
    type.Field("_position", &TransformData::_position);
    type.Field("_rotation", &TransformData::_rotation);
    type.Field("_scale", &TransformData::_scale);
}
REGISTER_TYPE(TransformData);

// Hat entries are held by value in their list and are no assets themselves, hence a description of
// their own.
void HatsList::OutfitHat::Describe(Type<OutfitHat>& type) {
    type.Field("_outfit", &OutfitHat::_outfit);
    type.Field("_transformData", &OutfitHat::_transformData);
}
REGISTER_TYPE(HatsList::OutfitHat);

void HatsList::Describe(Type<HatsList>& type) {
    type.Field("_hats", &HatsList::_hats);
}
REGISTER_TYPE(HatsList);

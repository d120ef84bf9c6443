/*
 * Names the fields of the assets from which figures are put together, and registers their types.
 * Each `Describe` pairs a quoted name with a pointer to a member. The two are independent, so
 * renaming a member leaves the quoted name as it was, and a new member is not described until it
 * gets a line here.
 */
#include "game/characters/assembly/character_assemblage.h"

#include "engine/data/describe.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/characters/character_parameters.h"

void CharacterAssemblage::TexturesSet::Describe(Type<TexturesSet>& type) {
    type.Field("texture", &TexturesSet::texture);
    type.Field("colorMask", &TexturesSet::colorMask);
}
REGISTER_TYPE(CharacterAssemblage::TexturesSet);

void CharacterAssemblage::Describe(Type<CharacterAssemblage>& type) {
    type.Field("assemblyName", &CharacterAssemblage::assemblyName);
    type.Field("textureSets", &CharacterAssemblage::textureSets);
}
REGISTER_TYPE(CharacterAssemblage);

void CharacterAssemblage_SkinnedMesh::Describe(Type<CharacterAssemblage_SkinnedMesh>& type) {
    type.Field("mesh", &CharacterAssemblage_SkinnedMesh::mesh);
}
REGISTER_TYPE(CharacterAssemblage_SkinnedMesh);

// Lists what this class adds; the mesh, the name and the texture sets are described by its bases.
void CharacterAssemblage_Body::Describe(Type<CharacterAssemblage_Body>& type) {
    type.Field("bodyType", &CharacterAssemblage_Body::bodyType);
}
REGISTER_TYPE(CharacterAssemblage_Body);

void CharacterAssemblage_HeadGroup::Describe(Type<CharacterAssemblage_HeadGroup>& type) {
    type.Field("headGroup", &CharacterAssemblage_HeadGroup::headGroup);
}
REGISTER_TYPE(CharacterAssemblage_HeadGroup);

void Tint::Describe(Type<Tint>& type) {
    type.Field("color", &Tint::color);
}
REGISTER_TYPE(Tint);

// `CharacterColorsSet` holds these pairs by value, while the tints in them are references to
// assets.
void HairAndSkinColor::Describe(Type<HairAndSkinColor>& type) {
    type.Field("hair", &HairAndSkinColor::hair);
    type.Field("skin", &HairAndSkinColor::skin);
}
REGISTER_TYPE(HairAndSkinColor);

void CharacterColorsSet::Describe(Type<CharacterColorsSet>& type) {
    type.Field("colors", &CharacterColorsSet::colors);
}
REGISTER_TYPE(CharacterColorsSet);

/*
 * Declares the fields of LDSharedSettings to the type system, each under a name, and registers the
 * type. There is no other behaviour here.
 */
#include "game/flow/parameters/ld_shared_settings.h"

#include "engine/data/describe.h"

// The compiler checks the member pointer but not the string beside it, so renaming a member means
// looking at its string by hand. A field that is added to the class but not to this list still
// compiles and simply goes undescribed.
void LDSharedSettings::Describe(Type<LDSharedSettings>& type) {
    type.Field("size", &LDSharedSettings::size);
    type.Field("x", &LDSharedSettings::x);
    type.Field("y", &LDSharedSettings::y);
    type.Field("z", &LDSharedSettings::z);
    type.Field("active", &LDSharedSettings::active);
    type.Field("linkXY", &LDSharedSettings::linkXY);
    type.Field("draw", &LDSharedSettings::draw);
    type.Field("color", &LDSharedSettings::color);
    type.Field("majorColor", &LDSharedSettings::majorColor);
    type.Field("majorFactor", &LDSharedSettings::majorFactor);
    type.Field("gridZPos", &LDSharedSettings::gridZPos);
    type.Field("LDModeEnabled", &LDSharedSettings::LDModeEnabled);
    type.Field("layersToSnapPosition", &LDSharedSettings::layersToSnapPosition);
    type.Field("layersToSnapVertices", &LDSharedSettings::layersToSnapVertices);
    type.Field("verticeColor", &LDSharedSettings::verticeColor);
    type.Field("blockMaterial", &LDSharedSettings::blockMaterial);
    type.Field("groundMaterial", &LDSharedSettings::groundMaterial);
    type.Field("defaultHero", &LDSharedSettings::defaultHero);
    type.Field("placeableTemplates", &LDSharedSettings::placeableTemplates);
    type.Field("hierarchyRoots", &LDSharedSettings::hierarchyRoots);
    type.Field("spritePixelPerUnit", &LDSharedSettings::spritePixelPerUnit);
    type.Field("previewBackgroundColor", &LDSharedSettings::previewBackgroundColor);
    type.Field("dialogColors", &LDSharedSettings::dialogColors);
    type.Field("previewPauseAnimationMode", &LDSharedSettings::previewPauseAnimationMode);
    type.Field("altIsPressed", &LDSharedSettings::altIsPressed);
    type.Field("autoSaveCineNav", &LDSharedSettings::autoSaveCineNav);
    // This member is private. It can be named here because Describe is itself a static member of
    // the class; a free helper function could not take its address.
    type.Field("_defaultLayer", &LDSharedSettings::_defaultLayer);
}
REGISTER_TYPE(LDSharedSettings);

/*
 * Registers the credits data with the type system in nested steps: an asset lists sections, a
 * section lists lines, and each of these types describes itself apart. The generator component
 * adds only its reference to such an asset.
 */
#include "game/frontend/credits/credits_content.h"

#include "engine/data/describe.h"

void CreditsContent::CreditsContentLine::Describe(Type<CreditsContentLine>& type) {
    type.Field("lineContent", &CreditsContentLine::lineContent);
    type.Field("isLocalizationKey", &CreditsContentLine::isLocalizationKey);
}
REGISTER_TYPE(CreditsContent::CreditsContentLine);

void CreditsContent::CreditsSection::Describe(Type<CreditsSection>& type) {
    type.Field("categoryName", &CreditsSection::categoryName);
    // The entries are CreditsContentLine values, whose own description above covers their fields.
    type.Field("categoryLines", &CreditsSection::categoryLines);
}
REGISTER_TYPE(CreditsContent::CreditsSection);

void CreditsContent::Describe(Type<CreditsContent>& type) {
    type.Field("sections", &CreditsContent::sections);
    type.Field("creditsCategoryTemplate", &CreditsContent::creditsCategoryTemplate);
    type.Field("creditsNameTemplate", &CreditsContent::creditsNameTemplate);
}
REGISTER_TYPE(CreditsContent);

void CreditsGenerator::Describe(Type<CreditsGenerator>& type) {
    type.Field("content", &CreditsGenerator::content);
}
REGISTER_TYPE(CreditsGenerator);

/*
 * Describes the effect and widget templates used during play by binding names to the fields of
 * InGameTemplates. Describe runs three helpers over the same type object, so their fields end up
 * in one description and the grouping is purely for reading. No template is created or checked
 * here.
 */
#include "game/flow/parameters/in_game_templates.h"

#include "engine/data/describe.h"

namespace {

// The helpers stand outside the class and take pointers to its members, so a field has to be
// public to be listed. Name and member are separate arguments: renaming the member leaves the
// described name as it was until the string is changed too.
void DescribeTexts(Type<InGameTemplates>& type) {
    type.Field("genericTextVFXTemplate", &InGameTemplates::genericTextVFXTemplate);
    type.Field("checkoutComboVFXTemplate", &InGameTemplates::checkoutComboVFXTemplate);
    type.Field("stationaryGoldenCheckoutComboVFXTemplate",
               &InGameTemplates::stationaryGoldenCheckoutComboVFXTemplate);
    type.Field("scoreTextVFX", &InGameTemplates::scoreTextVFX);
    type.Field("heartTextVFX", &InGameTemplates::heartTextVFX);
    type.Field("useGoldenText", &InGameTemplates::useGoldenText);
    type.Field("goldenTextVFXTemplate", &InGameTemplates::goldenTextVFXTemplate);
    type.Field("serviceChainComboVFXTemplate", &InGameTemplates::serviceChainComboVFXTemplate);
    type.Field("objectiveProgressVFXTemplate", &InGameTemplates::objectiveProgressVFXTemplate);
    type.Field("swapCustomerVFXTemplate", &InGameTemplates::swapCustomerVFXTemplate);
    type.Field("callClientVFXTemplate", &InGameTemplates::callClientVFXTemplate);
}

void DescribeMessages(Type<InGameTemplates>& type) {
    type.Field("messageVFXTemplate", &InGameTemplates::messageVFXTemplate);
    // This switch and useStarReachedParticle are described as fields of their own beside the
    // templates, so a template can stay assigned whatever its switch says.
    type.Field("useStarReachedMessages", &InGameTemplates::useStarReachedMessages);
    type.Field("starsReachedMessageVFXTemplate", &InGameTemplates::starsReachedMessageVFXTemplate);
    type.Field("diamondsReachedMessageVFXTemplate", &InGameTemplates::diamondsReachedMessageVFXTemplate);
    type.Field("useStarReachedParticle", &InGameTemplates::useStarReachedParticle);
    type.Field("starsReachedParticleVFXTemplate", &InGameTemplates::starsReachedParticleVFXTemplate);
    type.Field("simpleMessageVFXTemplate", &InGameTemplates::simpleMessageVFXTemplate);
    type.Field("levelFinishedVFXTemplate", &InGameTemplates::levelFinishedVFXTemplate);
}

// Mixes templates with a plain setting, minimumTimeForClock, so code that walks these fields can't
// assume that all of them refer to templates.
void DescribePieces(Type<InGameTemplates>& type) {
    type.Field("spinningHeartFeedback", &InGameTemplates::spinningHeartFeedback);
    type.Field("inWorldHeartVFX", &InGameTemplates::inWorldHeartVFX);
    type.Field("inWorldGoldenHeartVFX", &InGameTemplates::inWorldGoldenHeartVFX);
    type.Field("moodDropParticles", &InGameTemplates::moodDropParticles);
    type.Field("moodDropVFX", &InGameTemplates::moodDropVFX);
    type.Field("clickVFX", &InGameTemplates::clickVFX);
    type.Field("minigameClickVFX", &InGameTemplates::minigameClickVFX);
    type.Field("workClock", &InGameTemplates::workClock);
    type.Field("decayClock", &InGameTemplates::decayClock);
    type.Field("workGauge", &InGameTemplates::workGauge);
    type.Field("minimumTimeForClock", &InGameTemplates::minimumTimeForClock);
    type.Field("starReachedVFX", &InGameTemplates::starReachedVFX);
    type.Field("stock", &InGameTemplates::stock);
}

}  // namespace

// A new helper has to be called from here. If it isn't, its fields still compile but are missing
// from the description.
void InGameTemplates::Describe(Type<InGameTemplates>& type) {
    DescribeTexts(type);
    DescribeMessages(type);
    DescribePieces(type);
}
REGISTER_TYPE(InGameTemplates);

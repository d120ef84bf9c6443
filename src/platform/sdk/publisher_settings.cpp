/*
 * Describes the publisher's links and a Java class name as named fields of an asset type,
 * registers that type and loads its asset from a fixed path.
 */
#include "platform/sdk/publisher_settings.h"

#include "engine/data/describe.h"

// A field added to the class needs a line here to be described under a name.
void PublisherSettings::Describe(Type<PublisherSettings>& type) {
    type.Field("storeURL", &PublisherSettings::storeURL);
    type.Field("supportURL", &PublisherSettings::supportURL);
    type.Field("newsURL", &PublisherSettings::newsURL);
    type.Field("surveyURL", &PublisherSettings::surveyURL);
    type.Field("feedbackURL", &PublisherSettings::feedbackURL);
    type.Field("privacyPolicyURL", &PublisherSettings::privacyPolicyURL);
    type.Field("termsOfServiceURL", &PublisherSettings::termsOfServiceURL);
    type.Field("utilsJavaClass", &PublisherSettings::utilsJavaClass);
}
REGISTER_TYPE(PublisherSettings);

Ref<PublisherSettings> PublisherSettings::Load() {
    return Assets::Load<PublisherSettings>("Parameters/PublisherSettings");
}

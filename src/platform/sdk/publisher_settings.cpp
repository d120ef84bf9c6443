#include "platform/sdk/publisher_settings.h"

#include "engine/data/describe.h"

void PublisherSettings::Describe(Type<PublisherSettings>& type) {
    type.Field("storeURL", &PublisherSettings::storeURL);
    type.Field("supportURL", &PublisherSettings::supportURL);
    type.Field("utilsJavaClass", &PublisherSettings::utilsJavaClass);
}
REGISTER_TYPE(PublisherSettings);

Ref<PublisherSettings> PublisherSettings::Load() {
    return Assets::Load<PublisherSettings>("Parameters/PublisherSettings");
}

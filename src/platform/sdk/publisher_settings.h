#pragma once

#include "framework/core/prelude.h"

/// Where the publisher's services are found.
class PublisherSettings : public Asset {
public:
    static void Describe(Type<PublisherSettings>& type);
    static Ref<PublisherSettings> Load();

    // The game's outside links, in one place. Each is empty until a build sets it, and a button whose link is
    // empty is not shown.
    std::string supportURL;
    std::string storeURL;  ///< Followed by an application's identifier, it is that one's page.
    std::string newsURL;
    std::string surveyURL;
    std::string feedbackURL;
    std::string privacyPolicyURL;
    std::string termsOfServiceURL;
    std::string utilsJavaClass;
};

#pragma once

#include "framework/core/prelude.h"

/// Where the publisher's services are found.
class PublisherSettings : public Asset {
public:
    static void Describe(Type<PublisherSettings>& type);
    static Ref<PublisherSettings> Load();

    std::string supportURL;
    std::string storeURL;  ///< Followed by an application's identifier, it is that one's page.
    std::string utilsJavaClass;
};

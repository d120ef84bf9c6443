/*
 * Keeps the settings as plain public fields of one shared object, so a reader gets whatever was
 * last written, or the defaults below before that.
 */
#pragma once

#include "framework/core/components/singleton.h"
#include "framework/services/localization/system_language.h"

namespace VRAX {

/// The build's switches, which `LoadJsonConfigData` copies from "config.json".
class Config : public AutoSingleton<Config> {
public:
    std::string ToString() const;
    std::string SupportedLanguagesStr() const;
    const std::vector<SystemLanguage>& getSystemLanguages() const { return supportedLanguages; }

    // Names in the file that match no language are dropped, so this can be shorter than the file's
    // list.
    std::vector<SystemLanguage> supportedLanguages;
    bool disableExternalLinks = false;
    bool disableSDKs = false;
    bool disableSteam = false;
    bool isCollectorsEdition = false;
    bool ignoreLocalizationInCinematics = false;
    std::string copyrightNotice;
    std::string gameTitle;  ///< Never set.
};

}  // namespace VRAX

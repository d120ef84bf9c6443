/*
 * Reads the configuration file, copies its settings into the shared configuration, localization
 * and splash parameters, and then starts the splashes. Everything runs in one chain from OnCreate:
 * FetchJsonData parses the text and hands over to FetchConfig, after which the splash parameters
 * are filled in. _configBuildObject links the steps, and both of the later ones dereference it
 * without a check, so they must run only after a successful parse. A file that cannot be read ends
 * the chain with the failure notice; a malformed one also throws.
 */
#include "game/flow/boot/load_json_config_data.h"

#include "engine/data/content_files.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "framework/services/localization/localization.h"
#include "framework/services/splash/splashscreen_manager.h"
#include "game/flow/boot/config.h"

namespace {

using Parameters = SplashScreenParameters;

Ref<Sprite> LoadSpriteFromPath(const std::string& path) {
    const Ref<Texture> texture = Assets::Load<Texture>(path);
    if (!texture) {
        LogError("Can't load image data... : " + path);
        return {};
    }
    return Sprite::Create(texture, {}, Vector2(0));
}

/// None if its picture cannot be read.
std::optional<Parameters::Splash> MakeSplash(const SplashContainer& entry) {
    using enum Parameters::eSplashScreenImageMode;
    // A video wins over a picture, and the entry's image, duration, zoom and mode are then
    // ignored.
    if (!entry.video.empty()) {
        return Parameters::Splash{.video = entry.video};
    }
    // Only "centered" is compared; an empty or unfamiliar mode means fullscreen.
    const Parameters::Splash splash{.sprite = LoadSpriteFromPath(entry.image),
                                    .duration = entry.duration,
                                    .zoom = entry.zoom,
                                    .imageMode = entry.imageMode == "centered" ? centered : fullscreen};
    return splash.sprite ? std::optional(splash) : std::nullopt;
}

void OfferLanguages(const std::vector<std::string>& names) {
    std::vector<SystemLanguage>& languages = VRAX::Config::Instance()->supportedLanguages;
    // The file's list replaces the old one. Of three names with one misspelt, the misspelt one
    // becomes Unknown and is erased, so two reach Localization.
    languages.clear();
    std::ranges::transform(names, std::back_inserter(languages),
                           LoadJsonConfigData::ConvertStringToSystemLanguage);
    std::erase(languages, SystemLanguage::Unknown);
    Localization::Instance()->UpdateLanguageSystems(languages);
    LogInfo(Format("{} languages are offered", Localization::Instance()->supportedLanguages.size()));
}

}  // namespace

void LoadJsonConfigData::Describe(Type<LoadJsonConfigData>& type) {
    type.Field("splashscreenManager", &LoadJsonConfigData::splashscreenManager);
    type.Field("failureNotice", &LoadJsonConfigData::failureNotice);
    type.Field("_configFile", &LoadJsonConfigData::_configFile);
}
REGISTER_TYPE(LoadJsonConfigData);

SystemLanguage LoadJsonConfigData::ConvertStringToSystemLanguage(std::string_view name) {
    const std::vector<TypeInfo::Enumerator>& languages = TypeOf<SystemLanguage>().Enumerators();
    // The match is exact, including case, against the enumerators' registered names.
    const auto found = std::ranges::find(languages, name, &TypeInfo::Enumerator::name);
    return found != languages.end() ? static_cast<SystemLanguage>(found->value) : SystemLanguage::Unknown;
}

void LoadJsonConfigData::OnCreate() {
    // The field holds a name without its extension: the default "config" becomes "config.json".
    _configFile += ".json";
    ReadAndFetchSplashScreenManager();
}

void LoadJsonConfigData::ReadAndFetchSplashScreenManager() {
    FetchJsonData();
    // Empty here only when the file could not be read, as a parse error leaves FetchJsonData by
    // exception.
    if (!_configBuildObject) {
        LogError("SplashScreen SKIPED");
        ShowFailure();
        return;
    }
    FetchSplashScreenParameters();
    splashscreenManager->StartDisplayingSplashes();
}

void LoadJsonConfigData::FetchJsonData() {
    LogInfo(_configFile);
    const std::optional<std::string> text = ContentFiles::Read(_configFile);
    if (!text) {
        LogInfo("Text data not load from path " + _configFile);
        LogInfo("splash screen object null");
        return;
    }
    LogInfo(*text);
    try {
        _configBuildObject = ConfigBuildObject::Parse(*text, _configFile);
    } catch (const ContentError& error) {
        LogError(Format("json error {}", error.what()));
        ShowFailure();
        // Thrown on after the notice is shown, so neither FetchConfig nor the splashes run, and a
        // malformed file changes no setting.
        throw;
    }
    FetchConfig();
}

void LoadJsonConfigData::FetchConfig() {
    const ConfigBuildObject& file = *_configBuildObject;
    const Ref<VRAX::Config> config = VRAX::Config::Instance();
    // An absent list or an empty notice keeps what the configuration had.
    if (file.supportedLanguages) {
        OfferLanguages(*file.supportedLanguages);
    }
    if (!file.copyrightNotice.empty()) {
        config->copyrightNotice = file.copyrightNotice;
    }
    // The switches are copied unconditionally: a key missing from the file arrives as false and
    // overwrites an earlier true.
    config->disableExternalLinks = file.disableExternalLinks;
    config->disableSDKs = file.disableSDKs;
    config->disableSteam = file.disableSteam;
    config->isCollectorsEdition = file.isCollectorsEdition;
    config->ignoreLocalizationInCinematics = file.ignoreLocalizationInCinematics;
    // VRAXSplashScreenManager::LoadFirstScene reads this copy to decide whether the consent panel
    // can be skipped.
    splashscreenManager->disableSDKs = config->disableSDKs;
}

void LoadJsonConfigData::FetchSplashScreenParameters() {
    const ConfigBuildObject& file = *_configBuildObject;
    const Color color = file.backgroundColor;
    LogInfo(Format("Background '{}', sprite '{}', colour ({}, {}, {}, {}), tap to skip {}, {} splashes",
                   file.backgroundType, file.backgroundSprite, color.r, color.g, color.b, color.a,
                   file.tapToSkip, file.splashContainer ? file.splashContainer->size() : 0));
    const Ref<Parameters> parameters = Parameters::Instance();
    // Any other type, including an empty one, leaves the present background untouched.
    if (file.backgroundType == "color") {
        parameters->backgroundType = Parameters::eSplashScreenBackgroundType::color;
        parameters->backgroundColor = color;
    } else if (file.backgroundType == "sprite") {
        parameters->backgroundType = Parameters::eSplashScreenBackgroundType::sprite;
        parameters->backgroundSprite = LoadSpriteFromPath(file.backgroundSprite);
    }
    parameters->canTapToSkip = file.tapToSkip;
    // An absent list keeps the splashes already set, while an empty one removes them all. An entry
    // whose picture fails to load is left out, and the rest are kept.
    if (file.splashContainer) {
        parameters->splashs.clear();
        for (const SplashContainer& entry : *file.splashContainer) {
            if (const std::optional<Parameters::Splash> splash = MakeSplash(entry)) {
                parameters->splashs.push_back(*splash);
            }
        }
    }
    LogInfo(Format("Number of splashes {}", parameters->splashs.size()));
}

void LoadJsonConfigData::ShowFailure() {
    if (failureNotice) {
        failureNotice->SetActive(true);
    }
}

#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/services/localization/system_language.h"
#include "game/flow/boot/config_build_object.h"

class SplashscreenManager;

/// Applies the build's configuration file and starts the splashes, all within its creation. It must come
/// before the splash manager in its scene, so that the languages are narrowed before one is chosen.
class LoadJsonConfigData : public QXFComponent {
public:
    static void Describe(Type<LoadJsonConfigData>& type);
    /// `Unknown` for a name that is no language's.
    static SystemLanguage ConvertStringToSystemLanguage(std::string_view name);

protected:
    void OnCreate() override;

private:
    void ReadAndFetchSplashScreenManager();
    void FetchJsonData();
    void FetchConfig();
    void FetchSplashScreenParameters();
    void ShowFailure();

    Ref<SplashscreenManager> splashscreenManager;
    Ref<SceneObject> failureNotice;  ///< Activated when the game cannot start.
    std::string _configFile = "config";
    std::optional<ConfigBuildObject> _configBuildObject;
};

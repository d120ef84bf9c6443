#pragma once

#include <optional>

#include "framework/core/prelude.h"

/// One entry of the configuration's splash list: a video if it names one, else a picture.
struct SplashContainer {
    std::string video;
    std::string image;
    float duration = 0;  ///< Seconds.
    float zoom = 0;
    std::string imageMode;  ///< "fullscreen" or "centered".
};

/// What "config.json" says. Unlike in other content, unknown keys are ignored.
struct ConfigBuildObject {
    /// Throws if the text is no JSON object, or a value is of the wrong kind.
    static ConfigBuildObject Parse(std::string_view text, const std::string& file);

    std::string backgroundType;  ///< "color" or "sprite".
    Color backgroundColor = Color::Clear();
    std::string backgroundSprite;
    bool tapToSkip = false;
    std::optional<std::vector<SplashContainer>> splashContainer;
    std::optional<std::vector<std::string>> supportedLanguages;
    std::string gameTitle;
    std::string copyrightNotice;
    bool disableSDKs = false;
    bool disableExternalLinks = false;
    bool disableSteam = false;
    bool isCollectorsEdition = false;
    bool ignoreLocalizationInCinematics = false;
};

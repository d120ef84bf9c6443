#pragma once

#include "framework/core/components/singleton.h"

namespace engine {
class Sprite;
}

/// What the splash sequence shows.
class SplashScreenParameters : public AutoSingleton<SplashScreenParameters> {
public:
    enum class eSplashScreenBackgroundType { sprite, color };
    enum class eSplashScreenImageMode { fullscreen, centered };

    /// A video if it names one, else a picture.
    struct Splash {
        static void Describe(Type<Splash>& type);

        Ref<Sprite> sprite;
        std::string video;   ///< A path in the content.
        float duration = 0;  ///< Scaled seconds.
        float zoom = 0;      ///< At 1, the picture ends half as large again.
        eSplashScreenImageMode imageMode = eSplashScreenImageMode::fullscreen;
    };

    static void Describe(Type<SplashScreenParameters>& type);

    eSplashScreenBackgroundType backgroundType = eSplashScreenBackgroundType::sprite;
    Color backgroundColor = Color::Clear();
    Ref<Sprite> backgroundSprite;
    bool canTapToSkip = false;
    std::vector<Splash> splashs;
};

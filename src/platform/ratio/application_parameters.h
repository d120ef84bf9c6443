#pragma once

#include "framework/core/components/asset_singleton.h"

class GameBarUI;

/// The shapes of screen that the game is made for.
class ApplicationParameters : public AssetSingleton<ApplicationParameters> {
public:
    struct sScreenRatio {
        static void Describe(Type<sScreenRatio>& type);

        int width = 0;
        int height = 0;
        float cameraZoom = 0;  ///< The cameras' orthographic size.
        Ref<GameBarUI> barTemplate;
    };

    static void Describe(Type<ApplicationParameters>& type);
    static std::string GetVersionNumber();
    static void CheatDisplayVersionNumber();

    /// The earlier of two that are equally near. Throws if there is none.
    const sScreenRatio& NearestRatio(float screenRatio) const;

    std::vector<sScreenRatio> supportedRatios;
    float maxRatio = 0;  ///< The widest width over height that needs no correction.
};

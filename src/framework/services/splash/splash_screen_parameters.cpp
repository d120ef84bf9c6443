/*
 * Registers the splash settings and their enumerations with the type system under the names given
 * here; SplashscreenManager reads the values.
 */
#include "framework/services/splash/splash_screen_parameters.h"

#include "engine/data/describe.h"

// For an entry with a video only that path is used; the other fields count for pictures alone.
void SplashScreenParameters::Splash::Describe(Type<Splash>& type) {
    type.Field("sprite", &Splash::sprite);
    type.Field("video", &Splash::video);
    type.Field("duration", &Splash::duration);
    type.Field("zoom", &Splash::zoom);
    type.Field("imageMode", &Splash::imageMode);
}
REGISTER_TYPE(SplashScreenParameters::Splash);

void SplashScreenParameters::Describe(Type<SplashScreenParameters>& type) {
    // Decides which of the next two fields is used; the other is ignored.
    type.Field("backgroundType", &SplashScreenParameters::backgroundType);
    type.Field("backgroundColor", &SplashScreenParameters::backgroundColor);
    type.Field("backgroundSprite", &SplashScreenParameters::backgroundSprite);
    type.Field("canTapToSkip", &SplashScreenParameters::canTapToSkip);
    type.Field("splashs", &SplashScreenParameters::splashs);
}
REGISTER_TYPE(SplashScreenParameters);
REGISTER_ENUM(SplashScreenParameters::eSplashScreenBackgroundType, sprite, color);
REGISTER_ENUM(SplashScreenParameters::eSplashScreenImageMode, fullscreen, centered);

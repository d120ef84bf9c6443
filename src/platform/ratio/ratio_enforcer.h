#pragma once

#include "framework/core/prelude.h"

class Level;
class Location;
class PopupBaseWindow;

/// Corrects the view of a screen that is too wide, while a location or pop-up that asks for it is shown.
/// This class decides when; a subclass decides how.
class RatioEnforcer : public Component {
public:
    static void Describe(Type<RatioEnforcer>& type);
    /// Also gives out the widest ratio that needs none.
    static bool NoCorrectionNeeded(float& maxRatio);
    static void ToggleRatio();
    static std::string DisplayEnforceRatio();

    /// Applies or lifts the correction. An override calls this one first.
    virtual void Enforce(bool enforce) { lastEnforce = enforce; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCheated();
    void OnLevelLoaded(const Ref<Level>& level);
    void OnLocationLoad(const Ref<Location>& location);
    void OnOpenPopup(const Ref<PopupBaseWindow>& window);
    void OnClosedPopup(const Ref<PopupBaseWindow>& window);

    bool applyWhenEnable = false;
    bool lastEnforce = false;
};

/// Switches on the camera of its object, which draws the side areas.
class CameraEnableForRatioEnforcer : public RatioEnforcer {
public:
    void Enforce(bool enforce) override;
};

/// Narrows the camera of its object to the middle of the screen.
class CameraRectRatioEnforcer : public RatioEnforcer {
public:
    void Enforce(bool enforce) override;
};

/// Changes which side of the screen the scaler of its object follows. Unlike the cameras' enforcers, it acts
/// on screens that are no wider than its own `maxRatio`.
class UIScalerRatioEnforcer : public RatioEnforcer {
public:
    static void Describe(Type<UIScalerRatioEnforcer>& type);

    void Enforce(bool enforce) override;

private:
    float maxRatio = 0;
    float enforcedWidthOrHeight = 0;
    float freeWidthOrHeight = 1;
};

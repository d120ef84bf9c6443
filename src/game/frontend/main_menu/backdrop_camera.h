#pragma once

#include "framework/core/prelude.h"

/// Keeps a width of the scene in view on a narrower screen, as the main menu's terrace, whose village stands
/// at both ends: the camera sees higher and lower instead of cutting the sides.
class BackdropCamera : public Component {
public:
    static void Describe(Type<BackdropCamera>& type);

protected:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();

    float seenWidth = 0;        ///< World units always seen across.
    float leastHalfHeight = 0;  ///< The orthographic size that a screen as wide or wider keeps.
};

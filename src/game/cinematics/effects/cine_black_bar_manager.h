#pragma once

#include "framework/core/prelude.h"

namespace engine {
class RectTransform;
}

/// Letterboxes a cinematic on screens narrower than its picture's ratio, with a bar at the top and the
/// bottom. A shot of the room's camera gets bars only as tall as what its backdrop (the pictures that fill
/// most of the screen: walls and floor, sea and sky) leaves bare at the top or the bottom, and never taller
/// than the picture's ratio asks: a room drawn to fill a narrow screen is shown whole, a set that is not is
/// framed. They follow the camera as it moves; a perspective shot keeps the bars of the picture's ratio.
class CineBlackBarManager : public Component {
public:
    static void Describe(Type<CineBlackBarManager>& type);

    /// Only on a screen narrower than `wantedRatio`.
    void ApplyBarsIfNecessary();
    /// A size within 0.00001 of 0 hides the bars. A size set so stays until the next.
    void SetBarSize(float size);
    void RemoveBars() { SetBarSize(0); }
    void ApplySize();
    float BarSize() const { return barSize; }
    /// What each bar covers of the screen's height, from 0 to 1: a panel of another canvas keeps that much
    /// clear at the top and the bottom to stand inside the picture.
    float CoveredFraction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void ShowBars(float size);
    /// What the room's backdrop leaves bare at the top or the bottom of the screen, the larger, in units of
    /// `selfRectTransform`; none while a perspective camera shows the shot.
    std::optional<float> BareEdge() const;

    static constexpr float kCinemaRatio = 16.f / 9;
    static constexpr float kLeastBar = 0.00001f;

    float wantedRatio = kCinemaRatio;      ///< Width over height of the cinematic's picture.
    Ref<RectTransform> selfRectTransform;  ///< Its height is the reference of the bars' size.
    float barSize = 0;                     ///< Units of `selfRectTransform`.
    float ratioBar = 0;  ///< While the bars fit the shot: what the picture's ratio asks, the most they take.
    bool fitting = false;
    std::vector<Ref<RectTransform>> barRectTransforms;
    std::vector<Ref<RectTransform>> rectToModify;  ///< Panels that must fit between the bars.
};

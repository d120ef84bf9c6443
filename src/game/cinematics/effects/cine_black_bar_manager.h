#pragma once

#include "framework/core/prelude.h"

namespace engine {
class RectTransform;
}

/// Letterboxes a cinematic to its picture's ratio on narrower screens, with a bar at the top and the bottom.
/// The sets are drawn to fill that picture at every ratio, and the shots keep their subjects inside it.
class CineBlackBarManager : public Component {
public:
    static void Describe(Type<CineBlackBarManager>& type);

    /// Only on a screen narrower than `wantedRatio`.
    void ApplyBarsIfNecessary();
    /// A size within 0.00001 of 0 hides the bars.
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

private:
    static constexpr float kCinemaRatio = 16.f / 9;
    static constexpr float kLeastBar = 0.00001f;

    float wantedRatio = kCinemaRatio;      ///< Width over height of the cinematic's picture.
    Ref<RectTransform> selfRectTransform;  ///< Its height is the reference of the bars' size.
    float barSize = 0;                     ///< Units of `selfRectTransform`.
    std::vector<Ref<RectTransform>> barRectTransforms;
    std::vector<Ref<RectTransform>> rectToModify;  ///< Panels that must fit between the bars.
};

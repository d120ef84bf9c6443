#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class Camera;
class ScrollView;

/// Of an image, a label or a sprite renderer.
template <class T>
Tween TweenColor(const Ref<T>& target, Color to, float seconds) {
    return TweenValue(target, &T::GetColor, &T::SetColor, to, seconds);
}

/// Combines with other blends of the colour.
template <class T>
Tween BlendColor(const Ref<T>& target, Color to, float seconds) {
    return BlendValue(target, &T::GetColor, &T::SetColor, to, seconds);
}

/// Of a canvas group, or of the colour of anything that has one.
template <class T>
Tween TweenAlpha(const Ref<T>& target, float to, float seconds) {
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return TweenValue(target, &T::Alpha, &T::SetAlpha, to, seconds);
    } else {
        const auto get = [](T& shown) { return shown.GetColor().a; };
        const auto set = [](T& shown, float alpha) { shown.SetColor(shown.GetColor().WithAlpha(alpha)); };
        return TweenValue(target, get, set, to, seconds);
    }
}

/// Of a filled image.
template <class T>
Tween TweenFill(const Ref<T>& target, float to, float seconds) {
    return TweenValue(target, &T::FillAmount, &T::SetFillAmount, to, seconds);
}

/// Of the normalized position; `axis` is 0 across and 1 up and down.
Tween TweenScroll(const Ref<ScrollView>& target, int axis, float to, float seconds);
Tween TweenMaterialFloat(const Ref<Material>& target, PropertyId id, float to, float seconds);
Tween TweenMaterialVector(const Ref<Material>& target, PropertyId id, Vector4 to, float seconds);
Tween TweenMaterialColor(const Ref<Material>& target, PropertyId id, Color to, float seconds);
Tween TweenOrthographicSize(const Ref<Camera>& target, float to, float seconds);

/// The first `share` of a text's characters, and random lower-case letters for the others. Spaces stay. It
/// draws nothing from the game's random source.
std::string Scrambled(std::string_view text, float share);

/// Reveals a plain text on a label, out of scrambled letters.
template <class T>
Tween TweenScrambledText(const Ref<T>& target, std::string text, float seconds) {
    const auto get = [](T&) { return 0.f; };
    const auto set = [text = std::move(text)](T& label, float share) {
        label.SetText(Scrambled(text, share));
    };
    return TweenValue(target, get, set, 1, seconds);
}

}  // namespace engine

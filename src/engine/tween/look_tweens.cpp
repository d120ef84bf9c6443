/*
 * Fits properties of scroll views, materials and cameras to `TweenValue`, and scrambles text for
 * the label tween.
 */
#include "engine/tween/look_tweens.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/text/unicode.h"
#include "engine/ui/scroll_view.h"

namespace engine {

Tween TweenScroll(const Ref<ScrollView>& target, int axis, float to, float seconds) {
    const auto get = [axis](ScrollView& view) { return view.NormalizedPosition(axis); };
    const auto set = [axis](ScrollView& view, float position) { view.SetNormalizedPosition(position, axis); };
    return TweenValue(target, get, set, to, seconds);
}

Tween TweenMaterialFloat(const Ref<Material>& target, PropertyId id, float to, float seconds) {
    // Reads and writes a whole vector, so the other three components go to 0 as well.
    return TweenMaterialVector(target, id, {to, 0, 0, 0}, seconds);
}

Tween TweenMaterialVector(const Ref<Material>& target, PropertyId id, Vector4 to, float seconds) {
    const auto get = [id](Material& material) { return material.GetVector(id); };
    const auto set = [id](Material& material, Vector4 value) { material.SetVector(id, value); };
    return TweenValue(target, get, set, to, seconds);
}

Tween TweenMaterialColor(const Ref<Material>& target, PropertyId id, Color to, float seconds) {
    return TweenMaterialVector(target, id, {to.r, to.g, to.b, to.a}, seconds);
}

Tween TweenOrthographicSize(const Ref<Camera>& target, float to, float seconds) {
    // A pointer to a field can be read through `std::invoke` but not assigned a value, hence the
    // separate setter.
    const auto set = [](Camera& camera, float size) { camera.orthographicSize = size; };
    return TweenValue(target, &Camera::orthographicSize, set, to, seconds);
}

std::string Scrambled(std::string_view text, float share) {
    static RandomSource random;
    // Works on code points, so that a character of several bytes is not cut.
    std::u32string shown = DecodeUtf8(text);
    // With "gold bar" and a share of 0.5, i starts at 4: "gold" and the space stay, and three
    // letters are random. Clamping keeps an easing that overshoots inside the text.
    for (size_t i = RoundToInt(Clamp01(share) * shown.size()); i < shown.size(); ++i) {
        if (shown[i] != ' ' && shown[i] != '\n') {
            shown[i] = random.Range('a', 'z' + 1);
        }
    }
    return EncodeUtf8(shown);
}

}  // namespace engine

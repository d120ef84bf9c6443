#include "engine/tween/look_tweens.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

bool StartsACharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

Tween TweenMaterialFloat(const Ref<Material>& target, PropertyId id, float to, float seconds) {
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
    const auto set = [](Camera& camera, float size) { camera.orthographicSize = size; };
    return TweenValue(target, &Camera::orthographicSize, set, to, seconds);
}

std::string Scrambled(std::string_view text, float share) {
    static RandomSource random;
    const int revealed = RoundToInt(share * std::ranges::count_if(text, StartsACharacter));
    std::string shown;
    int characters = 0;
    for (const char byte : text) {
        characters += StartsACharacter(byte);
        if (characters <= revealed || byte == ' ' || byte == '\n') {
            shown += byte;
        } else if (StartsACharacter(byte)) {
            shown += static_cast<char>(random.Range('a', 'z' + 1));
        }
    }
    return shown;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of a controller's parameter or state, as its hash. A name converts to it.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    bool operator==(const AnimatorId&) const = default;

private:
    uint32_t hash = 2166136261u;
};

}  // namespace engine

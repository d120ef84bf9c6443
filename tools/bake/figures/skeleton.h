#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

using namespace engine;

/// The bones of every figure. At rest it stands on the origin and looks along +z, with +x to its right, and
/// no bone is turned.
enum class Bone { Pelvis, Spine, Neck, ArmLeft, ArmRight, HandLeft, HandRight, LegLeft, LegRight };

struct Joint {
    const char* name;
    std::optional<Bone> parent;
    Vector3 position;  ///< From the figure's origin.
};

constexpr std::array<Joint, 9> kJoints = {{
    {"Pelvis", {}, {0, 0.55f, 0}},
    {"Spine", Bone::Pelvis, {0, 0.7f, 0}},
    {"Neck", Bone::Spine, {0, 1.2f, 0}},
    {"ArmLeft", Bone::Spine, {-0.24f, 1.06f, 0}},
    {"ArmRight", Bone::Spine, {0.24f, 1.06f, 0}},
    {"HandLeft", Bone::ArmLeft, {-0.43f, 0.64f, 0}},
    {"HandRight", Bone::ArmRight, {0.43f, 0.64f, 0}},
    {"LegLeft", Bone::Pelvis, {-0.13f, 0.52f, 0}},
    {"LegRight", Bone::Pelvis, {0.13f, 0.52f, 0}},
}};

constexpr Vector3 PositionOf(Bone bone) {
    return kJoints[static_cast<size_t>(bone)].position;
}

/// The bones as a template's text, below an object named "Skeleton".
std::string SkeletonTemplate();

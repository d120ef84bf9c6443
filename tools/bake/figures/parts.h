#pragma once

#include <map>

#include "model.h"

using NamedModels = std::map<std::string, Model>;

/// The skull, from the neck bone. Heads, eyes and hats are modelled from there too.
constexpr Vector3 kSkullCentre{0, 0.46f, 0.02f};
constexpr Vector3 kSkullRadii{0.57f, 0.51f, 0.5f};
/// The blend shape of a head or a haircut that the figure wears while its back is turned.
constexpr std::string_view kBehind = "Behind";
/// The blend shapes of a head that the figure wears towards profile, where the camera looks along the head's
/// x: the eyes' lids, lashes and brows and the rims of glasses laid flat on the face, and lifted off it along
/// +x rather than +z; along -x by a weight below 0.
constexpr std::string_view kProfile = "Profile";
constexpr std::string_view kSideways = "Sideways";

NamedModels MakeBodies();
/// With the two eyes.
NamedModels MakeHeads();
NamedModels MakeHaircuts();
/// Hats and props.
NamedModels MakeAccessories();

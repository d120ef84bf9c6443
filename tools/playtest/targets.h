#pragma once

#include "engine/scene/scene_object.h"

/// The objects with this name or path that a player can see: active, and hidden by no canvas or group.
std::vector<engine::Ref<engine::SceneObject>> VisibleObjects(const std::string& target);

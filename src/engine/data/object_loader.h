#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Makes the objects of the scene file at `path`, not yet active, and returns the roots. With no `scene` they
/// are inert like a template's, which is how a tool looks at them. Throws if the file is malformed.
std::vector<Ref<SceneObject>> ReadSceneObjects(const std::string& path, const Ref<Scene>& scene = {});

/// The object at `childPath` in a template, or its component; empty when there is none.
Ref<Object> FindInTemplate(const std::string& path, const std::string& childPath,
                           const std::string& component, const TypeInfo& wanted);

}  // namespace engine

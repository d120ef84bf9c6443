/*
 * Checks a scene's name as content is read, so that an unknown one is reported at its node and not
 * at the later load; null or empty is accepted.
 */
#include "framework/core/references/scene_path.h"

#include "engine/data/node.h"

void ScenePath::ReadFrom(const Node& node, Reader&) {
    path = node.IsNull() ? "" : node.AsString();
    if (!path.empty() && Scenes::Resolve(path).empty()) {
        node.Fail(Format("there is no scene '{}'", path));
    }
}

size_t ScenePath::GetHashCode() const {
    constexpr size_t kHashFactor = 397;
    // Depends on path alone, as equality does.
    return path.empty() ? 0 : std::hash<std::string>()(path) * kHashFactor;
}

bool ScenePath::IsSceneValidButNotLoaded(const ScenePath* scenePath) {
    const Ref<Scene> scene = scenePath && !scenePath->path.empty() ? Scenes::Find(scenePath->path) : nullptr;
    return scene && !scene->IsLoaded();
}

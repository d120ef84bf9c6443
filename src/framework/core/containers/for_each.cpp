/*
 * Gathers the loaded assets and the scene's objects of a class into one list, runs an action over
 * it backwards, and returns the whole list, destroyed entries included.
 */
#include "framework/core/containers/for_each.h"

#include "engine/data/asset_loader.h"

namespace {

std::vector<Ref<Object>> FindLoaded(const TypeInfo& type) {
    std::vector<Ref<Object>> found = AssetLoader::AllLoaded(type);
    for (const Ref<Component>& component : FindAllOfType(type, Search::All)) {
        found.emplace_back(component);
    }
    // The component search does not yield scene objects themselves, so they are reached through
    // their transforms. The test also holds when the class asked for is a base of SceneObject.
    if (TypeOf<SceneObject>().IsA(type)) {
        for (const Ref<Transform>& transform : FindAllOfType<Transform>(Search::All)) {
            found.emplace_back(transform->Owner());
        }
    }
    return found;
}

}  // namespace

std::vector<Ref<Object>> QXF::ForEach<>::DoOnType(const TypeInfo& type,
                                                  const std::function<void(const Ref<Object>&)>& action) {
    const std::vector<Ref<Object>> found = FindLoaded(type);
    for (auto object = found.rbegin(); object != found.rend(); ++object) {
        if (*object) {
            action(*object);
        }
    }
    return found;
}

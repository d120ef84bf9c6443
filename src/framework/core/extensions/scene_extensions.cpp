#include "framework/core/extensions/scene_extensions.h"

#include "engine/scene/scenes.h"

namespace {

std::vector<Ref<SceneObject>> RootsTo(std::string_view verb, const Ref<Scene>& scene) {
    if (!scene->IsLoaded()) {
        LogWarning(Format("You are trying to {} RootObjects of a scene that is not loaded ({})", verb,
                          scene->Name()));
    }
    return scene->Roots();
}

}  // namespace

void SceneExtensions::MoveRootObjectsTo(const Ref<Scene>& scene, Vector3 wantedPosition) {
    for (const Ref<SceneObject>& root : RootsTo("move", scene)) {
        root->GetTransform()->SetPosition(wantedPosition);
    }
}

void SceneExtensions::SetRootObjectsActivation(const Ref<Scene>& scene, bool p_active) {
    for (const Ref<SceneObject>& root : RootsTo(p_active ? "activate" : "deactivate", scene)) {
        if (root) {
            root->SetActive(p_active);
        }
    }
}

bool SceneExtensions::ScenesAreAllLoaded() {
    return std::ranges::all_of(Scenes::All(), [](const Ref<Scene>& scene) { return scene->IsLoaded(); });
}

#include "framework/core/extensions/scene_object_extensions.h"

#include "engine/data/reader.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/extensions/transform_extensions.h"

namespace {

std::vector<Ref<SceneObject>> AllRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : Scenes::All()) {
        if (scene->IsLoaded()) {
            std::ranges::copy(scene->Roots(), std::back_inserter(roots));
        }
    }
    return roots;
}

std::vector<Ref<SceneObject>> WithDescendants(const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Transform>& transform : root->FindAllInChildren<Transform>(Search::All)) {
        objects.push_back(transform->Owner());
    }
    return objects;
}

}  // namespace

namespace SceneObjectExtensions {

bool IsInLayerMask(const Ref<SceneObject>& obj, LayerMask layerMask) {
    return layerMask.Contains(obj->Layer());
}

std::string HierarchyPath(const Ref<SceneElement>& element) {
    return element->GetTransform() ? TransformExtensions::HierarchyPath(element->GetTransform()) : "";
}

void SetChildrenActive(const Ref<SceneObject>& obj, bool active) {
    TransformExtensions::SetChildrenActive(obj->GetTransform(), active);
}

void DestroyAllChildren(const Ref<SceneObject>& obj) {
    TransformExtensions::DestroyImmediateAllChildren(obj->GetTransform());
}

Ref<Component> EnsureExists(const Ref<SceneObject>& obj, const TypeInfo& componentType) {
    const Ref<Component> existing = obj->FindComponent(componentType);
    return existing ? existing : obj->Add(componentType);
}

void StopAndStartRoutine(const Ref<Component>& owner, RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = owner->StartRoutine(std::move(routine));
}

void DestroyRoutine(const Ref<Component>&, RoutineHandle& slot) {
    std::exchange(slot, nullptr).Stop();
}

Ref<SceneObject> Find(const Ref<Scene>& scene, std::string_view name) {
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (const Ref<Transform> found = TransformExtensions::FindRecursive(root->GetTransform(), name)) {
            return found->Owner();
        }
    }
    return {};
}

std::vector<Ref<SceneObject>> FindObjectsWithTagAll(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : AllRoots()) {
        std::ranges::copy(FindObjectsWithTagAll(root, tag), std::back_inserter(found));
    }
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTagAll(const Ref<SceneObject>& root, std::string_view tag) {
    std::vector<Ref<SceneObject>> found = WithDescendants(root);
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->Tag() != tag; });
    return found;
}

std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& root) {
    std::vector<Ref<SceneObject>> found = WithDescendants(root);
    std::erase(found, root);
    return found;
}

std::vector<Ref<Component>> FindComponentsInAllScenes(const TypeInfo& type) {
    std::vector<Ref<Component>> found;
    for (const Ref<SceneObject>& root : AllRoots()) {
        std::ranges::copy(root->FindComponents(type, SceneElement::Reach::Children, Search::ActiveOnly),
                          std::back_inserter(found));
    }
    return found;
}

Bounds GetMaxBounds(const Ref<SceneObject>& obj) {
    const Vector3 position = obj->GetTransform()->Position();
    Bounds bounds{position, position};
    for (const Ref<Renderer>& renderer : obj->FindAllInChildren<Renderer>()) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}

void GetWorldCorners(const Ref<SceneObject>& obj, std::span<Vector3> corners,
                     const Ref<Transform>& cameraTransform) {
    if (corners.size() < 4) {
        throw std::out_of_range("There must be room for four corners");
    }
    const auto [min, max] = GetMaxBounds(obj).Transformed(InverseAffine(cameraTransform->WorldMatrix()));
    corners[0] = {min.x, min.y, min.z};
    corners[1] = {min.x, max.y, min.z};
    corners[2] = {max.x, max.y, min.z};
    corners[3] = {max.x, min.y, min.z};
}

}  // namespace SceneObjectExtensions

bool ComponentExtensions::CopyOwnFields(Component& to, const Component& from) {
    if (&to.GetType() != &from.GetType()) {
        return false;
    }
    if (&to == &from) {
        return true;
    }
    Copier copier;
    for (const FieldInfo& field : from.GetType().OwnFields()) {
        field.copy(field.AddressIn(Instance::Of(to)), field.AddressIn(Instance::Of(from)), copier);
    }
    NotifyFieldsChanged(to);
    return true;
}

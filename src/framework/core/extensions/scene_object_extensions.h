#pragma once

#include "framework/core/prelude.h"

namespace SceneObjectExtensions {

bool IsInLayerMask(const Ref<SceneObject>& obj, LayerMask layerMask);
/// "/Root/Child", for an object or a component.
std::string HierarchyPath(const Ref<SceneElement>& element);
void SetChildrenActive(const Ref<SceneObject>& obj, bool active);
/// At once, unlike its namesake for transforms.
void DestroyAllChildren(const Ref<SceneObject>& obj);

/// The object's component of that type, which is added if there is none.
Ref<Component> EnsureExists(const Ref<SceneObject>& obj, const TypeInfo& componentType);
template <class T>
Ref<T> EnsureExists(const Ref<SceneObject>& obj) {
    const Ref<T> existing = obj->Find<T>();
    return existing ? existing : obj->Add<T>();
}

/// Replaces the routine that `slot` holds.
void StopAndStartRoutine(const Ref<Component>& owner, RoutineHandle& slot, Routine routine);
void DestroyRoutine(const Ref<Component>& owner, RoutineHandle& slot);

/// Root by root, as `TransformExtensions::FindRecursive` searches.
Ref<SceneObject> Find(const Ref<Scene>& scene, std::string_view name);
/// Depth first, active or not. The first leaves out the objects that are kept across loads.
std::vector<Ref<SceneObject>> FindObjectsWithTagAll(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTagAll(const Ref<SceneObject>& root, std::string_view tag);
/// All descendants, depth first, active or not.
std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& root);

/// On each root of each scene, and its active descendants.
std::vector<Ref<Component>> FindComponentsInAllScenes(const TypeInfo& type);
template <class T>
std::vector<Ref<T>> FindComponentsInAllScenes() {
    return UncheckedList<T>(FindComponentsInAllScenes(TypeOf<T>()));
}

/// The world box round its own position and the renderers on it and its active descendants.
Bounds GetMaxBounds(const Ref<SceneObject>& obj);
/// The near face of that box, in the camera's space: bottom left, top left, top right, bottom right.
void GetWorldCorners(const Ref<SceneObject>& obj, std::span<Vector3> corners,
                     const Ref<Transform>& cameraTransform);

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

/// Copies the fields that their class itself describes, not the inherited ones. False, with nothing copied,
/// if their classes differ.
bool CopyOwnFields(Component& to, const Component& from);

template <class T>
Ref<T> GetCopyOf(const Ref<Component>& comp, const Ref<T>& other) {
    return CopyOwnFields(*comp, *other) ? comp.As<T>() : nullptr;
}

template <class T>
Ref<T> AddComponent(const Ref<SceneObject>& obj, const Ref<T>& toAdd) {
    return GetCopyOf(obj->Add<T>(), toAdd);
}

}  // namespace ComponentExtensions

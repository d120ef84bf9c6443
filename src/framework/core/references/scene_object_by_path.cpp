/*
 * Turns a stored name into a live scene object on demand, and drops the cached object when new
 * content is read.
 */
#include "framework/core/references/scene_object_by_path.h"

#include "engine/data/node.h"

void SceneObjectByPath::ReadFrom(const Node& node, Reader&) {
    sceneObjectName = node.IsNull() ? "" : node.AsString();
    _sceneObject = nullptr;
}

Ref<SceneObject> SceneObjectByPath::Get() const {
    // A failed search is not remembered, so the next call searches again.
    if (!_sceneObject) {
        _sceneObject = sceneObjectName.empty() ? nullptr : FindObject(sceneObjectName);
    }
    return _sceneObject;
}

void SceneObjectByPath::Set(const Ref<SceneObject>& sceneObject) {
    if (sceneObject) {
        _sceneObject = sceneObject;
        sceneObjectName = sceneObject->Name();
    }
}

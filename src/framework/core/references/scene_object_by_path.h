#pragma once

#include "framework/core/prelude.h"

/// An object in whichever scene is loaded at the time. In content, its name or path.
class SceneObjectByPath {
public:
    void ReadFrom(const Node& node, Reader& reader);

    /// Searches the active objects until it finds it, and then keeps it for as long as it lives.
    Ref<SceneObject> Get() const;
    /// Stores the object's name, not its path. An empty reference changes nothing.
    void Set(const Ref<SceneObject>& sceneObject);
    /// Whether it names nothing, or something that can be found.
    bool IsValid() const { return sceneObjectName.empty() || Get(); }

    std::string sceneObjectName;

private:
    mutable Ref<SceneObject> _sceneObject;
};

#pragma once

#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// A named thing in a scene or template, made of a transform and any number of other components.
class SceneObject : public SceneElement {
public:
    static void Describe(Type<SceneObject>& type);

    /// At the origin of `parent`; without one, a root of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {});
    /// Likewise, with a `RectTransform`.
    static Ref<SceneObject> CreateRect(std::string name, const Ref<Transform>& parent = {});

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value & 31; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself with all its parents, in a scene.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Empty for a template.
    const Ref<Scene>& GetScene() const { return scene; }
    /// Part of a template: it is never active, and exists to be read and copied.
    bool IsTemplate() const { return !scene.IsSet(); }

    /// The transform first.
    const std::vector<Ref<Component>>& Components() const { return components; }
    /// On an active object, the new component is created and enabled inside the call.
    template <class T>
    Ref<T> Add() {
        return Ref<T>::Unchecked(Attach(std::shared_ptr<T>(new T())));
    }
    /// Throws if `type` is no component that can be created.
    Ref<Component> Add(const TypeInfo& type);

    /// Calls the described method of that name on each component that has one; returns how many did.
    /// A method without parameters is called whatever the argument.
    int Send(std::string_view method, const Value& argument = {});
    /// Likewise for this object and the active ones below it.
    int Broadcast(std::string_view method, const Value& argument = {});

protected:
    void Dismantle() override;

private:
    friend class World;

    Ref<Component> Attach(std::shared_ptr<Component> component);

    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    Ref<Scene> scene;
    std::vector<Ref<Component>> components;
};

/// Where `Instantiate` puts a copy before it is created.
struct WorldPlacement {
    Vector3 position;
    Quaternion rotation;
};

Ref<SceneElement> InstantiateElement(const SceneElement& source, const Ref<Transform>& parent, Keep keep,
                                     const WorldPlacement* placement);

/// Copies the scene object of `source`, a template or a live one, with its name, its children and their
/// described fields, and returns the counterpart of `source`. The copy is created and enabled inside the
/// call.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, const Ref<Transform>& parent = {}, Keep keep = Keep::Local) {
    return Ref<T>::Unchecked(InstantiateElement(*source, parent, keep, nullptr));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& source, Vector3 position, Quaternion rotation,
                   const Ref<Transform>& parent = {}) {
    const WorldPlacement placement{position, rotation};
    return Ref<T>::Unchecked(InstantiateElement(*source, parent, Keep::Local, &placement));
}

/// The components of a type in all scenes and kept objects, oldest first. It walks no hierarchy.
std::vector<Ref<Component>> FindAllOfType(const TypeInfo& type, Search search = Search::ActiveOnly);

template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
    return UncheckedList<T>(FindAllOfType(TypeOf<T>(), search));
}

template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
    const std::vector<Ref<Component>> found = FindAllOfType(TypeOf<T>(), search);
    return found.empty() ? Ref<T>() : Ref<T>::Unchecked(found.front());
}

/// These go depth first through the scenes in order, and then through the kept objects.
/// A path "A/B" may begin at any depth, and "/A/B" only at a root.
Ref<SceneObject> FindObject(std::string_view nameOrPath, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindObjects(std::string_view nameOrPath, Search search = Search::ActiveOnly);
Ref<SceneObject> FindWithTag(std::string_view tag, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Search search = Search::ActiveOnly);

/// The number of a layer that "project.json" names, or -1.
int LayerNamed(std::string_view name);

/// A set of layers. In content, a list of their names, or "all".
struct LayerMask {
    bool Contains(int layer) const { return (bits >> (layer & 31)) & 1; }
    void ReadFrom(const Node& node, Reader& reader);

    uint32_t bits = 0;
};

constexpr LayerMask kAllLayers{~0u};

}  // namespace engine

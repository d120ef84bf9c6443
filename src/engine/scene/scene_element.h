#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/data/type_info.h"

namespace engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

/// Whether a search looks at inactive objects. Disabled components are found either way.
enum class Search { ActiveOnly, All };

template <class T>
std::vector<Ref<T>> UncheckedList(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<T>> list;
    list.reserve(components.size());
    for (const Ref<Component>& component : components) {
        list.push_back(Ref<T>::Unchecked(component));
    }
    return list;
}

/// What scene objects and their components have in common: a place in the hierarchy to search from.
/// A search by type finds subclasses too, and `T` may be an interface.
class SceneElement : public Object {
public:
    /// The scene object that this is, or is on.
    const Ref<SceneObject>& Owner() const { return elementOwner; }
    const Ref<Transform>& GetTransform() const { return elementTransform; }
    /// Empty if the transform is no rectangle.
    Ref<RectTransform> GetRect() const;
    /// "Root/Child/Object".
    std::string DebugPath() const override;

    /// On this object.
    template <class T>
    Ref<T> Find() const {
        return Ref<T>::Unchecked(FindComponent(TypeOf<T>(), Reach::Own, Search::All));
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return UncheckedList<T>(FindComponents(TypeOf<T>(), Reach::Own, Search::All));
    }

    /// On this object, active or not, and then depth first below it.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        return Ref<T>::Unchecked(FindComponent(TypeOf<T>(), Reach::Children, search));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        return UncheckedList<T>(FindComponents(TypeOf<T>(), Reach::Children, search));
    }

    /// On this object, and then up to the root.
    template <class T>
    Ref<T> FindInParents(Search search = Search::All) const {
        return Ref<T>::Unchecked(FindComponent(TypeOf<T>(), Reach::Parents, search));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInParents(Search search = Search::All) const {
        return UncheckedList<T>(FindComponents(TypeOf<T>(), Reach::Parents, search));
    }

    enum class Reach { Own, Children, Parents };
    Ref<Component> FindComponent(const TypeInfo& type, Reach reach = Reach::Own,
                                 Search search = Search::All) const;
    std::vector<Ref<Component>> FindComponents(const TypeInfo& type, Reach reach = Reach::Own,
                                               Search search = Search::All) const;

private:
    friend class World;

    Ref<SceneObject> elementOwner;
    Ref<Transform> elementTransform;
};

}  // namespace engine

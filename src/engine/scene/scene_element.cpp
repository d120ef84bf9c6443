/*
 * Searches the hierarchy for components by type: on one object, down through its children or up
 * through its parents. Both searches share the walk in Visit and differ in the callback they hand
 * it, which says after each match whether to stop. The result is therefore in the order of the
 * walk, with an object's own components before those of the objects it leads to.
 */
#include "engine/scene/scene_element.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Offers each match to `take` until that returns true.
template <class F>
bool Visit(const SceneObject& object, const TypeInfo& type, SceneElement::Reach reach, Search search,
           F& take) {
    using Reach = SceneElement::Reach;
    // Inactivity hides an object's own components only in an upward search for active ones. Even
    // then the walk goes on to the parent.
    if (reach != Reach::Parents || search == Search::All || object.IsActive()) {
        for (const Ref<Component>& component : object.Components()) {
            if (component->GetType().IsA(type) && take(component)) {
                return true;
            }
        }
    }
    const Transform& transform = *object.GetTransform();
    if (reach == Reach::Parents) {
        return transform.Parent() && Visit(*transform.Parent()->Owner(), type, reach, search, take);
    }
    return reach == Reach::Children &&
           std::ranges::any_of(transform.Children(), [&](const Ref<Transform>& child) {
               const SceneObject& below = *child->Owner();
               // An inactive child is skipped with all that lies below it. The child's own flag is
               // asked, not its state in the scene, so a search that starts on an inactive object
               // or in a template still reaches its children.
               return (search == Search::All || below.IsActiveSelf()) &&
                      Visit(below, type, reach, search, take);
           });
}

}  // namespace

Ref<RectTransform> SceneElement::GetRect() const {
    // The type must match exactly, which makes the unchecked cast below valid.
    const bool isRect = elementTransform && &elementTransform->GetType() == &TypeOf<RectTransform>();
    return isRect ? Ref<RectTransform>::Unchecked(elementTransform) : nullptr;
}

std::string SceneElement::DebugPath() const {
    if (!elementTransform) {
        return Name().empty() ? "(destroyed)" : Name();
    }
    const Ref<Transform>& parent = elementTransform->Parent();
    return parent ? parent->DebugPath() + "/" + Name() : Name();
}

Ref<Component> SceneElement::FindComponent(const TypeInfo& type, Reach reach, Search search) const {
    Ref<Component> found;
    auto take = [&](const Ref<Component>& component) {
        found = component;
        return true;
    };
    Visit(*elementOwner, type, reach, search, take);
    return found;
}

std::vector<Ref<Component>> SceneElement::FindComponents(const TypeInfo& type, Reach reach,
                                                         Search search) const {
    std::vector<Ref<Component>> found;
    auto take = [&](const Ref<Component>& component) {
        found.push_back(component);
        return false;
    };
    Visit(*elementOwner, type, reach, search, take);
    return found;
}

}  // namespace engine

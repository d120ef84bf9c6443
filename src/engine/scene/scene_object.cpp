/*
 * Creates scene objects, attaches components, calls methods by name, and finds objects by path or
 * tag. Changes to the hierarchy and to activity are handed to World, in an order that has an
 * object in place before it is activated. The finders turn their text into a test and run it over
 * one depth-first walk of all scenes and then the kept objects. Sending collects the receivers
 * first and calls them afterwards.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/format.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<SceneObject> CreateObject(std::string name, bool isRect, const Ref<Transform>& parent) {
    // Below a parent the object joins the parent's scene, whichever scene is active. A template's
    // parent has none, and hands on that empty scene.
    const Ref<Scene> scene = parent ? parent->Owner()->GetScene() : Scenes::Active();
    const Ref<SceneObject> object = World::NewObject(std::move(name), isRect, scene);
    // The layer is copied once, so a later change to the parent's layer does not reach the child.
    object->SetLayer(parent ? parent->Owner()->Layer() : 0);
    World::Link(*object->GetTransform(), parent);
    // Linked before this, since a rectangle works out its place from its parent's.
    NotifyFieldsChanged(*object->GetTransform());
    World::UpdateActivity(object);
    World::NotifyChildrenChanged(parent);
    return object;
}

using ObjectTest = std::function<bool(const SceneObject&)>;

void Collect(const SceneObject& object, Search search, const ObjectTest& test, size_t most,
             std::vector<Ref<SceneObject>>& found) {
    // An inactive object has nothing active below it, so its whole branch can be left out. Once
    // `most` are found, the remaining calls return at once.
    if (found.size() >= most || (search == Search::ActiveOnly && !object.IsActive())) {
        return;
    }
    if (test(object)) {
        found.push_back(object.Owner());
    }
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        Collect(*child->Owner(), search, test, most, found);
    }
}

std::vector<Ref<SceneObject>> CollectAll(Search search, const ObjectTest& test, size_t most = SIZE_MAX) {
    std::vector<Ref<Scene>> scenes = Scenes::All();
    scenes.push_back(Scenes::Kept());
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            Collect(*root, search, test, most, found);
        }
    }
    return found;
}

Ref<SceneObject> CollectFirst(Search search, const ObjectTest& test) {
    const std::vector<Ref<SceneObject>> found = CollectAll(search, test, 1);
    return found.empty() ? nullptr : found.front();
}

// Compares from the last name upwards: for "A/B" this object must be "B" and its parent "A". For
// "/A/B" the parent is tested against "/A", where the slash at 0 demands that it be a root.
bool PathEndsAt(const Transform& transform, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps round to 0 and the whole path is the name.
    if (transform.Name() != path.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    return slash == 0 ? !transform.Parent()
                      : transform.Parent() && PathEndsAt(*transform.Parent(), path.substr(0, slash));
}

// The test holds a view of the text and no copy, so it must not outlive the caller's string. The
// finders below use it up within their own call. The same goes for HasTag.
ObjectTest IsAt(std::string_view path) {
    return [path](const SceneObject& object) { return PathEndsAt(*object.GetTransform(), path); };
}

ObjectTest HasTag(std::string_view tag) {
    return [tag](const SceneObject& object) { return object.Tag() == tag; };
}

int SendTo(const std::vector<Ref<Component>>& receivers, std::string_view name, const Value& argument) {
    int heard = 0;
    for (const Ref<Component>& receiver : receivers) {
        // Asked when its turn comes, because an earlier call may have destroyed this receiver.
        const MethodInfo* method = receiver ? receiver->GetType().FindMethod(name) : nullptr;
        if (method) {
            // Counted before the call, so the number tells how many have the method, however the
            // calls turn out.
            ++heard;
            // A span over the one argument, or an empty one for a method that takes none.
            const std::span arguments(&argument, method->parameters.empty() ? 0 : 1);
            Guarded(receiver.Get(), name, [&] { method->Invoke(receiver.Get(), arguments); });
        }
    }
    return heard;
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
}
REGISTER_TYPE(SceneObject);

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    return CreateObject(std::move(name), false, parent);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, const Ref<Transform>& parent) {
    return CreateObject(std::move(name), true, parent);
}

void SceneObject::SetActive(bool value) {
    // Switching to the present state does nothing, so activity is not worked out again.
    if (std::exchange(activeSelf, value) != value) {
        World::UpdateActivity(this);
    }
}

Ref<Component> SceneObject::Add(const TypeInfo& type) {
    std::shared_ptr<Component> component = type.Create<Component>();
    if (!component) {
        throw std::invalid_argument(Format("{} is no component that can be added", type.Name()));
    }
    return Attach(std::move(component));
}

Ref<Component> SceneObject::Attach(std::shared_ptr<Component> component) {
    // An object gets its transform when it is made, and a second one of any kind is refused.
    if (component->GetType().IsA<Transform>()) {
        throw std::invalid_argument(Format("'{}' has a transform already", DebugPath()));
    }
    // Attaching and waking are separate steps: the component is on its object before World brings
    // its state up to date.
    const Ref<Component> attached = World::AttachQuietly(*Owner(), std::move(component));
    World::UpdateComponent(attached);
    return attached;
}

int SceneObject::Send(std::string_view method, const Value& argument) {
    // Includes disabled components, and works on an inactive object too.
    return SendTo(FindAll<Component>(), method, argument);
}

int SceneObject::Broadcast(std::string_view method, const Value& argument) {
    // This object's own components are called even if it is inactive, but a child that is switched
    // off is left out with its branch.
    return SendTo(FindAllInChildren<Component>(), method, argument);
}

void SceneObject::Dismantle() {
    World::DismantleObject(*this);
}

Ref<SceneElement> InstantiateElement(const SceneElement& source, const Ref<Transform>& parent, Keep keep,
                                     const WorldPlacement* placement) {
    return World::Copy(source, Ref<Transform>(parent), keep, placement);
}

std::vector<Ref<Component>> FindAllOfType(const TypeInfo& type, Search search) {
    return World::FindAllOfType(type, search);
}

// The first in depth-first order, so a deep match under an earlier root comes before a later root
// of that name.
Ref<SceneObject> FindObject(std::string_view nameOrPath, Search search) {
    return CollectFirst(search, IsAt(nameOrPath));
}

std::vector<Ref<SceneObject>> FindObjects(std::string_view nameOrPath, Search search) {
    return CollectAll(search, IsAt(nameOrPath));
}

Ref<SceneObject> FindWithTag(std::string_view tag, Search search) {
    return CollectFirst(search, HasTag(tag));
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Search search) {
    return CollectAll(search, HasTag(tag));
}

}  // namespace engine

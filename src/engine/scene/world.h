#pragma once

#include "engine/scene/scenes.h"

namespace engine {

/// The scene runtime's own workings: who is linked where, who runs, and every call of a component's
/// callbacks. Only the scene and data modules include this.
class World {
public:
    /// A bare object that is not active, and not linked anywhere yet. With no `scene`, part of a template.
    static Ref<SceneObject> NewObject(std::string name, bool isRect, const Ref<Scene>& scene);
    static Ref<Component> AttachQuietly(SceneObject& object, std::shared_ptr<Component> component);
    static void SetActiveQuietly(SceneObject& object, bool value) { object.activeSelf = value; }
    static Ref<SceneElement> Copy(const SceneElement& source, const Ref<Transform>& parent, Keep keep,
                                  const WorldPlacement* placement);

    /// Makes it the last child of `parent`, or the last root of its scene. No activation follows.
    static void Link(Transform& transform, const Ref<Transform>& parent);
    static void Unlink(Transform& transform);
    static void SetScene(SceneObject& root, const Ref<Scene>& scene);
    /// Its parent's children or its scene's roots; null for a template's root.
    static std::vector<Ref<Transform>>* SiblingsOf(const Transform& transform);

    /// Brings the objects at and below `roots` into line with their active flags, and calls their components.
    static void UpdateActivity(std::span<const Ref<SceneObject>> roots);
    static void UpdateActivity(const Ref<SceneObject>& root) { UpdateActivity({&root, 1}); }
    /// Creates, enables or disables the component, as is due.
    static void UpdateComponent(const Ref<Component>& component);
    static void DismantleObject(SceneObject& root);
    static void DismantleComponent(Component& component);

    static RoutineHandle StartRoutine(Component& host, Routine routine);
    static void StopRoutines(Component& host);
    static void CallLater(Component& host, float seconds, Action<> action);
    static void CancelCalls(const Component& host);

    static void NotifyLoaded(const Ref<Component>& component);
    static void NotifyParentChanged(const Ref<Transform>& root);
    static void NotifyChildrenChanged(const Ref<Transform>& parent);
    static void NotifyRectChanged(const Ref<Transform>& transform);
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void RunFixedStep();
    static void RunStarts();
    static void RunUpdates();
    static void RunDelayedCalls();
    static void RunLateUpdates();
    static void RunDebugGui();

    static std::vector<Ref<Component>> FindAllOfType(const TypeInfo& type, Search search);

private:
    using Callback = void (Component::*)();

    static void Call(Component& component, Callback callback, std::string_view name);
    static void CallRunning(Callback callback, std::string_view name);
    static void CallOn(const Ref<Transform>& transform, Callback callback, std::string_view name);
    template <class F>
    static void CallCreated(std::string_view name, F call);
    static void MarkActivity(SceneObject& object, std::vector<Ref<SceneObject>>& changed);
    static void SetRunning(Component& component, bool running);
    static bool NotifyDestroy(Component& component);
    static void Remove(Component& component);
    static Ref<SceneObject> CopyStructure(const SceneObject& source, const Ref<Scene>& scene, Copier& copier,
                                          std::vector<std::pair<Ref<Component>, Ref<Component>>>& copies);
};

/// `root` and all below it, depth first.
std::vector<Ref<SceneObject>> Subtree(const SceneObject& root);
/// Gives a transform this place in the world, as nearly as its parent allows.
void PlaceInWorld(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale);
/// The number of the layer that `name` holds.
int ReadLayer(const Node& name);

}  // namespace engine

/*
 * Builds, copies, links and destroys scene objects, and makes the callbacks of their components.
 * Changes to the tree are made quietly first; `UpdateActivity` then works out who is active and
 * brings creates, enables and disables up to date. Enabled components sit in a shared list that
 * the per-frame rounds walk, and a second index by type serves searches. Any callback may change
 * the tree, so the code loops over copies or by index and tests its references again after each
 * call.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/reader.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/task.h"

namespace engine {
namespace {

struct DelayedCall {
    // Empty once the call has run or been cancelled; such entries are erased at the end of
    // `RunDelayedCalls`.
    Ref<Component> host;
    Action<> action;
    double due;
    int frame;
};

// A component leaves `running` and `byType` before it dies, which is why they may hold raw pointers.
struct WorldState {
    std::vector<Component*>
        running;  ///< In order of enabling; null where one has left since the last update.
    // The order within a type means nothing, since `Remove` fills a gap with the last entry.
    std::unordered_map<const TypeInfo*, std::vector<Component*>> byType;
    // Holds references, not raw pointers, since a component may die before its start.
    std::vector<Ref<Component>> unstarted;
    std::vector<DelayedCall> delayedCalls;
};

WorldState& State() {
    static auto* state = new WorldState;
    return *state;
}

// Parents come before their children, and siblings in their order.
void CollectSubtree(const SceneObject& root, std::vector<Ref<SceneObject>>& objects) {
    objects.push_back(root.Owner());
    for (const Ref<Transform>& child : root.GetTransform()->Children()) {
        CollectSubtree(*child->Owner(), objects);
    }
}

/// A copy that callbacks cannot change; empty for a dead object.
std::vector<Ref<Component>> ComponentsNow(const Ref<SceneObject>& object) {
    return object ? object->Components() : std::vector<Ref<Component>>();
}

}  // namespace

std::vector<Ref<SceneObject>> Subtree(const SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    CollectSubtree(root, objects);
    return objects;
}

// The object is not yet in any list of siblings and not active: the caller must `Link` it and then
// call `UpdateActivity`.
Ref<SceneObject> World::NewObject(std::string name, bool isRect, const Ref<Scene>& scene) {
    const auto object = Ref<SceneObject>::Unchecked(Lifetime::Adopt(std::make_shared<SceneObject>()));
    const std::shared_ptr<Transform> transform =
        isRect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
    object->SetName(std::move(name));
    object->scene = scene;
    // An object is its own owner. Both fields must be set before `AttachQuietly`, which copies
    // them to the component.
    object->elementOwner = object;
    object->elementTransform = transform.get();
    // Attached first, so the transform is always component 0; `CallOn` counts on that.
    AttachQuietly(*object, transform);
    return object;
}

// Makes no callbacks. The component stays asleep until its activity is next updated.
Ref<Component> World::AttachQuietly(SceneObject& object, std::shared_ptr<Component> component) {
    component->elementOwner = object.elementOwner;
    component->elementTransform = object.elementTransform;
    // Templates stay out of the index, so searches by type do not find them.
    if (!object.IsTemplate()) {
        std::vector<Component*>& index = State().byType[&component->GetType()];
        // Remembering the slot lets `Remove` work without a search.
        component->componentState.indexSlot = index.size();
        index.push_back(component.get());
    }
    return object.components.emplace_back(Ref<Component>::Unchecked(Lifetime::Adopt(std::move(component))));
}

// Makes the objects and components but leaves their fields for later, since a field may refer to
// an object further on in the tree that has no copy yet. `copies` collects pairs, the copy first
// and its source second.
Ref<SceneObject> World::CopyStructure(const SceneObject& source, const Ref<Scene>& scene, Copier& copier,
                                      std::vector<std::pair<Ref<Component>, Ref<Component>>>& copies) {
    const Ref<SceneObject> object = NewObject(source.Name(), static_cast<bool>(source.GetRect()), scene);
    object->tag = source.tag;
    object->layer = source.layer;
    object->activeSelf = source.activeSelf;
    copier.Map(source, object);
    for (const Ref<Component>& component : source.components) {
        // `NewObject` has already made the transform, so that one is paired up and not created.
        Ref<Component> copy = object->GetTransform();
        if (component != source.GetTransform()) {
            if (!component->GetType().CanCreate()) {
                LogError(Format("The {} of '{}' cannot be copied: its class is not registered",
                                component->GetType().Name(), source.DebugPath()));
                continue;
            }
            copy = AttachQuietly(*object, component->GetType().Create<Component>());
        }
        copy->componentState.enabled = component->IsEnabled();
        copier.Map(*component, copy);
        copies.emplace_back(copy, component);
    }
    for (const Ref<Transform>& child : source.GetTransform()->Children()) {
        // Children are linked one after the other, which keeps the order of the source.
        Link(*CopyStructure(*child->Owner(), scene, copier, copies)->GetTransform(), object->GetTransform());
    }
    return object;
}

// Works in stages: structure, links, fields, placement, and only then callbacks. No callback of
// the copies sees a half-copied tree.
Ref<SceneElement> World::Copy(const SceneElement& source, const Ref<Transform>& parent, Keep keep,
                              const WorldPlacement* placement) {
    Copier copier;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> copies;
    const Ref<Scene> scene = parent ? parent->Owner()->scene : Scenes::Active();
    const Ref<SceneObject> root = CopyStructure(*source.Owner(), scene, copier, copies);
    Transform& transform = *root->GetTransform();
    Link(transform, parent);
    for (const auto& [copy, from] : copies) {
        // Every source object has its counterpart in the copier by now, so references within the
        // tree can be turned towards the copies.
        Guarded(from.Get(), "Copying", [&] { copier.CopyFields(Instance::Of(*copy), Instance::Of(*from)); });
        if (copy == copy->GetTransform()) {
            NotifyFieldsChanged(*copy);
        }
    }
    // A given placement wins over `keep`. With neither, the copied local values stand as they are.
    if (placement) {
        transform.SetPosition(placement->position);
        transform.SetRotation(placement->rotation);
    } else if (keep == Keep::World) {
        const Transform& from = *source.GetTransform();
        PlaceInWorld(transform, from.Position(), from.Rotation(), from.WorldScale());
    }
    // Looked up before the callbacks below, one of which may destroy the source. Copying a
    // component gives the matching component, not the new root.
    const auto counterpart = Ref<SceneElement>::Unchecked(copier.Remapped(RefBase(&source)));
    // All copies get `OnLoaded` before the first of them gets `OnCreate` from `UpdateActivity`.
    for (const auto& [copy, from] : copies) {
        NotifyLoaded(copy);
    }
    UpdateActivity(root);
    NotifyChildrenChanged(parent);
    return counterpart;
}

// Null when there is neither a parent nor a scene.
std::vector<Ref<Transform>>* World::SiblingsOf(const Transform& transform) {
    if (transform.parent) {
        return &transform.parent->children;
    }
    const Ref<Scene>& scene = transform.Owner()->scene;
    return scene ? &scene->roots : nullptr;
}

// The transform must not be in a list already. The parent is set first, because `SiblingsOf` goes
// by it, and for a root the object's scene must already be the right one.
void World::Link(Transform& transform, const Ref<Transform>& parent) {
    transform.parent = parent;
    if (std::vector<Ref<Transform>>* siblings = SiblingsOf(transform)) {
        siblings->push_back(&transform);
    }
    transform.Invalidate();
}

void World::Unlink(Transform& transform) {
    // The list must be found before the parent is cleared.
    if (std::vector<Ref<Transform>>* siblings = SiblingsOf(transform)) {
        std::erase(*siblings, &transform);
    }
    transform.parent = nullptr;
}

void World::SetScene(SceneObject& root, const Ref<Scene>& scene) {
    // Takes it that a whole subtree shares one scene, so a root that matches needs no walk.
    if (root.scene != scene) {
        for (const Ref<SceneObject>& object : Subtree(root)) {
            object->scene = scene;
        }
    }
}

// Sets the flags without any callback and gathers the objects whose state changed, parents before
// children.
void World::MarkActivity(SceneObject& object, std::vector<Ref<SceneObject>>& changed) {
    const Transform& transform = *object.GetTransform();
    // A child needs an active parent; a root needs a scene that is not being dismantled.
    const bool supported = transform.parent ? transform.parent->Owner()->active
                                            : object.scene && !Lifetime::IsDismantling(*object.scene);
    const bool active = supported && object.activeSelf && !Lifetime::IsDismantling(object);
    // If this object's state did not change, nothing changes below it. Under an object that is
    // switched off itself, toggling its parent touches nothing.
    if (active == std::exchange(object.active, active)) {
        return;
    }
    changed.push_back(&object);
    for (const Ref<Transform>& child : transform.children) {
        MarkActivity(*child->Owner(), changed);
    }
}

// Works in three passes over the same change: flags, then routines, then callbacks. Each callback
// thus finds the activity of the whole tree settled.
void World::UpdateActivity(std::span<const Ref<SceneObject>> roots) {
    std::vector<Ref<SceneObject>> changed;
    for (const Ref<SceneObject>& root : roots) {
        if (root) {
            MarkActivity(*root, changed);
        }
    }
    // Before any callback: one of them may activate the object again and start new routines.
    for (const Ref<SceneObject>& object : changed) {
        // Stopping a routine runs its destructors, which may change the components or destroy the
        // object, so everything is tested again in each round.
        for (size_t i = 0; object && !object->active && i < object->components.size(); ++i) {
            StopRoutines(*object->components[i]);
        }
    }
    for (const Ref<SceneObject>& object : changed) {
        for (const Ref<Component>& component : ComponentsNow(object)) {
            UpdateComponent(component);
        }
    }
}

void World::UpdateComponent(const Ref<Component>& component) {
    auto mayRun = [&] { return component->Owner()->active && !Lifetime::IsDismantling(*component); };
    // `OnCreate` comes once, when the object is first active, even for a component that is
    // disabled.
    if (component && mayRun() && !std::exchange(component->componentState.created, true)) {
        Call(*component, &Component::OnCreate, "OnCreate");
    }
    if (component) {
        // Asked again, since `OnCreate` may have switched off or destroyed its own object.
        SetRunning(*component, mayRun() && component->IsEnabled());
    }
}

void World::SetRunning(Component& component, bool running) {
    auto& state = component.componentState;
    // A transform carries the flag but never joins the list, so it gets neither enables nor
    // updates.
    if (running == std::exchange(state.running, running) || &component == component.GetTransform().Get()) {
        return;
    }
    if (!running) {
        // Emptied, not erased: a round may be walking the list, and the slots of the others must
        // stay right.
        State().running[state.runningSlot] = nullptr;
        Call(component, &Component::OnDisable, "OnDisable");
        return;
    }
    // Entered before `OnEnable`, so that if this callback disables the component again, there is a
    // valid slot to empty.
    state.runningSlot = State().running.size();
    State().running.push_back(&component);
    // A component may be listed twice if it is switched off and on before its start; `RunStarts`
    // still starts it once.
    if (!state.started) {
        State().unstarted.push_back(&component);
    }
    Call(component, &Component::OnEnable, "OnEnable");
}

bool World::NotifyDestroy(Component& component) {
    // Comes first, so that no callback below can get the component created or enabled again.
    Lifetime::BeginDismantling(component);
    SetRunning(component, false);
    // `OnDestroy` is only for components that had their `OnCreate`. Clearing the flag makes a
    // second call return false, which ends the loop in `DismantleObject`.
    if (!std::exchange(component.componentState.created, false)) {
        return false;
    }
    Call(component, &Component::OnDestroy, "OnDestroy");
    return true;
}

void World::Remove(Component& component) {
    if (!component.Owner()->IsTemplate()) {
        std::vector<Component*>& index = State().byType[&component.GetType()];
        const size_t slot = component.componentState.indexSlot;
        // The last entry fills the gap: removing slot 1 of 4 moves the one in slot 3 to slot 1.
        // For the last entry itself this changes nothing before the pop.
        index[slot] = index.back();
        index[slot]->componentState.indexSlot = slot;
        index.pop_back();
    }
    component.Bury();
}

void World::DismantleComponent(Component& component) {
    StopRoutines(component);
    NotifyDestroy(component);
    // `OnDestroy` may have destroyed the whole object, and this component with it.
    if (component.IsAlive()) {
        std::erase(component.Owner()->components, &component);
        Remove(component);
    }
}

void World::DismantleObject(SceneObject& root) {
    UpdateActivity(&root);
    // Again and again, since a callback may move more objects under this one, or destroy one above it.
    for (bool notified = true; notified && root.IsAlive();) {
        notified = false;
        for (const Ref<SceneObject>& object : Subtree(root)) {
            for (const Ref<Component>& component : ComponentsNow(object)) {
                // An earlier callback may have moved this object out of the tree, which spares it.
                if (component && component->GetTransform()->IsUnder(root.GetTransform())) {
                    notified |= NotifyDestroy(*component);
                }
            }
        }
    }
    if (!root.IsAlive()) {
        return;
    }
    // Kept for the notice at the end, since `Unlink` clears it.
    const Ref<Transform> parent = root.GetTransform()->parent;
    Unlink(*root.GetTransform());
    // Read afresh, so that objects moved in by the callbacks go too.
    for (const Ref<SceneObject>& object : Subtree(root)) {
        for (const Ref<Component>& component : object->components) {
            Remove(*component);
        }
        object->Bury();
    }
    NotifyChildrenChanged(parent);
}

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
    // Only the object must be active: a disabled component may still start routines.
    if (!host.IsAlive() || !host.Owner()->active || Lifetime::IsDismantling(host)) {
        return {};
    }
    const auto task = std::make_shared<Task>(&host, std::move(routine));
    std::vector<RoutineHandle>& routines = host.componentState.routines;
    // Dropping finished ones here keeps the list from growing with every start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Must come before `Start`, which runs the routine at once; if that switches the host off,
    // `StopRoutines` has to find it.
    routines.emplace_back(task);
    task->Start();
    return RoutineHandle(task);
}

void World::StopRoutines(Component& host) {
    // The list is emptied first, since a routine's destructors may start or stop others of the
    // same host.
    for (const RoutineHandle& handle : std::exchange(host.componentState.routines, {})) {
        handle.Stop();
    }
}

void World::CallLater(Component& host, float seconds, Action<> action) {
    State().delayedCalls.push_back({&host, std::move(action), Time::Now() + seconds, Time::FrameCount()});
}

void World::CancelCalls(const Component& host) {
    for (DelayedCall& call : State().delayedCalls) {
        if (call.host == &host) {
            // Only marked, because this may be called from within the loop of `RunDelayedCalls`.
            call.host = nullptr;
        }
    }
}

void World::RunDelayedCalls() {
    std::vector<DelayedCall>& calls = State().delayedCalls;
    for (size_t i = 0; i < calls.size(); ++i) {
        // A call waits for a later frame than the one it was asked in, even with zero seconds.
        if (calls[i].host && calls[i].frame < Time::FrameCount() && Time::HasReached(calls[i].due)) {
            // Moved out before it runs, since the action may add calls and so move the whole list
            // in memory.
            const DelayedCall call = std::exchange(calls[i], {});
            Guarded(call.host.Get(), "A delayed call", call.action);
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.host; });
}

void World::Call(Component& component, Callback callback, std::string_view name) {
    Guarded(&component, name, [&] { (component.*callback)(); });
}

void World::CallRunning(Callback callback, std::string_view name) {
    // One that is enabled meanwhile waits for the next round, so none is called twice.
    const size_t count = State().running.size();
    for (size_t i = 0; i < count; ++i) {
        // Read through the list each time, because a callback may enable others and make it grow.
        Component* component = State().running[i];
        // Skipping those not yet started means no component gets an update before its `OnStart`.
        if (component && component->componentState.started) {
            Call(*component, callback, name);
        }
    }
}

void World::CallOn(const Ref<Transform>& transform, Callback callback, std::string_view name) {
    // Begins after the transform. Object and count are tested each round, since a callback may
    // destroy the object or remove components.
    for (size_t i = 1; transform && i < transform->Owner()->components.size(); ++i) {
        Component& component = *transform->Owner()->components[i];
        if (component.IsActiveAndEnabled()) {
            Call(component, callback, name);
        }
    }
}

template <class F>
void World::CallCreated(std::string_view name, F call) {
    // Reaches disabled components too, as long as their object is active and they were created.
    for (const Ref<Component>& component : FindAllOfType(TypeOf<Component>(), Search::ActiveOnly)) {
        if (component && component->componentState.created) {
            Guarded(component.Get(), name, [&] { call(*component); });
        }
    }
}

void World::NotifyLoaded(const Ref<Component>& component) {
    if (component) {
        Call(*component, &Component::OnLoaded, "OnLoaded");
    }
}

void World::NotifyParentChanged(const Ref<Transform>& root) {
    if (!root) {
        return;
    }
    for (const Ref<SceneObject>& object : Subtree(*root->Owner())) {
        CallOn(object ? object->GetTransform() : nullptr, &Component::OnParentChanged, "OnParentChanged");
    }
}

void World::NotifyChildrenChanged(const Ref<Transform>& parent) {
    CallOn(parent, &Component::OnChildrenChanged, "OnChildrenChanged");
}

void World::NotifyRectChanged(const Ref<Transform>& transform) {
    CallOn(transform, &Component::OnRectChanged, "OnRectChanged");
}

void World::NotifyFocus(bool focused) {
    CallCreated("OnFocusChanged", [&](Component& component) { component.OnFocusChanged(focused); });
}

void World::NotifyPause(bool paused) {
    CallCreated("OnPauseChanged", [&](Component& component) { component.OnPauseChanged(paused); });
}

void World::NotifyQuit() {
    CallCreated("OnQuit", [](Component& component) { component.OnQuit(); });
}

void World::RunFixedStep() {
    CallRunning(&Component::OnFixedStep, "OnFixedStep");
}

void World::RunStarts() {
    std::vector<Ref<Component>>& unstarted = State().unstarted;
    // By index, since an `OnStart` may enable others, which are then started in this same round.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // One that is switched off now is dropped from the list and comes back when it is next
        // enabled.
        if (component && component->IsActiveAndEnabled() &&
            !std::exchange(component->componentState.started, true)) {
            Call(*component, &Component::OnStart, "OnStart");
        }
    }
    unstarted.clear();
}

void World::RunUpdates() {
    std::vector<Component*>& running = State().running;
    // The gaps left by `SetRunning` are closed here, before the round begins, and the slots are
    // numbered anew to match.
    if (std::erase(running, nullptr) > 0) {
        for (size_t i = 0; i < running.size(); ++i) {
            running[i]->componentState.runningSlot = i;
        }
    }
    CallRunning(&Component::OnUpdate, "OnUpdate");
}

void World::RunLateUpdates() {
    CallRunning(&Component::OnLateUpdate, "OnLateUpdate");
}

void World::RunDebugGui() {
    CallRunning(&Component::OnDebugGui, "OnDebugGui");
}

std::vector<Ref<Component>> World::FindAllOfType(const TypeInfo& type, Search search) {
    std::vector<Ref<Component>> found;
    for (const auto& [kind, components] : State().byType) {
        if (components.empty() || !kind->IsA(type)) {
            continue;
        }
        for (Component* component : components) {
            // `Search::All` adds components of inactive objects.
            if (search == Search::All || component->Owner()->active) {
                found.push_back(component);
            }
        }
    }
    // The map and the slots have no useful order, so sorting gives one that does not depend on
    // them.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine

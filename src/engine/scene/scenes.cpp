/*
 * Keeps the list of scenes and a queue of pending loads and unloads in one shared state. `Load`
 * and `Unload` only add to the queue; `AdvanceLoads` later works through it, and `Activate` turns
 * a queued load into live objects. `LoadNow` and `UnloadNow` do the same work inside the call. A
 * scene must be marked loaded before it can become active or receive moved objects.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/data/asset_loader.h"
#include "engine/data/content_files.h"
#include "engine/data/object_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct ScenesState {
    // Holds scenes from the moment their load is asked for, so an entry may not be loaded yet.
    std::vector<Ref<Scene>> all;
    Ref<Scene> active;
    Ref<Scene> kept;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    CallbackList<Ref<Scene>> loaded;
};

// Never deleted, so it stays usable while other statics are torn down at exit.
ScenesState& State() {
    static auto* state = new ScenesState;
    return *state;
}

// The result is neither listed nor marked loaded; each caller does what it needs of the two.
Ref<Scene> NewScene(std::string name) {
    const auto scene = Ref<Scene>::Unchecked(Lifetime::Adopt(std::make_shared<Scene>()));
    scene->SetName(std::move(name));
    return scene;
}

bool CanHoldObjects(const Ref<Scene>& scene) {
    return scene && scene->IsLoaded();
}

}  // namespace

int Scene::BuildIndex() const {
    const std::vector<std::string>& list = Scenes::BuildList();
    const auto found = std::ranges::find(list, path);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Transform>& root : roots) {
        objects.push_back(root->Owner());
    }
    return objects;
}

void Scene::Dismantle() {
    // Cleared first, so that a callback below that asks for the active scene is not given this
    // one.
    loaded = false;
    // Everything is disabled before anything is destroyed, so that a disable can still reach its neighbours.
    World::UpdateActivity(Roots());
    // Takes the front anew each time: dismantling unlinks that root, and its callbacks may remove
    // or add others.
    while (!roots.empty()) {
        World::DismantleObject(*roots.front()->Owner());
    }
    std::erase(State().all, this);
    Bury();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view nameOrPath, LoadMode mode) {
    const auto load = std::make_shared<SceneLoad>();
    const std::string path = Resolve(nameOrPath);
    if (path.empty()) {
        LogError(Format("There is no scene '{}'", nameOrPath));
        // A failed load is done at once and never queued, so a routine that awaits it does not
        // hang.
        load->progress = 1;
        return load;
    }
    load->mode = mode;
    load->scene = State().all.emplace_back(NewScene(LastStep(path)));
    load->scene->path = path;
    return State().loads.emplace_back(load);
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex, LoadMode mode) {
    const bool listed = buildIndex >= 0 && buildIndex < std::ssize(BuildList());
    // An index outside the list goes on as text, so the error can quote it: with three scenes
    // listed, 3 becomes "number 3".
    return Load(listed ? BuildList()[buildIndex] : Format("number {}", buildIndex), mode);
}

Ref<Scene> Scenes::LoadNow(std::string_view nameOrPath, LoadMode mode) {
    const std::shared_ptr<SceneLoad> load = Load(nameOrPath, mode);
    // The load stays in the queue, already done. The next `AdvanceLoads` finds nothing left to do
    // for it and drops it.
    Activate(*load);
    return load->scene ? load->scene : nullptr;
}

std::shared_ptr<SceneLoad> Scenes::Unload(const Ref<Scene>& scene) {
    const auto load = std::make_shared<SceneLoad>();
    load->scene = scene;
    load->unloads = true;
    return State().loads.emplace_back(load);
}

void Scenes::UnloadNow(const Ref<Scene>& scene) {
    DestroyNow(scene);
}

Ref<Scene> Scenes::CreateEmpty(std::string name) {
    const Ref<Scene> scene = State().all.emplace_back(NewScene(std::move(name)));
    scene->loaded = true;
    return scene;
}

void Scenes::AdvanceLoads() {
    // Those asked for by the callbacks below begin in the next frame.
    for (const std::shared_ptr<SceneLoad>& load : std::vector(State().loads)) {
        if (load->unloads) {
            DestroyNow(load->scene);
            load->progress = 1;
        } else if (load->allowActivation || !load->scene) {
            // Also reached when the scene died while its load was held. `Activate` then only marks
            // the load done, which frees whoever awaits it.
            Activate(*load);
        } else {
            load->progress = SceneLoad::kHeldProgress;
        }
    }
    std::erase_if(State().loads, [](const std::shared_ptr<SceneLoad>& load) { return load->IsDone(); });
}

void Scenes::Activate(SceneLoad& load) {
    const Ref<Scene> scene = load.scene;
    // Marked done before any callback runs, so a second call for the same load cannot read the
    // objects twice.
    if (std::exchange(load.progress, 1) >= 1 || !scene) {
        return;
    }
    // Must come before `SetActive`, which ignores a scene that is not loaded.
    scene->loaded = true;
    if (load.mode == LoadMode::Single) {
        SetActive(scene);
        // Loops over a copy, because each destroyed scene erases itself from the list. Scenes
        // still waiting for their own load are spared.
        for (const Ref<Scene>& other : All()) {
            if (other != scene && CanHoldObjects(other)) {
                DestroyNow(other);
            }
        }
    }
    std::vector<Ref<SceneObject>> roots;
    // The scene is tested again, since callbacks of the scenes destroyed above may have destroyed
    // it too.
    if (!scene || !ReportContentErrors([&] { roots = ReadSceneObjects(scene->path, scene); })) {
        DestroyNow(scene);
        return;
    }
    // Creates and enables run here, once reading is over, so they can find the scene's other
    // objects.
    World::UpdateActivity(roots);
    if (scene) {
        Guarded(scene.Get(), "The loaded notice", [&] { Loaded().Invoke(scene); });
    }
}

std::vector<Ref<Scene>> Scenes::All() {
    return State().all;
}

Ref<Scene> Scenes::Find(std::string_view nameOrPath) {
    for (const Ref<Scene>& scene : State().all) {
        // Scenes made empty have an empty path, so an empty search text must not be compared with
        // it.
        if (scene->Name() == nameOrPath || (!nameOrPath.empty() && scene->path == nameOrPath)) {
            return scene;
        }
    }
    return {};
}

std::string Scenes::Resolve(std::string_view nameOrPath) {
    const std::string file = std::string(nameOrPath) + std::string(kSceneSuffix);
    if (ContentFiles::Exists(file)) {
        return std::string(nameOrPath);
    }
    // Not a full path, so look for a file of that name in any folder: "Lobby" finds
    // "scenes/Lobby.scene.json" and gives "scenes/Lobby". With several matches the first one
    // listed wins.
    const std::vector<std::string> named = ContentFiles::List("", "/" + file);
    return named.empty() ? "" : named.front().substr(0, named.front().size() - kSceneSuffix.size());
}

Ref<Scene> Scenes::Active() {
    if (!CanHoldObjects(State().active)) {
        const auto first = std::ranges::find_if(State().all, CanHoldObjects);
        // With no loaded scene left, one is made, so the result is never empty.
        State().active = first != State().all.end() ? *first : CreateEmpty("Untitled");
    }
    return State().active;
}

void Scenes::SetActive(const Ref<Scene>& scene) {
    if (CanHoldObjects(scene)) {
        State().active = scene;
    }
}

void Scenes::Move(const Ref<SceneObject>& root, const Ref<Scene>& scene) {
    Transform& transform = *root->GetTransform();
    if (transform.Parent() || root->IsTemplate() || !scene->IsLoaded()) {
        LogWarning(Format("'{}' cannot move to '{}': only a root object moves, to a loaded scene",
                          root->DebugPath(), scene->Name()));
        return;
    }
    // The order matters: `Unlink` finds the list of roots through the old scene, and `Link`
    // through the new one.
    World::Unlink(transform);
    World::SetScene(*root, Ref<Scene>(scene));
    World::Link(transform, {});
    World::UpdateActivity(root);
}

Ref<Scene> Scenes::Kept() {
    if (!CanHoldObjects(State().kept)) {
        // Made on first use and left out of `all`, which is why a single load does not destroy it.
        State().kept = NewScene("Kept");
        State().kept->loaded = true;
    }
    return State().kept;
}

CallbackList<Ref<Scene>>& Scenes::Loaded() {
    return State().loaded;
}

}  // namespace engine

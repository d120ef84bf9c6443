#pragma once

#include "engine/data/callback_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A group of root objects that are loaded and unloaded together. It dies when it is unloaded.
class Scene : public Object {
public:
    /// "scenes/Lobby" for the file "scenes/Lobby.scene.json", whose name is "Lobby". Empty for one made
    /// empty.
    const std::string& Path() const { return path; }
    /// Its place in the list in "project.json", or -1.
    int BuildIndex() const;
    /// False while its load is still on the way.
    bool IsLoaded() const { return loaded; }
    std::vector<Ref<SceneObject>> Roots() const;

protected:
    void Dismantle() override;

private:
    friend class Scenes;
    friend class World;

    std::string path;
    bool loaded = false;
    std::vector<Ref<Transform>> roots;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way, which a routine can await. It advances at the start of each frame, whatever
/// the time scale, and a routine that awaits it resumes right then, before the frame's fixed steps. One that
/// fails logs an error and is done.
class SceneLoad : public WaitCondition {
public:
    static constexpr float kHeldProgress = 0.9f;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    /// While this is off, a load stops at `kHeldProgress`, before any of its objects exists. Nothing is read
    /// ahead of the activation, so a load that is held from the start is there at once.
    void SetAllowActivation(bool allow) {
        allowActivation = allow;
        if (!allow && scene && progress < kHeldProgress) {
            progress = kHeldProgress;
        }
    }
    const Ref<Scene>& GetScene() const { return scene; }
    bool keepWaiting() override { return !IsDone(); }
    bool EndsWithLoads() const override { return true; }

private:
    friend class Scenes;

    Ref<Scene> scene;
    LoadMode mode = LoadMode::Additive;
    bool unloads = false;
    bool allowActivation = true;
    float progress = 0;
};

class Scenes {
public:
    /// A single load unloads every other loaded scene just before its own objects are made.
    static std::shared_ptr<SceneLoad> Load(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Loads inside the call. Empty if it fails.
    static Ref<Scene> LoadNow(std::string_view nameOrPath, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> Unload(const Ref<Scene>& scene);
    /// Unloads inside the call, for a change of scenes that waits for each unload before the next.
    static void UnloadNow(const Ref<Scene>& scene);
    static Ref<Scene> CreateEmpty(std::string name);

    /// In the order in which they were asked for, those still loading included.
    static std::vector<Ref<Scene>> All();
    /// Among `All`.
    static Ref<Scene> Find(std::string_view nameOrPath);
    /// The path of the scene file with this name or path; empty if there is none.
    static std::string Resolve(std::string_view nameOrPath);
    /// The paths that "project.json" lists.
    static const std::vector<std::string>& BuildList();

    /// Where new root objects go: the last single load's scene, or the first loaded one once that has gone.
    static Ref<Scene> Active();
    static void SetActive(const Ref<Scene>& scene);

    /// Moves a root object, with all below it, to another scene. For any other it warns and does nothing.
    static void Move(const Ref<SceneObject>& root, const Ref<Scene>& scene);
    static void KeepAcrossLoads(const Ref<SceneObject>& root) { Move(root, Kept()); }
    /// Holds the objects that are kept across loads. It is not among `All`.
    static Ref<Scene> Kept();

    /// Called after a scene's creates and enables, and before its starts.
    static CallbackList<Ref<Scene>>& Loaded();

private:
    friend class Frame;

    static void AdvanceLoads();
    static void Activate(SceneLoad& load);
};

}  // namespace engine

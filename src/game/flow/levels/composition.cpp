/*
 * Treats a place as an ordered list of scene paths and loads it. Lists are combined with + and -,
 * which build new compositions and leave their operands alone. Load goes through ReplaceScenes,
 * which clears out what is loaded, and LoadAdditional through AddScenes, which leaves it in place.
 * The records further down only register their fields for content.
 */
#include "game/flow/levels/composition.h"

#include "engine/data/describe.h"

namespace {

// Keeps the names of the empty scenes distinct when a level is loaded again: "Bay 1", then "Bay
// 2".
int loadCount = 0;

/// Each scene is gone before the next one goes, and none of them costs a frame.
void UnloadAllBut(const Ref<Scene>& kept) {
    // A copy of the list is walked, so that unloading a scene cannot upset the iterators. The walk
    // goes from the last scene to the first.
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (*scene && *scene != kept) {
            Scenes::UnloadNow(*scene);
        }
    }
}

Routine ReplaceScenes(std::vector<ScenePath> paths, std::string levelName) {
    // The empty scene is created before the others go and is the one kept, so a scene remains
    // while the new ones are still loading.
    UnloadAllBut(Scenes::CreateEmpty(Format("{} {}", levelName, ++loadCount)));
    std::vector<std::shared_ptr<SceneLoad>> loads;
    for (const ScenePath& path : paths) {
        // Activation is held back so that the loads can progress side by side and still be
        // activated one by one below.
        loads.emplace_back(path.Load(LoadMode::Additive))->SetAllowActivation(false);
    }
    // An empty list has nothing to wait for and passes straight through.
    while (
        std::ranges::any_of(loads, [](auto& load) { return load->Progress() < SceneLoad::kHeldProgress; })) {
        co_await NextFrame();
    }
    for (const std::shared_ptr<SceneLoad>& load : loads) {
        load->SetAllowActivation(true);
        // Waiting here before the next load is released is what keeps activation in list order.
        co_await load;
    }
}

Routine AddScenes(std::vector<ScenePath> paths) {
    for (const ScenePath& path : paths) {
        // Each path is tested only when its turn comes, after the earlier loads have ended, so a
        // path listed twice is not loaded again.
        if (const Ref<Scene> scene = Scenes::Find(path.path); !scene || !scene->IsLoaded()) {
            co_await path.Load(LoadMode::Additive);
        }
    }
}

}  // namespace

void Composition::ReadFrom(const Node& node, Reader& reader) {
    reader.Read(scenePaths, node);
}

Composition Composition::operator+(const Composition& other) const {
    Composition sum = *this;
    sum.scenePaths.insert(sum.scenePaths.end(), other.scenePaths.begin(), other.scenePaths.end());
    return sum;
}

Composition Composition::operator-(const Composition& other) const {
    Composition rest = *this;
    for (const ScenePath& path : other.scenePaths) {
        // Takes out all equal paths and ignores those not in the list: {a, b, a} minus {a, c}
        // leaves {b}.
        std::erase(rest.scenePaths, path);
    }
    return rest;
}

void Composition::AddSceneAtIndex(int index, const Scene& scene) {
    // With three scenes, index -1 inserts at the front and index 9 at the end.
    scenePaths.insert(scenePaths.begin() + Clamp(index, 0, Count()), {scene.Path()});
}

std::string Composition::ToString() const {
    std::string paths;
    for (const ScenePath& path : scenePaths) {
        paths += (paths.empty() ? "" : ", ") + path.path;
    }
    // Doubled braces print as single ones: scenes a and b give "Composition 2 scenes = {a, b}".
    return Format("Composition {} scenes = {{{}}}", Count(), paths);
}

Routine Composition::Load(std::string levelName) const {
    return ReplaceScenes(scenePaths, std::move(levelName));
}

Routine Composition::LoadAdditional() const {
    return AddScenes(scenePaths);
}

void navMeshForScene::Describe(Type<navMeshForScene>& type) {
    type.Field("sceneName", &navMeshForScene::sceneName);
    type.Field("navMeshPoint", &navMeshForScene::navMeshPoint);
}
REGISTER_TYPE(navMeshForScene);

void CinematicComposition::Describe(Type<CinematicComposition>& type) {
    type.Field("spacingBetweenLocations", &CinematicComposition::spacingBetweenLocations);
    type.Field("sceneComposition", &CinematicComposition::sceneComposition);
    type.Field("characters", &CinematicComposition::characters);
    type.Field("navMeshPoints", &CinematicComposition::navMeshPoints);
}
REGISTER_TYPE(CinematicComposition);

void ObsoleteComposition::Describe(Type<ObsoleteComposition>& type) {
    type.Field("extraScenes", &ObsoleteComposition::extraScenes);
    type.Field("removeScenes", &ObsoleteComposition::removeScenes);
    type.Field("balancing", &ObsoleteComposition::balancing);
    type.Field("levelSteps", &ObsoleteComposition::levelSteps);
    type.Field("intro", &ObsoleteComposition::intro);
    type.Field("outro", &ObsoleteComposition::outro);
}
REGISTER_TYPE(ObsoleteComposition);

#pragma once

#include "framework/core/prelude.h"
#include "framework/core/references/scene_path.h"

class Level;
class LevelStepsContainer;

/// The scenes that make up a place, in the order in which they are activated. In content, a list of paths.
class Composition {
public:
    Composition() = default;
    explicit Composition(std::vector<ScenePath> paths) : scenePaths(std::move(paths)) {}
    explicit Composition(const ScenePath& path) : scenePaths{path} {}

    void ReadFrom(const Node& node, Reader& reader);

    Composition operator+(const Composition& other) const;
    /// Without every copy of each of the other's scenes.
    Composition operator-(const Composition& other) const;
    int Count() const { return static_cast<int>(scenePaths.size()); }
    bool IsEmpty() const { return scenePaths.empty(); }
    void AddSceneAtIndex(int index, const Scene& scene);
    std::string ToString() const;
    const Composition& Validate(std::string_view /*name*/) const { return *this; }

    /// Replaces every loaded scene, so its host must be kept across loads. Both work on a copy of the list.
    Routine Load(std::string levelName) const;
    /// Adds those of its scenes that are not loaded.
    Routine LoadAdditional() const;

    std::vector<ScenePath> scenePaths;
};

/// The point from which the floor of one of a cinematic's scenes is walked.
struct navMeshForScene {
    static void Describe(Type<navMeshForScene>& type);

    std::string sceneName;
    Ref<SceneObject> navMeshPoint;
};

/// The scenes and cast of a cinematic.
struct CinematicComposition {
    static void Describe(Type<CinematicComposition>& type);

    bool ConditionnalHideHasSideLocations() const { return !sceneComposition.IsEmpty(); }

    int spacingBetweenLocations = 50;  ///< World units.
    Composition sceneComposition;
    std::vector<Ref<SceneObject>> characters;
    std::vector<navMeshForScene> navMeshPoints;
};

/// A level as older locations describe it; see `Level::CopyFrom`.
struct ObsoleteComposition {
    static void Describe(Type<ObsoleteComposition>& type);

    Composition extraScenes;
    Composition removeScenes;
    Ref<Level> balancing;
    Ref<LevelStepsContainer> levelSteps;
    CinematicComposition intro;
    CinematicComposition outro;
};

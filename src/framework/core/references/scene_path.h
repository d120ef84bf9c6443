#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/prelude.h"

/// A scene that content names, as a plain string.
struct ScenePath {
    void ReadFrom(const Node& node, Reader& reader);

    std::shared_ptr<SceneLoad> Load(LoadMode loadSceneMode) const {
        return Scenes::Load(path, loadSceneMode);
    }
    const std::string& ToString() const { return path; }
    size_t GetHashCode() const;
    bool operator==(const ScenePath&) const = default;

    /// Whether its load has been asked for and is still on the way.
    static bool IsSceneValidButNotLoaded(const ScenePath* scenePath);

    std::string path;
};

#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

/// Something that reacts to the pointer.
struct Tappable {
    std::string name;       ///< An object's path, or a debug widget's caption.
    engine::Vector2 point;  ///< Screen pixels from the bottom left.
    engine::Ref<engine::SceneObject> object;
};

/// Adds a kind of thing that can be tapped, beside the UI's own controls. Returns true, so that it can
/// initialise a static.
bool AddTappables(void (*collect)(std::vector<Tappable>& found));
std::vector<Tappable> AllTappables();

/// The objects with this name or path that a player can see: active, and hidden by no canvas or group.
std::vector<engine::Ref<engine::SceneObject>> VisibleObjects(const std::string& target);
/// The middle of an object on screen; none if no camera sees it.
std::optional<engine::Vector2> ScreenPointOf(const engine::SceneObject& object);
/// Where a script's TARGET is. Throws unless it names one thing.
engine::Vector2 Locate(const std::string& target);

#pragma once

#include <optional>

#include "engine/render/renderer.h"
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

/// Where a picture comes in the drawing: the drawable that draws it (a renderer of its own, else the canvas
/// that sorts it), as the renderer orders them (cameras by their order, the overlay last; then each one's
/// place in its pass, cover and all), and in a canvas its place in the hierarchy, a parent before its
/// children.
struct DrawPlace {
    std::tuple<int, float, engine::Drawable::Place> drawable;
    std::vector<int> path;
};
/// Throws if the object is drawn by nothing.
DrawPlace DrawPlaceOf(const engine::SceneObject& object);
/// Whether what is at `over` is drawn after what is at `under`, so over it where they meet.
bool DrawnAfter(const DrawPlace& over, const DrawPlace& under);

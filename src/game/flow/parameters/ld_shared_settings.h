/*
 * Keeps in one shared asset what the level-design tools have in common: the grid and its snapping,
 * materials, templates, colours and a few switches. Apart from IsActive and the accessors of the
 * default layer it is plain data with defaults.
 */
#pragma once

#include "framework/core/components/asset_singleton.h"

namespace engine {
class Material;
}
class Character;

/// The settings of level-design tools. The game itself only hands them to the checks.
class LDSharedSettings : public AssetSingleton<LDSharedSettings> {
public:
    static void Describe(Type<LDSharedSettings>& type);

    /// Whether the grid snaps along some axis.
    bool IsActive() const { return active && (x || y || z); }
    int DefaultLayer() const { return _defaultLayer; }
    void SetDefaultLayer(int layer) { _defaultLayer = layer; }

    // The grid.
    Vector3 size;
    bool x = false;
    bool y = false;
    bool z = false;
    // Not enough by itself: with active true and x, y and z all false, as they start out, IsActive
    // still gives false.
    bool active = false;
    bool linkXY = true;
    bool draw = true;
    Color color{0.5f, 0.5f, 0.5f, 1};
    Color majorColor = Color::Black();
    int majorFactor = 4;
    float gridZPos = -5;

    bool LDModeEnabled = false;
    LayerMask layersToSnapPosition;
    LayerMask layersToSnapVertices;
    Color verticeColor{0, 1, 1, 1};
    Ref<Material> blockMaterial;
    Ref<Material> groundMaterial;
    Ref<Character> defaultHero;
    std::vector<Ref<SceneObject>> placeableTemplates;
    // A fixed array, so there are exactly four slots, whatever the data fills in.
    std::array<Ref<SceneObject>, 4> hierarchyRoots;
    int spritePixelPerUnit = 128;
    Color previewBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Color> dialogColors;
    bool previewPauseAnimationMode = false;
    bool altIsPressed = false;
    bool autoSaveCineNav = true;

private:
    int _defaultLayer = 0;
};

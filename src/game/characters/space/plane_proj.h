#pragma once

#include "framework/core/components/singleton.h"

namespace engine {
class Camera;
}

/// On the game's camera: maps between the three spaces of a room.
///
/// - A *screen* position is a point (x, y) of the plane on which the room is painted, in world units.
/// - A *world* position adds the depth that follows from y: what is higher in the picture is farther away.
/// - A *navmesh* position has that x and depth, on the level floor on which paths are found.
class PlaneProj : public Singleton<PlaneProj> {
public:
    static void Describe(Type<PlaneProj>& type);

    /// That of the projection if there is one, else the engine's main camera.
    static Ref<Camera> GetMainCamera();
    const Ref<Camera>& myCamera();

    void Setup();
    void ComputeOrthographicSize();
    /// Puts the sprites, canvases, waypoints and plane anchors of the projected layers at their depths.
    void SetAllPositions();

    float Y(float z) const { return Height * (z / Depth + 0.5f); }
    float Z(float y) const { return Depth * (y / Height - 0.5f); }
    float FloorHeight() const { return -Height / 2; }

    Vector3 ScreenToWorld(Vector2 screenPos) const { return {screenPos, Z(screenPos.y)}; }
    Vector2 WorldToScreen(Vector3 worldPosition) const { return worldPosition; }
    Vector3 WorldToNavmesh(Vector3 worldPosition) const;
    Vector3 NavmeshToWorld(Vector3 navmeshPosition) const;
    Vector3 ScreenToNavmesh(Vector2 screenPosition) const;
    Vector3 NavmeshToScreen(Vector3 navmeshPosition) const;
    /// Where the camera shows a point, from the middle of a rectangle that covers its view.
    Vector2 WorldToRect(Vector3 worldPosition, const Ref<RectTransform>& canvas);

    /// Gives the transform the depth of its height, and returns the sorting order for that.
    int SetPosition(const Ref<Transform>& transform) const;
    int GetSortingOrder(float posZ) const;

    float Height = 12;  ///< `Setup` forces it to 12.
    float Depth = 11;   ///< `Setup` derives it from the camera's z.
    float CameraMargin = 3;
    float sortingOrderFactor = 10;  ///< Sorting orders for each unit of depth.
    Vector2 screenSize;             ///< Half the width and height that the camera sees.

protected:
    void OnEnable() override;

private:
    class BaseAction;
    template <class T>
    class BehaviourAction;
    class SpriteRendererAction;
    class CanvasAction;
    class CinematicWaypointAction;
    class PlaneAnchorAction;

    Ref<Camera> cam;
};

/// Marks a point of a cinematic, so that the projection puts it at its depth.
class CinematicWaypoint : public QXFComponent {};

#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace TransformExtensions {

std::string HierarchyPath(const Ref<Transform>& transform, bool slashAtStart = true);
void Reset(const Ref<Transform>& transform);
void ResetPositionAndRotation(const Ref<Transform>& transform);
/// The transform itself first, then its children from the last to the first, active or not.
Ref<Transform> FindRecursive(const Ref<Transform>& transform, std::string_view name);
void SetChildrenActive(const Ref<Transform>& transform, bool active);
void DestroyImmediateAllChildren(const Ref<Transform>& transform);
/// At the end of the frame.
void DestroyAllChildren(const Ref<Transform>& transform);
void AddTagRecursively(const Ref<Transform>& transform, const std::string& tag);

/// These clamp `lerp` to 0..1, and return the new position or rotation. A vector is Euler degrees.
Vector3 LerpTowardsPosition(const Ref<Transform>& transform, Vector3 targetPosition, float lerp);
Quaternion LerpTowardsRotation(const Ref<Transform>& transform, Quaternion targetRotation, float lerp);
Quaternion LerpTowardsRotation(const Ref<Transform>& transform, Vector3 targetRotation, float lerp);
Quaternion LerpTowardsLocalRotation(const Ref<Transform>& transform, Quaternion targetRotation, float lerp);
Quaternion LerpTowardsLocalRotation(const Ref<Transform>& transform, Vector3 targetRotation, float lerp);
/// Keeps its z.
void PutAtMousePosition(const Ref<Transform>& t, const Ref<Camera>& cam);

/// The topmost canvas in the unbroken chain of rectangles above it, itself included.
Ref<Canvas> GetMainCanvas(const Ref<RectTransform>& rectTransform);
bool ContainsWorldPosition(const Ref<RectTransform>& rT, Vector3 worldPosition);
/// With no camera, through the main one.
bool ContainsMouse(const Ref<RectTransform>& rT, const Ref<Camera>& cam = {});
/// Takes the anchored position for a screen position, whatever the anchors are.
bool ScreenPositionIsInsideRectTransform(const Ref<RectTransform>& rectTransform, Vector2 screenPosition);

/// Margins from the anchors, positive inwards.
void SetLeft(const Ref<RectTransform>& rt, float left);
void SetBottom(const Ref<RectTransform>& rt, float bottom);
void SetRight(const Ref<RectTransform>& rt, float right);
void SetTop(const Ref<RectTransform>& rt, float top);
float GetWidth(const Ref<RectTransform>& rt);
float GetHeight(const Ref<RectTransform>& rt);
/// These set the size delta, which is the size only while the anchors meet.
void SetWidth(const Ref<RectTransform>& rt, float width);
void SetHeight(const Ref<RectTransform>& rt, float height);

}  // namespace TransformExtensions

namespace RectTransformExtensions {

/// From its first world corner to the opposite one: screen pixels, on an overlay canvas.
Rect ConvertFromScreenUIOverlayToScreenCoordinates(const Ref<RectTransform>& uiElement);
Vector2 GetCenterFromScreenUIOverlayToScreenCoordinates(const Ref<RectTransform>& uiElement);
/// Its rectangle in the space of `frame`; with none, in the world.
Rect TransformRect(const Ref<RectTransform>& myTransform, const Ref<Transform>& frame = {});
/// Debug lines along the sides and diagonals, for `duration` seconds.
void Draw(const Rect& rect, Color color, const Ref<Transform>& frame = {}, float duration = 0);

}  // namespace RectTransformExtensions

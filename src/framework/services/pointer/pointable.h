#pragma once

#include <array>
#include <optional>

#include "framework/core/components/qxf_component.h"

/// Rectangles in the world that the player can tap. They stay where the object was when it was enabled.
class Pointable : public QXFComponent {
public:
    static void Describe(Type<Pointable>& type);

    void RefreshHitbox(Vector3 position);
    /// A pressed one reaches further by half the safety margin.
    bool HitboxesContainPoint(Vector2 point) const;
    /// Bottom left, top left, top right, bottom right of all its rectangles.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    std::span<const Rect> WorldSpaceHitboxes() const { return worldSpaceHitboxes; }

    bool isPressed() const { return _isPressed; }
    void SetPointableIsPressed(bool value) { _isPressed = value; }
    void TriggerOnPointerEnter() { OnPointerEnter.Invoke(); }
    void TriggerOnPointerExit() { OnPointerExit.Invoke(); }
    void TriggerOnPressed();
    void TriggerOnReleased();
    void TriggerOnClicked() { OnPointerClicked.Invoke(); }

    void SanityCheck() override;

    static inline float safetyMargin = 0;  ///< World units.

    CallbackList<> OnPointerEnter;
    CallbackList<> OnPointerExit;
    CallbackList<> OnPointerClicked;
    CallbackList<> OnPointerPressed;
    CallbackList<> OnPointerReleased;
    bool overridePriority = false;  ///< It competes by `priority`, before all that compete by depth.
    int priority = 0;
    std::vector<Rect> hitboxes{{-0.5f, -0.5f, 1, 1}};  ///< From the object's position, unscaled.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Rect> worldSpaceHitboxes;
    std::vector<Rect> worldSpaceHitboxesWithSafetyMargin;
    bool wasRefreshed = false;
    bool hasOnlyOneHitbox = false;
    bool _isPressed = false;
};

/// A pointable that follows its object.
class DynamicPointable : public Pointable {
protected:
    void OnUpdate() override { RefreshHitbox(GetTransform()->Position()); }
};

/// A pointable on a canvas, which its owner places.
class UIPointable : public Pointable {
public:
    void ActivateUIPointable(Vector2 position, bool activate);

protected:
    void OnEnable() override {}
};

#pragma once

#include "engine/data/callback_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// The base of controls: it tints a graphic to show whether it is hovered, pressed or locked.
/// Overrides of its callbacks call this class's.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }
    /// The object's own graphic, unless content names another.
    Ref<Graphic> TargetGraphic() const { return targetGraphic ? targetGraphic : Find<Graphic>(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void OnLateUpdate() override;
    void OnDisable() override;
    /// Active, enabled and interactable.
    bool CanAct() const { return IsActiveAndEnabled() && IsInteractable(); }
    bool Accepts(const PointerEvent& event) const {
        return event.button == PointerButton::Primary && CanAct();
    }
    /// Whether the press that ends in this click began while it could act, and is the first to use it. One
    /// that began while it was locked, as a pop-up's buttons are until they wake, does not click it once it
    /// wakes.
    bool TakesClick(const PointerEvent& event) { return Accepts(event) && std::exchange(tookPress, false); }

private:
    void ShowTint(Color tint);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color hoveredTint{0.96f, 0.96f, 0.96f, 1};
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.7f, 0.7f, 0.7f, 0.6f};
    Color shownTint = Color::White();
    bool hovered = false;
    bool pressed = false;
    bool tookPress = false;  ///< The last primary press began while it could act.
};

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    /// `onClick.Invoke()` fires it from code, whatever its state.
    void OnPointerClick(const PointerEvent& event) override;

    CallbackList<> onClick;
};

class Toggle : public Selectable {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// A change is announced, also one made by code.
    void SetOn(bool value);
    void OnPointerClick(const PointerEvent& event) override;

    CallbackList<bool> onValueChanged;

protected:
    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    bool isOn = false;
    Ref<SceneObject> checkMark;
};

/// A value set by dragging. The fill and the handle move within their parents' rectangles.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return value; }
    /// Clamped and rounded. A change is announced, also one made by code.
    void SetValue(float wanted);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool HasDragThreshold() const override { return false; }

    CallbackList<float> onValueChanged;

protected:
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}  // namespace engine

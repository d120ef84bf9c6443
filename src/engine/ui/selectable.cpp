/*
 * Turns pointer events into the states and values of controls. Selectable records hover and press,
 * and chooses the tint from them once a frame, so a lock set on a group above shows without any
 * notice. Button and Toggle act on a click that TakesClick grants; Slider acts on the press itself
 * and on each drag. Toggle and Slider update what they show before they announce a change.
 */
#include "engine/ui/selectable.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_dispatcher.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("hoveredTint", &Selectable::hoveredTint);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("disabledTint", &Selectable::disabledTint);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}
REGISTER_TYPE(Selectable);

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(GetTransform()).interactable;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A primary press that is refused clears the flag, so the click that ends it is refused too,
    // even if the control is unlocked in between. Other buttons leave the flag alone.
    if (event.button == PointerButton::Primary) {
        tookPress = Accepts(event);
    }
    if (Accepts(event)) {
        pressed = true;
        UiDispatcher::Select(Owner());
    }
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Does not ask whether the control can act, so one that was locked while held is still let go.
    // The flag for the click stays, because the click comes after the up.
    pressed &= event.button != PointerButton::Primary;
}

void Selectable::OnLateUpdate() {
    // The first match wins: a locked control looks locked even while held, and a held one looks
    // pressed even after the pointer has left it.
    ShowTint(!IsInteractable() ? disabledTint
             : pressed         ? pressedTint
             : hovered         ? hoveredTint
                               : Color::White());
}

void Selectable::OnDisable() {
    // Forgets the press as well, so that a click after the control is enabled again needs a new
    // one.
    hovered = pressed = tookPress = false;
    ShowTint(Color::White());
}

void Selectable::ShowTint(Color tint) {
    if (std::exchange(shownTint, tint) != tint && TargetGraphic()) {
        TargetGraphic()->SetTint(tint);
    }
}

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
}
REGISTER_TYPE(Button);

void Button::OnPointerClick(const PointerEvent& event) {
    if (TakesClick(event)) {
        onClick.Invoke();
    }
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn);
    type.Field("checkMark", &Toggle::checkMark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Method("SetOn", &Toggle::SetOn);
}
REGISTER_TYPE(Toggle);

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) != value) {
        ShowState();
        onValueChanged.Invoke(value);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (TakesClick(event)) {
        SetOn(!isOn);
    }
}

void Toggle::ShowState() {
    if (checkMark) {
        checkMark->SetActive(isOn);
    }
}

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("vertical", &Slider::vertical);
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}
REGISTER_TYPE(Slider);

void Slider::SetValue(float wanted) {
    // NaN would be unequal to itself, and so announced as a change on every call.
    wanted = std::isnan(wanted) ? minValue : Clamp(wanted, minValue, maxValue);
    wanted = wholeNumbers ? std::nearbyint(wanted) : wanted;
    const bool changed = std::exchange(value, wanted) != wanted;
    // Shown even if the value is the same, because SetRange may have moved its place: 5 goes from
    // 0.5 to 0.25 when 0..10 becomes 0..20, and nothing is announced.
    ShowValue();
    if (changed) {
        onValueChanged.Invoke(wanted);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // The base comes first to record the press and select the object; OnDrag then brings the value
    // to the pointer without waiting for movement.
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform>& moving = handle ? handle : fill;
    const Ref<RectTransform> track = moving ? moving->Parent()->GetRect() : GetRect();
    const std::optional<Vector2> point = ScreenToLocal(*track, event.position, event.pressCamera);
    if (point && Accepts(event)) {
        const Rect& rect = track->LocalRect();
        // As an index, `vertical` picks x or y. On a track from -100 to 100 a pointer at 50 gives
        // 0.75, which is 7.5 in a range of 0..10, or 2.5 if mirrored.
        const float along = InverseLerp(rect.Min()[vertical], rect.Max()[vertical], (*point)[vertical]);
        // A mirrored slider grows from the right.
        const bool mirrored = !vertical && (moving ? moving->IsMirrored() : GetRect()->IsMirrored());
        SetValue(Lerp(minValue, maxValue, mirrored ? 1 - along : along));
    }
}

void Slider::ShowValue() {
    auto at = [&](Vector2 anchor) {
        anchor[vertical] = NormalizedValue();
        return anchor;
    };
    if (const Ref<Image> image = fill ? fill->Find<Image>() : nullptr;
        image && image->fill != Image::Fill::None) {
        image->SetFillAmount(NormalizedValue());
    } else if (fill) {
        fill->SetAnchors({0, 0}, at({1, 1}));
    }
    if (handle) {
        // Both anchors meet at the value along the slider, while those across it are kept.
        handle->SetAnchors(at(handle->AnchorMin()), at(handle->AnchorMax()));
    }
}

}  // namespace engine

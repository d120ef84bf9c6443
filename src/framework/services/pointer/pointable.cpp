/*
 * Holds an object's tap rectangles in world space, answers whether a point lies in them, and
 * raises the pointer events. RefreshHitbox turns the local rectangles into two world lists, one
 * exact and one widened, and HitboxesContainPoint chooses between them by the pressed state.
 * PointerManager holds the registered pointables and calls the Trigger methods; enabling and
 * disabling a plain Pointable adds and removes it there.
 */
#include "framework/services/pointer/pointable.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/services/pointer/pointer_manager.h"

void Pointable::Describe(Type<Pointable>& type) {
    type.Field("OnPointerEnter", &Pointable::OnPointerEnter);
    type.Field("OnPointerExit", &Pointable::OnPointerExit);
    type.Field("OnPointerClicked", &Pointable::OnPointerClicked);
    type.Field("OnPointerPressed", &Pointable::OnPointerPressed);
    type.Field("OnPointerReleased", &Pointable::OnPointerReleased);
    type.Field("overridePriority", &Pointable::overridePriority);
    type.Field("priority", &Pointable::priority);
    type.Field("hitboxes", &Pointable::hitboxes);
}
REGISTER_TYPE(Pointable);
REGISTER_TYPE(DynamicPointable);
REGISTER_TYPE(UIPointable);

void Pointable::OnEnable() {
    // The rectangles are computed before the manager can ask for them.
    RefreshHitbox(GetTransform()->Position());
    PointerManager::AddPointableObject(this);
}

void Pointable::OnDisable() {
    PointerManager::RemovePointableObject(this);
}

void Pointable::RefreshHitbox(Vector3 position) {
    wasRefreshed = true;
    // Kept for the shortcut in HitboxesContainPoint. It has to be renewed together with the lists,
    // as front() there relies on there being a rectangle.
    hasOnlyOneHitbox = hitboxes.size() == 1;
    worldSpaceHitboxes.clear();
    worldSpaceHitboxesWithSafetyMargin.clear();
    for (const Rect& box : hitboxes) {
        const Rect world{box.x + position.x, box.y + position.y, box.width, box.height};
        worldSpaceHitboxes.push_back(world);
        // The margin is split between the two sides: with 0.2, a box from -0.5 with width 1
        // becomes one from -0.6 with width 1.2. A later change of safetyMargin counts only from
        // the next refresh.
        worldSpaceHitboxesWithSafetyMargin.push_back({world.x - safetyMargin / 2, world.y - safetyMargin / 2,
                                                      world.width + safetyMargin,
                                                      world.height + safetyMargin});
    }
}

bool Pointable::HitboxesContainPoint(Vector2 point) const {
    if (!wasRefreshed && IsActiveAndEnabled()) {
        LogError("Pointable" + SceneObjectExtensions::HierarchyPath(Owner()) +
                 " has no world space hit boxes");
    }
    // The wider rectangles apply while pressed, so a small drift of the finger does not leave the
    // object.
    const std::vector<Rect>& boxes = _isPressed ? worldSpaceHitboxesWithSafetyMargin : worldSpaceHitboxes;
    if (hasOnlyOneHitbox) {
        return boxes.front().Contains(point);
    }
    return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Contains(point); });
}

void Pointable::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    // Starting from inverted infinities lets the first rectangle set all four bounds.
    Vector2 min(std::numeric_limits<float>::infinity());
    Vector2 max = -min;
    for (const Rect& box : worldSpaceHitboxes) {
        min = {std::min(min.x, box.x), std::min(min.y, box.y)};
        max = {std::max(max.x, box.Max().x), std::max(max.y, box.Max().y)};
    }
    corners = {Vector3(min, 0), Vector3(min.x, max.y, 0), Vector3(max, 0), Vector3(max.x, min.y, 0)};
}

void Pointable::TriggerOnPressed() {
    _isPressed = true;
    OnPointerPressed.Invoke();
}

void Pointable::TriggerOnReleased() {
    _isPressed = false;
    OnPointerReleased.Invoke();
    // A lifted finger no longer hovers over anything, so the exit is raised at once. It comes
    // before the click, which the manager raises after all releases.
    if (Input::HasTouch()) {
        OnPointerExit.Invoke();
    }
}

void Pointable::SanityCheck() {
    QXFComponent::SanityCheck();
    for (int i = static_cast<int>(hitboxes.size()) - 1; i >= 0; --i) {
        if (hitboxes[i].width <= 0 || hitboxes[i].height <= 0) {
            LogError(Format("Hitbox[{}] of '{}' is invalid.", i, Name()));
        }
    }
}

void UIPointable::ActivateUIPointable(Vector2 position, bool activate) {
    SetEnabled(activate);
    if (activate) {
        RefreshHitbox({position, 0});
        // AddPointableObject throws for an entry it already holds, so a repeated activation, for
        // instance to move the rectangles, must take the old entry out first. OnEnable is empty in
        // this class, which leaves registration to this method.
        PointerManager::RemovePointableObject(this);
        PointerManager::AddPointableObject(this);
    }
}

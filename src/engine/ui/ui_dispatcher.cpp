/*
 * Turns the pointer's state in each frame into handler calls on scene objects. Dispatch runs as an
 * input-phase system: it makes one hit test, updates the hover chain, then takes each button
 * through press, drag and release. Presses, hover and selection live in one shared state rather
 * than in the components, which only raise and lower a count that switches the pass on. Handlers
 * run in the middle of the pass, so the shared state is changed before a call wherever a handler
 * could see it.
 */
#include "engine/ui/ui_dispatcher.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 10;
// The enumerators' values index `presses`, so they must stay within its size.
constexpr PointerButton kButtons[] = {PointerButton::Primary, PointerButton::Secondary,
                                      PointerButton::Middle};

// One button's press, kept between frames until `EndPress` empties it. Both references stay fixed
// while the pointer moves elsewhere.
struct Press {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
};

struct DispatcherState {
    int enabledCount = 0;
    Press presses[std::size(kButtons)];
    Vector2 lastPosition;
    std::vector<Ref<SceneObject>> hovered;  ///< From the graphic upwards.
    std::vector<Ref<SceneObject>> hoveredBefore;
    Ref<SceneObject> selected;
};

DispatcherState& State() {
    // Allocated once and never deleted, so it can still be used while other statics are being
    // destroyed.
    static auto* state = new DispatcherState;
    return *state;
}

/// The nearest object at or above `object` with an enabled `Handler`.
template <class Handler>
Ref<SceneObject> Receiver(const Ref<SceneObject>& object) {
    // A disabled handler does not stop the climb: a disabled button inside an enabled one passes
    // the event to the outer one.
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const Ref<Component>& component : at->Owner()->Components()) {
            if (component->IsActiveAndEnabled() && component->GetType().template IsA<Handler>()) {
                return at->Owner();
            }
        }
    }
    return {};
}

template <class Handler, class... Params, class... Args>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Params...), const Args&... args) {
    if (!object) {
        return;
    }
    for (const Ref<Component>& component : object->FindComponents(TypeOf<Handler>())) {
        // Tested just before each call, because an earlier handler in this loop may have disabled
        // the component.
        if (component && component->IsActiveAndEnabled()) {
            Guarded(component.Get(), "A pointer event",
                    [&] { (dynamic_cast<Handler&>(*component).*method)(args...); });
        }
    }
}

// Compares the new chain of ancestors with the last one. Moving from a label in a button to the
// panel around both sends exits to label and button, and nothing to the panel, which is in both
// chains.
void Hover(const Ref<SceneObject>& object, const PointerEvent& event) {
    std::vector<Ref<SceneObject>>& now = State().hovered;
    std::vector<Ref<SceneObject>>& before = State().hoveredBefore;
    std::swap(now, before);
    now.clear();
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        now.push_back(at->Owner());
    }
    for (const Ref<SceneObject>& left : before) {
        if (std::ranges::count(now, left) == 0) {
            Send(left, &HoverHandler::OnPointerExit, event);
        }
    }
    for (const Ref<SceneObject>& entered : now) {
        if (std::ranges::count(before, entered) == 0) {
            Send(entered, &HoverHandler::OnPointerEnter, event);
        }
    }
}

void BeginPress(Press& press, const UiHit& hit) {
    press.event.pressPosition = press.event.position;
    press.event.pressCamera = hit.camera;
    press.pressed = Receiver<PressHandler>(hit.object);
    // Pressing anything but the selected object clears the selection. This comes before the down
    // is sent, so a selection made by the handler survives.
    if (press.event.button == PointerButton::Primary &&
        Receiver<Selectable>(hit.object) != UiDispatcher::Selected()) {
        UiDispatcher::Select({});
    }
    Send(press.pressed, &PressHandler::OnPointerDown, press.event);
    // After the down, which may add the component that is to be dragged.
    press.dragged = Receiver<DragHandler>(hit.object);
}

void Drag(Press& press) {
    PointerEvent& event = press.event;
    if (!press.dragged || event.delta == Vector2()) {
        return;
    }
    if (!event.dragging) {
        const Ref<DragHandler> handler = press.dragged->Find<DragHandler>();
        // From a press at (100, 100), (105, 105) is about 7 pixels away and waits; (106, 108) is
        // exactly 10 away and starts the drag.
        if (!handler || (handler->HasDragThreshold() &&
                         Distance(event.position, event.pressPosition) < kDragThresholdPixels)) {
            return;
        }
        Send(press.dragged, &DragHandler::OnBeginDrag, event);
        event.dragging = true;
        // A drag taken over by another object, such as a list around a button, releases the
        // pressed one early. Emptying `pressed` keeps `EndPress` from sending it a second up or a
        // click. If both are the same object, it can still be clicked after the drag.
        if (press.pressed != press.dragged) {
            Send(std::exchange(press.pressed, {}), &PressHandler::OnPointerUp, event);
        }
    }
    // Sent in the starting frame too, with that frame's delta alone; movement below the threshold
    // is not made up.
    Send(press.dragged, &DragHandler::OnDrag, event);
}

void EndPress(Press& ending) {
    // Emptied before any handler runs. While nothing is enabled this is called each frame, and an
    // empty press sends nothing.
    const Press press = std::exchange(ending, {});
    // Two empty references also compare equal, which is harmless because `Send` ignores a null
    // object.
    const bool clicked = Receiver<PressHandler>(press.event.hovered) == press.pressed;
    Send(press.pressed, &PressHandler::OnPointerUp, press.event);
    if (clicked) {
        Send(press.pressed, &PressHandler::OnPointerClick, press.event);
    }
    if (press.event.dragging) {
        Send(press.dragged, &DragHandler::OnEndDrag, press.event);
    }
}

void Dispatch() {
    const bool enabled = UiDispatcher::IsAnyEnabled();
    const Vector2 position = Input::PointerPosition();
    // Stored even while disabled, so enabling later does not begin with a jump.
    const Vector2 delta = position - std::exchange(State().lastPosition, position);
    // A finger that has lifted is over nothing.
    const bool present = enabled && (!Input::HasTouch() || Input::IsHeld() || Input::WentUp());
    const UiHit hit = present ? UiHit::At(position) : UiHit();
    for (PointerButton button : kButtons) {
        Press& press = State().presses[static_cast<int>(button)];
        // Only these fields are renewed; the press position, press camera and drag flag carry over
        // from earlier frames.
        press.event.button = button;
        press.event.position = position;
        press.event.delta = delta;
        press.event.hovered = hit.object;
        press.event.worldPosition = hit.worldPosition;
        if (button == PointerButton::Primary) {
            Hover(hit.object, press.event);
        }
        if (enabled && Input::WentDown(button)) {
            BeginPress(press, hit);
        } else if (enabled) {
            Drag(press);
        }
        // Not an alternative to the branch above: a button that goes down and up within one frame
        // gets both.
        if (!enabled || Input::WentUp(button)) {
            EndPress(press);
        }
    }
    if (Input::Wheel() != Vector2()) {
        Send(Receiver<WheelHandler>(hit.object), &WheelHandler::OnWheel, Input::Wheel());
    }
}

const bool added = Frame::AddSystem(Phase::Input, 10, Dispatch);

}  // namespace

REGISTER_TYPE(UiDispatcher);

bool UiDispatcher::IsAnyEnabled() {
    return State().enabledCount > 0;
}

Ref<SceneObject> UiDispatcher::Selected() {
    return State().selected ? State().selected : nullptr;
}

void UiDispatcher::Select(const Ref<SceneObject>& object) {
    // Stored before the calls, so `Selected` already gives the new object inside `OnDeselect`.
    const Ref<SceneObject> before = std::exchange(State().selected, object);
    if (before != object) {
        Send(before, &Selectable::OnDeselect);
        Send(object, &Selectable::OnSelect);
    }
}

void UiDispatcher::OnEnable() {
    ++State().enabledCount;
}

void UiDispatcher::OnDisable() {
    --State().enabledCount;
}

}  // namespace engine

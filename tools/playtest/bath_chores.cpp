// What `serve` does in the bathhouse: making gestures, and taking payment at the seat.
#include "engine/scene/rect_transform.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/persistent_customer.h"
#include "game/floor/customers/stationary_checkout.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/mood/customer_mood.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"

namespace {

constexpr int kStepsInALap = 48;
constexpr int kStepsInAStroke = 18;
/// After these the finger lets go, and starts again from the cursor.
constexpr int kMostLaps = 6;
/// How far a stroke goes to either side, as a share of the pop-up's width: a little past the arrow's ends.
constexpr float kStrokeReach = 0.35f;

/// Where the finger is after that many frames, from the gesture's middle, if it began at `start`.
Vector2 FingerAt(const BaseGesture& gesture, Vector2 start, int step) {
    const GestureParameters& asked = gesture.Params();
    if (asked.IsSwipe()) {
        const float reach =
            kStrokeReach * gesture.GetRect()->SizeDelta().x * gesture.GetTransform()->WorldScale().x;
        const Vector3 way = AngleAxis(90.f * static_cast<int>(asked.swipeDirection), kForward) * kRight;
        return -way * reach * std::cos(kPi * step / kStepsInAStroke);
    }
    const float turn = asked.circleDirection == CircleDirection::ClockWise ? -360 : 360;
    return AngleAxis(turn * step / kStepsInALap, kForward) * Vector3(start, 0);
}

std::shared_ptr<CustomerStationaryCheckoutState> PayingState(const Ref<Customer>& guest) {
    return std::dynamic_pointer_cast<CustomerStationaryCheckoutState>(guest->CurrentState());
}

/// One who holds guests back for the combo takes them once enough wait, or one of them sulks, or nobody
/// but the resident is in; and then all in a row. A golden guest never sulks.
bool TimeToTakePayment() {
    const auto waiting = std::ranges::count_if(Customer::customers, [](const Ref<Customer>& guest) {
        const auto state = PayingState(guest);
        return state && !state->IsSelected();
    });
    const bool someonePaying = std::ranges::any_of(Customer::customers, [](const Ref<Customer>& guest) {
        const auto state = PayingState(guest);
        return state && (state->IsSelected() || guest->mood->GetState() == CustomerMood::State::MoodDropping);
    });
    const auto guests = std::ranges::count_if(
        Customer::customers, [](const Ref<Customer>& guest) { return !guest.As<PersistentCustomer>(); });
    return waiting >= CheckoutBatch() || someonePaying || waiting == guests;
}

bool TakePayment(Session& session) {
    if (!TimeToTakePayment()) {
        return false;
    }
    for (const Ref<Customer>& guest : Customer::customers) {
        const auto state = PayingState(guest);
        if (state && !state->IsSelected()) {
            return TapHitbox(session, guest->currentStation);
        }
    }
    return false;
}

const bool added = AddChore(5, MakeGesture) && AddChore(8, TakePayment);

}  // namespace

Ref<BaseGesture> OpenGesture() {
    const std::vector<Ref<BaseGesture>> gestures = FindAllOfType<BaseGesture>();
    const auto open = std::ranges::find_if(
        gestures, [](const auto& it) { return it->IsOpened() && it->IsVisible() && !it->isComplete(); });
    return open == gestures.end() ? nullptr : *open;
}

bool GestureIsOpen() {
    return static_cast<bool>(OpenGesture());
}

bool MakeGesture(Session& session) {
    const Ref<BaseGesture> gesture = OpenGesture();
    if (!gesture) {
        return false;
    }
    const Vector2 cursor = gesture->CursorPosition();
    if (gesture->Params().IsTouch()) {
        TapAt(session, cursor);
        return true;
    }
    const Vector2 middle = gesture->GetTransform()->Position();
    PressAt(session, cursor);
    for (int step = 1; step <= kMostLaps * kStepsInALap && gesture && !gesture->isComplete(); ++step) {
        MoveTo(session, middle + FingerAt(*gesture, cursor - middle, step), Session::kFrameSeconds);
    }
    Release(session);
    return true;
}

/*
 * Runs the bell with which the player calls the next customer. Spawning and leaving customers
 * change a count, and the bell folds away while that count is above the level's limit. A click has
 * to pass the cooldown before the call is announced. The counters live in shift, which Resume can
 * replace with a saved state. After the last customer has spawned, the bell folds and the widget
 * stops listening to game events.
 */
#include "game/floor/hud/call_customer_ui.h"

#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/buttons/vrax_generic_button.h"

void CallCustomer_UI::Describe(Type<CallCustomer_UI>& type) {
    type.Field("callButton", &CallCustomer_UI::callButton);
    type.Field("customerImage", &CallCustomer_UI::customerImage);
    type.Field("foldedPosition", &CallCustomer_UI::foldedPosition);
    type.Field("unfoldedPosition", &CallCustomer_UI::unfoldedPosition);
    type.Field("folded", &CallCustomer_UI::folded);
    type.Field("foldDuration", &CallCustomer_UI::foldDuration);
    type.Field("cooldown", &CallCustomer_UI::cooldown);
    type.Field("missionDeltaPos", &CallCustomer_UI::missionDeltaPos);
    AddCheat(type, CheatCategory::InGame, "CallNextClientCheat", &CallNextClientCheat).KeepMenuOpen();
}
REGISTER_TYPE(CallCustomer_UI);

void CallCustomer_UI::OnEnable() {
    // Read before the listeners are added, because the mission slides are measured from this place
    // and return to it.
    basePosition = GetTransform()->LocalPosition();
    gbutton = callButton->Find<VRAXGenericButton>();
    shift.nextCallTime = 0;
    const auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener({this, &CallCustomer_UI::OnShiftStart});
    events->customerLeftWaitingStation.AddListener({this, [this] { OnStationCountChange(-1); }});
    events->customerSpawned.AddListener({this, [this] { OnStationCountChange(1); }});
    events->lastCustomerSpawned.AddListener({this, &CallCustomer_UI::OnLastCustomerSpawned});
    events->missionStarted.AddListener({this, [this] { SlideTo(basePosition + missionDeltaPos); }});
    events->missionFinished.AddListener({this, [this] { SlideTo(basePosition); }});
}

void CallCustomer_UI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CallCustomer_UI::OnShiftStart(Ref<Level> level) {
    // A level of another kind leaves this empty, which counts as one where calling is not allowed,
    // and the bell is hidden.
    const Ref<CustomerLevel> customerLevel = level.As<CustomerLevel>();
    canCallNextCustomer = customerLevel && customerLevel->CanCallNextCustomer();
    maxCustomerInWaitingRoom = customerLevel ? customerLevel->cantCallIfCustomerCountIsGreater : 0;
    callButton->Owner()->SetActive(canCallNextCustomer);
    if (!canCallNextCustomer) {
        SetEnabled(false);
        return;
    }
    callButton->onClick.AddListener({this, &CallCustomer_UI::OnCallClientClicked});
    SetFolded(false);
}

void CallCustomer_UI::Resume(const Ref<Level>& level, const ShiftState& state) {
    // This comes first because it sets the limit and unfolds the bell, and the restored state is
    // then applied on top.
    OnShiftStart(level);
    shift = state;
    // A change of 0 leaves the restored count as it is, but folds the bell if that count is above
    // the limit.
    OnStationCountChange(0);
    if (shift.lastCustomerSpawned) {
        OnLastCustomerSpawned();
    }
}

bool CallCustomer_UI::TryCall() {
    const int now = LevelScheduler::LevelTime();
    if (now < shift.nextCallTime) {
        return false;
    }
    // With a cooldown of 5, a call at time 100 blocks further ones up to 104, and one at 105 goes
    // through.
    shift.nextCallTime = now + cooldown;
    GameEventSystem::Events().nextClientCalled.Invoke();
    return true;
}

void CallCustomer_UI::OnCallClientClicked() {
    if (TryCall()) {
        const Ref<SoundParameters> sounds = SoundParameters::Instance();
        SFXSingletonPlayer::StaticPlay(sounds->callClientSFX, sounds->scoreAMG);
    }
}

void CallCustomer_UI::CallNextClientCheat() {
    if (const Ref<CallCustomer_UI> widget = FindOfType<CallCustomer_UI>()) {
        // The cheat obeys the cooldown like a click, but it plays no sound and works while the
        // bell is folded.
        widget->TryCall();
    }
}

void CallCustomer_UI::OnStationCountChange(int count) {
    shift.currentWaitingCustomerCount += count;
    LogInfo(Format("{}/{} waiting customers", shift.currentWaitingCustomerCount, maxCustomerInWaitingRoom));
    // With a limit of 3, the third waiting customer leaves the bell out and the fourth folds it.
    // Comparing with folded keeps the slide from starting over at each arrival.
    const bool isCrowded = shift.currentWaitingCustomerCount > maxCustomerInWaitingRoom;
    if (isCrowded != folded) {
        LogInfo(Format("Change state to {}", isCrowded ? "True" : "False"));
        SetFolded(isCrowded);
    }
}

void CallCustomer_UI::OnLastCustomerSpawned() {
    // Kept in shift so that Resume can bring the widget back to this final state.
    shift.lastCustomerSpawned = true;
    SetFolded(true);
    // Without this, the next customer to leave could bring the count down to the limit and unfold
    // the bell again.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CallCustomer_UI::SetFolded(bool value) {
    folded = value;
    // The previous slide has to stop first, or two tweens would place the bell at the same time
    // when the fold is reversed midway.
    slide.Kill();
    slide = TweenValue(Ref<CallCustomer_UI>(this), &CallCustomer_UI::BellPlace, &CallCustomer_UI::PlaceBell,
                       folded ? foldedPosition : unfoldedPosition, foldDuration);
    TweenAlpha(customerImage, folded ? 0 : 1, foldDuration);
    if (gbutton) {
        gbutton->SetEnabled(!folded);
    }
    callButton->SetInteractable(!folded);
}

// Under another parent the bell's local position is given in that parent's coordinates, so the
// place last set by PlaceBell stands in for it.
Vector3 CallCustomer_UI::BellPlace() const {
    const Ref<Transform> bell = callButton->GetTransform();
    return bell->Parent() == GetTransform() ? bell->LocalPosition() : bellPlace;
}

void CallCustomer_UI::PlaceBell(Vector3 place) {
    const Ref<Transform> bell = callButton->GetTransform();
    const Ref<Transform> home = GetTransform();
    if (bell->Parent() == home) {
        bell->SetLocalPosition(place);
    } else {
        // Lifted above a tip's dimmer, it goes on sliding where it is seen, not by the numbers of its new
        // parent, which would put it in the middle of the screen.
        bell->SetPosition(bell->Position() + home->ToWorld(place) - home->ToWorld(bellPlace));
    }
    // Stored last, because the step above needs the previous place, and after both branches, so
    // that it is up to date when the bell changes its parent.
    bellPlace = place;
}

// Records where the bell stands now, in the local coordinates that the slide uses, and moves
// nothing.
void CallCustomer_UI::SetFoldedPosition() {
    foldedPosition = callButton->GetTransform()->LocalPosition();
}

void CallCustomer_UI::SetUnfoldedPosition() {
    unfoldedPosition = callButton->GetTransform()->LocalPosition();
}

void CallCustomer_UI::SlideTo(Vector3 position) const {
    // Unscaled time lets the widget finish its slide even if the game's time is slowed or stopped.
    TweenLocalPosition(GetTransform(), position, foldDuration).Unscaled();
}

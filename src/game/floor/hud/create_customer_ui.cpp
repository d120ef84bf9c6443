/*
 * Fills a gauge on level time, turns each threshold it passes into a charge, and spends one charge
 * per accepted tap to raise nextClientCalled. The start of a shift or Resume leads to Init, which
 * picks the gauge and sets hasInit; until then OnUpdate does nothing. After that, each update
 * first matches the button to CanCall and then fills the gauge. What must survive a change of
 * widget is kept together in shift, which State hands out and Resume puts back.
 */
#include "game/floor/hud/create_customer_ui.h"
#include "game/floor/stations/waiting_room.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr float kChargeDuration = 0.15f;  // Seconds.
constexpr float kPulseDuration = 0.3f;    // Seconds.
constexpr float kPulseAlpha = 0.45f;

// Needs a current level. The comparison is strict, so both calling and filling stop at the exact
// end of the duration.
bool HasTimeLeft() {
    return LevelScheduler::FloatLevelTime() <
           static_cast<float>(LevelScheduler::CurrentLevel()->GetDuration());
}

}  // namespace

void CreateCustomer_UI::FillingGauge::Describe(Type<FillingGauge>& type) {
    type.Field("group", &FillingGauge::group);
    type.Field("fillImage", &FillingGauge::fillImage);
    type.Field("fillGhost", &FillingGauge::fillGhost);
    type.Field("fillAdditive", &FillingGauge::fillAdditive);
    type.Field("stepFills", &FillingGauge::stepFills);
}
REGISTER_TYPE(CreateCustomer_UI::FillingGauge);

void CreateCustomer_UI::Describe(Type<CreateCustomer_UI>& type) {
    type.Field("fillingGauges", &CreateCustomer_UI::fillingGauges);
    type.Field("enabledSprite", &CreateCustomer_UI::enabledSprite);
    type.Field("disabledSprite", &CreateCustomer_UI::disabledSprite);
    type.Field("buttonImage", &CreateCustomer_UI::buttonImage);
    type.Field("fillSpeed", &CreateCustomer_UI::fillSpeed);
    type.Field("cooldownDelay", &CreateCustomer_UI::cooldownDelay);
    type.Field("addingChargeCurve", &CreateCustomer_UI::addingChargeCurve);
    type.Field("additivePulseCurve", &CreateCustomer_UI::additivePulseCurve);
    type.Field("missionFadeDuration", &CreateCustomer_UI::missionFadeDuration);
    type.Field("locked", &CreateCustomer_UI::locked);
    type.Field("chargeCount", &CreateCustomer_UI::chargeCount);
    type.Method("OnClicked", &CreateCustomer_UI::OnClicked);
}
REGISTER_TYPE(CreateCustomer_UI);

void CreateCustomer_UI::SanityCheck() {
    // The range tests come first because the last one indexes with chargeCount - 1. A gauge has
    // one step more than charges, since its first step stands for none held: 3 charges need 4
    // steps.
    if (chargeCount < 1 || chargeCount > std::ssize(fillingGauges) || chargeCount > std::ssize(fillSpeed) ||
        std::ssize(fillingGauges[chargeCount - 1].stepFills) != chargeCount + 1) {
        LogError(DebugPath() + ": there is no complete gauge for chargeCount");
    }
}

void CreateCustomer_UI::OnEnable() {
    {
        const auto events = GameEventSystem::Context(this);
        events->customerLeftWaitingStation.AddListener({this, [this] { OnStationCountChange(-1); }});
        events->customerSpawned.AddListener({this, [this] { OnStationCountChange(1); }});
        events->startOfShift.AddListener({this, [this](const Ref<Level>& level) { Init(level); }});
        events->missionStarted.AddListener({this, &CreateCustomer_UI::OnMissionStarted});
        events->missionFinished.AddListener({this, &CreateCustomer_UI::OnMissionFinished});
        events->lastCustomerSpawned.AddListener({this, &CreateCustomer_UI::OnLastCustomerSpawned});
    }
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    // Only a CustomerLevel that forbids early calls removes the whole object; with another kind of
    // level the widget stays.
    if (level && !level->CanCallNextCustomer()) {
        Destroy(Owner());
    }
}

void CreateCustomer_UI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CreateCustomer_UI::Init(const Ref<Level>& level) {
    const Ref<CustomerLevel> customerLevel = level.As<CustomerLevel>();
    maxCustomerInWaitingRoom = customerLevel ? customerLevel->cantCallIfCustomerCountIsGreater : 0;
    // Must come first: it sets currentGauge, from which the starting fill and maxFill are read.
    SetMaximumChargesNumber(chargeCount);
    // Replaces the whole state, so the charges, the waiting count and the last-customer flag start
    // afresh.
    shift = {.fill = currentGauge.stepFills.at(0)};
    maxFill = currentGauge.stepFills.back();
    hasInit = true;
    for (const Ref<Image>& image :
         {currentGauge.fillImage, currentGauge.fillGhost, currentGauge.fillAdditive}) {
        image->SetFillAmount(0);
    }
    // Called outright because OnUpdate acts only on a difference. With no charge yet CanCall is
    // false, as buttonEnabled may already be, and the sprite and animator would not be set.
    EnableButton(CanCall());
}

void CreateCustomer_UI::Resume(const Ref<Level>& level, const ShiftState& state) {
    // Init wipes shift, so the saved state can only go in after it.
    Init(level);
    shift = state;
    SetFill(shift.fill);
    // Jumps straight to the step of the charges held, without the event and the pulse that
    // AddCharge would set off for each of them.
    currentGauge.fillImage->SetFillAmount(currentGauge.stepFills.at(shift.currentChargeCount));
    if (shift.lastCustomerSpawned) {
        // Hides the button again, as this widget was not there to hear the event.
        OnLastCustomerSpawned();
    }
}

// Takes a number of charges, not an index: 3 shows the group at index 2 and hides the others.
// currentGauge is a copy, so later changes to the steps in fillingGauges do not reach it before
// the next call.
void CreateCustomer_UI::SetMaximumChargesNumber(int count) {
    for (int i = 0; i < std::ssize(fillingGauges); ++i) {
        if (fillingGauges[i].group) {
            fillingGauges[i].group->SetActive(i == count - 1);
        }
    }
    currentGauge = fillingGauges.at(count - 1);
}

bool CreateCustomer_UI::CanCall() const {
    return shift.currentChargeCount > 0 && HasTimeLeft();
}

void CreateCustomer_UI::EnableButton(bool enable) {
    // Faded out for good, it must not take taps again when its next charge comes.
    button()->SetInteractable(enable && !shift.lastCustomerSpawned);
    buttonImage->SetSprite(enable ? enabledSprite : disabledSprite);
    // Keeps what was asked for, not whether taps are accepted. After the last customer the two can
    // differ, and OnUpdate would call this every frame if it compared with the button itself.
    buttonEnabled = enable;
    animator()->SetBool("enabled", enable);
}

void CreateCustomer_UI::OnUpdate() {
    if (!hasInit || locked || !WaitingRoom::Instance()) {
        return;
    }
    if (buttonEnabled != CanCall()) {
        EnableButton(!buttonEnabled);
    }
    // The gauge rests during the cooldown after a tap, once the last step is reached, and when the
    // level's time is up.
    if (!waitForDelay && shift.fill < maxFill && HasTimeLeft()) {
        FillUp();
    }
}

void CreateCustomer_UI::FillUp() {
    const float old = shift.fill;
    // The speed is in percent, hence the division: a speed of 20 over half a second of level time
    // adds 0.1.
    SetFill(old + LevelScheduler::FloatLevelDeltaTime() * fillSpeed.at(chargeCount - 1) / 100);
    for (const float step : currentGauge.stepFills) {
        // Open below and closed above, so a step counts once even if a frame ends right on it.
        // With steps 0, 0.3, 0.6 and 1, going from 0.25 to 0.65 adds two charges. The first step
        // adds none, because the fill starts on it.
        if (old < step && step <= shift.fill) {
            AddCharge();
        }
    }
}

void CreateCustomer_UI::SetFill(float value) {
    shift.fill = value;
    currentGauge.fillGhost->SetFillAmount(value);
}

void CreateCustomer_UI::AddCharge() {
    // Raised whenever the count goes from 0 to 1, so again after the gauge has been emptied.
    if (++shift.currentChargeCount == 1) {
        GameEventSystem::Events().createCustomerFirstSlot.Invoke();
    }
    const float step = currentGauge.stepFills.at(shift.currentChargeCount);
    // The flash takes its new height at once, while fillImage climbs to it during the charge
    // tween.
    currentGauge.fillAdditive->SetFillAmount(step);
    TweenFill(currentGauge.fillImage, step, kChargeDuration).WithEase(addingChargeCurve);
    TweenAlpha(currentGauge.fillAdditive, kPulseAlpha, kPulseDuration).WithEase(additivePulseCurve);
    animator()->SetTrigger("pulse");
}

void CreateCustomer_UI::OnClicked() {
    if (!buttonEnabled || shift.currentChargeCount == 0) {
        GameEventSystem::Events().createCustomerEmptyClick.Invoke();
        return;
    }
    // Lowers the count first, so the step read below is that of the charges left.
    SpendCharge();
    animator()->SetTrigger("use");
    // A charge tween still running would overwrite the fill set on the next line.
    KillTweens(currentGauge.fillImage);
    currentGauge.fillImage->SetFillAmount(currentGauge.stepFills[shift.currentChargeCount]);
    // A second tap during the cooldown starts the full delay again; otherwise the first routine
    // would end it early.
    StopAllRoutines();
    StartRoutine(WaitForDelay());
    GameEventSystem::Events().nextClientCalled.Invoke();
}

// Needs at least one charge, which OnClicked checks. With steps 0, 0.3, 0.6 and 1, one charge and
// a fill of 0.45, half the way to 0.6 is still to go, so the fill becomes 0.15, half the way from
// 0 to 0.3.
void CreateCustomer_UI::SpendCharge() {
    const std::vector<float>& steps = currentGauge.stepFills;
    const int held = shift.currentChargeCount--;
    // At the last step there is no steps[held + 1] to read. With 3 charges of 3 the fill drops
    // from 1 to 0.6, exactly two charges, and any overshoot is lost.
    const bool wasFull = held >= std::ssize(steps) - 1;
    // The share of the way to the next charge that is still to go stays the same.
    const float toGo = wasFull ? 1 : InverseLerp(steps[held + 1], steps[held], shift.fill);
    SetFill(Lerp(steps[held], steps[held - 1], toGo));
}

Routine CreateCustomer_UI::WaitForDelay() {
    // Holds back only the filling: a tap during the wait still spends a charge if one is held.
    waitForDelay = true;
    co_await Seconds(cooldownDelay);
    waitForDelay = false;
}

// Takes a change, not a total: 1 for a customer who spawns, -1 for one who leaves.
void CreateCustomer_UI::OnStationCountChange(int count) {
    shift.currentWaitingCustomerCount += count;
    LogInfo(Format("{}/{} waiting customers", shift.currentWaitingCustomerCount, maxCustomerInWaitingRoom));
}

void CreateCustomer_UI::OnMissionStarted() {
    // Read before the next line switches the button off, as OnMissionFinished puts this value
    // back.
    missionState = button()->Interactable();
    button()->SetInteractable(false);
    FadeTo(0);
}

void CreateCustomer_UI::OnMissionFinished() {
    button()->SetInteractable(missionState);
    FadeTo(1);
}

void CreateCustomer_UI::OnLastCustomerSpawned() {
    // Kept in shift so that EnableButton refuses taps from now on and a replacing widget learns of
    // it too.
    shift.lastCustomerSpawned = true;
    button()->SetInteractable(false);
    FadeTo(0);
}

void CreateCustomer_UI::FadeTo(float alpha) const {
    TweenAlpha(Find<CanvasGroup>(), alpha, missionFadeDuration).Unscaled();
}

Ref<Button> CreateCustomer_UI::button() const {
    return FindInChildren<Button>(Search::All);
}

Ref<Animator> CreateCustomer_UI::animator() const {
    return Find<Animator>();
}

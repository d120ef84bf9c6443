/*
 * Controls the global time scale through a count of nested pauses, a fade and debug commands.
 * Pauses and fades share one remembered scale, which is why a fade refuses to start during a
 * pause. `Hold` lets an owner pause without upsetting the count, using the round number that
 * `Reset` raises.
 */
#include "framework/core/time/time_scale.h"

#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"

namespace {

constexpr float kFineStep = 0.1f;

void Require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::logic_error(complaint + TimeScale::GetHistory());
    }
}

// A scale of 0 is never remembered or restored as such; 1 takes its place, so that time runs again
// after the last `Play`.
float RunningOrOne(float scale) {
    return scale > 0 ? scale : 1;
}

}  // namespace

void TimeScale::Describe(Type<TimeScale>& type) {
    AddCheat(type, CheatCategory::Time, "SpeedUpTime", &SpeedUpTime).KeepMenuOpen();
    AddCheat(type, CheatCategory::Time, "SlowDownTime", &SlowDownTime).KeepMenuOpen();
    AddCheat(type, CheatCategory::Time, "SetTimeScale", &SetTimeScale, {"scale"})
        .LabelFrom("ShowTimeScale", &ShowTimeScale);
    AddCheat(type, CheatCategory::Time, "PauseTime", &PauseTime).KeepMenuOpen();
    AddCheat(type, CheatCategory::Time, "ResetTime", &ResetTime).KeepMenuOpen();
    AddCheat(type, CheatCategory::Time, "ShowTimeHistory", &ShowTimeHistory);
}
REGISTER_TYPE(TimeScale);

void TimeScale::Pause() {
    // The scale must be saved before it is set to 0. Starting at 2, two pauses save 2 once and
    // count to 2; the first `Play` just lowers the count to 1, and the second restores 2.
    if (pauseCount == 0) {
        SaveTimeScale();
        Set(0);
    }
    ++pauseCount;
}

void TimeScale::Play() {
    if (pauseCount == 1) {
        RestoreTimeScale();
    }
    // A `Play` without a pause changes nothing, as the count stops at 0.
    pauseCount = std::max(pauseCount - 1, 0);
}

void TimeScale::Force(float scale) {
    Require(scale > 0, "scale should not be forced to 0, use Pause ");
    Set(scale);
}

void TimeScale::ResumePauses() {
    if (pauseCount > 0) {
        Set(0);
    }
}

void TimeScale::Set(float scale) {
    Time::SetScale(scale);
}

void TimeScale::Hold::Take() {
    // An empty hold differs from any round, so the first `Take` pauses and a repeat in the same
    // round does not. After a `Reset` the old round no longer matches, and the hold can be taken
    // anew.
    if (takenInRound != round) {
        Pause();
        takenInRound = round;
    }
}

void TimeScale::Hold::Release() {
    // The hold is emptied before the comparison, so a second `Release` does nothing. A hold from
    // before a `Reset` skips `Play`, which would otherwise lower the count for a pause that
    // someone else took since.
    if (std::exchange(takenInRound, std::nullopt) == round) {
        Play();
    }
}

void TimeScale::Reset() {
    ++round;
    pauseCount = 0;
    previousTimeScale = 1;
    Set(1);
}

void TimeScale::StartLerp() {
    Require(!lerpStarted, "Already lerping ");
    Require(pauseCount == 0, "Can't lerp in pause ");
    lerpStarted = true;
    SaveTimeScale();
}

void TimeScale::Lerp(float t) {
    Require(lerpStarted, "Lerp not started ");
    // The fraction is of the scale at the start, not of the current one, so calls do not compound:
    // from 2, a `t` of 0.25 gives 0.5.
    Set(Clamp01(t) * previousTimeScale);
}

void TimeScale::EndLerp() {
    Require(lerpStarted, "Wasn't Lerping! ");
    lerpStarted = false;
    RestoreTimeScale();
}

void TimeScale::SaveTimeScale() {
    previousTimeScale = RunningOrOne(Time::Scale());
}

void TimeScale::RestoreTimeScale() {
    Set(RunningOrOne(previousTimeScale));
}

void TimeScale::SpeedUpTime() {
    // Steps are 1 from a scale of 1 upwards and 0.1 below it: 0.5 goes to 0.6, and 1 to 2. Slowing
    // down from exactly 1 takes the fine step, to 0.9.
    Set(Time::Scale() + (Time::Scale() >= 1 ? 1 : kFineStep));
    CheatMessages::Append(ShowTimeScale());
}

void TimeScale::SlowDownTime() {
    if (Time::Scale() > kFineStep) {
        Set(Time::Scale() - (Time::Scale() > 1 ? 1 : kFineStep));
    }
    CheatMessages::Append(ShowTimeScale());
}

void TimeScale::SetTimeScale(float scale) {
    // The floor of 0.1 keeps this command from stopping time; 0 becomes 0.1.
    Set(std::max(kFineStep, scale));
}

void TimeScale::PauseTime() {
    Pause();
    CheatMessages::Append(ShowTimeScale());
}

void TimeScale::ResetTime() {
    Reset();
    CheatMessages::Append(ShowTimeScale());
}

void TimeScale::ShowTimeHistory() {
    CheatMessages::Append(GetHistory());
}

std::string TimeScale::ShowTimeScale() {
    return StringExtensions::InColor(Format("SetTimeScale(x{:.1f})", Time::Scale()), Color{1, 0, 0, 1});
}

/*
 * Chooses and applies a graphics preset, set by the player or found by measuring the frame rate.
 * While probing, `ProbeQuality` lifts the frame cap, counts frames over a stretch of real time and
 * steps one preset up or down until the result settles. The level and the probing flag are saved
 * values that the static methods can change without an instance. With one alive, a new level also
 * goes through `ApplyQuality`, which applies the preset and raises `OnQualitySet`.
 */
#include "platform/quality/performance_manager.h"

#include <charconv>

#include "engine/device/preferences.h"
#include "engine/render/screen.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "game/floor/customers/customer_spawner.h"
#include "platform/quality/game_quality.h"

namespace {

// The level when none is saved, and where each probe starts. It is clamped like any other, so with
// two presets it becomes 1.
constexpr int kFirstQuality = 2;
constexpr int kUncappedRate = 1000;

PerformanceManager::SavedQuality currentQuality;
SavedBool _isProbing("QualityProbing", true);
int defaultHeigth = 1080;

void SaveAsText(const std::string& key, const int& value) {
    Preferences::SetString(key, std::to_string(value));
}

int LoadFromText(const std::string& key, const int& defaultValue) {
    const std::string text = Preferences::GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "2" gives 2, while an empty text, "2a" or a
    // number too large for an `int` gives the default.
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

template <int kSamples>
void SetAntiAliasing() {
    Screen::SetAntiAliasing(kSamples);
}

template <int kHeight>
void SetHeight() {
    PerformanceManager::SetResolution(kHeight);
}

template <int kRate, int kVerticalSync>
void SetPacing() {
    PerformanceManager::SetTargetFrameRate(kRate);
    // Second, because `SetTargetFrameRate` turns vertical sync off.
    Screen::SetVerticalSync(kVerticalSync);
}

void SetOriginalResolution() {
    PerformanceManager::SetResolution(defaultHeigth);
}

std::string ShowQuality() {
    return Format("Quality = {}{}", PerformanceManager::CurrentQuality(),
                  PerformanceManager::IsProbing() ? " (Probing)" : "");
}

std::string Framerate() {
    return StringExtensions::InBlue(Format("Target Framerate {}.0", Screen::TargetFrameRate()));
}

}  // namespace

PerformanceManager::SavedQuality::SavedQuality()
    : SavedPlayerData("Quality", kFirstQuality, SaveAsText, LoadFromText) {}

void PerformanceManager::Describe(Type<PerformanceManager>& type) {
    type.Field("handheldFrameRate", &PerformanceManager::handheldFrameRate);
    type.Field("vSyncCount", &PerformanceManager::vSyncCount);
    type.Field("probeDuration", &PerformanceManager::probeDuration);
    type.Field("minFPS", &PerformanceManager::minFPS);
    type.Field("maxFPS", &PerformanceManager::maxFPS);
    type.Field("minimumCustomerToStartProbing", &PerformanceManager::minimumCustomerToStartProbing);
    DescribeCheats(type);
}
REGISTER_TYPE(PerformanceManager);

void PerformanceManager::DescribeCheats(Type<PerformanceManager>& type) {
    constexpr CheatCategory kTab = CheatCategory::Perf;
    AddCheat(type, kTab, "Set_AntiAliasing_x0", &SetAntiAliasing<0>).KeepMenuOpen();
    AddCheat(type, kTab, "Set_AntiAliasing_x2", &SetAntiAliasing<2>).KeepMenuOpen();
    AddCheat(type, kTab, "Set_AntiAliasing_x4", &SetAntiAliasing<4>).KeepMenuOpen();
    AddCheat(type, kTab, "Set_AntiAliasing_x8", &SetAntiAliasing<8>).KeepMenuOpen();
    AddCheat(type, kTab, "Set_720p", &SetHeight<720>).KeepMenuOpen();
    AddCheat(type, kTab, "Set_1080p", &SetHeight<1080>).KeepMenuOpen();
    AddCheat(type, kTab, "SetOriginalResolution", &SetOriginalResolution).KeepMenuOpen();
    AddCheat(type, kTab, "FPS_30", &SetPacing<30, 2>).KeepMenuOpen();
    AddCheat(type, kTab, "FPS_60", &SetPacing<60, 0>).KeepMenuOpen();
    AddCheat(type, kTab, "SetMinFPS", &SetMinFPS, {"fps"}).LabelFrom("MinFPS", &MinFPS);
    AddCheat(type, kTab, "SetMaxFPS", &SetMaxFPS, {"fps"}).LabelFrom("MaxFPS", &MaxFPS);
    AddCheat(type, kTab, "RetryAutoQuality", &RetryAutoQuality).LabelFrom("ShowQuality", &ShowQuality);
    AddCheat(type, kTab, "TargetFramerate", &SetTargetFrameRate, {"rate"}).LabelFrom("Framerate", &Framerate);
}

void PerformanceManager::OnCreate() {
    AutoSingleton::OnCreate();
    MakeKeptAcrossSceneLoads(Owner());
    // Taken before `ApplyQuality` sets a render height, for `SetOriginalResolution` to go back to.
    defaultHeigth = Screen::Height();
    Screen::SetVerticalSync(vSyncCount);
    if (IsProbing()) {
        // This probe starts paused and waits for enough customers.
        SetUpProbing(false);
    } else {
        ApplyTargetFrameRate();
    }
    ApplyQuality();
}

void PerformanceManager::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

int PerformanceManager::CurrentQuality() {
    // Clamped on reading too, as the saved level may exceed the list: a saved 5 with three presets
    // gives 2.
    return Clamp(currentQuality.Value(), 0, MaxQuality());
}

void PerformanceManager::SetCurrentQuality(int quality) {
    currentQuality.SetValue(Clamp(quality, 0, MaxQuality()));
    // Without an instance the level is only saved.
    if (instance) {
        instance->ApplyQuality();
    }
}

int PerformanceManager::MaxQuality() {
    return static_cast<int>(GameQualityManager::Instance()->gameQualities.size()) - 1;
}

bool PerformanceManager::IsProbing() {
    return _isProbing.Value();
}

void PerformanceManager::SetIsProbing(bool probing) {
    // Saved first, so that rates set from here on are no longer raised to the uncapped one.
    // Passing true only sets the flag; `SetUpProbing` starts the routine.
    _isProbing.SetValue(probing);
    if (!probing && instance) {
        instance->probing.Stop();
        instance->ApplyTargetFrameRate();
    }
}

void PerformanceManager::UserSetQuality(bool high) {
    // Probing ends before the level is set, so a running probe cannot replace the player's choice
    // and the preset's own frame rate applies.
    SetIsProbing(false);
    SetCurrentQuality(high ? MaxQuality() : 0);
}

void PerformanceManager::UserSetQuality(float quality) {
    SetIsProbing(false);
    // The fraction is dropped: 1.9 gives level 1.
    SetCurrentQuality(TruncateToInt(quality));
}

void PerformanceManager::SetTargetFrameRate(int rate) {
    // While probing, a preset's 30 becomes 1000, so that it cannot cap the rate being measured.
    // Otherwise 30 stays 30.
    Screen::SetTargetFrameRate(IsProbing() ? std::max(rate, kUncappedRate) : rate);
    Screen::SetVerticalSync(0);
}

void PerformanceManager::SetResolution(int height) {
    Screen::SetRenderHeight(height);
}

void PerformanceManager::ApplyQuality() {
    GameQualityManager::Instance()->SetQuality(CurrentQuality());
    GameEventSystem::Events().OnQualitySet.Invoke(CurrentQuality());
}

void PerformanceManager::SetUpProbing(bool startImmediately) {
    SetTargetFrameRate(kUncappedRate);
    EventHolder& events = GameEventSystem::Events();
    // Clears the listeners of an earlier probe, so that a retry does not register them twice.
    GameEventSystem::UnregisterFromAllEvents(this);
    events.customerSpawned.AddListener({this, &PerformanceManager::OnCustomerSpawned}, this);
    events.onClearLevel.AddListener({this, &PerformanceManager::OnClearLevel}, this);
    pauseQualityProbing = !startImmediately;
    probing.Stop();
    probing = StartRoutine(ProbeQuality());
}

void PerformanceManager::OnCustomerSpawned() {
    // Counts the customers active now, not all that have come, and only ever lifts the pause.
    if (std::ssize(CustomerSpawner::Instance()->activeCustomers) >= minimumCustomerToStartProbing) {
        pauseQualityProbing = false;
    }
}

Routine PerformanceManager::ProbeQuality() {
    std::optional<int> lastQuality;
    SetCurrentQuality(kFirstQuality);
    while (true) {
        while (pauseQualityProbing) {
            co_await NextFrame();
        }
        // Repeated each round, because applying a preset can turn vertical sync back on, which
        // would hold the measured rate down.
        SetTargetFrameRate(kUncappedRate);
        const int firstFrame = Time::FrameCount();
        const double start = Time::RealSinceStart();
        co_await RealSeconds(probeDuration);
        // A pause that came during the measurement makes the sample worthless: it is dropped, and
        // the loop waits again.
        if (pauseQualityProbing) {
            continue;
        }
        const int candidate =
            QualityFor(TruncateToInt((Time::FrameCount() - firstFrame) / (Time::RealSinceStart() - start)));
        if (candidate == CurrentQuality()) {
            break;
        }
        // The probe is about to return to the level it just left, and would swing between the two
        // for ever. The lower one wins: if 2 was fast enough to try 3 and 3 is too slow,
        // `candidate` and `lastQuality` are both 2, and it settles on 2. After a step from 2 down
        // to 1 that then asks for 2 again, it stays at 1.
        if (candidate == lastQuality) {
            SetCurrentQuality(std::min(candidate, CurrentQuality()));
            break;
        }
        lastQuality = CurrentQuality();
        SetCurrentQuality(candidate);
    }
    // Has to be the last step, since it stops this very routine.
    SetIsProbing(false);
}

// Moves by one level at most, and the limits themselves count as good. With limits of 30 and 50 at
// level 2, 29 gives 1, both 30 and 50 keep 2, and 51 gives 3 if there is such a preset.
int PerformanceManager::QualityFor(int fps) const {
    const int quality = CurrentQuality();
    if (fps < minFPS && quality > 0) {
        return quality - 1;
    }
    return fps > maxFPS && quality < MaxQuality() ? quality + 1 : quality;
}

void PerformanceManager::RetryAutoQuality() {
    if (IsProbing()) {
        CheatMessages::Display(StringExtensions::InRed("Already probing quality"));
        return;
    }
    // Set before the probe starts, or the presets it applies would cap the frame rate.
    SetIsProbing(true);
    if (instance) {
        // Starts measuring at once, without waiting for customers.
        instance->SetUpProbing(true);
    }
}

void PerformanceManager::SetMinFPS(int fps) {
    if (instance) {
        // Changes the live instance only and is not saved; a probe under way uses it at its next
        // measurement.
        instance->minFPS = fps;
    }
}

void PerformanceManager::SetMaxFPS(int fps) {
    if (instance) {
        instance->maxFPS = fps;
    }
}

std::string PerformanceManager::MinFPS() {
    return "MinFPS : " + (instance ? std::to_string(instance->minFPS) : "?");
}

std::string PerformanceManager::MaxFPS() {
    return "MaxFPS : " + (instance ? std::to_string(instance->maxFPS) : "?");
}

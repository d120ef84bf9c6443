/*
 * Works out what a chain of mixer groups does to a sound, and lets the game move those settings
 * while it runs. A setting has three layers: the authored value, a glide started by a snapshot,
 * and a value held through an exposed parameter, which wins over both. Nothing is ticked here:
 * `Get` works out a glide from the real-time clock when asked, and `Route` asks it along the way
 * to the output.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

constexpr float kLoudestVolume = 20;
/// Ends the walk when content routes groups in a circle.
constexpr int kLongestRoute = 32;

// At -80 dB or below, and for NaN, the gain is exactly 0 and not merely small. 0 dB gives 1, and
// 20 dB or more gives 10.
float GainOf(float decibels) {
    return decibels > AudioRoute::kSilentVolume ? std::pow(10.f, std::min(decibels, kLoudestVolume) / 20) : 0;
}

}  // namespace

REGISTER_ENUM(AudioSetting, Volume, Lowpass, Pitch);

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer);
    type.Field("parent", &AudioMixerGroup::parent);
    type.Field("volume", &AudioMixerGroup::volume);
    type.Field("lowpass", &AudioMixerGroup::lowpass);
    type.Field("pitch", &AudioMixerGroup::pitch);
}
REGISTER_TYPE(AudioMixerGroup);

float AudioMixerGroup::Get(AudioSetting setting) const {
    const auto& [glide, held] = controls[static_cast<size_t>(setting)];
    if (held || !glide) {
        return held.value_or(Authored(setting));
    }
    // A glide from 0 to -20 over 2 s reads -5 after 0.5 s. A duration of 0 never reaches the
    // division, as `elapsed < 0` is false, so the goal applies at once.
    const auto elapsed = static_cast<float>(Time::RealSinceStart() - glide->start);
    return elapsed < glide->duration ? Lerp(glide->from, glide->to, elapsed / glide->duration) : glide->to;
}

AudioRoute AudioMixerGroup::Route() const {
    AudioRoute route;
    const AudioMixerGroup* group = this;
    for (int step = 0; group && step < kLongestRoute; ++step) {
        route.gain *= GainOf(group->Get(AudioSetting::Volume));
        route.lowpass = std::min(route.lowpass, group->Get(AudioSetting::Lowpass));
        route.pitch *= group->Get(AudioSetting::Pitch);
        // The parent comes first, and only a group without one goes on to its mixer's output. With
        // neither parent nor mixer, the null parent ends the walk.
        group = group->parent || !group->mixer ? group->parent.Get() : group->mixer->Output().Get();
    }
    return route;
}

float AudioMixerGroup::Authored(AudioSetting setting) const {
    // The order must match the enumerators of `AudioSetting`, which serve as the index.
    return std::array{volume, lowpass, pitch}[static_cast<size_t>(setting)];
}

void AudioMixerGroup::GlideTo(AudioSetting setting, float value, float seconds) {
    // `Get` runs before the old glide is replaced, so a transition that interrupts another goes on
    // from the value reached, without a jump.
    ControlOf(setting).glide = Glide{Get(setting), value, Time::RealSinceStart(), seconds};
}

void AudioParameter::Describe(Type<AudioParameter>& type) {
    type.Field("group", &AudioParameter::group);
    type.Field("setting", &AudioParameter::setting);
}
REGISTER_TYPE(AudioParameter);

void AudioMixerSnapshot::Change::Describe(Type<Change>& type) {
    type.Field("value", &Change::value);
}
REGISTER_TYPE(AudioMixerSnapshot::Change);

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Field("mixer", &AudioMixerSnapshot::mixer);
    type.Field("changes", &AudioMixerSnapshot::changes);
}
REGISTER_TYPE(AudioMixerSnapshot);

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    // Whatever any snapshot of this mixer changes first gets its authored value as goal, then this
    // one's changes overwrite theirs. If A sets a volume and B a cutoff, going from A to B also
    // takes the volume back.
    std::map<std::pair<Ref<AudioMixerGroup>, AudioSetting>, float> goals;
    for (const Ref<AudioMixerSnapshot>& other : mixer->Snapshots()) {
        for (const Change& change : other->changes) {
            goals[{change.group, change.setting}] = change.group->Authored(change.setting);
        }
    }
    for (const Change& change : changes) {
        goals[{change.group, change.setting}] = change.value;
    }
    for (const auto& [parameter, value] : goals) {
        parameter.first->GlideTo(parameter.second, value, seconds);
    }
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("output", &AudioMixer::output);
    type.Field("exposed", &AudioMixer::exposed);
    type.Field("snapshots", &AudioMixer::snapshots);
}
REGISTER_TYPE(AudioMixer);

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = std::ranges::find_if(
        snapshots, [&](const Ref<AudioMixerSnapshot>& each) { return each && each->Name() == name; });
    return found != snapshots.end() ? *found : nullptr;
}

std::optional<float> AudioMixer::GetParameter(std::string_view name) const {
    const AudioParameter* parameter = FindExposed(name);
    return parameter ? std::optional(parameter->group->Get(parameter->setting)) : std::nullopt;
}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    const AudioParameter* parameter = FindExposed(name);
    if (parameter) {
        parameter->group->ControlOf(parameter->setting).held = value;
    }
    return parameter != nullptr;
}

const AudioParameter* AudioMixer::FindExposed(std::string_view name) const {
    const auto found = exposed.find(name);
    // An entry without a group counts as not exposed, so callers may use `group` unchecked.
    return found != exposed.end() && found->second.group ? &found->second : nullptr;
}

}  // namespace engine

/*
 * Keeps the play position of sound sources on the game's side and describes them to the device as
 * voices. `Play` enters a source in the `Started` set; `AdvanceAll` moves the positions in the
 * input phase, and `SubmitAll` drops stopped sources at the frame's end and submits a voice for
 * each of the rest. A source that has ended stays in the set, so its voice is still submitted
 * while the device plays the last of it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// Raised before use, so the first voice gets 1 and 0 remains for sources that never began one.
uint64_t lastVoiceId = 0;

/// The sources that were started and have not been seen stopped since.
std::set<Ref<AudioSource>>& Started() {
    static auto* sources = new std::set<Ref<AudioSource>>;
    return *sources;
}

/// Unlike `Clamp`, it lets no NaN through to the device.
float Limit(float value, float min, float max) {
    // Every comparison with NaN is false, so NaN ends up as `min`.
    return value > min ? std::min(value, max) : min;
}

}  // namespace

const bool AudioSource::systemsAdded =
    Frame::AddSystem(Phase::Input, -100, AdvanceAll) && Frame::AddSystem(Phase::EndOfFrame, 100, SubmitAll);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("group", &AudioSource::group);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("loop", &AudioSource::loop);
    type.Field("volume", &AudioSource::volume);
    type.Field("pitch", &AudioSource::pitch);
    type.Field("pan", &AudioSource::pan);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}
REGISTER_TYPE(AudioSource);

void AudioSource::SetClip(const Ref<AudioClip>& value) {
    if (state != State::Stopped) {
        Stop();
    }
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Limit(value, 0, 1);
}

void AudioSource::SetPitch(float value) {
    pitch = Limit(value, 0, kHighestPitch);
}

void AudioSource::SetPan(float value) {
    pan = Limit(value, -1, 1);
}

void AudioSource::SetPosition(float seconds) {
    position = Limit(seconds, 0, clip ? clip->Length() : 0);
    // A jump needs a new voice, since the current one keeps its own start. A stopped or ended
    // source only stores the position for the next `Play`.
    if (state == State::Playing || state == State::Paused) {
        BeginVoice();
    }
}

void AudioSource::Play() {
    // A clip that could not be read is empty, and stops here; its length of 0 would make the
    // `fmod` in `Advance` yield NaN.
    if (!clip || !IsActiveAndEnabled() || clip->Length() == 0) {
        return;
    }
    if (state == State::Playing) {
        position = 0;
    }
    // A paused source keeps its voice and goes on where it was. In the other states a new voice
    // begins at `position`.
    if (state != State::Paused) {
        BeginVoice();
    }
    state = State::Playing;
    Started().insert(this);
}

void AudioSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
    }
}

void AudioSource::Resume() {
    if (state == State::Paused) {
        state = State::Playing;
    }
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
}

void AudioSource::OnLoaded() {
    // Loading fills the described fields without the setters, so their limits are applied here.
    SetVolume(volume);
    SetPitch(pitch);
    SetPan(pan);
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::AdvanceAll() {
    for (const Ref<AudioSource>& source : Started()) {
        if (source && source->clip && source->IsPlaying() && !Audio::IsPaused()) {
            source->Advance(Time::RealDelta());
        }
    }
}

void AudioSource::SubmitAll() {
    std::erase_if(Started(), [](const Ref<AudioSource>& source) {
        return !source || !source->clip || source->state == State::Stopped;
    });
    static auto& voices = *new std::vector<Voice>;
    for (const Ref<AudioSource>& source : Started()) {
        voices.push_back(source->MakeVoice());
    }
    SubmitVoices(voices);
    voices.clear();
}

void AudioSource::BeginVoice() {
    voiceId = ++lastVoiceId;
    voiceStart = position;
}

void AudioSource::Advance(double seconds) {
    const double length = clip->Length();
    // Limited again after the group's factor, just as in `MakeVoice`, so that the position and the
    // voice keep the same pace.
    position += seconds * Limit(pitch * Route().pitch, 0, kHighestPitch);
    if (loop) {
        // With a 2 s clip, a step from 1.9 to 2.1 wraps to 0.1; without the loop it ends the
        // source.
        position = std::fmod(position, length);
    } else if (position + Time::kTolerance >= length) {
        state = State::Ended;
        position = 0;
    }
}

AudioRoute AudioSource::Route() const {
    return group ? group->Route() : AudioRoute();
}

Voice AudioSource::MakeVoice() const {
    const AudioRoute route = Route();
    const float gain = volume * route.gain;
    // Panning only lowers the far side: a pan of 0.5 gives left 0.5 and right 1 times the gain.
    return {
        .id = voiceId,
        .waveform = clip->GetWaveform(),
        .start = voiceStart,
        .gain = {gain * std::min(1.f, 1 - pan), gain * std::min(1.f, 1 + pan)},
        .pitch = Limit(pitch * route.pitch, 0, kHighestPitch),
        .lowpass = Limit(route.lowpass, Voice::kLowestCutoff, AudioRoute::kOpenLowpass),
        .loop = loop,
        .paused = state == State::Paused,
    };
}

}  // namespace engine

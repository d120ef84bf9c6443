/*
 * Plays a clip's sound once when the clip becomes active, then lets the mixer set its volume from
 * the clip's weight on each frame. The behaviour keeps a handle to the source and the index of the
 * sound chosen, which later volume changes need. Loops are stopped by the clip's end or the
 * graph's stop, whichever comes first.
 */
#include "game/cinematics/tracks/timeline_sfx_track.h"

#include "engine/core/log.h"
#include "engine/data/describe.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/flow/parameters/sound_parameters.h"

void TimeLineSFXBehaviour::Describe(Type<TimeLineSFXBehaviour>& type) {
    type.Field("sfx", &TimeLineSFXBehaviour::sfx);
}
REGISTER_TYPE(TimeLineSFXBehaviour);
REGISTER_TYPE(TimeLineSFXClip);
REGISTER_TYPE(TimeLineSFXMixerBehaviour);
REGISTER_TYPE(TimeLineSFXTrack);

std::shared_ptr<TimelineBehaviour> TimeLineSFXClip::CreateBehaviour(
    const Ref<TimelineDirector>& /*director*/) {
    auto made = std::make_shared<TimeLineSFXBehaviour>();
    made->sfx = settings.sfx;
    return made;
}

const TypeInfo& TimeLineSFXTrack::ClipType() const {
    return TypeOf<TimeLineSFXClip>();
}

std::shared_ptr<TimelineBehaviour> TimeLineSFXTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<TimeLineSFXMixerBehaviour>();
}

void TimeLineSFXMixerBehaviour::OnFrame(const TimelineFrame& /*frame*/) {
    for (const MixerInput& input : Inputs()) {
        // Inputs without weight are passed on too, so that a loop is silenced at 0.
        input.As<TimeLineSFXBehaviour>().SetVolume(input.weight);
        if (DebugLogWritten()) {
            LogDebug(Format("Weight for sound = {}", input.weight));
        }
    }
}

void TimeLineSFXBehaviour::OnClipActive(const TimelineFrame& /*frame*/) {
    if (std::exchange(playing, true)) {
        return;
    }
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    audioSource = SFXSingletonPlayer::StaticPlay(sfx, sounds ? sounds->timelineSFXAMG : nullptr);
    // The asset's volume is asked for by index, so the clip that the source actually got is looked
    // up here. Without a source or asset the index stays 0.
    if (const Ref<AudioSource> source = audioSource.Source(); source && sfx) {
        soundIndex = sfx->GetSoundIndex(source->Clip());
    }
}

void TimeLineSFXBehaviour::OnClipInactive(const TimelineFrame& frame) {
    // A clip that goes inactive while it still has weight keeps its loop.
    if (Loops() && frame.weight <= 0) {
        StopLoop();
    }
}

void TimeLineSFXBehaviour::OnGraphStop() {
    // The clip may still be on when the cinematic ends or is replaced: its loop must not outlive it.
    if (sfx && sfx->GetLoop()) {
        StopLoop();
    }
}

void TimeLineSFXBehaviour::StopLoop() {
    // Both the clip's end and the graph's stop lead here; the flag lets just the first of them
    // stop the sound.
    if (!playing || std::exchange(played, true)) {
        return;
    }
    SFXSingletonPlayer::StaticStop(sfx);
    // With the handle emptied, later SetVolume calls find no source to change.
    audioSource = {};
}

void TimeLineSFXBehaviour::SetVolume(float volume) {
    const Ref<AudioSource> source = audioSource.Source();
    if ((sfx && volume == 0 && !sfx->GetLoop()) || !source) {
        return;
    }
    // The weight scales the asset's own volume: 0.8 at weight 0.5 gives 0.4. Without an asset the
    // weight is used as it is.
    const float wanted = (sfx ? sfx->GetVolume(soundIndex) : 1) * volume;
    source->SetVolume(wanted);
    if (DebugLogWritten()) {
        LogDebug(Format("Setting volume to {}", wanted));
    }
}

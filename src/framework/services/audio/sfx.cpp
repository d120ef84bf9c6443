/*
 * Holds the data of a sound effect and draws the values for one playing of it. A caller draws an
 * index first and then asks for clip, volume and pitch with that same index, as GetSound does.
 * Volume and pitch combine the sound's own value, the effect's global one and an optional random
 * offset. A content check registered here reports effects with a sound that has no clip.
 */
#include "framework/services/audio/sfx.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"

namespace {

// The variable exists for its initializer, which registers the check during static initialization.
const bool checked = ContentCheck::AddForEach([](Object& object) {
    const auto* sfx = dynamic_cast<SFX*>(&object);
    if (sfx && sfx->GotAnyNullClip()) {
        ContentCheck::Report(object, "a sound has no clip");
    }
});

}  // namespace

void SFX::Sound::Describe(Type<Sound>& type) {
    type.Field("clip", &Sound::clip);
    type.Field("volume", &Sound::volume);
    type.Field("pitch", &Sound::pitch);
}
REGISTER_TYPE(SFX::Sound);

void SFX::Sound::ReadFrom(const Node& node, Reader& reader) {
    // In the short form only the clip is read, and volume and pitch keep their values.
    if (node.IsString()) {
        reader.Read(clip, node);
    } else {
        reader.ReadFields(Instance::Of(*this), node);
    }
}

void SFX::Describe(Type<SFX>& type) {
    type.Field("sounds", &SFX::sounds);
    type.Field("globalVolume", &SFX::globalVolume);
    type.Field("randomizeVolume", &SFX::randomizeVolume);
    type.Field("randomVolumeRange", &SFX::randomVolumeRange);
    type.Field("globalPitch", &SFX::globalPitch);
    type.Field("randomizePitch", &SFX::randomizePitch);
    type.Field("randomPitchRange", &SFX::randomPitchRange);
    type.Field("panStereo", &SFX::panStereo);
    type.Field("loop", &SFX::loop);
    type.Field("overrideSnapshot", &SFX::overrideSnapshot);
    type.Field("transitionDuration", &SFX::transitionDuration);
    type.Field("snapshot", &SFX::snapshot);
}
REGISTER_TYPE(SFX);

int SFX::GetRandomSoundIndex() {
    // The count is looked at once and remembered, so the list must be complete before the first
    // draw.
    if (!std::exchange(nbSoundsChecked, true)) {
        onlyOneSound = sounds.size() == 1;
    }
    return onlyOneSound ? 0 : Random().Range(0, GetSoundAmount());
}

int SFX::GetSoundIndex(const Ref<AudioClip>& clip) const {
    const auto found = std::ranges::find(sounds.rbegin(), sounds.rend(), clip, &Sound::clip);
    // With three sounds and a match in the last, rend - found is 3 and the result 2. Without a
    // match it is 0, which gives -1.
    return static_cast<int>(sounds.rend() - found) - 1;
}

bool SFX::GotAnyNullClip() const {
    return std::ranges::any_of(sounds, [](const Sound& sound) { return !sound.clip; });
}

float SFX::GetVolume(int index) const {
    // The offset is added after the scaling, so globalVolume does not shrink it: 0.8 * 0.5 + 0.1
    // gives 0.5.
    return Clamp01(sounds.at(index).volume * globalVolume +
                   (randomizeVolume ? randomVolumeRange.Value() : 0));
}

float SFX::GetPitch(int index) const {
    const float pitch =
        sounds.at(index).pitch * globalPitch + (randomizePitch ? randomPitchRange.Value() : 0);
    // Keeps the pitch above zero even with a large negative offset: 1 * 1 - 1.2 becomes 0.05.
    return Clamp(pitch, minPitch, maxPitch);
}

void SFX::GetSound(Ref<AudioClip>& clip, float& volume, float& pitch, float& pan) {
    const int index = GetRandomSoundIndex();
    clip = GetAudioClip(index);
    volume = GetVolume(index);
    pitch = GetPitch(index);
    pan = panStereo;
}

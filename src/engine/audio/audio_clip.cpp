#include "engine/audio/audio_clip.h"

#include "engine/audio/waveform.h"
#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

Waveform DecodeFile(const std::string& path) {
    try {
        const std::string bytes = ContentFiles::Read(path).value_or("");
        return path.ends_with(".wav") ? DecodeWav(bytes) : DecodeVorbis(bytes);
    } catch (const std::exception& error) {
        LogError(Format("{}: the sound cannot be read: {}", path, error.what()));
        return {};
    }
}

Ref<Asset> Import(const ImportRequest& request) {
    return request.part.empty() ? Assets::Create<AudioClip>() : nullptr;
}

void CheckClip(Object& object) {
    if (auto* clip = dynamic_cast<AudioClip*>(&object)) {
        clip->GetWaveform();
    }
}

const bool added = Assets::AddImporter(".wav", Import) && Assets::AddImporter(".ogg", Import) &&
                   ContentCheck::AddForEach(CheckClip);

}  // namespace

REGISTER_TYPE(AudioClip);

Ref<AudioClip> AudioClip::FromWaveform(Waveform waveform) {
    const Ref<AudioClip> clip = Assets::Create<AudioClip>();
    clip->waveform = std::make_shared<const Waveform>(std::move(waveform));
    return clip;
}

float AudioClip::Length() {
    return static_cast<float>(GetWaveform()->Seconds());
}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() {
    if (!waveform) {
        waveform = std::make_shared<const Waveform>(DecodeFile(AssetPath()));
    }
    return waveform;
}

}  // namespace engine

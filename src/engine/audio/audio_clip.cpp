#include "engine/audio/audio_clip.h"

#include "engine/audio/waveform.h"
#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

/// Effects and jingles are shorter; music is longer.
constexpr uintmax_t kLongestPreloadedBytes = 1 << 20;

Waveform Decode(const std::string& path) {
    return path.ends_with(".wav") ? DecodeWav(ContentFiles::Locate(path).value_or(""))
                                  : DecodeVorbis(ContentFiles::Read(path).value_or(""));
}

Waveform DecodeOrComplain(const std::string& path) {
    try {
        return Decode(path);
    } catch (const std::exception& error) {
        LogError(Format("{}: the sound cannot be read: {}", path, error.what()));
        return {};
    }
}

/// A short sound is decoded with whatever names it, so that its first use does not hold up a frame of play.
Ref<Asset> Import(const ImportRequest& request) {
    if (!request.part.empty()) {
        return nullptr;
    }
    try {
        if (std::filesystem::file_size(ContentFiles::Locate(request.file).value()) <=
            kLongestPreloadedBytes) {
            return AudioClip::FromWaveform(Decode(request.file));
        }
    } catch (const std::exception&) {
        // Its first use tries again, and reports the damage.
    }
    return Assets::Create<AudioClip>();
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
        waveform = std::make_shared<const Waveform>(DecodeOrComplain(AssetPath()));
    }
    return waveform;
}

}  // namespace engine

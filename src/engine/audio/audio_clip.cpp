#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

std::filesystem::path Locate(const std::string& path) {
    if (const std::optional<std::filesystem::path> file = ContentFiles::Locate(path)) {
        return *file;
    }
    throw std::runtime_error("there is no such file");
}

/// A sound is decoded as whatever names it loads, on the decoder's thread, so that its first use does not
/// hold up a frame of play.
Ref<Asset> Import(const ImportRequest& request) {
    if (!request.part.empty()) {
        return nullptr;
    }
    // A file that is not there is reported at its first use.
    const std::optional<std::filesystem::path> file = ContentFiles::Locate(request.file);
    return file ? AudioClip::FromFile(*file) : Assets::Create<AudioClip>();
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

Ref<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    const Ref<AudioClip> clip = Assets::Create<AudioClip>();
    clip->decoding = SoundDecoder::Start(file);
    return clip;
}

float AudioClip::Length() {
    return static_cast<float>(GetWaveform()->Seconds());
}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() {
    if (waveform) {
        return waveform;
    }
    Waveform sound;
    try {
        sound = decoding ? SoundDecoder::Finish(*decoding) : DecodeFile(Locate(AssetPath()));
    } catch (const std::exception& error) {
        LogError(Format("{}: the sound cannot be read: {}", AssetPath(), error.what()));
    }
    decoding = nullptr;
    waveform = std::make_shared<const Waveform>(std::move(sound));
    return waveform;
}

}  // namespace engine

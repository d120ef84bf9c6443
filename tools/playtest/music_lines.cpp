#include "engine/audio/audio_mixer.h"
#include "framework/services/audio/music_manager.h"
#include "session.h"

using namespace engine;

namespace {

Ref<AudioSource> PlayingSource() {
    const Ref<MusicManager> manager = MusicManager::Instance();
    if (!manager || !manager->CurrentMusic() || !manager->SourcePlaying()->IsPlaying()) {
        throw Failure("no music is playing");
    }
    return manager->SourcePlaying();
}

void ExpectMusic(Session&, const Line& line) {
    PlayingSource();
    const std::string& name = MusicManager::Instance()->CurrentMusic()->Name();
    if (name != line.arguments[0]) {
        throw Failure(Format("it is '{}'", name));
    }
}

template <bool kMuffled>
void ExpectTone(Session&, const Line&) {
    const float cutoff = PlayingSource()->Group()->Route().lowpass;
    if ((cutoff < AudioRoute::kOpenLowpass) != kMuffled) {
        throw Failure(Format("it is cut off at {} Hz", cutoff));
    }
}

const bool added = AddVerb("expect music NAME", ExpectMusic) && AddVerb("expect muffled", ExpectTone<true>) &&
                   AddVerb("expect unmuffled", ExpectTone<false>);

}  // namespace

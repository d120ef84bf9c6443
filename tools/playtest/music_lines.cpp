/*
 * Adds the script verbs that check which music or one-shot sound is playing, whether the music is
 * muffled and whether it fades out. A check passes by returning and fails by throwing Failure. The
 * fade check reads the source and volume that `note music` stored, so a script must run that verb
 * first.
 */
#include "engine/audio/audio_mixer.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/audio/sfx_singleton_player.h"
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
    // Called only for its throw: past it, CurrentMusic() on the next line is not null.
    PlayingSource();
    const std::string& name = MusicManager::Instance()->CurrentMusic()->Name();
    if (name != line.arguments[0]) {
        throw Failure(Format("it is '{}'", name));
    }
}

template <bool kMuffled>
void ExpectTone(Session&, const Line&) {
    const float cutoff = PlayingSource()->Group()->Route().lowpass;
    // A cutoff exactly at kOpenLowpass counts as unmuffled.
    if ((cutoff < AudioRoute::kOpenLowpass) != kMuffled) {
        throw Failure(Format("it is cut off at {} Hz", cutoff));
    }
}

// The source that `note music` saw playing: a stopped music leaves the manager at once but fades out on it.
Ref<AudioSource> notedSource;
float notedVolume = 0;

void NoteMusic(Session&, const Line&) {
    notedSource = PlayingSource();
    notedVolume = notedSource->Volume();
    if (notedVolume <= 0) {
        throw Failure("the music is silent");
    }
}

void ExpectMusicFading(Session& session, const Line&) {
    if (!notedSource) {
        throw Failure("no music was noted");
    }
    constexpr int kFrames = 3;
    float level = notedSource->Volume();
    if (level <= 0) {
        throw Failure("it is already silent");
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        session.RunFrames();
        // Tested again after each frame, since the source may be gone by then; that counts as
        // silence.
        const float next = notedSource ? notedSource->Volume() : 0;
        // Each frame must be strictly quieter until silence: 0.4, 0.2, 0, 0 passes, while 0.4, 0.4
        // or a rise from 0 fails.
        if (next >= level && next > 0) {
            throw Failure(Format("its level went from {} to {} in a frame (it was {} when noted)", level,
                                 next, notedVolume));
        }
        level = next;
    }
}

/// A one-shot sound of the whole game, such as "audio/sfx:error", is playing.
void ExpectSound(Session&, const Line& line) {
    const Ref<SFX> sound = Assets::Load<SFX>(line.arguments[0]);
    if (!SFXSingletonPlayer::HasInstance() || !SFXSingletonPlayer::Instance()->IsPlaying(sound)) {
        throw Failure("it is not playing");
    }
}

// Runs during static initialisation; an AddVerb that returns false keeps the verbs after it from
// being added.
const bool added = AddVerb("expect music NAME", ExpectMusic) && AddVerb("expect sound NAME", ExpectSound) &&
                   AddVerb("expect muffled", ExpectTone<true>) &&
                   AddVerb("expect unmuffled", ExpectTone<false>) && AddVerb("note music", NoteMusic) &&
                   AddVerb("expect fading music", ExpectMusicFading);

}  // namespace

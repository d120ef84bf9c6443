/*
 * Turns requests for music into audio sources and the routines that follow them over time.
 * Requests meet in Internal_Play, which either starts a source at once or brings one up beside the
 * old one. sourcePlaying and currentMusic are set and cleared together, and stand for the outgoing
 * music until FinishCrossFade promotes sourceNext. MusicPlaying moves a source from intro to main
 * part and ends a music that does not loop. The playing and cross-fading routines read these
 * members again after waiting, so the order of assignments matters to them.
 */
#include "framework/services/audio/music_manager.h"

#include "engine/data/describe.h"
#include "framework/services/audio/audio_manager.h"

namespace {

float LengthOf(const Ref<AudioClip>& clip) {
    return clip ? clip->Length() : 0;
}

bool HasRealTimeReached(double moment) {
    return Time::RealSinceStart() + Time::kTolerance >= moment;
}

Ref<AudioSource> StartSourceFor(const Music& music, bool skipIntro) {
    const bool withIntro = music.intro && !skipIntro;
    const Ref<AudioSource> source =
        AudioManager::Instance()->Play(withIntro ? music.intro : music.main, music.audioMixerGroup);
    // An intro must not loop: its source has to fall silent before the main part can take over.
    source->SetLoop(!withIntro && music.loop);
    source->SetVolume(music.volume);
    source->SetPitch(music.pitch);
    source->SetPan(music.panStereo);
    return source;
}

void StartMainPart(AudioSource& source, const Music& music) {
    source.SetClip(music.main);
    source.SetLoop(music.loop);
    source.Play();
}

// Takes the caller's own reference and clears it, so the manager's members cannot keep pointing at
// a source that was handed back.
void GiveBack(Ref<AudioSource>& source) {
    if (source && AudioManager::Exists()) {
        AudioManager::Instance()->Stop(source);
    }
    source = nullptr;
}

/// One frame of a fade that changes the volume by `change` in `seconds`.
void Fade(AudioSource& source, float change, float seconds) {
    // A change of 0.8 over 0.5 seconds, in a frame of 0.02 seconds, moves the volume by 0.8 * 0.02
    // / 0.5 = 0.032.
    source.SetVolume(source.Volume() + Time::UnscaledDelta() * change / seconds);
}

}  // namespace

void MusicManager::Describe(Type<MusicManager>& type) {
    type.Field("musics", &MusicManager::musics);
    type.Field("crossFadeDuration", &MusicManager::crossFadeDuration);
    type.Field("fadeOutDuration", &MusicManager::fadeOutDuration);
    type.Field("musicMasterMixer", &MusicManager::musicMasterMixer);
}
REGISTER_TYPE(MusicManager);

void MusicManager::Play(std::string_view musicName, bool crossFade) {
    // Searches from the end, so the last of several musics with the same name wins.
    for (int i = static_cast<int>(musics.size()) - 1; i >= 0; --i) {
        if (musics[i] && musics[i]->Name() == musicName) {
            Play(i, crossFade);
            return;
        }
    }
}

void MusicManager::Play(int musicIndex, bool crossFade) {
    if (musicIndex >= 0 && musicIndex < std::ssize(musics)) {
        Play(musics[musicIndex], crossFade);
    }
}

void MusicManager::Play(const Ref<Music>& music, bool crossFade) {
    ResetLowpassMusic();
    Internal_Play(music, crossFade, false);
}

void MusicManager::FadeIn(const Ref<Music>& music) {
    if (!music) {
        return;
    }
    // Must be read before Play, which fills sourcePlaying. With a music already playing, Play
    // cross-fades by itself; from silence it starts at full volume, and the fade has to be added
    // here.
    const bool fromSilence = !sourcePlaying;
    Play(music, true);
    if (fromSilence && sourcePlaying) {
        sourcePlaying->SetVolume(0);
        StartRoutine(FadeInMusic());
    }
}

void MusicManager::InterruptWithMusic(const Ref<Music>& music, bool crossFade) {
    if (!music) {
        return;
    }
    if (!sourcePlaying) {
        Play(music, crossFade);
        return;
    }
    // Drops the pending return of an earlier interruption, so that only the newest one brings a
    // music back.
    routineInterruptCurrentMusic.Stop();
    routineInterruptCurrentMusic = StartRoutine(InterruptCurrentMusic(music, crossFade));
}

void MusicManager::Stop(bool fadeOut, const Ref<AudioClip>& specificClip) {
    musicPaused = false;
    routineMusicPlaying.Stop();
    routineInterruptCurrentMusic.Stop();
    // MusicPlaying passes the clip that has just ended, which lets a cross-fade to another music
    // carry on. StartPlayingNextMusic then finds no outgoing source and finishes early.
    if (!specificClip || (sourceNext && sourceNext->Clip() == specificClip)) {
        CancelCrossFade();
    }
    if (fadeOut) {
        // The routine gets its own references, because both members are cleared below while the
        // fade still runs.
        StartRoutine(StopWithFadeOut(sourcePlaying, currentMusic));
    } else {
        GiveBack(sourcePlaying);
    }
    currentMusic = nullptr;
    sourcePlaying = nullptr;
}

void MusicManager::Pause() {
    // Lets the routines tell a paused source from one that has reached its end.
    musicPaused = true;
    if (sourcePlaying) {
        sourcePlaying->Pause();
        if (sourceNext) {
            sourceNext->Pause();
        }
    }
}

void MusicManager::UnPause() {
    musicPaused = false;
    if (sourcePlaying) {
        sourcePlaying->Resume();
        if (sourceNext) {
            sourceNext->Resume();
        }
    }
}

void MusicManager::ChangeMusicVolume(float decibels) {
    AudioManager::Instance()->ChangeGlobalMusicVolume(decibels);
}

void MusicManager::LowPassMusic(float hertz) {
    musicMasterMixer->Mixer()->SetParameter("Lowpass", hertz);
}

Routine MusicManager::Init() {
    Scenes::KeepAcrossLoads(Owner());
    return {};
}

// The music is taken by value: a caller may pass CurrentMusic(), a reference to the member that
// Stop clears before the new source starts.
void MusicManager::Internal_Play(Ref<Music> music, bool crossFade, bool skipIntro) {
    if (!music) {
        return;
    }
    musicPaused = false;
    // Also with nothing playing: a fade that `Stop` spared would go on to replace this music.
    CancelCrossFade();
    if (crossFade && sourcePlaying) {
        // Only sourceNext changes here. The outgoing music keeps its members and its MusicPlaying
        // routine until the fade is over.
        sourceNext = StartSourceFor(*music, skipIntro);
        routineNextMusicPlaying = StartRoutine(StartPlayingNextMusic(music, skipIntro));
        return;
    }
    if (sourcePlaying) {
        Stop(false);
    }
    // Source and music must be in place before the routine starts, as MusicPlaying works on
    // sourcePlaying.
    sourcePlaying = StartSourceFor(*music, skipIntro);
    currentMusic = music;
    routineMusicPlaying = StartRoutine(MusicPlaying(music, skipIntro));
}

void MusicManager::CancelCrossFade() {
    routineNextMusicPlaying.Stop();
    GiveBack(sourceNext);
}

void MusicManager::FinishCrossFade(const Ref<Music>& music, bool skipIntro) {
    GiveBack(sourcePlaying);
    // Clearing sourceNext as it is promoted keeps a later CancelCrossFade from stopping the music
    // that is now playing.
    sourcePlaying = std::exchange(sourceNext, nullptr);
    // Sets the exact volume, since steps of uneven frames rarely add up to it, and the fade may
    // have ended early.
    sourcePlaying->SetVolume(music->volume);
    currentMusic = music;
    // The outgoing music's routine acts on sourcePlaying, which is now the new source, so it must
    // not run on.
    routineMusicPlaying.Stop();
    routineMusicPlaying = StartRoutine(MusicPlaying(music, skipIntro));
}

Routine MusicManager::MusicPlaying(Ref<Music> music, bool skipIntro) {
    if (!skipIntro && music->intro) {
        // After a cross-fade, some or all of the intro has been heard already.
        if (sourcePlaying->IsPlaying() || musicPaused) {
            // Waits for what is left of the intro: with 8 seconds of intro and 0.5 already heard
            // in a cross-fade, 7.5 seconds.
            co_await RealSeconds(music->intro->Length() - sourcePlaying->Position());
        }
        StartMainPart(*sourcePlaying, *music);
    }
    // A looping source repeats by itself and needs no further watching.
    if (music->loop) {
        co_return;
    }
    co_await RealSeconds(LengthOf(music->main));
    if (routineInterruptCurrentMusic.IsRunning()) {
        // Without a cross-fade, the return to the interrupted music is due in this very frame, and goes
        // first.
        co_await NextFrame();
    }
    Stop(false, music->main);
}

Routine MusicManager::StartPlayingNextMusic(Ref<Music> music, bool skipIntro) {
    // StartSourceFor has set the full volume, so the fade has to begin by silencing the source.
    sourceNext->SetVolume(0);
    const double end = Time::RealSinceStart() + CrossFadeSeconds();
    while (true) {
        if (musicPaused) {
            co_await NextFrame();
        }
        Fade(*sourceNext, music->volume, CrossFadeSeconds());
        // The outgoing music may have ended during the fade, which clears sourcePlaying and
        // currentMusic together.
        if (sourcePlaying) {
            Fade(*sourcePlaying, -currentMusic->volume, CrossFadeSeconds());
        }
        if (HasRealTimeReached(end) || !sourcePlaying) {
            break;
        }
        // An intro shorter than the fade ends inside it: with 0.3 seconds of intro and a 0.5
        // second fade, the main part starts after about 0.3. Setting skipIntro then tells
        // FinishCrossFade not to start it a second time.
        if (music->intro && !skipIntro && !sourceNext->IsPlaying() && !musicPaused) {
            StartMainPart(*sourceNext, *music);
            skipIntro = true;
        }
        co_await NextFrame();
    }
    FinishCrossFade(music, skipIntro);
}

Routine MusicManager::FadeInMusic() {
    const double end = Time::RealSinceStart() + CrossFadeSeconds();
    // Stop clears both members, which ends this loop; no handle to the routine is kept.
    while (currentMusic && sourcePlaying) {
        if (HasRealTimeReached(end)) {
            sourcePlaying->SetVolume(currentMusic->volume);
            break;
        }
        Fade(*sourcePlaying, currentMusic->volume, CrossFadeSeconds());
        co_await NextFrame();
    }
}

Routine MusicManager::StopWithFadeOut(Ref<AudioSource> source, Ref<Music> music) {
    // Falls at the music's full volume per fadeOutDuration, so a source that is already quieter is
    // given back sooner. Without a music there is no rate to fade by, and the source is given back
    // at once.
    while (source && music && source->Volume() > 0) {
        Fade(*source, -music->volume, fadeOutDuration / 1000.f);
        co_await NextFrame();
    }
    GiveBack(source);
}

Routine MusicManager::InterruptCurrentMusic(Ref<Music> newMusic, bool crossFade) {
    // Music and position must be taken before Play, which may replace both the current music and
    // its source.
    const Ref<Music> interrupted = currentMusic;
    const float position = sourcePlaying->Position();
    Play(newMusic, crossFade);
    co_await RealSeconds(LengthOf(newMusic->intro));
    // With a cross-fade the return starts early enough to overlap the end: 4 seconds of intro and
    // 30 of main part, less a fade of 0.5, make 33.5 seconds.
    co_await RealSeconds(LengthOf(newMusic->main) - (crossFade ? CrossFadeSeconds() : 0));
    // Internal_Play leaves the low-pass as it is, unlike Play. The intro is skipped, and the saved
    // position is then applied to the source that was just started.
    Internal_Play(interrupted, crossFade, true);
    (sourceNext ? sourceNext : sourcePlaying)->SetPosition(position);
}

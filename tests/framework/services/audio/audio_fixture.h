#pragma once

#include "engine/audio/waveform.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/audio/music_manager.h"
#include "support/engine_test.h"

/// The shipped mixers and managers, with the game's time stopped: sound must not depend on it.
class AudioFixture : public EngineTest {
protected:
    AudioFixture() {
        Time::SetScale(0);
        StartManagers();
    }

    void StartManagers() {
        LoadObjects(R"([{"template": "templates/audio"}])");
        audio = AudioManager::Instance();
        manager = MusicManager::Instance();
        RunFrames();
    }

    static Ref<AudioClip> Silence(float seconds) {
        constexpr int kRate = 100;
        return AudioClip::FromWaveform({kRate, 1, std::vector<int16_t>(RoundToInt(seconds * kRate))});
    }

    static Ref<AudioMixerGroup> Group(const std::string& name) {
        return Assets::Load<AudioMixerGroup>("audio/groups:" + name);
    }

    /// The pool resets the clip of a source that is given back.
    std::vector<Ref<AudioSource>> LentSources() const {
        std::vector<Ref<AudioSource>> sources = audio->FindAll<AudioSource>();
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source->Clip(); });
        return sources;
    }

    Ref<AudioManager> audio;
    Ref<MusicManager> manager;
};

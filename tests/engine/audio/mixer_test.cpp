/*
 * Plays pure tones through a chain of mixer groups and measures what comes out, by peak and by
 * pitch. The fixture routes its source into a child mixer, whose output is a group of the main
 * mixer, so settings at either level show in the same measurement. RunFrames moves game state such
 * as positions, transitions and the end of clips, while Listen pulls samples from the mixer; a
 * change therefore needs a frame first and then a Listen. The last test opens real SDL devices,
 * chosen through environment variables.
 */
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "sound_tools.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class MixerTest : public EngineTest {
protected:
    MixerTest() {
        // The source plays into Tune, Child sends that on to Rest, and Rest lies under Out.
        // "Volume" is thus the last gain on the way, and "Lowpass" and "Pitch" act on the child
        // mixer alone. Quiet takes over Normal and changes two groups.
        WriteContent("desk.asset.json", R"({"$assets": {
            "Main": {"$class": "AudioMixer", "snapshots": [":Normal", ":Quiet"],
                     "exposed": {"Volume": {"group": ":Out"}}},
            "Out": {"$class": "AudioMixerGroup", "mixer": ":Main"},
            "Rest": {"$class": "AudioMixerGroup", "mixer": ":Main", "parent": ":Out"},
            "Normal": {"$class": "AudioMixerSnapshot", "mixer": ":Main"},
            "Quiet": {"$base": ":Normal",
                      "changes": [{"group": ":Rest", "value": -20}, {"group": ":Out", "value": -40}]},
            "Child": {"$class": "AudioMixer", "output": ":Rest",
                      "exposed": {"Lowpass": {"group": ":Tune", "setting": "Lowpass"},
                                  "Pitch": {"group": ":Tune", "setting": "Pitch"}}},
            "Tune": {"$class": "AudioMixerGroup", "mixer": ":Child"}}})");
        main = Assets::Load<AudioMixer>("desk:Main");
        child = Assets::Load<AudioMixer>("desk:Child");
        LoadObjects(R"([{"name": "Radio", "components": {"AudioSource": {"group": "desk:Tune"}}}])");
        source = Named<AudioSource>("Radio");
    }

    void PlayTone(float hertz, float seconds = 1, bool loop = true) {
        // A new clip replaces the old one on the same source, so mixer settings made earlier in a
        // test still apply.
        source->SetClip(AudioClip::FromWaveform(MakeTone(hertz, seconds)));
        source->SetLoop(loop);
        source->Play();
    }

    static Heard ListenNextFrame() {
        // The frame comes first so that changes made since the last one have reached the mixer
        // when it is asked for samples.
        RunFrames();
        return Listen();
    }

    /// The output's peak as a share of the tone's own.
    static float Gain() { return ListenNextFrame().peak.x / kToneAmplitude; }

    Ref<AudioMixer> main;
    Ref<AudioMixer> child;
    Ref<AudioSource> source;
};

TEST_F(MixerTest, VolumesAreDecibelsAndReachChildMixers) {
    PlayTone(440);
    // Gain is 10 to the power of decibels / 20: -6 gives 0.501 and -20 gives 0.1.
    for (const auto [decibels, gain] : {std::pair(0.f, 1.f), {-6, 0.501f}, {-20, 0.1f}}) {
        ASSERT_TRUE(main->SetParameter("Volume", decibels));
        EXPECT_NEAR(Gain(), gain, 0.003) << decibels;
    }
    main->SetParameter("Volume", -80);
    // By the formula -80 decibels would leave a ten-thousandth, but it must be exact silence.
    EXPECT_EQ(Gain(), 0);
    // A parameter belongs to the mixer that exposes it. Asking another mixer fails by its return
    // value, even when that one plays into the first.
    EXPECT_FALSE(child->SetParameter("Volume", 0));
    EXPECT_EQ(child->GetParameter("Volume"), std::nullopt);
}

TEST_F(MixerTest, TheLowpassRemovesHighTonesOnly) {
    PlayTone(6000);
    EXPECT_GT(Gain(), 0.9);
    child->SetParameter("Lowpass", 800);
    EXPECT_LT(Gain(), 0.03);
    // The lowpass is still at 800 here, so the low tone passes through the same setting that
    // removed the high one.
    PlayTone(200);
    EXPECT_GT(Gain(), 0.95);
}

TEST_F(MixerTest, PitchAndPanShapeTheOutput) {
    PlayTone(400);
    source->SetPitch(1.5f);
    source->SetPan(-1);
    child->SetParameter("Pitch", 2);
    const Heard heard = ListenNextFrame();
    // The pitches of source and group multiply: 400 * 1.5 * 2 = 1200.
    EXPECT_NEAR(heard.hertz, 1200, 10);
    EXPECT_NEAR(heard.peak.x, kToneAmplitude, 0.01);
    EXPECT_EQ(heard.peak.y, 0);
    // One frame at three times the speed. The samples that Listen mixed meanwhile do not move the
    // position.
    EXPECT_NEAR(source->Position(), 3 * kFrame, 1e-5);
}

TEST_F(MixerTest, SnapshotsGlideInRealTimeAndSpareWhatThePlayerSet) {
    const Ref<AudioMixerGroup> rest = Assets::Load<AudioMixerGroup>("desk:Rest");
    // With game time stopped, the glides can only be following real time.
    Time::SetScale(0);
    main->SetParameter("Volume", -3);
    main->FindSnapshot("Quiet")->TransitionTo(1);
    RunSeconds(0.5f);
    // The glide is even in decibels: halfway from 0 to -20 is -10.
    EXPECT_NEAR(rest->Get(AudioSetting::Volume), -10, 0.01);
    main->FindSnapshot("Normal")->TransitionTo(1);
    RunSeconds(0.5f);
    // The way back starts from where the first glide was broken off, so half of it leads from -10
    // to -5.
    EXPECT_NEAR(rest->Get(AudioSetting::Volume), -5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(rest->Get(AudioSetting::Volume), 0);
    // Quiet asks for -40 on this group, but a value set through the parameter is left alone by
    // both transitions.
    EXPECT_EQ(main->GetParameter("Volume"), -3);
}

TEST_F(MixerTest, PositionsFollowRealTimeWithoutADevice) {
    Time::SetScale(0);
    PlayTone(440, 2);
    Frame::Run(2.5f);
    // 2.5 seconds into a looping clip of 2 seconds is 0.5.
    EXPECT_NEAR(source->Position(), 0.5, 1e-4);

    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    Audio::SetPaused(true);
    // The source was resumed, so here only the pause of all audio holds its position.
    RunSeconds(1);
    EXPECT_NEAR(source->Position(), 0.5, 1e-4);

    Audio::SetPaused(false);
    source->SetLoop(false);
    // 1.5 seconds are left, which is 90 frames: after 89 it still plays, and the next one ends it.
    RunFrames(89);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MixerTest, TheOutputFollowsJumpsPausesAndDestruction) {
    Waveform twoNotes = MakeTone(400, 2);
    // The second note follows in the same clip, so the pitch tells which part is heard: 400 before
    // 2 seconds and 1000 after.
    std::ranges::copy(MakeTone(1000, 1).samples, std::back_inserter(twoNotes.samples));
    source->SetClip(AudioClip::FromWaveform(twoNotes));
    source->Play();
    EXPECT_NEAR(ListenNextFrame().hertz, 400, 10);
    source->SetPosition(2);
    EXPECT_NEAR(ListenNextFrame().hertz, 1000, 10);

    // Each pause outlasts what is left of the clip.
    source->Pause();
    // Each Gain mixes 0.4 seconds, so two of them take 0.8, while about 0.6 are left after the
    // jump. Peaks are not negative, so a sum of 0 means that both were silent.
    EXPECT_EQ(Gain() + Gain(), 0);
    source->Resume();
    Audio::SetPaused(true);
    EXPECT_EQ(Gain() + Gain(), 0);
    Audio::SetPaused(false);
    // Still the second note, so neither pause used up any of the clip.
    EXPECT_NEAR(ListenNextFrame().hertz, 1000, 10);

    PlayTone(440);
    EXPECT_GT(Gain(), 0.9);
    // Destroying the object must silence its source although the looping clip was never stopped.
    DestroyNow(source->Owner());
    EXPECT_EQ(Gain(), 0);
}

TEST_F(MixerTest, LoudSumsStayWithinFullScale) {
    PlayTone(440);
    source->SetVolume(7);
    // Volumes above 1 are cut to 1.
    EXPECT_EQ(source->Volume(), 1);
    main->SetParameter("Volume", 12);
    // 12 decibels are a gain of about 4, which would lift the tone's 0.5 to about 2. The output
    // must be loud and yet not pass 1.
    EXPECT_THAT(ListenNextFrame().peak.x, testing::AllOf(testing::Gt(0.9), testing::Le(1)));
}

TEST_F(MixerTest, AnOpenDeviceTakesTheSoundAndAMissingOneOnlyWarns) {
    // SDL reads the driver's name when its audio starts, so the variable must be set before
    // OpenDevice.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::OpenDevice();
    EXPECT_TRUE(Logged("no sound device"));

    // The sound library's own words go to the log, and not to the terminal past the game's.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "none-such", 1);
    const std::filesystem::path printed = folder / "printed.txt";
    // Keeps the real error stream so that it can be put back. The redirection works on the
    // descriptor, because the sound library's C code writes past any C++ stream.
    const int terminal = dup(STDERR_FILENO);
    const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDERR_FILENO);
    Audio::OpenDevice();
    // Put back before the first check, so that a failure is printed to the terminal and not into
    // the file.
    dup2(terminal, STDERR_FILENO);
    close(file);
    close(terminal);
    unsetenv("AUDIODEV");
    std::ifstream printedFile(printed);
    const std::string text{std::istreambuf_iterator<char>(printedFile), {}};
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(text, testing::HasSubstr("There is no sound device"));
    EXPECT_TRUE(Logged("The sound library says"));

    const std::filesystem::path recording = folder / "device.raw";
    // SDL's disk driver writes what it would play to a file, which shows what a device receives.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    PlayTone(440);
    RunFrames();
    Audio::OpenDevice();
    std::vector<float> samples(Audio::kSampleRate / 4);
    // SDL asks for sound on a thread of its own, so the file grows at its own pace. Frames go on
    // running meanwhile, as in a game.
    while (std::filesystem::file_size(recording) < samples.size() * sizeof(float)) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Closed first, so that nothing writes to the file while it is read.
    Audio::CloseDevice();
    std::ifstream(recording).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    EXPECT_NEAR(std::ranges::max(samples), kToneAmplitude, 0.02);
}

}  // namespace
}  // namespace engine

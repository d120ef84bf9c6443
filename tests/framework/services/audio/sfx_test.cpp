/*
 * Checks how sound effects get their volume, pitch, source and mixer group, and what they leave
 * behind. MakeEffect builds effects from one-second silent clips and Play asks for them on the
 * Floor group; the returned handle and the lent sources then show what became of them. The mixers
 * and the pool of sources are shared, so several tests look at the state after an effect has
 * ended.
 */
#include "audio_fixture.h"
#include "engine/device/preferences.h"
#include "framework/services/audio/sfx_singleton_player.h"

namespace {

class SoundEffectTest : public AudioFixture {
protected:
    static Ref<SFX> MakeEffect(int sounds = 1) {
        const Ref<SFX> sfx = Assets::Create<SFX>();
        for (int i = 0; i < sounds; ++i) {
            sfx->sounds.push_back({Silence(1)});
        }
        return sfx;
    }

    static SFXHandle Play(const Ref<SFX>& sfx) { return SFXSingletonPlayer::StaticPlay(sfx, Group("Floor")); }
    static float Ducking() { return Group("Background")->Get(AudioSetting::Volume); }
};

TEST_F(SoundEffectTest, VolumesSurviveARestart) {
    EXPECT_TRUE(Logged("Init Sound Effects.GlobalSFXVolume to 0.00"));
    Preferences::Open(folder);
    audio->ChangeGlobalSFXVolume(-20);
    manager->ChangeMusicVolume(-6);
    Preferences::Close();

    // Without the saves, this puts the mixers back as a new process finds them.
    DestroyNow(audio->Owner());
    StartManagers();
    // If the old volume were still set here, the check after the second restart would prove
    // nothing.
    ASSERT_EQ(audio->GetGlobalSFXVolume(), 0);

    DestroyNow(audio->Owner());
    Preferences::Open(folder);
    // Comes after Open because the saved volumes are read as the managers start. A volume of -20
    // dB is a gain of 0.1, and -6 dB one of 0.501.
    StartManagers();
    EXPECT_EQ(audio->GetGlobalSFXVolume(), -20);
    EXPECT_NEAR(audio->GetFocusMixerGroup()->Route().gain, 0.1, 1e-3);
    EXPECT_NEAR(Group("Music")->Route().gain, 0.501, 1e-3);
    Preferences::Close();
}

TEST_F(SoundEffectTest, UnknownMixersParametersAndSnapshotsChangeNothing) {
    audio->ChangeGlobalParameter("Echo", 3);
    audio->ChangeGlobalParameter(audio->GetMixerByName("musics"), "Echo", 3);
    EXPECT_TRUE(TakeError("<b>(Audio)</b> Can't find AudioMixer musics, add it to the childrenMixers."));
    EXPECT_FALSE(Preferences::Has("Echo"));
    Preferences::SetFloat("Echo", 7);
    // A parameter that the mixer lacks is read from the preferences instead.
    EXPECT_EQ(audio->GetGlobalParameter("Echo"), 7);
    audio->ApplySnapshot(audio->GetMixerByName("Musics"), "Ducked", 0);
    EXPECT_TRUE(TakeError("Snapshot 'Ducked' not found. Transition aborted."));
}

TEST_F(SoundEffectTest, OffsetsAreAddedAndThenClamped) {
    const Ref<SFX> sfx = MakeEffect(3);
    sfx->globalVolume = 0.8f;
    sfx->randomizeVolume = true;
    sfx->randomVolumeRange = {-0.5f, 0.5f};
    std::array<int, 3> picks{};
    std::multiset<float> volumes;
    for (int i = 0; i < 3000; ++i) {
        ++picks.at(sfx->GetRandomSoundIndex());
        volumes.insert(sfx->GetVolume(0));
    }
    EXPECT_GT(std::ranges::min(picks), 900);
    EXPECT_NEAR(*volumes.begin(), 0.3, 0.01);
    // 0.8 plus an offset from -0.5 to 0.5 spans 0.3 to 1.3. The three tenths above 1 are clamped
    // to exactly 1, about 900 of 3000, and the multiset keeps these duplicates.
    EXPECT_NEAR(volumes.count(1), 900, 100);
    sfx->sounds[0].pitch = 0.01f;
    sfx->sounds[1].pitch = 12;
    EXPECT_EQ(sfx->GetPitch(0), 0.05f);
    EXPECT_EQ(sfx->GetPitch(1), 10);
    EXPECT_EQ(sfx->GetSoundIndex(sfx->GetAudioClip(1)), 1);
    // Clips are matched by identity: this one is as long and as silent as the effect's own, yet it
    // is not found.
    EXPECT_EQ(sfx->GetSoundIndex(Silence(1)), -1);
}

TEST_F(SoundEffectTest, AHandleKnowsWhenItsSourceWasRecycled) {
    const Ref<SFX> slow = MakeEffect();
    slow->globalPitch = 0.5f;
    const SFXHandle first = Play(slow);
    const Ref<AudioSource> source = first.Source();
    RunFrames(59);
    EXPECT_TRUE(first->IsPlaying());
    RunFrames();
    // The pool hands the same source out again. The old handle must turn false, or it would act on
    // the new effect, and the slow pitch must be gone.
    EXPECT_EQ(Play(MakeEffect()).Source(), source);
    EXPECT_FALSE(first);
    EXPECT_EQ(source->Pitch(), 1);
}

TEST_F(SoundEffectTest, StoppingAnEffectEndsAllItsInstancesAndNoOther) {
    const Ref<SFX> bubbles = MakeEffect(2);
    bubbles->loop = true;
    // This is more than the pool holds at first, so it has to grow while the others play.
    // One-second clips that still play after 3.5 s show that they loop.
    for (int i = 0; i < 31; ++i) {
        Play(bubbles);
    }
    EXPECT_TRUE(Logged("Refilled stack. New size = 45"));
    RunSeconds(3.5f);
    EXPECT_EQ(std::ranges::count_if(LentSources(), &AudioSource::IsPlaying), 31);
    const SFXHandle other = Play(MakeEffect());
    SFXSingletonPlayer::StaticStop(bubbles);
    EXPECT_THAT(LentSources(), testing::ElementsAre(other.Source()));
}

TEST_F(SoundEffectTest, WhatCannotBePlayedIsSilentAndHoldsNoSource) {
    EXPECT_FALSE(Play({}));
    EXPECT_FALSE(Play(MakeEffect(0)));
    EXPECT_FALSE(SFXSingletonPlayer::StaticPlay(MakeEffect(), {}));
    const Ref<SFX> empty = MakeEffect();
    empty->sounds[0].clip = Silence(0);
    Play(empty);
    RunFrames(2);
    EXPECT_THAT(LentSources(), testing::IsEmpty());

    // A loop of no length must not hang the frame.
    empty->loop = true;
    Play(empty);
    RunFrames(2);
}

TEST_F(SoundEffectTest, AFocusedEffectDucksTheRestUntilItEndsOrIsCutShort) {
    const Ref<SFX> fanfare = Assets::Load<SFX>("audio/sfx:fanfare");
    const std::function<void()> endings[] = {
        [&] { RunSeconds(fanfare->GetAudioClip(0)->Length()); },
        [&] { SFXSingletonPlayer::StaticStop(fanfare); },
        [&] { DestroyNow(SFXSingletonPlayer::Instance()->Owner()->GetScene()); },
    };
    for (const auto& end : endings) {
        // A focused effect goes to the Focus group although Play asks for Floor.
        EXPECT_EQ(Play(fanfare)->Group(), Group("Focus"));
        RunSeconds(0.5f);
        EXPECT_LT(Ducking(), -6);
        end();
        RunSeconds(0.5f);
        EXPECT_EQ(Ducking(), 0);
        EXPECT_THAT(LentSources(), testing::IsEmpty());
    }
    // With effects turned down this far, the fanfare stays on the group asked for and nothing is
    // ducked for it.
    audio->ChangeGlobalSFXVolume(-80);
    EXPECT_EQ(Play(fanfare)->Group(), Group("Floor"));
    RunSeconds(0.5f);
    EXPECT_EQ(Ducking(), 0);
}

TEST_F(SoundEffectTest, ALocalPlayerSoundsWhileEnabledAndASecondGlobalOneNever) {
    // Fetched before the load, so that the player on the stove arrives second and is refused.
    const Ref<SFXSingletonPlayer> first = SFXSingletonPlayer::Instance();
    LoadObjects(R"([{"name": "Stove", "components": {"SFXSingletonPlayer": {},
        "SFXPlayer": {"playThisOnEnable": "audio/sfx:cooking", "audioMixerGroup": "audio/groups:Floor"}}}])");
    EXPECT_TRUE(TakeError("Multiple instances of SFXSingletonPlayer!"));
    EXPECT_EQ(SFXSingletonPlayer::Instance(), first);
    EXPECT_EQ(LentSources().size(), 1u);
    Named<SFXPlayer>("Stove")->SetEnabled(false);
    EXPECT_THAT(LentSources(), testing::IsEmpty());
}

}  // namespace

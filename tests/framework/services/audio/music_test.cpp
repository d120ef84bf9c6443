/*
 * Drives the music manager through fades, stops, interruptions and pauses and checks what is left
 * sounding. MakeMusic builds pieces from silent clips of known length. A test starts them on the
 * manager, lets time run, and uses SourceOf to find the lent source with a given clip, whose
 * position and volume give the outcome. The number of lent sources shows whether replaced pieces
 * gave theirs back.
 */
#include "audio_fixture.h"
#include "framework/core/events/game_event_system.h"

namespace {

class MusicTest : public AudioFixture {
protected:
    // An intro of 0 stays null, so the piece begins with its main part. With the volume at 0.8, a
    // fade is halfway at 0.4.
    static Ref<Music> MakeMusic(float intro, float main, bool loop = true) {
        const Ref<Music> music = Assets::Create<Music>();
        music->intro = intro > 0 ? Silence(intro) : nullptr;
        music->main = Silence(main);
        music->loop = loop;
        music->volume = 0.8f;
        return music;
    }

    // Empty if no lent source holds the clip, so reading through the result needs the clip to be
    // in use.
    Ref<AudioSource> SourceOf(const Ref<AudioClip>& clip) const {
        for (const Ref<AudioSource>& source : LentSources()) {
            if (source->Clip() == clip) {
                return source;
            }
        }
        return {};
    }

    static float Cutoff() { return Group("Music")->Get(AudioSetting::Lowpass); }

    const Ref<Music> theme = MakeMusic(0, 60);
};

TEST_F(MusicTest, FadesInFromSilenceAndOutToIt) {
    manager->LowPassMusic(800);
    manager->FadeIn(theme);
    EXPECT_EQ(Cutoff(), 22000);
    const Ref<AudioSource> source = SourceOf(theme->main);
    RunSeconds(0.25f);
    EXPECT_NEAR(source->Volume(), 0.4, 0.03);
    RunSeconds(0.25f);
    EXPECT_EQ(source->Volume(), 0.8f);

    manager->Play(MakeMusic(0, 9), true);
    RunSeconds(0.1f);
    manager->Stop(true);
    // Stopping in the middle of a cross-fade drops the incoming piece at once; only the outgoing
    // one is left to fade.
    EXPECT_THAT(LentSources(), testing::ElementsAre(source));
    RunSeconds(0.2f);
    EXPECT_NEAR(source->Volume(), 0.27, 0.03);
    RunSeconds(0.25f);
    EXPECT_THAT(LentSources(), testing::IsEmpty());
}

TEST_F(MusicTest, ASecondCrossFadeReplacesTheFirst) {
    const Ref<Music> second = MakeMusic(0, 9);
    const Ref<Music> third = MakeMusic(0, 9);
    manager->Play(theme, true);
    EXPECT_EQ(manager->SourcePlaying()->Volume(), 0.8f);
    manager->Play(second, true);
    RunSeconds(0.2f);
    manager->Play(third, true);
    EXPECT_FALSE(SourceOf(second->main));
    // The change comes thirty frames after the third piece was started, not the second, and until
    // then the outgoing theme counts as the current music.
    RunFrames(29);
    EXPECT_EQ(manager->CurrentMusic(), theme);
    RunFrames();
    EXPECT_EQ(manager->CurrentMusic(), third);
    EXPECT_EQ(LentSources().size(), 1u);
}

TEST_F(MusicTest, AFadeThatStopSparedGoesOnUnlessAnotherMusicStarts) {
    const Ref<Music> spared = MakeMusic(0, 9);
    const Ref<Music> newest = MakeMusic(0, 9);
    for (const Ref<Music>& expected : {spared, newest}) {
        manager->Play(theme, false);
        manager->Play(spared, true);
        manager->Stop(false, theme->main);
        // The cross-fade has survived the Stop. A Play of null leaves it going, while another
        // piece replaces it.
        manager->Play(expected == newest ? newest : nullptr, true);
        RunSeconds(1);
        EXPECT_EQ(manager->CurrentMusic(), expected);
        EXPECT_EQ(LentSources().size(), 1u);
    }
}

TEST_F(MusicTest, AMusicThatDoesNotLoopEndsAfterItsIntroAndMainPart) {
    const Ref<Music> once = MakeMusic(3, 10, false);
    manager->Play(once, false);
    RunSeconds(12.9f);
    // 12.9 s less the 3 s intro leaves 9.9 s of the 10 s main part.
    EXPECT_NEAR(SourceOf(once->main)->Position(), 9.9, 0.02);
    RunSeconds(0.1f);
    EXPECT_THAT(LentSources(), testing::IsEmpty());
}

TEST_F(MusicTest, TheMainPartJoinsItsIntroAfterACrossFade) {
    // These intros end before, together with and after the half-second fade. The main part must
    // follow without a gap each time, so after 5 s it stands at 4.8, 4.5 and 2.
    for (const float intro : {0.2f, 0.5f, 3.f}) {
        const Ref<Music> next = MakeMusic(intro, 20);
        manager->Play(theme, false);
        manager->Play(next, true);
        RunSeconds(5);
        EXPECT_NEAR(SourceOf(next->main)->Position(), 5 - intro, 0.02) << intro;
        EXPECT_TRUE(SourceOf(next->main)->Loops());
    }
}

TEST_F(MusicTest, AJingleInterruptsTheMusicWhichResumesWhereItWas) {
    const Ref<Music> tune = Assets::Load<Music>("audio/music:morning");
    const Ref<Music> jingle = Assets::Load<Music>("audio/music:end_of_service");
    for (const bool crossFade : {true, false}) {
        manager->Play("morning", false);
        RunSeconds(tune->intro->Length() + 42);
        manager->InterruptWithMusic(jingle, crossFade);
        RunSeconds(1);
        EXPECT_EQ(manager->CurrentMusic(), jingle);
        EXPECT_FALSE(SourceOf(tune->main));

        // Together with the second above, the tune gets 3 s outside the jingle, so 42 + 3 = 45. In
        // a cross-fade the two overlap for half a second, which makes the wait that much shorter.
        RunSeconds(jingle->main->Length() - (crossFade ? 0.5f : 0) + 2);
        ASSERT_EQ(manager->CurrentMusic(), tune) << crossFade;
        EXPECT_NEAR(SourceOf(tune->main)->Position(), 45, 0.05);
        EXPECT_EQ(SourceOf(tune->main)->Volume(), tune->volume);
        EXPECT_EQ(LentSources().size(), 1u);
    }
}

TEST_F(MusicTest, APauseHoldsBothSidesOfACrossFade) {
    const Ref<Music> next = MakeMusic(2, 9);
    manager->Play(theme, false);
    manager->Play(next, true);
    manager->Pause();
    RunSeconds(0.3f);
    // No frame ran between Play and Pause, so both clips stand at 0, and the sum stays 0 only if
    // neither moved.
    EXPECT_EQ(SourceOf(theme->main)->Position() + SourceOf(next->intro)->Position(), 0);
    manager->Resume();
    RunSeconds(1);
    EXPECT_NEAR(SourceOf(next->intro)->Position(), 1, 0.02);
}

TEST_F(MusicTest, ComponentsStartMuffleAndPitchTheMusic) {
    LoadObjects(R"([
        {"name": "Room", "components": {
            "MusicPlayer": {"locationMusic": "audio/music:taverna", "startMusicOn": "OnStartOfShift"}}},
        {"name": "Dream", "components": {"MusicLowpasser": {},
            "AudioPitcher": {"audioMixerGroup": "audio/groups:Music", "pitchValue": 2, "pitchOnEnable": true}}}])");
    EXPECT_EQ(Cutoff(), 800);
    EXPECT_EQ(Group("Music")->Route().pitch, 2);
    FindObject("Dream")->SetActive(false);
    EXPECT_EQ(Cutoff(), 22000);
    EXPECT_EQ(Group("Music")->Route().pitch, 1);

    EXPECT_FALSE(manager->CurrentMusic());
    GameEventSystem::Events().startOfShift.Invoke({});
    EXPECT_EQ(manager->CurrentMusic()->Name(), "taverna");
    // Without this stop the last check would still find the piece that the first event started.
    manager->Stop(false);
    FindObject("Room")->SetActive(false);
    GameEventSystem::Events().startOfShift.Invoke({});
    EXPECT_FALSE(manager->CurrentMusic());
}

}  // namespace

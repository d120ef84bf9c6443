/*
 * Plays short timelines of sound clips and watches the audio sources lent out for them, counting
 * those that play or reading their volume. Play writes a timeline asset, hands it to the one
 * director and runs a frame, so a test can look at the sources right after it. From there
 * RunSeconds carries the clips through their eases and ends.
 */
#include "../../framework/services/audio/audio_fixture.h"
#include "engine/timeline/timeline_director.h"
#include "framework/services/audio/sfx_singleton_player.h"

namespace {

/// A director that plays sound clips of the shipped effects, in running time.
class SoundTracksTest : public AudioFixture {
protected:
    SoundTracksTest() {
        Time::SetScale(1);
        director = SceneObject::Create("Director")->Add<TimelineDirector>();
    }

    void Play(const std::string& clips, double duration) {
        // The counter gives each call its own asset name, so a second Play loads its own timeline
        // and not the earlier one.
        const std::string name = Format("cine/sounds{}", ++count);
        WriteContent(name + ".asset.json", Format(R"({{"$class": "Timeline", "duration": {}, "tracks": [
                         {{"$class": "TimeLineSFXTrack", "clips": [{}]}}]}})",
                                                  duration, clips));
        director->SetTimeline(Assets::Load<Timeline>(name));
        director->Play();
        RunFrames();
    }

    int Playing() const {
        return static_cast<int>(std::ranges::count_if(LentSources(), &AudioSource::IsPlaying));
    }

    Ref<TimelineDirector> director;
    int count = 0;
};

TEST_F(SoundTracksTest, ALoopEndsWithItsClipOrWithTheCinematicAndAOneShotPlaysOn) {
    Play(R"({"start": 0, "duration": 1, "sfx": "audio/sfx:cooking"},
            {"start": 0, "duration": 0.3, "sfx": "audio/sfx:click"})",
         3);
    EXPECT_EQ(Playing(), 2);
    // At 1.1 seconds the director still runs, as its timeline lasts 3, so the loop's end comes
    // from its clip.
    RunSeconds(1.1f);
    EXPECT_EQ(Playing(), 0) << "the loop stopped at its clip's end";

    // A loop that lasts to the end of the timeline, which is stopped under it.
    Play(R"({"start": 0, "duration": 3, "sfx": "audio/sfx:cooking"})", 3);
    RunSeconds(1);
    EXPECT_EQ(Playing(), 1);
    director->Stop();
    RunFrames();
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTracksTest, AnEaseInRaisesTheVolumeAndAFinishedSoundLeavesItsSourceAlone) {
    Play(R"({"start": 0, "duration": 2, "easeIn": 1, "sfx": "audio/sfx:cooking"})", 2);
    const Ref<AudioSource> source = LentSources().at(0);
    const float early = source->Volume();
    RunSeconds(0.5f);
    const float middle = source->Volume();
    // 1.2 seconds in, the one-second ease is over and the volume is the effect's own.
    RunSeconds(0.7f);
    EXPECT_LT(early, middle);
    EXPECT_NEAR(source->Volume(), Assets::Load<SFX>("audio/sfx:cooking")->GetVolume(0), 1e-5f);

    RunSeconds(1);
    ASSERT_EQ(Playing(), 0);
    // The stopped loop's source goes to the next sound, whose volume no cinematic may touch.
    const SFXHandle next =
        SFXSingletonPlayer::StaticPlay(Assets::Load<SFX>("audio/sfx:cooking"), Group("Floor"));
    next->SetVolume(0.25f);
    RunFrames(3);
    EXPECT_EQ(next->Volume(), 0.25f);
}

}  // namespace

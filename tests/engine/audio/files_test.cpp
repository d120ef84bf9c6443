/*
 * Plays sound and video files that the tests encode themselves, so pitch, length and colours are
 * known beforehand. Encoders give pages or bytes, WriteContent stores them as content, and the
 * fixture's one AudioSource and one VideoPlayer play them. Frames must run after Play before the
 * result is looked at: Listen then mixes the sound, and ColorAt captures the picture. Damaged
 * files go the same way and must each leave exactly one error that names the file.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/video_player.h"
#include "engine/core/time.h"
#include "engine/data/content_files.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "ogg_writer.h"
#include "sound_tools.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MediaFilesTest : public EngineTest {
protected:
    MediaFilesTest() {
        // A square video fitted into 200 by 100 covers x from 50 to 150. The bars beside it show
        // the camera's green, which is not among the video's colours.
        Screen::SetWindowSize({200, 100});
        LoadObjects(R"([{"name": "Set", "components": {
            "Camera": {"background": "#00FF00"}, "AudioSource": {}, "VideoPlayer": {"camera": "."}}}])");
        source = Named<AudioSource>("Set");
        video = Named<VideoPlayer>("Set");
    }

    /// The colour at a pixel, with each channel rounded to 0 or 1: "100" is red.
    static std::string ColorAt(int x, int y) {
        // Dividing by 128 gives 0 for channels up to 127 and 1 above, so the small errors of lossy
        // video do not matter.
        const Color32 color = Graphics::Capture().At(x, y);
        return Format("{}{}{}", color.r / 128, color.g / 128, color.b / 128);
    }

    Ref<AudioSource> source;
    Ref<VideoPlayer> video;
};

TEST_F(MediaFilesTest, VorbisKeepsItsLengthAndPitch) {
    WriteContent("tone.ogg", Interleave(EncodeVorbis(MakeTone(500, 1))));
    source->SetClip(Assets::Load<AudioClip>("tone.ogg"));
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 1);
    source->Play();
    RunFrames();
    const Heard heard = Listen();
    EXPECT_NEAR(heard.hertz, 500, 10);
    // The file has one channel, and the right side is checked to show that it reaches both.
    EXPECT_NEAR(heard.peak.y, kToneAmplitude, 0.05);
}

TEST_F(MediaFilesTest, SoundsDecodedAheadOfTheirUseAreWhole) {
    // Loaded at once and used last first: by then the decoding thread has done some, is on one, and has not
    // come to the rest, which their first use decodes.
    constexpr int kFiles = 8;
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < kFiles; ++i) {
        const Waveform tone = MakeTone(200 + 50 * i, 2);
        // Even numbers are WAV and odd ones Ogg Vorbis, so both decoders take part on the decoding
        // thread and at first use. Each file has its own pitch, so swapped results would show.
        files.emplace_back(Format("tone_{}.{}", i, i % 2 ? "ogg" : "wav"),
                           i % 2 ? Interleave(EncodeVorbis(tone)) : EncodeWav(tone));
    }
    std::vector<Ref<AudioClip>> clips;
    for (const auto& [name, bytes] : files) {
        WriteContent(name, bytes);
        clips.push_back(Assets::Load<AudioClip>(name));
    }
    for (int i = kFiles - 1; i >= 0; --i) {
        const std::vector<int16_t>& samples = clips[i]->GetWaveform()->samples;
        EXPECT_EQ(samples, DecodeFile(*ContentFiles::Locate(files[i].first)).samples) << files[i].first;
        EXPECT_FLOAT_EQ(clips[i]->Length(), 2) << files[i].first;
    }
    // WAV keeps the samples exactly, so this one can be compared with the tone itself and not just
    // with a second decoding.
    EXPECT_EQ(clips[0]->GetWaveform()->samples, MakeTone(200, 2).samples);
}

TEST_F(MediaFilesTest, ADamagedSoundIsOneErrorAtItsFirstUse) {
    const std::string wav = *ContentFiles::Read("sounds/click.wav");
    std::vector<std::string> holed = EncodeVorbis(MakeTone(500, 1));
    // With one packet on each page and three header packets in front, this drops a sound packet
    // from the middle. The headers stay whole, and the fault shows only while decoding.
    holed.erase(holed.begin() + 10);
    const std::pair<std::string, std::string> files[] = {
        {"empty.wav", ""},     {"text.wav", "no sound at all"},  {"cut.wav", wav.substr(0, 999)},
        {"mistaken.ogg", wav}, {"holed.ogg", Interleave(holed)},
    };
    for (const auto& [name, bytes] : files) {
        WriteContent(name, bytes);
        source->SetClip(Assets::Load<AudioClip>(name));
        // Loading alone reports nothing, as the bytes are decoded later.
        EXPECT_THAT(TakeErrors(), ElementsAre());
        source->Play();
        // The second Play must not report the same damage again.
        source->Play();
        RunFrames();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(MediaFilesTest, AVideoIsFittedUprightAndKeepsTimeWithItsSound) {
    WriteContent("logo.ogv", Interleave(EncodeTheora(), EncodeVorbis(MakeTone(500, 1))));
    // Stopped game time shows that the video and its sound run on real time.
    Time::SetScale(0);
    video->SetSource("logo.ogv");
    video->Prepare();
    RunSeconds(2);
    ASSERT_TRUE(video->IsPrepared());
    // This point lies inside the video's area, yet is still green: preparing shows no picture and
    // starts no playing.
    EXPECT_EQ(ColorAt(100, 75), "010");

    video->Play();
    // Frames last a sixtieth of a second here. The picture turns from red to blue at half a
    // second, so frame 29 is still red and frame 30 is blue; in the same way the video still plays
    // at frame 59 and has ended at frame 60.
    RunFrames(29);
    EXPECT_EQ(ColorAt(55, 90), "100");
    // y counts from the bottom, so the white lower half is at y = 10. A picture drawn upside down
    // would fail here.
    EXPECT_EQ(ColorAt(145, 10), "111");
    EXPECT_EQ(ColorAt(45, 90), "010");
    EXPECT_NEAR(Listen().hertz, 500, 10);
    RunFrames();
    EXPECT_EQ(ColorAt(55, 90), "001");
    RunFrames(29);
    EXPECT_TRUE(video->IsPlaying());
    RunFrames();
    EXPECT_FALSE(video->IsPlaying());

    // Playing again after the end starts from the first picture.
    video->Play();
    RunFrames();
    EXPECT_EQ(ColorAt(55, 90), "100");
    video->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Listen().peak.x, 0);
}

TEST_F(MediaFilesTest, ABadVideoIsOneErrorAndEnds) {
    const std::string whole = Interleave(EncodeTheora());
    WriteContent("text.ogv", "no video at all");
    WriteContent("headers.ogv", whole.substr(0, 200));
    // Cuts into the last page, so the headers and the earlier pictures are good and the error
    // comes from the end of the file.
    WriteContent("cut.ogv", whole.substr(0, whole.size() - 40));
    for (const std::string name : {"missing.ogv", "text.ogv", "headers.ogv", "cut.ogv", "../outside.ogv"}) {
        video->SetSource(name);
        video->Prepare();
        // Prepare and Play both meet the bad file, and together must leave a single error.
        video->Play();
        RunSeconds(1);
        EXPECT_FALSE(video->IsPlaying());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine

/*
 * Decodes each .wav file that the content folders list and holds its samples to limits on the peak
 * and on the jump from end to start.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/waveform.h"
#include "engine/data/content_files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using BakedSoundsTest = EngineTest;

TEST_F(BakedSoundsTest, NoneClipsOrIsFaintOrClicksWhenRepeated) {
    const std::vector<std::string> paths = ContentFiles::List("", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const Waveform& sound = *Assets::Load<AudioClip>(path)->GetWaveform();
        ASSERT_FALSE(sound.samples.empty()) << path;
        const auto [low, high] = std::ranges::minmax(sound.samples);
        // The minus sign promotes to int, so a sample of -32768 becomes 32768 and gives a peak of
        // exactly 1.
        const float peak = std::max<int>(-low, high) / 32768.f;
        EXPECT_LT(peak, 0.81) << path;
        EXPECT_GT(peak, 0.05) << path;
        // Going back by the channel count reaches the last frame's first channel, the same channel
        // as the front sample.
        const int seam = sound.samples.front() - sound.samples[sound.samples.size() - sound.channels];
        EXPECT_LT(std::abs(seam) / 32768.f, 0.02) << path;
    }
}

}  // namespace
}  // namespace engine

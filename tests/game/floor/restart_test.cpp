/*
 * Restarts the level five times and checks that tapping a guest to a table starts as many sounds
 * as in the first shift, and that the score starts over.
 */
#include "engine/audio/audio_source.h"
#include "game/floor/score/score_system.h"
#include "support/parlour_test.h"

namespace {

class Restarting : public ParlourTest {
protected:
    static int64_t SoundsPlaying() {
        return std::ranges::count_if(FindAllOfType<AudioSource>(),
                                     [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
    }

    /// Returns how many sounds the two taps started.
    static int64_t SendAGuest() {
        const Ref<Customer> customer = Seated();
        RunSeconds(3);
        const int64_t before = SoundsPlaying();
        Send(customer, "Table1");
        return SoundsPlaying() - before;
    }
};

TEST_F(Restarting, TapsSoundAndScoreAsInTheFirstShiftAndHeartsInFlightAreLost) {
    const int& shifts = Count(events.startOfShift);
    const int64_t sounds = SendAGuest();
    // Without a sound in the first shift, the comparisons below would prove nothing.
    EXPECT_GT(sounds, 0);
    for (int restart = 1; restart <= 5; ++restart) {
        LevelScheduler::RestartLevel();
        // Counting began after the first shift had started, so each restart adds one.
        RunUntil([&] { return shifts == restart; });
        EXPECT_EQ(SendAGuest(), sounds);
    }
    RunSeconds(1);
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), 10);
}

}  // namespace

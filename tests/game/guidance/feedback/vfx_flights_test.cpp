/*
 * Raises the game's events for a seated customer, then counts the particle emitters at work to see
 * hearts, trails and bursts, and reads the score to see the payment. A checkout heart is worth 10
 * and pays when its flight ends, about 30 frames later, or at once if it has no template. The
 * emitter counts cover the whole scene, not just this customer's pieces.
 */
#include "engine/particles/particle_emitter.h"
#include "game/floor/score/score_system.h"
#include "game/flow/parameters/in_game_templates.h"
#include "game/guidance/feedback/vfx_manager.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/work_clock_ui.h"
#include "platform/quality/performance_manager.h"
#include "support/parlour_test.h"

namespace {

class Flights : public ParlourTest {
protected:
    static int Score() { return ScoreSystem::Instance()->GetScore(); }

    /// How many emitters below the pieces of that kind are at work, by name if one is given.
    template <class Piece>
    static int Emitting(std::string_view name = "") {
        int count = 0;
        for (const Ref<Piece>& piece : FindAllOfType<Piece>()) {
            for (const Ref<ParticleEmitter>& emitter : piece->template FindAllInChildren<ParticleEmitter>()) {
                count += emitter->IsEmitting() && (name.empty() || emitter->Name() == name);
            }
        }
        return count;
    }
    static int Hearts() { return Emitting<VFXSpinningHeart>("Heart"); }
    static int Trails() { return Emitting<VFXSpinningHeart>("Trail"); }

    Ref<VFXManager> manager = VFXManager::Instance();
    Ref<Customer> customer = Seated();
};

TEST_F(Flights, AHeartPaysAtTheBarAfterHalfARealSecondAtAnySpeed) {
    int paid = 0;
    for (const float speed : {1.f, 0.5f, 2.f}) {
        Time::SetScale(speed);
        events.customerHeartCheckedout.Invoke(customer);
        // 28 frames are about 0.47 s and 32 about 0.53 s, whatever the time scale: the flight runs
        // on real time.
        RunFrames(28);
        EXPECT_EQ(Score(), paid) << speed;
        RunFrames(4);
        EXPECT_EQ(Score(), paid += 10) << speed;
    }
}

TEST_F(Flights, TheLowestQualityHasNoTrailsOrBurstsAndPaysTheSame) {
    for (const int quality : {PerformanceManager::MaxQuality(), 0}) {
        SCOPED_TRACE(quality);
        PerformanceManager::UserSetQuality(static_cast<float>(quality));
        const int decorations = quality > 0 ? 1 : 0;
        // The score carries over from the first pass, so each pass is measured from its own start.
        const int before = Score();

        events.customerHeartCheckedout.Invoke(customer);
        RunFrames(5);
        EXPECT_EQ(Hearts(), 1);
        EXPECT_EQ(Trails(), decorations);
        RunSeconds(1);

        customer->mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
        RunFrames(33);
        EXPECT_EQ(Emitting<VFXInWorldHeart>(), decorations);

        events.moleFound.Invoke(At("Table1")->GetTransform());
        RunFrames(5);
        EXPECT_EQ(Hearts(), decorations);
        RunSeconds(2.5f);
        // 10 of these come from the checkout heart and 50 from the mood rise and the mole
        // together, with or without decorations.
        EXPECT_EQ(Score() - before, 60);
    }
}

TEST_F(Flights, WithoutTheirTemplatesNothingShowsAndHeartsPayAtOnce) {
    InGameTemplates& templates = *InGameTemplates::Instance();
    templates.spinningHeartFeedback = nullptr;
    templates.inWorldGoldenHeartVFX = nullptr;
    templates.moodDropVFX = nullptr;
    templates.clickVFX = nullptr;
    templates.minigameClickVFX = nullptr;
    // Switched off and on after the templates are cleared, so that the manager is enabled without
    // them.
    manager->SetEnabled(false);
    manager->SetEnabled(true);

    events.moodDecreased.Invoke(customer);
    events.vfx.Invoke({customer->GetTransform(), "minigameClickParticlesPool"});
    Send(customer, "Table1");
    EXPECT_TRUE(Logged("Cannot spawn click particles"));
    EXPECT_EQ(Score(), 10);
    events.customerHeartCheckedout.Invoke(customer);
    // No frame runs between the event and this check, so the payment is made inside the event
    // itself.
    EXPECT_EQ(Score(), 20);

    int calls = 0;
    manager->PopHeart(false, {}, Vector2(), 1, true, nullptr, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    customer->mood->IncreaseMood(CustomerMood::MoodSource::Hero, 5);
    RunSeconds(1);
}

TEST_F(Flights, AHeartWhoseReceiverHasGoneFliesOnAndDoesNothing) {
    int calls = 0;
    customer->mood->IncreaseMood(CustomerMood::MoodSource::Hero, 1);
    // The callback is tied to the customer, who is destroyed in mid-flight below; the heart still
    // flies its course but calls nobody.
    manager->PopHeart(false, {}, Vector2(), 1, false, nullptr, {customer.Get(), [&] { ++calls; }});
    RunFrames(5);
    DestroyNow(customer->Owner());
    RunFrames(20);
    EXPECT_EQ(Hearts(), 2);
    RunFrames(8);
    EXPECT_EQ(Emitting<VFXInWorldHeart>(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Flights, HeartsRecalledForAMinigameStillPay) {
    events.customerHeartCheckedout.Invoke(customer);
    events.miniGameStarted.Invoke({});
    RunFrames(10);
    EXPECT_EQ(Hearts(), 0);
    // With the ten frames before, this passes the usual landing time; a score of 10 and not 20
    // shows that the recall and the landing do not both pay.
    RunSeconds(0.5f);
    EXPECT_EQ(Score(), 10);
}

TEST_F(Flights, OnlyAWorkOfMoreThanHalfASecondGetsAClock) {
    const auto work = std::make_shared<TimedAnimation>();
    work->duration = 500;
    events.customerStartedWork.Invoke({work, customer});
    EXPECT_FALSE(FindOfType<WorkClock_UI>());
    work->duration = 501;
    events.customerStartedWork.Invoke({work, customer});
    const Ref<WorkClock_UI> clock = FindOfType<WorkClock_UI>();
    ASSERT_TRUE(clock);
    // No frame has run since the event, so the level time read here is the one the clock started
    // from.
    EXPECT_EQ(clock->EndTime, LevelScheduler::LevelTime() + 501);
}

}  // namespace

/*
 * Feeds PerformanceManager frames of chosen lengths and checks which preset it picks and what it
 * applies to the screen. Presets and saved preferences are written before the first call of
 * Instance(), so that the manager starts from them. Time is simulated, so a rate here is only the
 * frame length handed to Frame::Run.
 */
#include "engine/device/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "framework/core/events/game_event_system.h"
#include "platform/quality/performance_manager.h"
#include "support/engine_test.h"

namespace {

class QualityTest : public EngineTest {
protected:
    // Preset 0 is the plain one, and each later one adds 1080p, 60 frames and x4 smoothing. The
    // count decides the highest valid index, count - 1.
    void UsePresets(int count) {
        std::string presets = R"({"antiAliasing": "x0"})";
        for (int i = 1; i < count; ++i) {
            presets += R"(, {"resolution": "_1080p", "frameRate": "_60", "antiAliasing": "x4"})";
        }
        WriteContent("GameQualityManager.asset.json",
                     R"({"$class": "GameQualityManager", "gameQualities": [)" + presets + "]}");
    }

    static void RunAt(float fps, float seconds) {
        for (float time = 0; time < seconds; time += 1 / fps) {
            Frame::Run(1 / fps);
        }
    }

    /// Probes afresh on a machine that makes these rates with the four presets.
    static int SettleOn(std::array<float, 4> rates) {
        // The rate is looked up again for each frame, so it changes as soon as the probe moves to
        // another preset. The cap of 10000 frames turns a probe that never settles into -1 instead
        // of a hang.
        PerformanceManager::SetIsProbing(true);
        PerformanceManager::Instance()->SetUpProbing(true);
        for (int frame = 0; frame < 10000 && PerformanceManager::IsProbing(); ++frame) {
            Frame::Run(1 / rates.at(PerformanceManager::CurrentQuality()));
        }
        return PerformanceManager::IsProbing() ? -1 : PerformanceManager::CurrentQuality();
    }
};

// At preset 2, 27.5 and 45.5 are kept, while 46.5 moves up to 3 and 26.5 moves down to 1. With 60
// at preset 2 and 20 at preset 3, one is too fast and the other too slow, and the lower wins.
TEST_F(QualityTest, TheProbeSettlesInTheBandOrOnTheLowerOfTwo) {
    UsePresets(4);
    PerformanceManager::Instance();
    EXPECT_EQ(SettleOn({90, 90, 27.5f, 10}), 2);
    EXPECT_EQ(SettleOn({90, 90, 45.5f, 40}), 2);
    EXPECT_EQ(SettleOn({90, 90, 46.5f, 40}), 3);
    EXPECT_EQ(SettleOn({20, 20, 20, 20}), 0);
    EXPECT_EQ(SettleOn({90, 60, 26.5f, 10}), 1);
    EXPECT_EQ(SettleOn({90, 90, 60, 20}), 2);
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(QualityTest, TheProbeWaitsForABusyShiftAndYieldsToThePlayer) {
    UsePresets(4);
    PerformanceManager::Instance();
    RunAt(20, 25);
    EXPECT_EQ(PerformanceManager::CurrentQuality(), 2);
    EXPECT_EQ(Screen::TargetFrameRate(), 1000);

    PerformanceManager::Instance()->SetUpProbing(true);
    RunAt(20, 5);
    // The fraction is cut off, not rounded: 1.9 is saved as "1". The slow frames that follow no
    // longer move it.
    PerformanceManager::UserSetQuality(1.9f);
    RunAt(20, 25);
    EXPECT_EQ(Preferences::GetString("Quality"), "1");
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(Screen::VerticalSync(), 1);
}

TEST_F(QualityTest, ALevelsEndDiscardsTheMeasurement) {
    UsePresets(4);
    PerformanceManager::Instance();
    PerformanceManager::Instance()->SetUpProbing(true);
    RunAt(20, 5);
    GameEventSystem::Events().onClearLevel.Invoke();
    RunAt(20, 25);
    EXPECT_EQ(PerformanceManager::CurrentQuality(), 2);
}

TEST_F(QualityTest, ASavedQualityBeyondThePresetsIsTheBest) {
    UsePresets(2);
    // With two presets the saved 7 is brought down to index 1, whose 1080p then shrinks the larger
    // window.
    Preferences::SetString("Quality", "7");
    Preferences::SetInt("QualityProbing", 0);
    Screen::SetWindowSize({3840, 2160});
    PerformanceManager::Instance();
    EXPECT_EQ(PerformanceManager::CurrentQuality(), 1);
    EXPECT_EQ(Screen::Size(), Vector2Int(1920, 1080));
    EXPECT_EQ(Screen::AntiAliasing(), 4);
}

}  // namespace

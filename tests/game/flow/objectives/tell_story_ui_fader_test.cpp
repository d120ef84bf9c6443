/*
 * Raises the story events by hand and follows the alpha and the input flags of a canvas group. The
 * time scale is 0 throughout, so only a fade in real time can move.
 */
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "support/engine_test.h"

namespace {

using TellStoryUIFaderTest = EngineTest;

TEST_F(TellStoryUIFaderTest, FadesInRealTimeRoundAStoryAndComesBackWhenTheLevelIsCleared) {
    LoadObjects(R"([{"name": "Bar", "components": {"CanvasGroup": {}, "TellStoryUIFader": {}}}])");
    const auto group = Named<CanvasGroup>("Bar");
    EventHolder& events = GameEventSystem::Events();
    Time::SetScale(0);

    events.tellStoryStarted.Invoke();
    // Input is cut off at once, before the fade has run a single frame.
    EXPECT_FALSE(group->catchesPointer);
    RunFrames(15);
    // Fifteen frames are half a fade, so the 40 frames below are enough for a whole one.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
    events.tellStoryFinished.Invoke();
    RunFrames(40);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->interactable);

    events.tellStoryStarted.Invoke();
    // The level is cleared in the middle of the fade, with no tellStoryFinished to bring the bar
    // back.
    RunFrames(5);
    events.onClearLevel.Invoke();
    RunFrames(40);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->catchesPointer);
}

}  // namespace

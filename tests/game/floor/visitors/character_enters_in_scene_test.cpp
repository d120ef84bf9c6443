/*
 * Sends a figure in through its spawn anchor to its position and out again, and checks that a
 * story being told holds it at the door.
 */
#include "game/floor/visitors/character_enters_in_scene.h"

#include "game/characters/states/idle_state.h"
#include "support/parlour_test.h"

using Visitor = ParlourTest;

TEST_F(Visitor, WalksInAndOutOnTheLevelClock) {
    LoadObjects(R"([
        {"name": "Marks", "components": {"Anchor": {"points": [[-6, -1]]}, "Anchor#2": {"points": [[2, -1]]}}},
        {"name": "Porter", "template": "templates/figures/porter", "position": [-20, 0], "components": {
            "CharacterEntersInScene": {"characterSpawn": {"anchor": "Marks#Anchor"},
                                       "characterPosition": {"anchor": "Marks#Anchor#2"}}}}])");
    const auto porter = Named<CharacterEntersInScene>("Porter");
    const auto x = [&] { return porter->GetTransform()->Position().x; };
    // Leaving before it has ever come in must not upset the later entrance.
    porter->ExitScene();
    events.tellStoryStarted.Invoke();
    RunSeconds(0.1f);
    porter->EnterScene();
    RunSeconds(1);
    // It has been set at the door, x = -6, but a second later has not moved on, since the story is
    // still being told.
    EXPECT_NEAR(x(), -6, 0.01f);

    events.tellStoryFinished.Invoke();
    RunUntil([&] { return x() > -2; });
    porter->EnterScene();
    EXPECT_GT(x(), -2) << "a second call does not send it back to the door";
    RunUntil([&] { return porter->IsInState<IdleState>(); });
    EXPECT_NEAR(x(), 2, 0.05f);
    porter->ExitScene();
    RunUntil([&] { return porter->IsInState<IdleState>(); });
    // The way out ends at the spawn anchor, where it came in.
    EXPECT_NEAR(x(), -6, 0.05f);
}

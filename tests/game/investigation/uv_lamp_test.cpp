#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/investigation/minigames/uv_lamp/uv_lamp_minigame.h"
#include "support/engine_test.h"

namespace {

/// The keypad in the dark, lit by placing the lamp by hand.
class UVLampTest : public EngineTest {
protected:
    UVLampTest() {
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:UVLamp");
        minigame->SetTutorial(false);
        GameEventSystem::Events().miniGameFinished.DirectAddListener(
            [this](const Ref<MiniGame>&) { ++finished; });
        minigame->Run(
            nullptr, false, Assets::Load<MiniGamePreset>("investigation/uv_lamp:KeypadCode"),
            [this](const Ref<MiniGameWindow>& opened) { window = opened.As<UVLampMinigameWindow>(); });
        RunSeconds(0.5f);
    }

    Ref<UVLamp_FingerPrint> Print(std::string_view name) const {
        for (const Ref<UVLamp_FingerPrint>& print :
             window->FindAllInChildren<UVLamp_FingerPrint>(Search::All)) {
            if (print->Owner()->Name() == name) {
                return print;
            }
        }
        return {};
    }

    /// Moves the lamp so that its light falls on that point of the world.
    void Light(Vector3 point) const {
        const Ref<RectTransform> light = window->LightRect();
        const Ref<Transform> lamp = window->FindInChildren<UVLamp_Lamp>()->GetTransform();
        lamp->SetPosition(lamp->Position() + point - light->Position());
        RunFrames();
    }

    Ref<UVLampMinigameWindow> window;
    int finished = 0;
};

TEST_F(UVLampTest, PrintsStayPutAndAreFoundWhereTheLightFallsInTheOrderOfTheBoxes) {
    ASSERT_EQ(window->Evidences(), 4);
    ASSERT_EQ(window->CheckBoxes().size(), 4u);
    const Ref<UVLamp_FingerPrint> nine = Print("Nine");
    const Vector3 where = nine->GetTransform()->Position();
    EXPECT_FALSE(nine->IsSpotted());
    // The light's not being shown changes nothing: it reveals all the same.
    Light(where + Vector3(0.3f, 0, 0));
    EXPECT_LT(Distance(nine->GetTransform()->Position(), where), 1e-4f);
    RunSeconds(1.3f);
    EXPECT_TRUE(nine->IsValidated());
    EXPECT_TRUE(window->CheckBoxes()[0]->IsEnabled());
    EXPECT_FALSE(window->CheckBoxes()[1]->IsEnabled());
    RunSeconds(0.6f);
    EXPECT_EQ(window->Progress(), 1);
    // Found, it no longer follows the light, and shows outside it.
    Light(Print("One")->GetTransform()->Position());
    EXPECT_NE(nine->GetTransform()->Parent(), window->LightRect());
    EXPECT_LT(Distance(nine->GetTransform()->Position(), where), 1e-4f);
    RunSeconds(2);
    EXPECT_EQ(window->Progress(), 2);
    // Five and eight lie under one pool of light: both fill, both tick the third box, and the last blink ends
    // the run at once.
    bool lastBoxTicked = true;
    GameEventSystem::Events().miniGameAboutToClose.DirectAddListener(
        [&](const Ref<MiniGameWindow>&) { lastBoxTicked = window->CheckBoxes()[3]->IsEnabled(); });
    Light(Print("Five")->GetTransform()->Position());
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(lastBoxTicked);
}

TEST_F(UVLampTest, APrintLeftHalfLitDrainsBack) {
    const Ref<UVLamp_FingerPrint> one = Print("One");
    Light(one->GetTransform()->Position());
    RunSeconds(0.25f + 0.4f);
    EXPECT_GT(one->FillAmount(), 0.3f);
    Light(one->GetTransform()->Position() + Vector3(3, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(one->FillAmount(), 0);
    EXPECT_FALSE(one->IsValidated());
}

}  // namespace

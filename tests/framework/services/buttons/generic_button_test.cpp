/*
 * Checks the feedback a button gives to a one-second press: its sinking, its click sound and its
 * two events. Load builds the button, and PressAndReleaseAt makes the press and returns what the
 * listeners wrote down, including whether a sound was playing as they ran.
 */
#include "framework/services/buttons/generic_button.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/selectable.h"
#include "mouse_fixture.h"

namespace {

constexpr Vector2 kOnButton{500, 500};
constexpr Vector2 kBesideButton{900, 900};

class GenericButtonTest : public MouseTest {
protected:
    // Has to run first in a test, since it sets the button that the other helpers use.
    void Load(bool soundOnUp) {
        LoadObjects(R"([{"template": "templates/audio"},
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "HitTester": {}, "UiDispatcher": {}},
             "children": [{"name": "Ok", "rect": {"size": [200, 200]}, "components": {
                "Image": {}, "Button": {}, "Animator": {"controller": "animation/button"}, "GenericButton": {
                    "overrideGenericSFX": "audio/sfx:click", "overrideAMG": "audio/groups:Interface",
                    "playSoundOnPointerUp": )" +
                    Format("{}", soundOnUp) + "}}}]}]");
        button = Named<GenericButton>("Ok");
        // The mark asks for more than a click at some time: the sound must have started before the
        // event is raised.
        button->onPointerDown.AddListener([this] { heard += IsSounding() ? "down! " : "down "; });
        button->onPointerUp.AddListener([this] { heard += IsSounding() ? "up!" : "up"; });
    }

    static bool IsSounding() {
        return std::ranges::any_of(FindAllOfType<AudioSource>(),
                                   [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
    }

    /// What a long press gave, with "!" where the click was sounding.
    std::string PressAndReleaseAt(Vector2 point) {
        PressAt(kOnButton);
        RunSeconds(1);
        // Read while the button is held, because the release lets it rise again.
        pressedScale = button->GetTransform()->LocalScale().x;
        ReleaseAt(point);
        // Lets the animation and the click run out, so that neither reaches into the next press.
        RunSeconds(1);
        return std::exchange(heard, "");
    }

    Ref<GenericButton> button;
    std::string heard;
    float pressedScale = 0;
};

TEST_F(GenericButtonTest, ItSinksAndClicksOnThePress) {
    Load(false);
    EXPECT_EQ(PressAndReleaseAt(kOnButton), "down! up");
    EXPECT_LT(pressedScale, 1);
    EXPECT_EQ(button->GetTransform()->LocalScale().x, 1);
}

TEST_F(GenericButtonTest, AClickOnReleaseNeedsThePointerToStay) {
    Load(true);
    EXPECT_EQ(PressAndReleaseAt(kBesideButton), "down up");
    EXPECT_EQ(PressAndReleaseAt(kOnButton), "down up!");
}

TEST_F(GenericButtonTest, ALockedOrDisabledButtonGivesNoFeedback) {
    Load(false);
    // First locked but enabled, then unlocked but disabled: either state alone must silence the
    // button.
    for (bool locked : {true, false}) {
        button->Find<Button>()->SetInteractable(!locked);
        button->Find<Button>()->SetEnabled(locked);
        EXPECT_EQ(PressAndReleaseAt(kOnButton), "");
        EXPECT_EQ(pressedScale, 1);
    }
}

}  // namespace

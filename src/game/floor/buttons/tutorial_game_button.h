#pragma once

#include "game/floor/buttons/game_button.h"

/// Something on the floor that a tutorial line points at and waits for the player to tap. It tests taps
/// against its own hitbox every frame, as the pointer layer is often blocked while the line is shown.
class TutorialGameButton : public GameButton {
public:
    static void Describe(Type<TutorialGameButton>& type);

    /// Only while its line waits: closes the hint and moves the line on.
    void OnButtonPressed();
    bool IsRequested() const { return isRequested; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnTutorialBalloonOpened(std::string hintedName);
    Ref<Pointable> Hitbox();

    bool isRequested = false;
    Ref<Pointable> _pointable;
};

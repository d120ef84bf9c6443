#pragma once

#include "game/cinematics/popups/cine_popup_window.h"

namespace engine {
class Animator;
}

/// A close-up of the heroine's eyes behind the line that she says. Once the line is on screen, a tap closes
/// it through its animator.
class KessaEyesEffectPopup : public CinePopupWindow {
public:
    static void Describe(Type<KessaEyesEffectPopup>& type);

    bool canQuit = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Animator> anim;
};

/// A phone's gallery of three photographs, one for each line said over it; a tap after each line shows the
/// next one, and after the third closes it.
class MobilePhotosPopup : public CinePopupWindow {
public:
    static void Describe(Type<MobilePhotosPopup>& type);

    bool canQuit = false;
    bool canPass = false;
    int progress = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Animator> anim;

private:
    void NextStep();
};

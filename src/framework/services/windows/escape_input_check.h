#pragma once

#include "framework/core/components/singleton.h"

class PopupBaseWindow;

/// Makes the back key close the top pop-up, or else raise `OnBackButtonPressed`. A press acts only where it
/// began: one held down as a pop-up opens does nothing as it lifts, as no tap that began before a pop-up
/// opened reaches its buttons.
class EscapeInputCheck : public Singleton<EscapeInputCheck> {
protected:
    void OnUpdate() override;

private:
    static Ref<PopupBaseWindow> TopPopup();

    bool isPressed = false;           ///< The key went down while this was there to see it.
    Ref<PopupBaseWindow> topAtPress;  ///< The pop-up on top then, or none.
};

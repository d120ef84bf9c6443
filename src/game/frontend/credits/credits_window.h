#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Label;
}

class AutoScrollRect;
class Music;

/// Rolls the credits, and closes itself a while after their end.
class CreditsWindow : public PopupBaseWindow {
public:
    static void Describe(Type<CreditsWindow>& type);

    void PlayMusic();
    void OnOpened() override;
    void OnClosed() override;

    CallbackList<> onDone;

private:
    Routine ScrollAndClose();
    Routine OfferClosingButton();

    Ref<AutoScrollRect> scrollRect;
    Ref<Label> noticeText;
    float autoClosingCredits = 5;  ///< Seconds after the list has ended.
    float skipSpawnTime = 5;       ///< Seconds until the closing button shows.
    Ref<SceneObject> closingButton;
    Ref<SceneObject> collectorsEditionLogo;
    Ref<Music> credisMusic;
};

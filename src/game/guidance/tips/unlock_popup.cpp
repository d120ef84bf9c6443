/*
 * Fills a pop-up with localized texts and a picture, and calls back when the window has closed.
 * The longer Init settles the picture and the second message and leaves the rest to the shorter
 * one, which stores the callback for OnClosed.
 */
#include "game/guidance/tips/unlock_popup.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"

void UnlockPopup::Describe(Type<UnlockPopup>& type) {
    type.Field("image", &UnlockPopup::image);
    type.Field("messageText", &UnlockPopup::messageText);
    type.Field("secondMessageText", &UnlockPopup::secondMessageText);
    type.Field("titleText", &UnlockPopup::titleText);
}
REGISTER_TYPE(UnlockPopup);

void UnlockPopup::Init(const std::string& title, const std::string& message, const std::string& secondMessage,
                       bool showUnlocked, const Ref<Sprite>& sprite, Action<> onClose) {
    // The shorter overload sets whatever sprite it gets, even an empty one, so the current sprite
    // is passed back in.
    Init(title, message, showUnlocked, sprite ? sprite : image->GetSprite(), std::move(onClose));
    if (secondMessageText) {
        secondMessageText->SetText(Localization::Localize(secondMessage));
    }
}

void UnlockPopup::Init(const std::string& title, const std::string& message, bool /*showUnlocked*/,
                       const Ref<Sprite>& sprite, Action<> onClose) {
    messageText->SetText(Localization::Localize(message));
    titleText->SetText(Localization::Localize(title));
    image->SetSprite(sprite);
    onCloseAction = std::move(onClose);
}

void UnlockPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    // The member is already empty when the callback runs, so a callback stored by a new Init from
    // inside it is kept.
    std::exchange(onCloseAction, nullptr)();
}

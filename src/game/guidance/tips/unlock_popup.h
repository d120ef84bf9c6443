#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

/// Announces something new with a title, a picture and a message. Every text that it is given is a key.
class UnlockPopup : public PopupBaseWindow {
public:
    static void Describe(Type<UnlockPopup>& type);

    /// Without a sprite the template's own stays.
    void Init(const std::string& title, const std::string& message, const std::string& secondMessage,
              bool showUnlocked, const Ref<Sprite>& sprite, Action<> onClose);
    void Init(const std::string& title, const std::string& message, bool showUnlocked,
              const Ref<Sprite>& sprite, Action<> onClose);
    void OnClosed() override;

private:
    Ref<Image> image;
    Ref<Label> messageText;
    Ref<Label> secondMessageText;
    Ref<Label> titleText;
    Action<> onCloseAction;
};

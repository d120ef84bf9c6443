#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class InputField;
}  // namespace engine

/// A pop-up with a title, a message and a button for each choice. Every text that it is given is a key.
class BasePopupDialog : public PopupBaseWindow {
public:
    static void Describe(Type<BasePopupDialog>& type);

    /// A box with one button. `onClose` is called once: when it has closed, or at once if it cannot open.
    static void ShowInfo(const std::string& titleKey, const std::string& messageKey,
                         Action<> onClose = nullptr);

    virtual void SetText(const Ref<SceneObject>& holder, const std::string& text);
    /// `onClick` gets the index of the choice, or -1 from a close button. A choice does not close the dialog.
    virtual void Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
                      const std::vector<std::string>& choices);
    void SetButtonsInteractable(bool interactable, const std::vector<int>& indices);
    void SetBlockerInteractable(bool interactable);
    void OnClosing() override;

    Ref<SceneObject> title;
    Ref<SceneObject> message;
    std::string no = "No";
    std::string yes = "Yes";
    std::string ok = "Ok";
    std::string cancel = "Cancel";
    std::vector<Ref<Button>> buttons;

private:
    void UndoInit();

    Ref<Image> blockerImage;
    Ref<Transform> buttonsParent;
    Action<> onCloseButton;
};

class TextPopupDialog : public BasePopupDialog {};

/// A dialog with a line to type in.
class TextInputDialog : public BasePopupDialog {
public:
    static void Describe(Type<TextInputDialog>& type);

    void Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
              const std::vector<std::string>& choices) override;
    void Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
              int characterLimit, const std::vector<std::string>& choices);
    void SetPlaceHolderText(const std::string& text) { SetText(placeHolder, text); }
    void SetValidation(const Action<std::string>& callback);
    void SetInputTextColor(Color color);
    std::string Text() const;
    void SetText(const std::string& text);
    using BasePopupDialog::SetText;

    void OnOpening() override;
    void OnClosed() override;

private:
    Ref<SceneObject> placeHolder;
    Ref<InputField> field;
    std::string placeHolderText;
    bool cheatKeysActive = true;
};

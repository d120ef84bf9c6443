/*
 * Fills pop-ups with localized texts and choice buttons, and reports clicks by index. A dialog may
 * be reused, so Init() begins by taking back what an earlier one added. ShowInfo() pops and fills
 * a box with one button. The text dialog adds an input field and turns the cheat keys off from its
 * opening until it has closed.
 */
#include "framework/services/windows/dialogs.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/services/debug/base_cheat_manager.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"

void BasePopupDialog::Describe(Type<BasePopupDialog>& type) {
    type.Field("blockerImage", &BasePopupDialog::blockerImage);
    type.Field("buttonsParent", &BasePopupDialog::buttonsParent);
    type.Field("title", &BasePopupDialog::title);
    type.Field("message", &BasePopupDialog::message);
    type.Field("no", &BasePopupDialog::no);
    type.Field("yes", &BasePopupDialog::yes);
    type.Field("ok", &BasePopupDialog::ok);
    type.Field("cancel", &BasePopupDialog::cancel);
}
REGISTER_TYPE(BasePopupDialog);
REGISTER_TYPE(TextPopupDialog);

void BasePopupDialog::ShowInfo(const std::string& titleKey, const std::string& messageKey, Action<> onClose) {
    const Ref<PopupList> list = PopupManager::popupList();
    const Ref<TextPopupDialog> dialog =
        list && list->dialogPopup ? PopupManager::PopWindow(list->dialogPopup) : nullptr;
    if (!dialog) {
        onClose();
        return;
    }
    // The lambda ignores the index, so the single button (0) and a close button (-1) both close
    // the box.
    dialog->Init({dialog.Get(), [dialog] { dialog->Close(); }}, titleKey, messageKey, {dialog->ok});
    // Stored now, so that the back key calls it too. A window never forgets this callback.
    dialog->onClosed = [pending = std::make_shared<Action<>>(std::move(onClose))] {
        // Emptied before it is called: Close() copies onClosed, but the copies share this one
        // slot. A close button can reach Close() twice, through the listener from OnCreate() and
        // through onClick(-1), and the second run finds nothing to call.
        std::exchange(*pending, {})();
    };
}

void BasePopupDialog::SetText(const Ref<SceneObject>& holder, const std::string& text) {
    holder->FindInChildren<Label>(Search::All)->SetText(Localization::Localize(text));
}

void BasePopupDialog::Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
                           const std::vector<std::string>& choices) {
    // Has to come before onCloseButton is replaced, since the old listener is removed by its old
    // value.
    UndoInit();
    SetName(titleKey);
    SetText(title, titleKey);
    if (message) {
        SetText(message, messageKey);
    }
    onCloseButton = [onClick] { onClick(-1); };
    for (const Ref<Button>& button : closeButtons) {
        button->onClick.AddListener(onCloseButton);
    }
    const Ref<Button> first = buttonsParent->FindInChildren<Button>(Search::All);
    for (int index = 0; index < std::ssize(choices); ++index) {
        // The button from the template serves as choice 0 and as the model for the rest: with Yes
        // and No, it becomes Yes and one copy becomes No, with index 1.
        const Ref<Button> button = index == 0 ? first : Instantiate(first, buttonsParent);
        button->SetName(choices[index]);
        button->onClick.AddListener([onClick, index] { onClick(index); });
        SetText(button->Owner(), choices[index]);
        buttons.push_back(button);
    }
}

void BasePopupDialog::UndoInit() {
    for (const Ref<Button>& button : closeButtons) {
        button->onClick.RemoveListener(onCloseButton);
    }
    for (const Ref<Button>& button : buttons) {
        // The first is the template's own and stays for the next Init(); the copies go at once, so
        // the search for the first button cannot meet them.
        button == buttons.front() ? button->onClick.RemoveAllListeners() : DestroyNow(button->Owner());
    }
    buttons.clear();
}

// Indices are those of the choices given to Init(); one out of range throws std::out_of_range from
// at().
void BasePopupDialog::SetButtonsInteractable(bool interactable, const std::vector<int>& indices) {
    for (int index : indices) {
        buttons.at(index)->SetInteractable(interactable);
    }
}

void BasePopupDialog::SetBlockerInteractable(bool interactable) {
    blockerImage->SetCatchesPointer(interactable);
}

void BasePopupDialog::OnClosing() {
    // A choice clicked while the closing plays is no longer reported. The list itself stays, as
    // UndoInit() needs it.
    for (const Ref<Button>& button : buttons) {
        button->onClick.RemoveAllListeners();
    }
    PopupBaseWindow::OnClosing();
}

void TextInputDialog::Describe(Type<TextInputDialog>& type) {
    type.Field("placeHolder", &TextInputDialog::placeHolder);
    type.Field("field", &TextInputDialog::field);
    type.Field("placeHolderText", &TextInputDialog::placeHolderText);
}
REGISTER_TYPE(TextInputDialog);

void TextInputDialog::Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
                           const std::vector<std::string>& choices) {
    BasePopupDialog::Init(std::move(onClick), titleKey, messageKey, choices);
    SetText(placeHolder, placeHolderText);
}

void TextInputDialog::Init(Action<int> onClick, const std::string& titleKey, const std::string& messageKey,
                           int characterLimit, const std::vector<std::string>& choices) {
    Init(std::move(onClick), titleKey, messageKey, choices);
    field->SetCharacterLimit(characterLimit);
}

void TextInputDialog::SetValidation(const Action<std::string>& callback) {
    field->onValueChanged.AddListener(callback);
}

void TextInputDialog::SetInputTextColor(Color color) {
    field->TextLabel()->SetColor(color);
}

std::string TextInputDialog::Text() const {
    return field->Text();
}

void TextInputDialog::SetText(const std::string& text) {
    field->SetText(text);
}

void TextInputDialog::OnOpening() {
    BasePopupDialog::OnOpening();
    cheatKeysActive = std::exchange(BaseCheatManager::keysActive, false);
}

void TextInputDialog::OnClosed() {
    // Validators from SetValidation() add up, so they are dropped here for a dialog that is
    // reused.
    field->onValueChanged.RemoveAllListeners();
    BasePopupDialog::OnClosed();
    // Comes last, so the keys are still off while the base class runs the callbacks.
    BaseCheatManager::keysActive = cheatKeysActive;
}

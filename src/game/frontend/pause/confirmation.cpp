/*
 * Asks a yes-or-no question in a pop-up dialog; the answers are passed as {no, yes}, so a choice
 * of 0 is no and 1 is yes, which kYes must match.
 */
#include "game/frontend/pause/confirmation.h"

#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"

Ref<BasePopupDialog> Confirmation::Ask(const Action<>& onYes) const {
    constexpr int kYes = 1;
    const Ref<BasePopupDialog> dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    dialog->Init([dialog, onYes](int choice) { dialog->Close(choice == kYes ? onYes : nullptr); }, title,
                 message, {no, yes});
    return dialog;
}

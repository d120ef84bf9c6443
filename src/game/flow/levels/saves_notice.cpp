#include "game/flow/levels/saves_notice.h"

#include "engine/data/describe.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_manager.h"

using Problem = Preferences::Problem;

void SavesNotice::Describe(Type<SavesNotice>& /*type*/) {}
REGISTER_TYPE(SavesNotice);

std::string SavesNotice::MessageKey(Problem problem) {
    switch (problem) {
        case Problem::Unreadable:
            return "GUI_Saves_Unreadable";
        case Problem::DamagedValue:
            return "GUI_Saves_DamagedValue";
        case Problem::CannotSave:
            return "GUI_Saves_CannotSave";
        case Problem::SecondCopy:
            return "GUI_Saves_SecondCopy";
    }
    return "";
}

void SavesNotice::OnUpdate() {
    // A fade lets time run, so the dialog waits until the cover has gone.
    if (waiting.empty() && !PopupManager::IsLoadingScreenUp() && !PopupManager::IsLoadingScreenFading()) {
        waiting = Preferences::TakeProblems();
        if (!waiting.empty()) {
            ShowNext();
        }
    }
}

void SavesNotice::ShowNext() {
    if (waiting.empty()) {
        pause.Release();
    } else {
        // A shift must not run on behind it.
        pause.Take();
        const std::string message = MessageKey(waiting.front());
        BasePopupDialog::ShowInfo(message + "_Title", message, {this, [this] {
                                                                    waiting.erase(waiting.begin());
                                                                    ShowNext();
                                                                }});
    }
}

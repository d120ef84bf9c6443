#include "game/flow/levels/saves_notice.h"

#include "engine/data/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"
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
        case Problem::CannotRead:
            return "GUI_Saves_CannotRead";
    }
    return "";
}

std::string SavesNotice::WithSavesFolder(std::string text) {
    constexpr std::string_view kPlaceholder = "%folder%";
    // Set apart, or in a right-to-left text its slashes and dots would take the sentence's direction.
    const std::string folder = IsolateLeftToRight(RichText::Literal(Preferences::Folder().native()));
    for (size_t at = text.find(kPlaceholder); at != text.npos;
         at = text.find(kPlaceholder, at + folder.size())) {
        text.replace(at, kPlaceholder.size(), folder);
    }
    return text;
}

Ref<PopupBaseWindow> SavesNotice::OpenDialog(const std::string& messageKey) {
    const auto& stack = PopupManager::stack();
    const auto dialog =
        std::ranges::find_if(stack.rbegin(), stack.rend(), [&](const Ref<PopupBaseWindow>& window) {
            return window && window->Name() == messageKey + "_Title";
        });
    return dialog != stack.rend() ? *dialog : nullptr;
}

void SavesNotice::ShowWhereTheSavesAre(const std::string& messageKey) {
    const std::string text = Localization::Localize(messageKey);
    const std::string shown = WithSavesFolder(text);
    if (shown == text) {
        return;
    }
    if (const Ref<TextPopupDialog> shownDialog = OpenDialog(messageKey).As<TextPopupDialog>();
        shownDialog && shownDialog->message) {
        shownDialog->message->FindInChildren<Label>(Search::All)->SetText(shown);
    }
}

void SavesNotice::OnUpdate() {
    // A fade lets time run, so the dialog waits until the cover has gone.
    const bool covered = PopupManager::IsLoadingScreenUp() || PopupManager::IsLoadingScreenFading();
    if (!waiting.empty() && !OpenDialog(MessageKey(waiting.front()))) {
        // Not shown yet, or its dialog went, unanswered, with the screen that it stood on. A paused game
        // could load nothing, so it runs on meanwhile, and the next screen tells the player again.
        pause.Release();
        if (!covered) {
            ShowNext();
        }
    } else if (waiting.empty()) {
        // Taken at once, so that what would run on behind the dialog waits for it through the fade.
        waiting = Preferences::TakeProblems();
        if (!waiting.empty() && !covered) {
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
        ShowWhereTheSavesAre(message);
    }
}

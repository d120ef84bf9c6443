/*
 * Lets the player switch language, from a button that shows the current one to a window with an
 * entry for each language it can offer. Pressing that button opens the window and passes it the
 * supported languages, which decide the entries that are visible. A click on an entry changes the
 * language in Localization, has the window move the check mark and save the choice, and then tells
 * the rest of the game.
 */
#include "game/frontend/languages/language_window.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"

void LanguageSelectorButton::Describe(Type<LanguageSelectorButton>& type) {
    type.Field("language", &LanguageSelectorButton::language);
    type.Field("checkMark", &LanguageSelectorButton::checkMark);
}
REGISTER_TYPE(LanguageSelectorButton);

void LanguageSelectorButton::OnCreate() {
    Find<Button>()->onClick.AddListener({this, &LanguageSelectorButton::OnButtonClicked});
}

void LanguageSelectorButton::OnButtonClicked() {
    using LocalizationHelpers::ToIsoCode;
    // Read before the change, because the event below reports both the old and the new language.
    const SystemLanguage old = Localization::Instance()->CurrentLanguage();
    Localization::Instance()->SetCurrentLanguage(language);
    languageWindow->SelectCurrentLanguage(language);
    // Sent last, so listeners find the language already switched and the check marks moved.
    GameEventSystem::Events().languageChanged.Invoke({ToIsoCode(old), ToIsoCode(language)});
}

void LanguageWindow::Describe(Type<LanguageWindow>& type) {
    type.Field("languageButtons", &LanguageWindow::languageButtons);
}
REGISTER_TYPE(LanguageWindow);

void LanguageWindow::InitWithLanguages(const std::vector<SystemLanguage>& supportedLanguages,
                                       SystemLanguage currentLanguage) {
    SetButtonList(supportedLanguages);
    // This runs the same code as a click, so opening the window also saves the current language if
    // it has an entry.
    SelectCurrentLanguage(currentLanguage);
}

void LanguageWindow::SetButtonList(const std::vector<SystemLanguage>& supportedLanguages) {
    for (const Ref<LanguageSelectorButton>& button : languageButtons) {
        button->Owner()->SetActive(std::ranges::count(supportedLanguages, button->language) > 0);
        button->languageWindow = this;
    }
}

void LanguageWindow::SelectCurrentLanguage(SystemLanguage language) {
    const std::vector<SystemLanguage>& supported = Localization::Instance()->supportedLanguages;
    // The saved number is the place in supportedLanguages, not in languageButtons: with English,
    // German and French supported, German is saved as 1. Reordering that list would change what a
    // saved number means.
    const auto position = static_cast<int>(std::ranges::find(supported, language) - supported.begin());
    for (const Ref<LanguageSelectorButton>& button : languageButtons) {
        button->checkMark->SetActive(button->language == language);
        if (button->language == language) {
            SavedInt(Localization::kChosenLanguageKey, -1).SetValue(position);
        }
    }
}

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("languageText", &LanguageButton::languageText);
}
REGISTER_TYPE(LanguageButton);

void LanguageButton::OnCreate() {
    // The listeners last from creation to destruction, not just while enabled, so the text follows
    // a change made while the button is inactive.
    EventHolder& events = GameEventSystem::Events();
    events.localizationLoaded.AddListener({this, &LanguageButton::UpdateText}, this);
    events.localizationChanged.AddListener({this, &LanguageButton::UpdateText}, this);
    Find<Button>()->onClick.AddListener({this, &LanguageButton::OnButtonPressed});
    UpdateText();
}

void LanguageButton::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LanguageButton::UpdateText() {
    if (languageText) {
        languageText->SetText(Localization::Localize("GUI_Global_CurrentLanguage"));
    }
}

void LanguageButton::OnButtonPressed() {
    const Ref<Localization> localization = Localization::Instance();
    if (const auto window =
            PopupManager::PopWindow<LanguageWindow>(PopupManager::popupList()->languageWindow)) {
        window->InitWithLanguages(localization->supportedLanguages, localization->CurrentLanguage());
    }
}

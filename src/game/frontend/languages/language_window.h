#pragma once

#include "framework/services/localization/system_language.h"
#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Label;
}
class LanguageWindow;

/// One language of the language window.
class LanguageSelectorButton : public Component {
public:
    static void Describe(Type<LanguageSelectorButton>& type);

    void OnButtonClicked();

    Ref<LanguageWindow> languageWindow;
    SystemLanguage language = SystemLanguage::English;
    Ref<SceneObject> checkMark;

protected:
    void OnCreate() override;
};

/// Offers those of its languages that the game supports, and saves the choice.
class LanguageWindow : public PopupBaseWindow {
public:
    static void Describe(Type<LanguageWindow>& type);

    void InitWithLanguages(const std::vector<SystemLanguage>& supportedLanguages,
                           SystemLanguage currentLanguage);
    void SelectCurrentLanguage(SystemLanguage language);

private:
    void SetButtonList(const std::vector<SystemLanguage>& supportedLanguages);

    std::vector<Ref<LanguageSelectorButton>> languageButtons;
};

/// Names the current language, and opens the language window.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

    void OnButtonPressed();
    void UpdateText();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<Label> languageText;
};

#pragma once

#include "framework/services/localization/localization.h"

/// A self-contained localization for a scene that carries its own single table, whose entries are named
/// "localization" and whose translations are named after their language ("English"). It does not use the bus.
class SimpleLocalization : public Component {
public:
    static void Describe(Type<SimpleLocalization>& type);

    static Ref<SimpleLocalization> instance() { return _instance; }
    static std::string Localize(std::string_view key);
    static std::string ColorizeText(const std::string& text);
    static void UpdateLocalizationFile(const Ref<TextAsset>& textAsset);
    /// The device's language if it is offered, else English.
    static SystemLanguage SupportedSystemLanguage();

    SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(SystemLanguage value);
    void LoadLanguage(SystemLanguage language);
    std::vector<std::string> LocalizationKeys() const;

    static inline CallbackList<> OnLanguageChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadTable(SystemLanguage language);

    std::vector<SystemLanguage> supportedLanguages;
    Ref<TextColors> textColors;
    Ref<TextAsset> localisationFile;
    static inline Ref<SimpleLocalization> _instance;
    SystemLanguage _currentLanguage = SystemLanguage::English;
    std::optional<Localization::Dictionary> _dictionary;
    bool isLoadingLanguage = false;
};

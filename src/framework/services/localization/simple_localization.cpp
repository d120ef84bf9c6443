/*
 * Loads one language at a time from a single XML table into a dictionary and answers text lookups
 * from it through static calls on the current instance. A change of language or of file goes
 * through LoadLanguage, which drops the old dictionary, reads the table again and then tells the
 * listeners of OnLanguageChanged. Localize loads the dictionary itself if it finds none, and hands
 * the key back unchanged when there is no instance.
 */
#include "framework/services/localization/simple_localization.h"

#include "engine/data/describe.h"
#include "engine/data/text_asset.h"
#include "engine/scene/scenes.h"
#include "framework/services/localization/raised_flag.h"
#include "framework/services/localization/text_colors.h"

void SimpleLocalization::Describe(Type<SimpleLocalization>& type) {
    type.Field("supportedLanguages", &SimpleLocalization::supportedLanguages);
    type.Field("textColors", &SimpleLocalization::textColors);
    type.Field("localisationFile", &SimpleLocalization::localisationFile);
}
REGISTER_TYPE(SimpleLocalization);

void SimpleLocalization::OnCreate() {
    Destroy(_instance);
    // This has to come before SupportedSystemLanguage, which reads the list of languages through
    // _instance.
    _instance = this;
    Scenes::KeepAcrossLoads(Owner());
    // Set directly, not through SetCurrentLanguage: that does nothing for an equal value, so a
    // device in English, the initial value, would never get its table loaded.
    _currentLanguage = SupportedSystemLanguage();
    LoadLanguage(_currentLanguage);
}

void SimpleLocalization::OnDestroy() {
    // An instance that has been replaced may go after its successor has taken over, and must not
    // clear the successor's reference.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string SimpleLocalization::Localize(std::string_view key) {
    const Ref<SimpleLocalization> self = _instance;
    if (!self) {
        LogWarning("Localization instance is null");
        return std::string(key);
    }
    // Without a file the dictionary stays absent even after loading. A listener that calls
    // Localize during LoadLanguage would then start another load, which would call the listeners
    // again without end; the flag stops that.
    if (!self->_dictionary && !self->isLoadingLanguage) {
        self->LoadLanguage(self->_currentLanguage);
    }
    static const Localization::Dictionary kNoTexts;
    return Localization::LookUp(self->_dictionary ? *self->_dictionary : kNoTexts, key,
                                self->_currentLanguage, self->textColors);
}

std::string SimpleLocalization::ColorizeText(const std::string& text) {
    return TextColors::Colorize(text, _instance->textColors);
}

void SimpleLocalization::UpdateLocalizationFile(const Ref<TextAsset>& textAsset) {
    _instance->localisationFile = textAsset;
    _instance->LoadLanguage(_instance->_currentLanguage);
}

SystemLanguage SimpleLocalization::SupportedSystemLanguage() {
    const SystemLanguage own = LocalizationHelpers::DeviceLanguage();
    return std::ranges::count(_instance->supportedLanguages, own) > 0 ? own : SystemLanguage::English;
}

void SimpleLocalization::SetCurrentLanguage(SystemLanguage value) {
    if (_currentLanguage != value) {
        _currentLanguage = value;
        LoadLanguage(value);
        LogInfo("Current language : " + EnumName(value));
    }
}

void SimpleLocalization::LoadLanguage(SystemLanguage language) {
    // Stays up until the method returns, so it covers the listeners' calls as well as the reading.
    const RaisedFlag loading(isLoadingLanguage);
    _dictionary.reset();
    if (localisationFile) {
        ReadTable(language);
    }
    OnLanguageChanged.Invoke();
}

void SimpleLocalization::ReadTable(SystemLanguage language) {
    // Created before parsing, so a table without usable entries still leaves a dictionary, and
    // Localize does not load again at each call.
    _dictionary.emplace();
    const XmlElement table = XmlElement::Parse(localisationFile->Text());
    for (const XmlElement* entry : Localization::EntriesOf(table, "localization")) {
        const XmlElement* id = entry->Child("id");
        const XmlElement* translation = entry->Child(EnumName(language));
        // Entries without an id or without a text in this language are left out. If an id occurs
        // twice, the later text replaces the earlier.
        if (id && translation && !id->text.empty() && !translation->text.empty()) {
            (*_dictionary)[id->text] = translation->text;
        }
    }
}

std::vector<std::string> SimpleLocalization::LocalizationKeys() const {
    return _dictionary ? Localization::KeysOf(*_dictionary) : std::vector<std::string>();
}

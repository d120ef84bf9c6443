/*
 * Turns text keys into texts in the current language. Parsed tables are kept in _documents, and
 * LoadLanguage draws one language out of them into _dictionary, where LookUp finds a text, shapes
 * it and colours it. Tables from assets are parsed within the call; for packaged files a routine
 * parses and stores them, then calls LoadLanguage again. The flags isReading and isLoadingLanguage
 * keep listeners, who may ask for texts halfway, from starting that work a second time.
 */
#include "framework/services/localization/localization.h"

#include "engine/data/content_files.h"
#include "engine/data/describe.h"
#include "engine/data/text_asset.h"
#include "engine/device/preferences.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/text/unicode.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/time/routine_starter.h"
#include "framework/services/localization/raised_flag.h"
#include "framework/services/localization/text_colors.h"

namespace {

/// The boot waits for what these routines raise, so no scene load may end them.
void RunKept(Routine routine) {
    Scenes::KeepAcrossLoads(RoutineStarter::Start(std::move(routine))->Owner());
}

std::string ReadPackagedFile(const std::string& path) {
    LogInfo("Loading " + ContentFiles::Locate(path).value_or(path).string());
    const std::optional<std::string> text = ContentFiles::Read(path);
    if (!text) {
        throw std::runtime_error("The file cannot be read");
    }
    // Drops whatever stands before the first '<', such as a byte order mark. Without any '<', find
    // gives npos, the minimum gives the size, and the result is an empty string.
    return text->substr(std::min(text->find('<'), text->size()));
}

}  // namespace

REGISTER_ENUM(Localization::eLocalizationFilesSource, packagedFiles, assets);

void Localization::Describe(Type<Localization>& type) {
    type.Field("supportedLanguages", &Localization::supportedLanguages);
    type.Field("textColors", &Localization::textColors);
    type.Field("fileSource", &Localization::fileSource);
    type.Field("localisationFiles", &Localization::localisationFiles);
    type.Field("localisationFilesPath", &Localization::localisationFilesPath);
}
REGISTER_TYPE(Localization);

std::string Localization::Localize(std::string_view key) {
    const Ref<Localization> self = Instance();
    if (!self) {
        LogWarning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty()) {
        return {};
    }
    // An empty dictionary starts a load, unless one is under way. If packaged tables are not in
    // yet, LookUp below falls back to the key.
    if (self->_dictionary.empty() && !self->isLoadingLanguage && !self->isReading) {
        self->LoadLanguage(self->CurrentLanguage());
    }
    return LookUp(self->_dictionary, key, self->CurrentLanguage(), self->textColors);
}

std::vector<std::string> Localization::LocalizeInOtherLanguages(std::string_view key) {
    const Ref<Localization> self = Instance();
    std::vector<std::string> texts;
    if (!self || key.empty() || self->_dictionary.empty()) {
        return texts;
    }
    for (const SystemLanguage language : self->supportedLanguages) {
        if (language == self->CurrentLanguage()) {
            continue;
        }
        auto [dictionary, added] = self->otherDictionaries.try_emplace(language);
        // The entry is new at the first request alone, so each language is read once until
        // LoadLanguage clears this cache.
        if (added) {
            self->ReadInto(dictionary->second, language);
        }
        // Languages without a text are left out, so the result can be shorter than the list of
        // languages and need not line up with it.
        if (const auto entry = dictionary->second.find(key);
            entry != dictionary->second.end() && !entry->second.empty()) {
            texts.push_back(LookUp(dictionary->second, key, language, self->textColors));
        }
    }
    return texts;
}

void Localization::ReadInto(Dictionary& dictionary, SystemLanguage language) {
    const std::string node = LocalizationHelpers::ToIsoCode(language);
    for (const XmlElement& table : documents()) {
        for (const XmlElement* entry : EntriesOf(table)) {
            const XmlElement* id = entry->Child("id");
            const XmlElement* translation = entry->Child(node);
            if (id && !id->text.empty()) {
                // A missing translation is stored as an empty text, so that HasKey still finds the
                // key and LookUp gives nothing instead of the key. A later entry with the same id
                // replaces an earlier one.
                dictionary[id->text] = translation ? translation->text : "";
            }
        }
    }
}

std::string Localization::LookUp(const Dictionary& dictionary, std::string_view key, SystemLanguage language,
                                 const Ref<TextColors>& colors) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) {
        LogWarning(Format("Localization key not found: '{}'", key));
    }
    std::string text = entry != dictionary.end() ? entry->second : std::string(key);
    // Shaping comes before colouring, so it sees the text with its markup still in place. A key
    // that stands in for a missing text goes through both steps too.
    if (language == SystemLanguage::Hebrew || language == SystemLanguage::Arabic) {
        text = ShapeRightToLeft(std::move(text));
    }
    return text.find(TextColors::kMarkupEnd) != text.npos ? TextColors::Colorize(text, colors) : text;
}

// Looks at what is loaded now and starts no load, so the answer is false until the dictionary is
// filled.
bool Localization::HasKey(std::string_view key) {
    const Ref<Localization> self = Instance();
    return self && self->_dictionary.contains(key);
}

bool Localization::HasAnyKey() {
    const Ref<Localization> self = Instance();
    return self && !self->_dictionary.empty();
}

std::string Localization::ColorizeText(const std::string& text) {
    return TextColors::Colorize(text, Instance()->textColors);
}

std::vector<std::string> Localization::KeysOf(const Dictionary& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : dictionary) {
        keys.push_back(key);
    }
    return keys;
}

SystemLanguage Localization::SupportedSystemLanguage() {
    const std::vector<SystemLanguage>& supported = Instance()->supportedLanguages;
    if (const SystemLanguage own = LocalizationHelpers::DeviceLanguage();
        std::ranges::count(supported, own) > 0) {
        LogInfo("find applanguage in instance supported languages (scriptable objects) : " + EnumName(own));
        return own;
    }
    if (!supported.empty()) {
        LogInfo("Returning first language : " + EnumName(supported.front()));
        return supported.front();
    }
    LogInfo("Returning default language English");
    return SystemLanguage::English;
}

SystemLanguage Localization::CurrentLanguage() {
    if (!_currentLanguage) {
        const int saved = Preferences::GetInt(kChosenLanguageKey, -1);
        // The saved index must lie within the list: with three languages, 0 to 2 are taken, while
        // 3, or the -1 that stands for no saved choice, leads to SupportedSystemLanguage.
        const bool isOffered = saved >= 0 && saved < std::ssize(supportedLanguages);
        // Set before the load, because the load can come back here through its routine or a
        // listener, and would otherwise choose again.
        _currentLanguage = isOffered ? supportedLanguages[saved] : SupportedSystemLanguage();
        LoadLanguage(_currentLanguage);
    }
    return *_currentLanguage;
}

void Localization::SetCurrentLanguage(SystemLanguage value) {
    if (_currentLanguage != value) {
        LogInfo("Setting currentLanguage with " + EnumName(value));
        _currentLanguage = value;
        LoadLanguage(value);
    }
}

void Localization::LoadLanguage(std::optional<SystemLanguage> language) {
    LogInfo("Load language on Localization");
    if (!language) {
        return;
    }
    const RaisedFlag loading(isLoadingLanguage);
    _dictionary.clear();
    otherDictionaries.clear();
    if (SourceIsPackagedFiles() && _documents.empty()) {
        // The read loads the language itself.
        documents();
        return;
    }
    ReadInto(_dictionary, *language);
    RectTransform::SetRightToLeft(*language == SystemLanguage::Hebrew || *language == SystemLanguage::Arabic);
    // Raised last, so that listeners find the new texts and the new reading direction.
    GameEventSystem::Events().localizationChanged.Invoke();
}

std::vector<const XmlElement*> Localization::EntriesOf(const XmlElement& table, std::string_view entryName) {
    std::vector<const XmlElement*> entries;
    for (const XmlElement& child : table.children) {
        // A table with another root name yields nothing. The pointers lead into the table, so it
        // must outlive them unchanged.
        if (table.name == "localizationData" && child.name == entryName) {
            entries.push_back(&child);
        }
    }
    return entries;
}

// From English, French and German, a request for German, Italian and English leaves German and
// English, with a warning for Italian. A saved index then counts in the new list, so 0 means
// German. A language that is already current is neither changed nor reloaded here.
void Localization::UpdateLanguageSystems(const std::vector<SystemLanguage>& languages) {
    std::string names;
    for (const SystemLanguage language : supportedLanguages) {
        names += EnumName(language) + ";";
    }
    LogInfo("All built-in languages : " + names);
    std::vector<SystemLanguage> kept;
    for (const SystemLanguage language : languages) {
        if (std::ranges::count(supportedLanguages, language) > 0) {
            kept.push_back(language);
        } else {
            LogWarning(
                Format("Config.json contains {} but it wasn't found in the list of supported languages",
                       EnumName(language)));
        }
    }
    supportedLanguages = std::move(kept);
}

// For packaged files the returned list may still be empty, as the routine fills it. While
// isReading is raised the list is returned as it is, so a read that found no tables does not start
// itself again.
const std::vector<XmlElement>& Localization::documents() {
    if (!_documents.empty() || isReading) {
        return _documents;
    }
    if (SourceIsPackagedFiles()) {
        RunKept(LoadFromPackagedFilesRoutine());
        LogInfo("Started reading the string tables");
    } else {
        // A failed parse leaves the list empty, so a later call tries again, but hasTriedReading
        // keeps the announcement to one.
        _documents = ParseTables().value_or(std::vector<XmlElement>());
        if (!hasTriedReading) {
            RunKept(AnnounceFirstRead());
        }
    }
    return _documents;
}

std::vector<std::string> Localization::PackagedPaths() const {
    std::vector<std::string> paths;
    for (const std::string& path : localisationFilesPath) {
        const std::vector<std::string> named =
            path.ends_with('/') ? ContentFiles::List(path.substr(0, path.size() - 1), ".xml")
                                : std::vector{path};
        paths.insert(paths.end(), named.begin(), named.end());
    }
    return paths;
}

// One bad table discards them all. An empty optional means failure, while an empty list means that
// there was nothing to read.
std::optional<std::vector<XmlElement>> Localization::ParseTables() const {
    std::vector<XmlElement> tables;
    std::string name;
    try {
        if (SourceIsAssets()) {
            for (const Ref<TextAsset>& file : localisationFiles) {
                name = file->DebugPath();
                tables.push_back(XmlElement::Parse(file->Text()));
            }
        } else {
            for (const std::string& path : PackagedPaths()) {
                name = path;
                tables.push_back(XmlElement::Parse(ReadPackagedFile(path)));
            }
        }
    } catch (const std::exception& error) {
        LogError(Format("Error when loading XML : {} ({})", error.what(), name));
        return std::nullopt;
    }
    return tables;
}

Routine Localization::LoadFromPackagedFilesRoutine() {
    std::optional<std::vector<XmlElement>> tables = ParseTables();
    if (!tables) {
        co_await AnnounceFirstRead();
        co_return;
    }
    // Lives in the coroutine until its end, so it still guards the listeners of localizationLoaded
    // after the wait.
    const RaisedFlag reading(isReading);
    hasTriedReading = true;
    // The tables must be in place before LoadLanguage, which fills no dictionary from packaged
    // files while the list is empty.
    _documents = std::move(*tables);
    LoadLanguage(CurrentLanguage());
    LogInfo(EnumName(CurrentLanguage()));
    co_await EndOfFrame();
    GameEventSystem::Events().localizationLoaded.Invoke();
}

Routine Localization::AnnounceFirstRead() {
    // The exchange sets the flag before the wait, so a second call in the meantime raises nothing.
    if (!std::exchange(hasTriedReading, true)) {
        co_await EndOfFrame();
        GameEventSystem::Events().localizationLoaded.Invoke();
    }
}

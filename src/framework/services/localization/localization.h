#pragma once

#include <map>
#include <optional>

#include "engine/data/xml.h"
#include "framework/core/components/asset_singleton.h"
#include "framework/services/localization/system_language.h"

namespace engine {
class TextAsset;
}
class TextColors;

/// Marks a string field as a text key, so that `checkcontent` looks for it in the tables:
/// `type.Field("title", &Shop::title).Annotate(LocalizedTextAttribute{})`.
struct LocalizedTextAttribute {};

/// The string tables, the offered languages and the current one. The tables are read at the first need.
/// `localizationChanged` is raised whenever a language's texts are ready, and `localizationLoaded` at the end
/// of the frame in which the tables were read, or first failed to be.
class Localization : public AssetSingleton<Localization> {
public:
    enum class eLocalizationFilesSource { packagedFiles, assets };
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    /// The global preference that holds the player's choice, as an index into `supportedLanguages`.
    static constexpr const char* kChosenLanguageKey = "chosenLanguage";

    static void Describe(Type<Localization>& type);

    /// Ready for a label. A missing key gives itself, with a warning.
    static std::string Localize(std::string_view key);
    /// The same, in each other offered language that has it: for a label that keeps one size in all.
    static std::vector<std::string> LocalizeInOtherLanguages(std::string_view key);
    static bool HasKey(std::string_view key);
    static bool HasAnyKey();
    static std::string ColorizeText(const std::string& text);
    /// The device's language if it is offered, else the first that is.
    static SystemLanguage SupportedSystemLanguage();

    /// The first call chooses the language and loads it.
    SystemLanguage CurrentLanguage();
    /// It does not save the choice.
    void SetCurrentLanguage(SystemLanguage value);
    void LoadLanguage(std::optional<SystemLanguage> language);
    /// Narrows the offered languages to these, in this order.
    void UpdateLanguageSystems(const std::vector<SystemLanguage>& languages);

    std::vector<std::string> LocalizationKeys() const { return KeysOf(_dictionary); }
    bool SourceIsAssets() const { return fileSource == eLocalizationFilesSource::assets; }
    bool SourceIsPackagedFiles() const { return fileSource == eLocalizationFilesSource::packagedFiles; }
    /// Reads the tables if there are none yet.
    const std::vector<XmlElement>& documents();

    /// What `SimpleLocalization` has in common with this class.
    static std::string LookUp(const Dictionary& dictionary, std::string_view key, SystemLanguage language,
                              const Ref<TextColors>& colors);
    static std::vector<std::string> KeysOf(const Dictionary& dictionary);
    /// The children of a table that are named `entryName`.
    static std::vector<const XmlElement*> EntriesOf(const XmlElement& table,
                                                    std::string_view entryName = "loc");

    std::vector<SystemLanguage> supportedLanguages;

private:
    friend class LocalizationCheck;

    /// None, with an error logged, unless every table can be parsed.
    std::optional<std::vector<XmlElement>> ParseTables() const;
    void ReadInto(Dictionary& dictionary, SystemLanguage language);
    std::vector<std::string> PackagedPaths() const;
    Routine LoadFromPackagedFilesRoutine();
    Routine AnnounceFirstRead();

    Ref<TextColors> textColors;
    eLocalizationFilesSource fileSource = eLocalizationFilesSource::packagedFiles;
    std::vector<Ref<TextAsset>> localisationFiles;
    std::vector<std::string> localisationFilesPath;  ///< One that ends in '/' is every table in that folder.
    std::vector<XmlElement> _documents;
    std::optional<SystemLanguage> _currentLanguage;
    Dictionary _dictionary;
    /// The other offered languages' texts, read when first asked for.
    std::map<SystemLanguage, Dictionary> otherDictionaries;
    bool hasTriedReading = false;
    /// Listeners look texts up; while the dictionary is empty, that must not start the same work again.
    bool isReading = false;
    bool isLoadingLanguage = false;
};

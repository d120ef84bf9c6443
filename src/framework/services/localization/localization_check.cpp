/*
 * Reports missing translations, broken colour markup and text keys that no table holds. Both
 * checks share one map from id to entry, which is parsed at first use and kept. CheckTables walks
 * the whole map for each offered language, while CheckKeys gets one object and looks up its
 * annotated fields.
 */
#include "engine/data/content_check.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_colors.h"

/// What `checkcontent` says of the string tables, and of the keys that content names.
class LocalizationCheck {
public:
    static void CheckTables() {
        for (const auto& [key, entry] : Entries()) {
            for (const SystemLanguage language : Localization::Instance()->supportedLanguages) {
                const XmlElement* translation = entry.Child(LocalizationHelpers::ToIsoCode(language));
                if (const std::string problem = ProblemOf(translation); !problem.empty()) {
                    LogError(Format("The text '{}' in {} {}", key, EnumName(language), problem));
                }
            }
        }
    }

    static void CheckKeys(Object& object) {
        for (const FieldInfo* field : object.GetType().Fields()) {
            const std::string* key =
                field->Annotation<LocalizedTextAttribute>() ? field->In<std::string>(object) : nullptr;
            // An empty key passes, as a field may be left without a text.
            if (key && !key->empty() && !Entries().contains(*key)) {
                ContentCheck::Report(object,
                                     Format("{}: no string table has the key '{}'", field->name, *key));
            }
        }
    }

private:
    static const std::map<std::string, XmlElement>& Entries() {
        static const std::map<std::string, XmlElement> entries = ReadEntries();
        return entries;
    }

    static std::map<std::string, XmlElement> ReadEntries() {
        std::map<std::string, XmlElement> entries;
        // Goes straight to ParseTables, so the check fills no dictionary and raises no event.
        // Without an asset, or after a failed parse, the map is empty.
        const auto tables = Localization::HasAsset() ? Localization::Instance()->ParseTables() : std::nullopt;
        for (const XmlElement& table : tables.value_or(std::vector<XmlElement>())) {
            for (const XmlElement* entry : Localization::EntriesOf(table)) {
                if (const XmlElement* id = entry->Child("id")) {
                    // Copies the entry, since the tables end with this function. For a repeated id
                    // the last entry wins, as in Localization::ReadInto.
                    entries[id->text] = *entry;
                }
            }
        }
        return entries;
    }

    // Gives the first problem found, or an empty string if there is none.
    static std::string ProblemOf(const XmlElement* translation) {
        if (!translation || translation->text.empty()) {
            return "is missing";
        }
        const Ref<TextColors> colors = Localization::Instance()->textColors;
        for (const TextColors::Markup& markup : TextColors::FindMarkup(translation->text)) {
            if (!colors || !colors->Has(markup.name)) {
                return Format("names the unknown colour '{}'", markup.name);
            }
        }
        const std::string shown = TextColors::Colorize(translation->text, colors);
        // A mark that is still there after Colorize counts as broken.
        const bool isBroken = shown.find(TextColors::kMarkupStart) != shown.npos ||
                              shown.find(TextColors::kMarkupEnd) != shown.npos;
        return isBroken ? "has broken colour markup" : "";
    }
};

// The initialiser registers both checks when the program starts. The second is added if the first
// call returns true.
static const bool added = ContentCheck::Add(LocalizationCheck::CheckTables) &&
                          ContentCheck::AddForEach(LocalizationCheck::CheckKeys);

// Takes any bytes from a string table's entry to a laid-out text, in a left-to-right and a right-to-left
// language. Every character must get a place, and a text made literal must show as it stands.

#include "engine/data/content_files.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_colors.h"

namespace {

Ref<TextColors> Start() {
    StopPrintingLog();
    ContentFiles::AddShippedFolders();
    return Assets::Load<TextColors>("TextColors");
}

void LayOut(const std::string& text, const TextFormat& format) {
    TextLayout layout;
    layout.SetText(text, format);
    layout.Measure();
    layout.Place({0, 0, 300, 120});
    const bool allPlaced = std::ranges::all_of(layout.Characters(), [](const CharacterPlace& place) {
        return std::isfinite(place.area.x + place.area.y + place.area.width + place.area.height);
    });
    if (!allPlaced || layout.Characters().size() != layout.Codes().size()) {
        throw std::logic_error("a character has no place");
    }
}

void CheckLiteral(const std::string& text) {
    RichText plain;
    plain.Parse(text, {}, false);
    if (RichText::WithoutTags(RichText::Literal(text)) != EncodeUtf8(plain.codes)) {
        throw std::logic_error("a literal text was changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Ref<TextColors> colors = Start();
    const std::string text(data, size);
    const Localization::Dictionary table{{"key", text}};
    LayOut(Localization::LookUp(table, "key", SystemLanguage::English, colors), {});
    LayOut(Localization::LookUp(table, "key", SystemLanguage::Hebrew, colors),
           {.alignment = TextAnchor::UpperLeft, .shrinkToFit = true});
    CheckLiteral(text);
    return 0;
}

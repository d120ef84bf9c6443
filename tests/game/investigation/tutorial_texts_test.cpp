#include <fstream>
#include <sstream>

#include "engine/data/xml.h"

namespace {

/// What a game's how-to says to a player with a mouse speaks as the rest of the game does, of taps and drags,
/// in every language: never of the mouse, its button or a click.
TEST(TutorialTexts, TheMouseFormsSpeakOfTapsAndDragsAsTheGameDoes) {
    std::ifstream file("content/localization/minigames.xml");
    std::stringstream document;
    document << file.rdbuf();
    const engine::XmlElement table = engine::XmlElement::Parse(document.str());
    constexpr std::string_view kMouseWords[] = {"mouse", "click", "souris", "cliqu", "עכבר", "לחצו"};
    int forms = 0;
    for (const engine::XmlElement& entry : table.children) {
        const engine::XmlElement* id = entry.Child("id");
        if (!id || !id->text.ends_with("_PC")) {
            continue;
        }
        ++forms;
        for (const char* language : {"EN", "FR", "IW"}) {
            const engine::XmlElement* text = entry.Child(language);
            ASSERT_NE(text, nullptr) << id->text << " in " << language;
            std::string lower = text->text;
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const std::string_view word : kMouseWords) {
                EXPECT_EQ(lower.find(word), lower.npos)
                    << id->text << " in " << language << ": " << text->text;
            }
        }
    }
    EXPECT_EQ(forms, 6);
}

}  // namespace

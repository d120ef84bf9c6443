/*
 * Writes small XML string tables and a JSON settings asset, then checks the texts, fonts and
 * pictures for each language and the events raised on the way. The fixture sets the locale,
 * subscribes to the events and writes a first table; a test then calls Use(), which writes the
 * settings before it asks for the instance. Changes of language are announced at once, while the
 * first load takes a frame, so the tests run frames before they compare. Other tests cover the
 * saved choice, colour markup, failing sources, the separate SimpleLocalization and the content
 * check.
 */
#include "framework/services/localization/localization.h"

#include "engine/data/content_check.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/simple_localization.h"
#include "support/engine_test.h"

namespace {

using enum SystemLanguage;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // German is not among the supported languages, so a test gets English unless it chooses
        // otherwise.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // The observers must be in place before Use(), because creating the instance already
        // announces a language.
        GameEventSystem::Events().localizationChanged.Observe([this] { heard += 'C'; });
        GameEventSystem::Events().localizationLoaded.Observe([this] { heard += 'L'; });
        WriteTable("a.xml", "<loc><id>hi</id><EN>Hello</EN><FR>Salut</FR><IW>%c:gold%שלום%ce%</IW></loc>");
    }

    // `junk` goes ahead of the root element, to show that a reader skips what stands there.
    void WriteTable(const std::string& path, const std::string& entries, const std::string& junk = "") {
        WriteContent(path, junk + "<localizationData>" + entries + "</localizationData>");
    }

    // `files` is spliced in as raw JSON fields. The order of the languages matters, since a saved
    // choice is an index into it.
    Ref<Localization> Use(std::string_view files = R"("localisationFilesPath": ["a.xml"])") {
        WriteContent("Localization.asset.json", Format(R"({{"$class": "Localization", {},
            "supportedLanguages": ["English", "French", "Hebrew"],
            "textColors": {{"colorNames": [{{"Name": "gold", "Color": "#F2B63C"}}]}}}})",
                                                       files));
        return Localization::Instance();
    }

    Ref<Label> AddLabel() {
        LoadObjects(R"([{"name": "Greeting", "rect": {}, "components": {
            "Label": {"fontStyle": "Italic"}, "TextLocalizer": {"localizationId": "hi"}}}])");
        return Named<Label>("Greeting");
    }

    std::string heard;  ///< 'C' for each change of language, 'L' for each load.
};

TEST_F(LocalizationTest, ReadsTablesInOrderAndAnnouncesThem) {
    // The later table wins, so "hi" becomes "Hi". Within an entry the first of two equal tags
    // counts, and an entry without an id is dropped. The text of nested tags, CDATA and entities
    // is joined into one string.
    WriteTable("more/b.xml", R"(<loc><id>hi</id><EN>Hi</EN><EN>second</EN></loc><loc><EN>no key</EN></loc>
        <loc><id>mixed</id><EN>&lt;b&gt;<x>a</x> <![CDATA[<i>]]>&#233;</EN></loc>)",
               "\xEF\xBB\xBFjunk");
    const auto localization = Use(R"("localisationFilesPath": ["a.xml", "more/"])");
    EXPECT_EQ(localization->CurrentLanguage(), English);
    EXPECT_EQ(heard, "C");
    RunFrames();
    EXPECT_EQ(heard, "CL");
    EXPECT_THAT(localization->LocalizationKeys(), ElementsAre("hi", "mixed"));
    EXPECT_EQ(Localization::Localize("hi"), "Hi");
    EXPECT_EQ(Localization::Localize("mixed"), "<b>a <i>é");

    localization->SetCurrentLanguage(French);
    // Setting the same language again is silent, and a change does not load the tables anew: only
    // one 'C' is added.
    localization->SetCurrentLanguage(French);
    RunFrames();
    EXPECT_EQ(heard, "CLC");
    // The entry in b.xml replaced the whole entry of a.xml, so its "Salut" is gone. A known key
    // without a text gives an empty string and no log; an unknown key gives itself back and is
    // logged.
    EXPECT_EQ(Localization::Localize("hi"), "");
    EXPECT_EQ(Localization::Localize(""), "");
    EXPECT_FALSE(Logged("not found"));
    EXPECT_EQ(Localization::Localize("gone"), "gone");
    EXPECT_TRUE(Logged("Localization key not found: 'gone'"));
}

TEST_F(LocalizationTest, TheSavedChoiceHolds) {
    // The saved number counts from 0, so 2 is Hebrew, and it outranks the locale.
    Preferences::SetInt("chosenLanguage", 2);
    EXPECT_EQ(Use()->CurrentLanguage(), Hebrew);
}

TEST_F(LocalizationTest, AChoiceBeyondANarrowedListGivesTheDevicesLanguage) {
    Preferences::SetInt("chosenLanguage", 2);
    setenv("LC_ALL", "he_IL.UTF-8", 1);
    const auto localization = Use();
    // Dutch is not supported and is dropped, which leaves two languages. The saved index 2 now
    // lies past the end, and the locale decides.
    localization->UpdateLanguageSystems({French, Dutch, Hebrew});
    EXPECT_THAT(localization->supportedLanguages, ElementsAre(French, Hebrew));
    EXPECT_TRUE(Logged("Config.json contains Dutch but"));
    EXPECT_EQ(localization->CurrentLanguage(), Hebrew);
}

TEST_F(LocalizationTest, ColourMarkup) {
    Use();
    // The coloured text may itself end in a percent sign. An empty or unknown name gives white.
    // Text with a line break, a name with a capital and an empty text are left as they stand.
    const std::pair<std::string, std::string> cases[] = {
        {"%c:gold%A%ce% and %c:gold%5%%ce%", "<color=#F2B63CFF>A</color> and <color=#F2B63CFF>5%</color>"},
        {"%c:%A%ce%%c:pink%B%ce%", "<color=#FFFFFF>A</color><color=#FFFFFF>B</color>"},
        {"%c:gold%A\nB%ce% %c:Gold%C%ce% %c:gold%%ce%", "%c:gold%A\nB%ce% %c:Gold%C%ce% %c:gold%%ce%"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Localization::ColorizeText(text), expected);
    }
}

TEST_F(LocalizationTest, ABrokenTableIsAnnouncedOnceAndRetried) {
    // The document ends inside an entry, so parsing fails.
    WriteContent("a.xml", "<localizationData><loc>");
    Use();
    const Ref<Label> label = AddLabel();
    RunFrames(2);
    EXPECT_EQ(Localization::Localize("hi"), "hi");
    RunFrames(2);
    EXPECT_EQ(heard, "L");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Error when loading XML : ")));
    // Only the label's own transform exists, so the failed attempts left no objects behind.
    EXPECT_EQ(FindAllOfType<Transform>().size(), 1u);

    WriteTable("a.xml", "<loc><id>hi</id><EN>Mended</EN></loc>");
    // This lookup itself triggers the retry, and the label is refreshed with it, with no frame in
    // between.
    EXPECT_EQ(Localization::Localize("hi"), "Mended");
    EXPECT_EQ(label->Text(), "Mended");
}

class LocalizationSourceTest : public LocalizationTest,
                               public testing::WithParamInterface<std::pair<std::string, std::string>> {};

// Each pair holds the source settings and the text on which the label settles, which is the key
// itself when no table supplies one. Five frames give a repeated load time to show up as a second
// 'L'.
TEST_P(LocalizationSourceTest, IsAnnouncedOnceAndComesToRest) {
    WriteTable("empty.xml", "");
    Use(GetParam().first);
    const Ref<Label> label = AddLabel();
    RunFrames(5);
    EXPECT_EQ(label->Text(), GetParam().second);
    EXPECT_EQ(std::ranges::count(heard, 'L'), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LocalizationSourceTest,
    testing::Values(std::pair(R"("fileSource": "assets", "localisationFiles": ["a.xml"])", "Hello"),
                    std::pair(R"("fileSource": "assets")", "hi"),
                    std::pair(R"("localisationFilesPath": [])", "hi"),
                    std::pair(R"("localisationFilesPath": ["empty.xml"])", "hi")),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(LocalizationTest, LabelsAndPicturesFollowTheLanguageWhileTheyLive) {
    for (const char* name : {"en.svg", "fr.svg"}) {
        WriteContent(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
    }
    const auto localization = Use();
    const Ref<Label> label = AddLabel();
    LoadObjects(
        R"([{"name": "Flag", "rect": {}, "components": {"Image": {}, "LocalizedImage": {"localizedImageAssets":
        [{"language": "English", "sprite": "en.svg"}, {"language": "French", "sprite": "fr.svg"}]}}}])");
    RunFrames();
    // Bold is added to the italic from the JSON and does not replace it.
    EXPECT_EQ(label->GetFontStyle(), FontStyle::BoldAndItalic);
    localization->SetCurrentLanguage(French);
    EXPECT_EQ(label->Text(), "Salut");
    EXPECT_EQ(Named<Image>("Flag")->GetSprite(), Assets::Load<Sprite>("fr.svg"));
    localization->SetCurrentLanguage(Hebrew);
    EXPECT_THAT(label->Text(), HasSubstr("<color=#F2B63CFF>שלום</color>"));
    // The text keeps its colour tags, but what is shown has them removed.
    EXPECT_EQ(label->ShownText(), "שלום");
    // No picture is listed for Hebrew, so the English one is used.
    EXPECT_EQ(Named<Image>("Flag")->GetSprite(), Assets::Load<Sprite>("en.svg"));
    DestroyNow(label->Owner());
    // The label is gone by now, and this change must not reach it.
    localization->SetCurrentLanguage(English);
}

TEST_F(LocalizationTest, AListedFontIsReplacedForItsLanguage) {
    // The French font stands in the second entry, so the search must go on past an entry that has
    // no match.
    WriteContent("LocalizedFontList.asset.json", R"({"$class": "LocalizedFontList", "fontOverrides": [
        {"overrideFont": [{"language": "Hebrew", "fontAsset": "fonts:regular"}]},
        {"overrideFont": [{"language": "French", "fontAsset": "fonts:serif"}]}]})");
    Use()->SetCurrentLanguage(French);
    const Ref<Label> label = AddLabel();
    RunFrames();
    EXPECT_EQ(label->GetFont(), Assets::Load<Font>("fonts:serif"));
}

TEST_F(LocalizationTest, TheNewestSimpleLocalizationServesItsOwnTable) {
    WriteTable("own.xml", "<localization><id>hi</id><English>Hey</English><French></French></localization>");
    LoadObjects(R"([{"components": {"SimpleLocalization": {}}}])");
    const auto first = SimpleLocalization::instance();
    // The listener looks up a text while the change is being announced, so lookups must work from
    // inside the event.
    SimpleLocalization::OnLanguageChanged.AddListener([] { SimpleLocalization::Localize("hi"); });
    EXPECT_EQ(SimpleLocalization::Localize("hi"), "hi");
    LoadObjects(R"([{"components": {"SimpleLocalization": {"localisationFile": "own.xml"}}}])");
    RunFrames();
    // The newer component takes over, and the older one no longer exists.
    EXPECT_FALSE(first);
    EXPECT_EQ(SimpleLocalization::Localize("hi"), "Hey");
    SimpleLocalization::instance()->SetCurrentLanguage(French);
    // An empty text gives the key here, whereas Localization gives an empty string.
    EXPECT_EQ(SimpleLocalization::Localize("hi"), "hi");
    EXPECT_EQ(heard, "");
}

TEST_F(LocalizationTest, TheContentCheckFindsGapsAndUnknownKeys) {
    WriteTable("localization/bad.xml", "<loc><id>bad</id><EN>%c:pink%a%ce%</EN><FR>%c:red%a</FR></loc>");
    WriteContent("sign.template.json", R"({"components": {"TextLocalizer": {"localizationId": "typo"}}})");
    ContentCheck::Run();
    // The matcher fixes the order and allows no further errors. The French text opens a colour and
    // never closes it, so its markup counts as broken.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no string table has the key 'typo'"),
                                          HasSubstr("'bad' in English names the unknown colour 'pink'"),
                                          HasSubstr("'bad' in French has broken colour markup"),
                                          HasSubstr("'bad' in Hebrew is missing")));
}

}  // namespace

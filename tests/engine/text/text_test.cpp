/*
 * Follows text from a string with tags to characters placed in lines, and on to pixels. Most tests
 * go through Set, which fills the shared layout, and then read back Seen, the line count or single
 * character areas. WidthOf measures real words, so the wrapping cases need no fixed font metrics.
 * The last two tests render a scene and count pixels of exact colours.
 */
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/text/text_renderer.h"
#include "engine/text/unicode.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    // Uses the present format, so a test changes format first. The result refers to layout and
    // shows another text after the next Set or WidthOf.
    const TextLayout& Set(std::string_view text, float width, float height = 1000) {
        layout.SetText(text, format);
        layout.Place({0, 0, width, height});
        return layout;
    }

    /// Each line's characters as they are seen from the left.
    std::vector<std::string> Seen() const {
        // Negated baselines put the highest line first. Characters without width are left out, so
        // an empty line does not appear here, though LineCount counts it.
        std::map<float, std::map<float, char32_t>> rows;
        for (size_t i = 0; i < layout.Codes().size(); ++i) {
            if (const CharacterPlace& place = layout.Characters()[i]; place.area.width > 0) {
                rows[-place.baseline][place.area.x] = layout.Codes()[i];
            }
        }
        std::vector<std::string> lines;
        for (const auto& [height, row] : rows) {
            lines.emplace_back();
            for (const auto& [x, code] : row) {
                lines.back() += EncodeUtf8({&code, 1});
            }
        }
        return lines;
    }

    // Reverses code points, not bytes: right-to-left text is stored in reading order, so its
    // reverse is what is seen from the left.
    static std::string Backwards(std::string_view text) {
        std::u32string codes = DecodeUtf8(text);
        std::ranges::reverse(codes);
        return EncodeUtf8(codes);
    }

    // Wide enough that these short texts do not wrap. As an argument of Set it is evaluated first,
    // so the layout that remains is Set's.
    float WidthOf(std::string_view text) { return Set(text, 1e4f).Extent().width; }

    TextFormat format{.fontSize = 20, .alignment = TextAnchor::UpperLeft};
    TextLayout layout;
};

TEST_F(TextTest, ReadsKnownTagsAndShowsAllElse) {
    // Closing tags without an opening one vanish, while unknown, unfinished or invalid tags stay
    // as text. Malformed UTF-8 turns into replacement characters and spares the valid characters
    // next to it.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><i>b</i><u>c</u><color=red>d</color><size=50%>e</size><pos=10%>f", "abcdef"},
        {"</b></color></size>a<color=#11223344>b", "ab"},
        {"<wave>1 < 2 <color=nonsense><size=-1><size=nan><b",
         "<wave>1 < 2 <color=nonsense><size=-1><size=nan><b"},
        {"<b>" + RichText::Literal("<i></noparse>") + "</b>", "<i></noparse>"},
        {"a\xFF\xC3(\xE2\x82", "a��(��"},
        {"\xC0\x80\xED\xA0\x80é✔😀", "��é✔😀"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(EncodeUtf8(Set(text, 50).Codes()), shown);
    }
    format.richText = false;
    EXPECT_EQ(Set("<b>a", 50).Codes(), U"<b>a");
}

TEST_F(TextTest, TagsNestAndMoveCharacters) {
    RichText text;
    text.Parse("<color=red><size=40>a<color=#00FF00><size=50%>b</size></color>c</size></color>d",
               {.size = 10});
    // Styles go by character. The 50% is taken of the enclosing 40, not of the base 10, which
    // gives b 20; closing that tag brings back 40 and red for c.
    EXPECT_EQ(text.styles[1].size, 20);
    EXPECT_EQ(text.styles[1].color, (Color{0, 1, 0}));
    EXPECT_EQ(text.styles[2].size, 40);
    EXPECT_EQ(text.styles[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text.styles[3].color);
    EXPECT_FLOAT_EQ(Set("a<pos=25%>b", 400).Characters()[1].area.x, 100);
    EXPECT_FLOAT_EQ(WidthOf("<size=40>word"), 2 * WidthOf("word"));
}

TEST_F(TextTest, WrapsBetweenWords) {
    Set("one two one two\n\nx", WidthOf("one two"));
    EXPECT_THAT(Seen(), testing::ElementsAre("one two", "one two", "x"));
    EXPECT_EQ(layout.LineCount(), 4);
    // The width would hold "oh la la", but the mark must not stand alone on the next line, so it
    // takes the last word along.
    Set("oh la la !", WidthOf("oh la la"));
    EXPECT_THAT(Seen(), testing::ElementsAre("oh la", "la !"));
    // A count keeps to what it counts, but a number that ends a sentence lets the next one wrap.
    Set("Fetch 8 treats now", WidthOf("Fetch 8 tr"));
    EXPECT_THAT(Seen(), testing::ElementsAre("Fetch", "8 treats", "now"));
    Set("Fetch 1,250 now", WidthOf("Fetch 1,25"));
    EXPECT_THAT(Seen(), testing::ElementsAre("Fetch", "1,250 now"));
    Set("Fetch 8. Now go", WidthOf("Fetch 8. N"));
    EXPECT_THAT(Seen(), testing::ElementsAre("Fetch 8.", "Now go"));
    // A word too long for the line is broken between characters, and a width below zero still
    // leaves one character to a line.
    Set("mmmmm", WidthOf("mm"));
    EXPECT_THAT(Seen(), testing::ElementsAre("mm", "mm", "m"));
    EXPECT_EQ(Set("abc", -5).LineCount(), 3);
}

// Lines set evenly keep their count, and no word is left alone on the last of them.
TEST_F(TextTest, BalancedLinesLeaveNoWordAlone) {
    const float width = WidthOf("Tap it before it");
    Set("Tap it before it hides!", width);
    EXPECT_THAT(Seen(), testing::ElementsAre("Tap it before it", "hides!"));
    // The text needs two lines either way; balancing just moves "it" down to join "hides!".
    format.balanced = true;
    Set("Tap it before it hides!", width);
    EXPECT_THAT(Seen(), testing::ElementsAre("Tap it before", "it hides!"));
    Set("Tap it", width);
    EXPECT_THAT(Seen(), testing::ElementsAre("Tap it"));
    Set("mmmmm", WidthOf("mm"));
    EXPECT_THAT(Seen(), testing::ElementsAre("mm", "mm", "m"));
}

TEST_F(TextTest, ShrinksNoFurtherThanNeededAndKeepsWordsWhole) {
    const float width = WidthOf("Investigation");
    format.shrinkToFit = true;
    EXPECT_EQ(Set("Investigation", width).FontSize(), 20);
    EXPECT_NEAR(Set("Investigation", width * 0.75f).FontSize(), 15, 0.1);
    EXPECT_EQ(layout.LineCount(), 1);
    // Two lines in a height of 24 leave 12 for each, which is 1.2 times the size of 10.
    EXPECT_NEAR(Set("a\nb", width, 24).FontSize(), 10, 0.1);
    EXPECT_EQ(Set("Investigation", 1).FontSize(), format.minFontSize);
}

TEST_F(TextTest, HebrewIsReorderedOnceAndLineByLine) {
    // The number keeps to the word that it counts, on the second line, at its right.
    Set(ShapeRightToLeft("שלום <color=red>עולם 25 יפה</color> מאוד!"), WidthOf("שלום עולם 25"));
    EXPECT_THAT(Seen(), testing::ElementsAre(Backwards("שלום עולם"), Backwards("יפה מאוד!") + " 25"));
    // Index 0 is the first letter and 11 the 5 of 25, each the rightmost character of its line.
    // Their right edges meet, so even with UpperLeft these lines are set against the right.
    EXPECT_NEAR(layout.Characters()[0].area.Max().x, layout.Characters()[11].area.Max().x, 1e-3);

    // One Hebrew word makes the sentence run right to left, although it starts with a Latin one.
    Set(ShapeRightToLeft("Kessa כאן."), 500);
    EXPECT_THAT(Seen(), testing::ElementsAre(Backwards(" כאן.") + "Kessa"));
    EXPECT_EQ(ShapeRightToLeft("OK 1/2"), "OK 1/2");
}

// A path's separators are neutral, so only an isolate keeps its parts in their order in a right-to-left
// sentence, even where a folder's name is itself right to left; the stop after it, at its left, is kept apart
// from its first slash.
TEST_F(TextTest, AnIsolatedPathReadsLeftToRightInAHebrewSentence) {
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/a/run.76", "/tmp/a/run.76"},
        {"/home/דנה/.local/12", "/home/" + Backwards("דנה") + "/.local/12"},
        {"./saves/", "./saves/"},
    };
    const float stopWidth = WidthOf(".");
    for (const auto& [path, seen] : cases) {
        const std::string text = ShapeRightToLeft("הוא בתיקייה " + IsolateLeftToRight(path) + ". אפשר");
        Set(text, 1e4f);
        EXPECT_THAT(Seen(), testing::ElementsAre(Backwards(" אפשר") + "." + seen + Backwards("הוא בתיקייה ")))
            << path;
        // The stop that ends the sentence stands clear of the path's first character, at its left.
        size_t stop = 0;
        // The loop has no bound and relies on the closing mark that IsolateLeftToRight puts after
        // the path; the stop is the character right after it.
        while (layout.Codes()[stop] != kPopDirectionalIsolate) {
            ++stop;
        }
        const Rect& last = layout.Characters()[stop + 1].area;
        // The prefix holds 12 characters, so index 12 is the opening mark and 13 the path's first
        // character.
        const Rect& first = layout.Characters()[DecodeUtf8("הוא בתיקייה ").size() + 1].area;
        EXPECT_GT(first.x - last.x - stopWidth, 0.2f * format.fontSize) << path;
    }
    // So does the stop after a number, and none after a word of the sentence's own direction.
    Set(ShapeRightToLeft("יש לכם 250. יפה."), 1e4f);
    const auto& places = layout.Characters();
    const size_t number = DecodeUtf8("יש לכם ").size();
    // The digits are at 7 to 9 and the stop at 10, hence number + 3. At font size 20 the gap must
    // exceed 4.
    EXPECT_GT(places[number].area.x - places[number + 3].area.x - stopWidth, 0.2f * format.fontSize);
    EXPECT_NEAR(places[DecodeUtf8("יש לכם 250. יפה").size()].area.width, stopWidth, 1e-3);
    // In a left-to-right sentence the stop follows the path as it always does.
    Set("It stays in " + IsolateLeftToRight("/tmp/a") + ". Play", 1e4f);
    EXPECT_FLOAT_EQ(WidthOf("It stays in " + IsolateLeftToRight("/tmp/a") + ". Play"),
                    WidthOf("It stays in /tmp/a. Play"));
    // What is isolated has no say in the direction: the words around it decide.
    EXPECT_TRUE(RunsRightToLeft(DecodeUtf8(IsolateLeftToRight("/a/b") + " נשאר")));
    EXPECT_FALSE(RunsRightToLeft(DecodeUtf8(IsolateLeftToRight("דנה") + " stays")));
}

TEST_F(TextTest, ArabicJoinsAcrossColoursAndEveryScriptHasGlyphs) {
    // Joined letters are narrower than three separate ones. A tag in between must not split the
    // run, or the letters would lose their joined forms.
    EXPECT_LT(WidthOf("ببب"), 0.8f * 3 * WidthOf("ب"));
    EXPECT_FLOAT_EQ(WidthOf("ب<color=red>ب</color>ب"), WidthOf("ببب"));
    ShapedText text;
    text.Parse("Œé שלום سلام ✔ Ωж", {.size = 10});
    text.Shape(*Font::Default());
    // Glyph 0 is a font's sign for a missing character, so none may be left.
    EXPECT_EQ(std::ranges::count(text.glyphs, 0u, &ShapedText::Glyph::glyph), 0);
}

TEST_F(TextTest, AMissingFontIsOneErrorAndTheTextStillShows) {
    WriteContent("odd.asset.json", R"({"$class": "Font", "family": "No Such Family"})");
    const float usual = WidthOf("word");
    format.font = Assets::Load<Font>("odd");
    EXPECT_EQ(WidthOf("word"), usual);
    // A second measurement, in bold, must not report the missing family again.
    WidthOf("<b>more");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No Such Family")));
}

TEST_F(TextTest, DrawsColoursOutlineDilationAndOnlyTheVisibleCharacters) {
    Screen::SetWindowSize({400, 200});
    LoadObjects(
        R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"background": "#000000"}}},
        {"name": "Text", "components": {"TextRenderer": {"text": "<color=red>שם</color>שם", "fontSize": 4,
            "color": "#00FF00", "fontMaterial": {"outlineWidth": 0.05, "outlineColor": "#0000FF"}}}}])");
    const Ref<TextRenderer> text = Named<TextRenderer>("Text");
    // Takes a new picture at each call and compares exact colours, so blended edge pixels do not
    // count. The 400 for a row is the window width set above.
    auto count = [](Color32 color, int fromX = 0, int toX = 400) {
        const Bitmap picture = Graphics::Capture();
        int found = 0;
        for (int i = 0; i < std::ssize(picture.pixels); ++i) {
            found += picture.pixels[i] == color && i % 400 >= fromX && i % 400 < toX;
        }
        return found;
    };
    constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    // The red pair comes first in the text and so stands in the right half.
    const int red = count(kRed, 200, 400);
    EXPECT_GT(red, 500);
    EXPECT_EQ(count(kRed, 0, 200), 0);
    EXPECT_GT(count(kGreen, 0, 200), 500);
    EXPECT_GT(count(kBlue), 500);
    EXPECT_EQ(Graphics::DrawCallCount(), 1);

    // Counts in reading order: the red pair at the right is what remains, and it must not move.
    text->SetVisibleCharacters(2);
    EXPECT_EQ(count(kGreen), 0);
    EXPECT_EQ(count(kRed, 200, 400), red);
    text->GetFontMaterial()->faceDilate = -0.5f;
    EXPECT_LT(count(kRed), red / 3);
}

TEST_F(TextTest, LettersOfAStandInFaceTakeTheirShareOfTheOutline) {
    Screen::SetWindowSize({400, 200});
    LoadObjects(
        R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {"background": "#000000"}}},
        {"name": "Text", "components": {"TextRenderer": {"text": "שם", "fontSize": 4,
            "fontMaterial": {"outlineWidth": 0.1, "outlineColor": "#0000FF"}}}}])");
    const Ref<TextRenderer> text = Named<TextRenderer>("Text");
    auto outlined = [] {
        const Bitmap picture = Graphics::Capture();
        return std::ranges::count(picture.pixels, Color32{0, 0, 255, 255});
    };
    const auto hebrew = outlined();
    text->GetFontMaterial()->standInOutline = 0.5f;
    EXPECT_LT(outlined(), hebrew * 3 / 4);
    // The font's own face keeps the whole outline.
    text->SetText("Ok");
    const auto latin = outlined();
    text->GetFontMaterial()->standInOutline = 1;
    EXPECT_EQ(outlined(), latin);
}

}  // namespace
}  // namespace engine

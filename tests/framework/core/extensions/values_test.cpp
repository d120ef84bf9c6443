/*
 * Checks the small helpers for text, colours, lists and enum masks against fixed results. Pure
 * functions are compared in one table of pairs, while the list tests run as sequences in which a
 * later expectation depends on what an earlier call did to the same list. Random helpers are
 * tested by the set of results they reach, not by a seed.
 */
#include "engine/data/describe.h"
#include "engine/device/clipboard.h"
#include "framework/core/extensions/collections_extensions.h"
#include "framework/core/extensions/color_extensions.h"
#include "framework/core/extensions/enum_extensions.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/extensions/system_extensions.h"

namespace {

using testing::ElementsAre;

TEST(Texts, AreMarkedUpAndMadeReadable) {
    using namespace StringExtensions;
    using SystemExtensions::LongToMemory;
    // Sizes are cut, not rounded: 0.759 gives 75%. In names, an underscore and a following capital
    // each add a space, so max_HP gets two, while a run of capitals stays whole. Memory sizes
    // start at the largest unit needed and keep the zero units below it; -1536 is 1024 + 512 with
    // a single sign in front. Hex colours drop alpha and clamp channels, so 2 becomes FF and -1
    // becomes 00.
    const std::pair<std::string, std::string> cases[] = {
        {InOrange("a"), "<color=#FF8000FF>a</color>"},
        {InYellow("a"), "<color=#FFEB04FF>a</color>"},
        {InColor("a", "grey"), "<color=grey>a</color>"},
        {InSizeRatio("a", 0.759f), "<size=75%>a</size>"},
        {AtPos("a", 0.5f), "<pos=50%>a"},
        {BeautifyName("_myValue2"), "my Value 2"},
        {BeautifyName("ABC9x"), "ABC 9x"},
        {BeautifyName("max_HP"), "max  HP"},
        {BeautifyName("___"), ""},
        {LongToMemory(0), "0B"},
        {LongToMemory(-1536), "-1K 512B"},
        {LongToMemory(1 << 30), "1G 0M 0K 0B"},
        {ColorExtensions::ToHex(Color32{255, 128, 0, 10}), "0xFF8000"},
        {ColorExtensions::ToHex(Color{2, -1, 0.2f}), "0xFF0033"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Texts, ReachTheClipboardWithoutAWindow) {
    StringExtensions::CopyToClipboard("a clue");
    EXPECT_EQ(Clipboard::Text(), "a clue");
}

TEST(Colors, ChannelsAreNamedInLowerCase) {
    EXPECT_EQ(ColorExtensions::SetChan(Color::White(), 'g', 0), (Color{1, 0, 1, 1}));
    // A letter that names no channel, here a capital one, leaves the colour unchanged, and reading
    // such a channel gives 0.
    EXPECT_EQ(ColorExtensions::SetChan(Color::White(), 'R', 0), Color::White());
    EXPECT_EQ(ColorExtensions::GetChan(Color::White(), 'x'), 0);
}

TEST(Collections, PicksStayInsideAndReachEveryOrder) {
    using namespace CollectionsExtensions;
    std::vector list{1, 2, 3};
    EXPECT_TRUE(InRange(list, 2) && !InRange(list, 3) && !InRange(list, -1));
    // 7 % 3 is 1, which picks the second element. A negative index keeps its sign under % and is
    // refused instead of wrapping to the end.
    EXPECT_EQ(Modulo(list, 7), 2);
    EXPECT_THROW(Modulo(list, -1), std::out_of_range);

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector copy = GetCopy(list);
        orders.insert(Shuffle(copy));
    }
    // Three elements have 3! = 6 orders. With a fair shuffle, 100 tries miss one of them less than
    // once in a million runs.
    EXPECT_EQ(orders.size(), 6u);

    // The three removals empty the list, which the two expectations after them rely on. The set
    // makes the order of the draws irrelevant.
    const std::set drawn{RemoveRandomElement(list), RemoveRandomElement(list), RemoveRandomElement(list)};
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    EXPECT_THROW(GetElementAtRandomIndex(list), std::out_of_range);
    EXPECT_THROW(Modulo(list, 1), std::out_of_range);
}

TEST(Collections, DuplicatesGoButEmptyReferencesStay) {
    Tracked a;
    Tracked b;
    std::vector<Ref<Tracked>> references{&a, nullptr, &a, &b, nullptr};
    // Later repeats are replaced by null, so the list keeps its length and positions; nulls are
    // not treated as repeats of each other.
    EXPECT_THAT(ListExtensions::EmptyDuplicates(references), ElementsAre(&a, nullptr, nullptr, &b, nullptr));
    references = {&a, nullptr, &a, nullptr};
    EXPECT_THAT(ListExtensions::RemoveDuplicates(references), ElementsAre(&a, nullptr, nullptr));

    std::vector numbers{0, 0, 0, 5, 5, 7};
    // Zero is an ordinary number here, unlike a null reference, so its repeats go. The list itself
    // is changed, and the next two lines start from 0, 5, 7.
    EXPECT_THAT(ListExtensions::RemoveDuplicates(numbers), ElementsAre(0, 5, 7));
    // An index past the end takes away the last element. The result is a separate list: the next
    // call still finds all three numbers.
    EXPECT_THAT(ArrayExtension::RemoveAt(numbers, 9), ElementsAre(0, 5));
    EXPECT_THAT(ArrayExtension::RemoveAt(numbers, 0), ElementsAre(5, 7));
}

enum class Topping { Honey = 1, Nuts = 4 };
REGISTER_ENUM(Topping, Honey, Nuts);

TEST(EnumMask, StartsWithEveryDeclaredFlag) {
    EnumExtensions::EnumMask<Topping> toppings;
    // 1 | 4 = 5, the declared values combined.
    EXPECT_EQ(toppings.mask, 5);
    toppings.mask = EnumExtensions::UnSetBitMask(toppings.mask, Topping::Honey);
    EXPECT_TRUE(toppings.IsSet(Topping::Nuts) && !toppings.IsSet(Topping::Honey));
}

}  // namespace

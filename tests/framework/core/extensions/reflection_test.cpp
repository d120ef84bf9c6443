/*
 * Looks up, reads, writes and calls members by name through the type descriptions that Vessel and
 * Jug register. Jug inherits one field and one annotation from a templated base and has two
 * methods under the same name, which gives the lookups something inherited and something ambiguous
 * to deal with. The last test builds listeners for payload types known only at run time.
 */
#include "engine/data/describe.h"
#include "framework/core/extensions/action_helper.h"
#include "framework/core/extensions/reflection_extensions.h"
#include "framework/core/extensions/system_extensions.h"

namespace {

using namespace ReflectionExtensions;
using namespace SystemExtensions;
using testing::StrEq;
using testing::ThrowsMessage;

struct Glaze {
    int shade;
};

template <class T>
struct Vessel : Tracked {
    static void Describe(Type<Vessel>& type) {
        // The base carries 1 and Jug carries 2, so a search that includes ancestors meets two
        // annotations of the same type.
        type.Annotate(Glaze{1});
        type.Field("level", &Vessel::level);
    }

    int level = 1;
};

struct Jug : Vessel<Jug> {
    static void Describe(Type<Jug>& type) {
        type.Annotate(Glaze{2});
        type.Field("label", &Jug::label);
        type.Method("Fill", &Jug::Fill);
        // Registers Fill under a second name; together with the next line this gives Pour two
        // signatures.
        type.Method("Pour", &Jug::Fill);
        type.Method("Pour", &Jug::Empty);
        type.Function("Half", &Jug::Half, {"amount"});
    }

    static float Half(int amount) { return amount / 2.f; }
    int Fill(int amount) { return level += amount; }
    void Empty() { level = 0; }

    std::string label;
};
REGISTER_TYPE(Vessel<Jug>);
REGISTER_TYPE(Jug);

TEST(Reflection, ReadsAndWritesOnlyFieldsOfTheRightType) {
    Jug jug;
    const TypeInfo& type = TypeOf<Jug>();
    const MemberInfo level = GetMember(type, "level").value();
    SetValue(level, jug, 7);
    EXPECT_EQ(jug.level, 7);
    EXPECT_EQ(GetValue<int>(level, jug), 7);
    // The types must match exactly; a float is not converted for an int field.
    EXPECT_THROW(SetValue(level, jug, 7.f), std::invalid_argument);
    EXPECT_THROW(GetValue<int>(GetMember(type, "Fill").value(), jug), std::out_of_range);
    // For a method the real type is what it returns, here float, which the engine names Single.
    EXPECT_EQ(GetRealType(GetMember(type, "Half").value()).Name(), "Single");

    // The default listing holds the two fields, one of them inherited. Methods are found when
    // asked for by name.
    EXPECT_EQ(GetMembers(type).size(), 2u);
    EXPECT_FALSE(GetMember(type, "level", {.inherited = false}));
    EXPECT_FALSE(GetMember(type, "Half", {.statics = false}));
    EXPECT_THAT([&] { GetMember(type, "Pour"); },
                ThrowsMessage<std::invalid_argument>(StrEq("Jug has 2 members named 'Pour'")));
}

TEST(Reflection, CallsByName) {
    Jug jug;
    // level starts at 1, so filling 4 gives 5. A name that doesn't exist yields the default value
    // instead of an exception.
    EXPECT_EQ(ReflectionInvoke<int>(jug, "Fill", {4}), 5);
    EXPECT_EQ(ReflectionInvoke<int>(jug, "Shatter"), 0);
    // Only one Pour takes an int, but the call is not resolved by its arguments, so the shared
    // name is an error.
    EXPECT_THROW(ReflectionInvoke<void>(jug, "Pour", {1}), std::invalid_argument);

    const MethodInfo* half = TypeOf<Jug>().FindMethod("Half");
    EXPECT_EQ(MakeDelegate<float(int)>(half)(3), 1.5f);
    // The signature must match exactly, and Fill further down gives no delegate because it needs
    // an object. The result is empty in these cases, not an exception.
    EXPECT_FALSE(MakeDelegate<float(float)>(half));
    EXPECT_FALSE(MakeDelegate<void()>(nullptr));
    EXPECT_FALSE(MakeDelegate<int(int)>(TypeOf<Jug>().FindMethod("Fill")));
    EXPECT_EQ(GUIContent(half, false).text, "Half(Int32)");
    EXPECT_EQ(GUIContent(half, false).tooltip, "Jug.Half(Int32 amount)");
    EXPECT_EQ(GUIContent(nullptr, true).text, "<none>");
}

TEST(Reflection, KnowsAncestorsAndTheirAnnotations) {
    EXPECT_TRUE(DerivesFrom(TypeOf<Jug>(), TypeOf<Tracked>()));
    EXPECT_TRUE(DerivesFrom(TypeOf<Jug>(), "Vessel"));
    // The template's name matches without its argument, but a mere prefix does not.
    EXPECT_FALSE(DerivesFrom(TypeOf<Jug>(), "Vess"));
    EXPECT_EQ(GetCustomAttribute<Glaze>(TypeOf<Jug>(), false)->shade, 2);
    EXPECT_THROW(GetCustomAttribute<Glaze>(TypeOf<Jug>(), true), std::invalid_argument);
}

TEST(ActionHelper, ListensToAnyPayload) {
    std::vector<std::string> heard;
    const auto raise = [&]<class T>(const T& payload) {
        const auto note = [&](const std::string& msg, const std::string& text) {
            heard.push_back(msg + text);
        };
        // The arguments travel untyped, as pointers to the values, so payload must stay alive
        // until CallWith returns.
        const void* const arguments[] = {&payload};
        ActionHelper::CreateAction(ValueTypeOf<T>(), "got ", note).CallWith(arguments);
    };
    raise(12);
    raise(std::string("tea"));
    raise(Ref<Jug>());
    raise(Glaze{3});
    // An empty reference reads as null, and a type without a text form is shown by its name.
    EXPECT_THAT(heard, testing::ElementsAre("got 12", "got tea", "got null", "got Glaze"));
}

}  // namespace

/*
 * Defines a small family of described types and drives them through the content system: registry,
 * templates, assets, copies, error messages and file lookup. A type's Describe function names its
 * fields and methods, REGISTER_TYPE makes it known, and JSON written by WriteContent then refers
 * to it by that name. LoadObjects builds a scene from such JSON, and Named or Assets::Load fetches
 * the results. Mistakes in content are collected as errors, which TakeErrors hands over, so tests
 * compare their exact number and place.
 */
#include <fstream>

#include "engine/data/asset.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Stays incomplete on purpose: a reference to it must still have a type name.
class NeverDefined;

// Cold is 5 and not 1, so a mix-up of an enumerator's value with its position would show.
enum class Hue { Warm, Cold = 5 };
REGISTER_ENUM(Hue, Warm, Cold);

struct Wick {
    static void Describe(Type<Wick>& type) { type.Field("length", &Wick::length); }
    // A virtual member makes the type polymorphic, which the dynamic_cast to TiedWick needs.
    virtual ~Wick() = default;

    int length = 1;
};
REGISTER_TYPE(Wick);

// Stands behind a pointer to Wick and is picked in content by "$class". It adds a reference inside
// a nested object, which copying has to remap as well.
struct TiedWick : Wick {
    static void Describe(Type<TiedWick>& type) { type.Field("tiedTo", &TiedWick::tiedTo); }

    Ref<Transform> tiedTo;
};
REGISTER_TYPE(TiedWick);

class Lamp;

// An asset that holds owned parts in wicks beside references to another asset and to a template's
// component, so copying can be seen to treat the two differently.
struct Oil : Asset {
    static void Describe(Type<Oil>& type) {
        type.Field("price", &Oil::price);
        type.Field("wicks", &Oil::wicks);
        type.Field("next", &Oil::next);
        type.Field("lamp", &Oil::lamp);
    }
    // Records what next looked like at this moment, which shows whether a referenced asset already
    // had its fields.
    void OnLoaded() override { nextPriceWhenLoaded = next ? next->price : 0; }

    int price = 3;
    int nextPriceWhenLoaded = 0;
    std::vector<std::shared_ptr<Wick>> wicks;
    Ref<Oil> next;
    Ref<Lamp> lamp;
};
REGISTER_TYPE(Oil);

class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Field("burnTime", &Lamp::burnTime).Annotate(std::string("ms"));
        type.Field("hue", &Lamp::hue);
        // The bound limits what content may set. It is checked on reading and not when code
        // assigns the field.
        type.Field("flames", &Lamp::flames).Annotate(CountBound{.least = 1, .most = 8});
        type.Field("flame", &Lamp::flame);
        type.Field("other", &Lamp::other);
        type.Field("oil", &Lamp::oil);
        type.Field("wick", &Lamp::wick);
        type.Field("onLit", &Lamp::onLit);
        type.Method("Burn", &Lamp::Burn);
        // A static function is called without an object, and its parameters are given names here.
        type.Function("Twice", &Lamp::Twice, {"number", "hue"});
    }
    void Burn(int time) { burnt += time; }
    static int Twice(int number, Hue hue) { return 2 * number + static_cast<int>(hue); }

    int burnTime = 3000;
    // Not described, so content cannot set it; it counts only what Burn was called with.
    int burnt = 0;
    int flames = 2;
    Hue hue = Hue::Warm;
    Ref<SceneObject> flame;
    Ref<Lamp> other;
    Ref<Oil> oil;
    std::shared_ptr<Wick> wick;
    CallbackList<int> onLit;
};
REGISTER_TYPE(Lamp);

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        // Paths start at the object that holds them: "Flame" is found deeper down by its name,
        // "./Shade" is a direct child, and "/" is the template's own root. The listener without a
        // target calls Burn on the lamp itself with the invoked value, while the other has a fixed
        // argument of false.
        WriteContent("t/lamp.template.json", R"({
            "components": {"Lamp": {"burnTime": 10, "flame": "Flame", "other": "/", // its own root
                "wick": {"$class": "TiedWick", "length": 4, "tiedTo": "./Shade"},
                "onLit": [{"method": "Burn"}, {"target": "Flame", "method": "SetActive", "argument": false}]}},
            "children": [{"name": "Shade", "children": [{"name": "Flame"}, {"name": "Tassel"}]}]})");
    }
};

TEST_F(ContentTest, TemplatesNestAndOverrideAndEachFileKeepsItsOwnReferences) {
    // Right overrides just the hue and the wick's length. It does not repeat "$class", since the
    // wick from the lamp template is kept and changed in place.
    WriteContent("t/pair.template.json", R"({"children": [
        {"template": "t/lamp", "name": "Left"},
        {"template": "t/lamp", "name": "Right", "components": {"Lamp": {"hue": "Cold", "wick": {"length": 9}}}}]})");
    // The scene reaches into the nested template by path. An entry that matches a child changes
    // it, and one that matches none, like Fringe, makes a new child. An object without a name
    // takes that of its template.
    LoadObjects(R"([{"name": "Flame"}, {"template": "t/pair", "children": [
        {"name": "Left", "components": {"Lamp": {"other": "Right", "flame": "/Flame"}}},
        {"name": "Right/Shade/Tassel", "remove": true}, {"name": "Right/Shade/Fringe"}]}])");
    const Ref<Lamp> left = Named<Lamp>("pair/Left");
    const Ref<Lamp> right = Named<Lamp>("pair/Right");
    EXPECT_EQ(left->other, right);
    // "/Flame" was written in the scene file and so starts at the scene's root. Right's "Flame"
    // comes from the lamp template and stays within that lamp.
    EXPECT_EQ(left->flame->DebugPath(), "Flame");
    EXPECT_EQ(right->other, right);
    EXPECT_EQ(right->flame->DebugPath(), "pair/Right/Shade/Flame");
    // Three levels meet here: 10 from the lamp template, and Cold and 9 from the pair template.
    EXPECT_EQ(std::tuple(right->burnTime, right->hue, right->wick->length), std::tuple(10, Hue::Cold, 9));
    EXPECT_TRUE(FindObject("Left/Shade/Tassel") && !FindObject("Right/Shade/Tassel") &&
                FindObject("Shade/Fringe"));
}

TEST_F(ContentTest, ACopyRemapsItsReferencesAndLeavesRunTimeListenersBehind) {
    const Ref<Lamp> source = Instantiate(Assets::Load<Lamp>("t/lamp"));
    // The loaded template is not part of the scene, so a search finds just its copy.
    EXPECT_EQ(FindAllOfType<Lamp>(Search::All).size(), 1u);
    int heard = 0;
    source->onLit.AddListener([&](int time) { heard += time; });
    // The template's lamp lies outside the objects copied next, so this reference must be kept as
    // it is and not remapped.
    source->other = Assets::Load<Lamp>("t/lamp");
    // The copy becomes a child of its own source, so names exist twice below it. A remapped
    // reference is then told from an old one by its path.
    const Ref<Lamp> copy = Instantiate(source, source->GetTransform());
    EXPECT_EQ(copy->other, source->other);
    EXPECT_EQ(dynamic_cast<TiedWick&>(*copy->wick).tiedTo->DebugPath(), "lamp/lamp/Shade");
    copy->onLit.Invoke(5);
    // The copy's own Burn got the 5. The source was not called, and the listener added by code did
    // not come along.
    EXPECT_EQ(std::tuple(copy->burnt, source->burnt, heard), std::tuple(5, 0, 0));
    EXPECT_TRUE(source->flame->IsActive() && !copy->flame->IsActive());
    // Two calls burn 2 in all, but only the first is heard: RemoveAllListeners drops those added
    // by code and keeps those from content.
    source->onLit.Invoke(1);
    source->onLit.RemoveAllListeners();
    source->onLit.Invoke(1);
    EXPECT_EQ(std::tuple(source->burnt, heard), std::tuple(2, 1));
}

TEST_F(ContentTest, AssetsAreSharedMayReferInCyclesAndAreCopiedShallowly) {
    // ":fine" means a name in the same file and "oils:olive" is the full form; both lead to the
    // same asset. "fine" takes over the fields of its base and replaces two of them.
    WriteContent("oils.asset.json", R"({"$assets": {
        "olive": {"$class": "Oil", "next": ":fine", "price": 7, "wicks": [{"length": 2}], "lamp": "@t/lamp"},
        "fine": {"$base": ":olive", "next": "oils:olive", "price": 8}}})");
    const Ref<Oil> olive = Assets::Load<Oil>("oils:olive");
    EXPECT_EQ(olive->next->next, olive);
    // The two assets refer to each other, and still olive's price of 7 was in place when OnLoaded
    // ran for fine.
    EXPECT_EQ(olive->next->nextPriceWhenLoaded, 7);
    EXPECT_EQ(olive->next->lamp, Assets::Load<Lamp>("t/lamp"));
    const Ref<Oil> copy = Assets::Copy(olive);
    // Wicks are parts and are copied with their owner, so olive's keeps its 2. The asset in next
    // is shared by both.
    copy->wicks[0]->length = 50;
    EXPECT_EQ(std::tuple(copy->Name(), copy->next, olive->wicks[0]->length),
              std::tuple("olive", olive->next, 2));
    // The copy made at run time is not counted as content.
    EXPECT_EQ(Assets::LoadAll<Oil>("").size(), 2u);
    // An unknown name and an asset of another kind both give null.
    EXPECT_FALSE(Assets::Load<Oil>("oils:none") || Assets::Load<Oil>("t/lamp"));
}

TEST_F(ContentTest, AnAssetMadeAtRunTimeGoesWithItsLastReference) {
    Ref<Oil> oil = Assets::Create<Oil>();
    // A weak pointer watches the memory without keeping the asset alive.
    const std::weak_ptr<Tracked> memory = oil->weak_from_this();
    RunFrames();
    // The first frame shows that an asset still referred to survives the clearing up that removes
    // it below.
    EXPECT_TRUE(oil);
    oil = nullptr;
    RunFrames();
    EXPECT_TRUE(memory.expired());
}

TEST_F(ContentTest, EachMistakeIsOneErrorWithItsPlace) {
    // The template contains itself and the asset is its own base. Both would go on for ever if
    // they were followed without a check.
    WriteContent("t/loop.template.json", R"({"children": [{"template": "t/loop"}]})");
    WriteContent("own.asset.json", R"({"$base": "own"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": )", ":2: syntax error"},
        {R"("name": "a", "name": "b")", ":2: 'name' is given twice"},
        {R"("nmae": "a")", ":2: unknown field 'nmae'"},
        {R"("layer": "Sky")", ":2: project.json names no layer 'Sky'"},
        {R"("template": "t/none")", ":2: there is no template 't/none'"},
        {R"("template": "t/loop")", "t/loop.template.json:1: the template 't/loop' contains itself"},
        {R"("components": {"Oil": {}})", ":2: 'Oil' is no component"},
        {R"("components": {"Lamp": {"burn": 1}})", ":2: Lamp has no field 'burn'"},
        {R"("components": {"Lamp": {"burnTime": 1.5}})", ":2: expected a whole"},
        {R"("components": {"Lamp": {"hue": "Red"}})", ":2: 'Red' is no Hue; there are: Warm Cold"},
        {R"("components": {"Lamp": {"wick": {"$class": "Lamp"}}})", ":2: 'Lamp' is no known kind of Wick"},
        {R"("components": {"Lamp": {"flame": "Smoke"}})", ":2: there is no object 'Smoke'"},
        {R"("components": {"Lamp": {"flame": "X"}}, "children": [{"name": "X"}, {"name": "X"}])",
         ":2: 'X' could be"},
        {R"("components": {"Lamp": {"other": "X"}}, "children": [{"name": "X"}])", ":2: 'X' has no Lamp"},
        {R"("components": {"Lamp": {"oil": "none"}})", ":2: there is no Oil at 'none'"},
        {R"("components": {"Lamp": {"oil": "own"}})", "own.asset.json:1: the asset is its own base"},
        {R"("components": {"Lamp": {"onLit": {"method": "Dim"}}})", "has no method 'Dim'"},
    };
    for (const auto& [members, message] : cases) {
        DestroyNow(LoadObjects("[\n{" + members + "}]"));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(message)));
    }
}

TEST_F(ContentTest, NoCountInContentMakesThingsWithoutBound) {
    // A field that makes one thing for each unit keeps what it had.
    for (const int flames : {0, 9, std::numeric_limits<int>::max()}) {
        DestroyNow(LoadObjects(
            Format("[\n{{\"name\": \"Lit\", \"components\": {{\"Lamp\": {{\"flames\": {}}}}}}}]", flames)));
        EXPECT_THAT(
            TakeErrors(),
            testing::ElementsAre(testing::HasSubstr(Format(
                ":2: 'flames' makes one thing for each unit, and may be from 1 to 8, not {}", flames))));
    }
    const Ref<Scene> lit = LoadObjects(R"([{"name": "Lit", "components": {"Lamp": {"flames": 8}}}])");
    // The upper bound itself is allowed.
    EXPECT_EQ(Named<Lamp>("Lit")->flames, 8);
    DestroyNow(lit);

    // Templates that each hold many of the next multiply: 30 of 30 of 30 would be 27,931 objects.
    const auto thirtyOf = [](const std::string& inner) {
        std::string children;
        for (int i = 0; i < 30; ++i) {
            children += Format("{}{{\"template\": \"{}\"}}", i == 0 ? "" : ",\n", inner);
        }
        return "{\"children\": [\n" + children + "]}";
    };
    WriteContent("t/one.template.json", "{}");
    WriteContent("t/thirty.template.json", thirtyOf("t/one"));
    // Holds 931 objects: 30 children of 31 objects each, and itself.
    WriteContent("t/nine-hundred.template.json", thirtyOf("t/thirty"));
    WriteContent("t/too-many.template.json", thirtyOf("t/nine-hundred"));
    DestroyNow(LoadObjects(R"([{"template": "t/too-many"}])"));
    // The limit is met at child 22: 1 + 22 * 931 = 20483, where 21 children made 19552. Building
    // stops there with one error instead of going through the rest.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("t/too-many.template.json:23: with this child, the "
                                                        "object holds 20483 objects, more than 20000")));
    std::string roots;
    for (int i = 0; i < 22; ++i) {
        roots += Format("{}{{\"template\": \"t/nine-hundred\"}}", i == 0 ? "" : ",\n");
    }
    DestroyNow(LoadObjects("[\n" + roots + "]"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  ":23: with this object, the scene holds 20482 objects, more than 20000")));
}

TEST_F(ContentTest, PathsStayInsideAndLaterFoldersWin) {
    WriteContent("secret.txt", "outer");
    WriteContent("inner/project.json", "inner");
    // The folder added last is searched first, so this file hides the outer one of the same name.
    ContentFiles::AddFolder(folder / "inner");
    EXPECT_EQ(ContentFiles::Read("project.json"), "inner");
    // Paths that climb with ".." or are absolute are refused, even though this file lies in
    // another content folder.
    EXPECT_FALSE(ContentFiles::Read("../secret.txt") || ContentFiles::Read((folder / "secret.txt").native()));

    // A link may lead from one content folder into another, and never out of them all.
    const std::filesystem::path outside = folder.native() + "-outside.svg";
    std::ofstream(outside) << "<svg/>";
    WriteContent("inner/art/own.svg", "<svg/>");
    std::filesystem::create_directories(folder / "inner/links");
    std::filesystem::create_symlink(folder / "inner/art", folder / "inner/links/art");
    std::filesystem::create_symlink(folder / "secret.txt", folder / "inner/links/secret.txt");
    std::filesystem::create_symlink(outside, folder / "inner/links/outside.svg");
    std::filesystem::create_symlink("/etc/hostname", folder / "inner/links/system.svg");
    EXPECT_EQ(ContentFiles::Read("links/art/own.svg"), "<svg/>");
    EXPECT_EQ(ContentFiles::Read("links/secret.txt"), "outer");
    // Nor through a folder on the way.
    const std::filesystem::path away = folder.native() + "-away";
    std::filesystem::create_directories(away);
    std::ofstream(away / "far.svg") << "<svg/>";
    std::filesystem::create_symlink(away, folder / "inner/links/away");
    for (const char* linked : {"links/outside.svg", "links/system.svg", "links/away/far.svg"}) {
        EXPECT_FALSE(ContentFiles::Exists(linked) || ContentFiles::Read(linked)) << linked;
    }
    // A listing leaves out links that lead outside. It also does not go through the linked art
    // folder, although a file there can be read by its path.
    EXPECT_THAT(ContentFiles::List("links"), testing::ElementsAre("links/secret.txt"));
    // Both objects are on one line, so their errors name the same place and can be compared as
    // text.
    LoadObjects(R"([{"components": {"SpriteRenderer": {"sprite": "links/outside.svg"}}}, )"
                R"({"components": {"SpriteRenderer": {"sprite": "../outside.svg"}}}])");
    std::vector<std::string> errors = TakeErrors();
    // These lie beside the test's folder, so they are removed here, before an assertion can end
    // the test early.
    std::filesystem::remove(outside);
    std::filesystem::remove_all(away);
    ASSERT_EQ(errors.size(), 2u);
    // After the paths are made equal the messages must match, so a link leading out is reported
    // just like a path that climbs out.
    errors[0].replace(errors[0].find("links/"), 6, "../");
    EXPECT_EQ(errors[0], errors[1]);
}

TEST_F(ContentTest, TheRegistryKnowsNamesBasesFieldsAndCommands) {
    const TypeInfo& lamp = *FindType("Lamp", TypeOf<Component>());
    EXPECT_EQ(lamp.FullName(), "engine::Lamp");
    EXPECT_EQ(lamp.Base(), &TypeOf<Component>());
    EXPECT_EQ(*lamp.FindField("burnTime")->Annotation<std::string>(), "ms");
    // SetEnabled is not described by Lamp, so it is found through the base.
    EXPECT_TRUE(lamp.FindMethod("SetEnabled"));
    const Value arguments[] = {4, Hue::Cold};
    // Arguments are given by position, and the enum goes in by its value: 2 * 4 + 5 = 13.
    EXPECT_EQ(lamp.FindMethod("Twice")->Invoke(nullptr, arguments).As<int>(), 13);
    // One argument is the right number for Burn, and what is refused is the object: an Oil is no
    // Lamp.
    EXPECT_THROW(lamp.FindMethod("Burn")->Invoke(Assets::Create<Oil>().Get(), {arguments, 1}),
                 std::invalid_argument);
    // A reference's type is named after its target, which works even though NeverDefined has no
    // definition.
    EXPECT_EQ(ValueTypeOf<void>().Name() + ValueTypeOf<int>().Name() + ValueTypeOf<float>().Name() +
                  ValueTypeOf<std::string>().Name() + ValueTypeOf<Ref<NeverDefined>>().Name(),
              "VoidInt32SingleStringNeverDefined");
    EXPECT_TRUE(ValueTypeOf<Ref<Lamp>>().IsAssignableTo(ValueTypeOf<Ref<Object>>()));
    EXPECT_EQ(EnumName(Hue::Cold), "Cold");
}

}  // namespace
}  // namespace engine

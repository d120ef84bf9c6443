/*
 * Checks the core helpers that turn names into types, objects and scenes, compare state
 * parameters, list services, evaluate annotations, walk hierarchies and test for a connection.
 * Most tests load a small scene from JSON and then ask a helper about it. The connection test
 * instead runs a one-page HTTP server on the loopback interface and points the static settings of
 * InternetCheck at it.
 */
#include <netinet/in.h>

#include <thread>

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/annotations/annotations.h"
#include "framework/core/annotations/editing_presets.h"
#include "framework/core/components/small_components.h"
#include "framework/core/containers/base_param.h"
#include "framework/core/containers/for_each.h"
#include "framework/core/containers/service_provider.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/core/network/internet_check.h"
#include "framework/core/references/scene_object_by_path.h"
#include "framework/core/references/scene_path.h"
#include "framework/core/references/serialized_type.h"
#include "support/engine_test.h"

namespace {

using CoreHelpersTest = EngineTest;
using testing::ElementsAre;

// Reads over a default-constructed value, so whatever the JSON leaves out keeps its default. T
// must be default constructible and described to the Reader.
template <class T>
T FromJson(std::string_view json) {
    T value;
    Reader().Read(value, Node::Parse(json, "test"));
    return value;
}

TEST_F(CoreHelpersTest, ReferencesResolveByName) {
    EXPECT_EQ(FromJson<SerializedType<Component>>(R"("Rotate")").Get().Name(), "Rotate");
    // Names that give no kind of Component, and null, fall back to the base type itself instead of
    // failing.
    for (const char* notAKind : {R"("Colorizer")", R"("Teapot")", "null"}) {
        EXPECT_EQ(FromJson<SerializedType<Component>>(notAKind).Get().Name(), "Component");
    }
    // The reference is read before any Door exists. It stores the name and looks it up when asked,
    // so the same value becomes valid once Cellar is loaded.
    const auto door = FromJson<SceneObjectByPath>(R"("Door")");
    EXPECT_FALSE(door.IsValid());
    WriteContent("Cellar.scene.json", R"({"objects": [{"name": "Door"}]})");
    const auto cellar = FromJson<ScenePath>(R"("Cellar")");
    cellar.Load(LoadMode::Additive);
    // Load only starts the loading; the scene counts as loaded after some frames have run.
    EXPECT_TRUE(ScenePath::IsSceneValidButNotLoaded(&cellar));
    RunFrames(3);
    EXPECT_TRUE(door.Get() && !ScenePath::IsSceneValidButNotLoaded(&cellar));
    // Unlike an unknown type name, a scene without content is refused.
    EXPECT_THROW(FromJson<ScenePath>(R"("Attic")"), ContentError);
}

struct WalkParam : ParamForState<class Walking> {
    // Must end in the call to the base, because Equals throws if that call was never reached. The
    // && skips it when the speeds differ, which is how the test provokes the exception with 0
    // against 1. The cast relies on Equals having compared the classes first.
    bool HaveSameParams(const BaseParam& other) const override {
        return speed == static_cast<const WalkParam&>(other).speed && BaseParam::HaveSameParams(other);
    }

    int speed = 0;
};

// Adds nothing, so only its class sets it apart from a WalkParam with the same speed.
struct RunParam : WalkParam {};

TEST_F(CoreHelpersTest, ParametersEqualOnlyTheirOwnClassAndMustAskTheirBase) {
    WalkParam walk;
    WalkParam other;
    const RunParam run;
    EXPECT_TRUE(walk.Equals(&other));
    EXPECT_FALSE(walk.Equals(&run) || walk.Equals(nullptr));
    other.speed = 1;
    EXPECT_THROW(walk.Equals(&other), std::logic_error);
}

TEST_F(CoreHelpersTest, AServiceIsListedUnderItsExactClassWhileItsSubscriberLives) {
    LoadObjects(R"([{"name": "A", "components": {"Rotate": {}, "ServiceSubscriber": {"service": ".#Rotate"}}},
                    {"name": "B", "active": false, "components": {"Rotate": {}}}])");
    EXPECT_EQ(ServiceProvider::GetService<Rotate>(), Named<Rotate>("A"));
    // Rotate is a Component, yet asking for the base finds nothing: the lookup goes by exact
    // class.
    EXPECT_FALSE(ServiceProvider::GetService<Component>());
    // Destroys the subscriber and leaves the Rotate alive, which is enough to take the service off
    // the list.
    DestroyNow(Named<ServiceSubscriber>("A"));
    EXPECT_FALSE(ServiceProvider::GetService<Rotate>());

    std::string visited;
    QXF::ForEach<Rotate>::Do([&](const Ref<Rotate>& each) { visited += each->Name(); });
    // The visit includes the inactive B, and B comes before A although the scene lists A first.
    EXPECT_EQ(visited, "BA");
}

struct Inspected : Tracked {
    static void Describe(Type<Inspected>& type) {
        type.Field("open", &Inspected::open);
        type.Method("IsOpen", &Inspected::IsOpen);
        // The unary plus turns the captureless lambda into a plain function pointer.
        type.Function("Fail", +[]() -> std::string { throw std::runtime_error("no text"); });
    }
    bool IsOpen() const { return open; }

    bool open = false;
};
REGISTER_TYPE(Inspected);

TEST_F(CoreHelpersTest, AnnotationsFallBackToTheirDefaults) {
    Inspected thing;
    EXPECT_FALSE(ConditionalHideAttribute{"open"}.PropertyIsVisible(Instance::Of(thing)));
    // A condition that names no known field leaves the property visible.
    EXPECT_TRUE(ConditionalHideAttribute{"ajar"}.PropertyIsVisible(Instance::Of(thing)));
    const ConditionalHideFunctionAttribute hide("IsOpen", true);
    EXPECT_FALSE(hide.GetConditionalHideAttributeResult(TypeOf<Inspected>(), [&] { return &thing; }));
    // Without a supplier there is no object to call IsOpen on, so the default, visible, applies.
    EXPECT_TRUE(hide.GetConditionalHideAttributeResult(TypeOf<Inspected>()));
    // The exception is caught and logged as an error, and the text to display stays empty.
    EXPECT_EQ(DisplayInfosAttribute("Fail").GetInfosToDisplay(TypeOf<Inspected>()), "");
    EXPECT_TRUE(TakeError("no text"));
    const FileImporterPresets::PathCondition normalMap{"_n", FileImporterPresets::SearchMethod::EndWith};
    // The ending is compared without the file extension: wall_n matches, wall_n2 does not.
    EXPECT_TRUE(normalMap.ConditionIsValid("art/wall_n.png") && !normalMap.ConditionIsValid("wall_n2.png"));
}

TEST_F(CoreHelpersTest, HierarchyHelpersKeepTheirOrdersAndMoments) {
    const auto scene = LoadObjects(R"([{"name": "A", "tag": "T", "children": [
        {"name": "B", "active": false, "children": [{"name": "X", "tag": "T"}]},
        {"name": "C", "rect": {"size": [4, 2]}, "children": [{"name": "X"}]}]}])");
    const auto root = FindObject("A");
    // B/X comes first in the tree but sits under an inactive parent, so Find goes on to C/X. The
    // tag search below takes inactive objects too.
    EXPECT_EQ(SceneObjectExtensions::HierarchyPath(SceneObjectExtensions::Find(scene, "X")), "/A/C/X");
    EXPECT_THAT(SceneObjectExtensions::FindObjectsWithTagAll("T"),
                ElementsAre(root, FindObject("B/X", Search::All)));
    // The 4 by 2 rectangle spans -2 to 2 and -1 to 1. Its lower edges belong to it, its upper ones
    // do not.
    EXPECT_TRUE(TransformExtensions::ContainsWorldPosition(Named<RectTransform>("C"), {-2, -1, 0}));
    EXPECT_FALSE(TransformExtensions::ContainsWorldPosition(Named<RectTransform>("C"), {2, 0, 0}));

    const auto source = SceneObjectExtensions::EnsureExists<ParentConstraint>(root);
    // The second call returns the component that the first one added, so the change shows through
    // source and is then copied to C.
    SceneObjectExtensions::EnsureExists<ParentConstraint>(root)->localPosition.x = 3;
    EXPECT_EQ(ComponentExtensions::AddComponent(FindObject("C"), source)->localPosition.x, 3);
    EXPECT_FALSE(ComponentExtensions::GetCopyOf(root->GetTransform(), source));

    TransformExtensions::DestroyAllChildren(root->GetTransform());
    // This variant destroys later: both children and both grandchildren are still counted. The
    // other one takes effect at once.
    EXPECT_EQ(SceneObjectExtensions::GetChildren(root).size(), 4u);
    SceneObjectExtensions::DestroyAllChildren(root);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
}

TEST_F(CoreHelpersTest, OnlyAGoodPageWithTheMarkerNearItsTopMeansOnline) {
    EXPECT_TRUE(InternetCheck::OffLine());
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one; getsockname then reads it back for the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size) | listen(server, 1), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
    InternetCheck::pageAddress = Format("http://127.0.0.1:{}/page", ntohs(address.sin_port));
    InternetCheck::markerText = "hello";
    // The marker has five letters: after 295 dots it ends at character 300 and is found, after 296
    // it ends at 301 and is missed. Status 299 fails even with the marker at the very start.
    const std::tuple<int, int, bool> cases[] = {{200, 295, false}, {200, 296, true}, {299, 0, true}};
    for (const auto& [status, offset, offline] : cases) {
        const std::string page = Format("HTTP/1.0 {} Fine\r\n\r\n{}hello", status, std::string(offset, '.'));
        // OffLine() blocks its caller, so the reply has to come from another thread. The jthread
        // is declared after page and joins at the end of each pass, before the string it refers to
        // is destroyed.
        const std::jthread answer([&] {
            const int client = accept(server, nullptr, nullptr);
            std::array<char, 1000> request;
            recv(client, request.data(), request.size(), 0);
            send(client, page.data(), page.size(), 0);
            // The reply gives no length, so closing the connection is what marks the end of the
            // page.
            close(client);
        });
        EXPECT_EQ(InternetCheck::OffLine(), offline) << status << " " << offset;
    }
    close(server);
    EXPECT_TRUE(InternetCheck::OffLine());
}

}  // namespace

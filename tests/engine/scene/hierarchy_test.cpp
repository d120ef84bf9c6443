/*
 * Checks how objects hang together: places in the world under nested transforms and rectangles,
 * searches through the tree, and the loading and unloading of scenes. Most tests build their
 * objects from JSON, change them through transforms or Scenes, and compare the outcome with values
 * worked out by hand. Where the order of events matters, Probe components and a scene listener
 * write to one journal, which Probe::Take returns and empties.
 */
#include "engine/scene/rect_transform.h"
#include "probe.h"

namespace engine {
namespace {

using HierarchyTest = EngineTest;

// The expected coordinates are variadic because their commas would otherwise split them into
// separate macro arguments.
#define EXPECT_AT(actual, ...) \
    EXPECT_LT(Distance(Vector3(actual), Vector3(__VA_ARGS__)), 1e-4f) << ToString(actual)

TEST_F(HierarchyTest, ATurningChildOfAFlattenedRootShears) {
    LoadObjects(R"([{"name": "Root", "position": [1, 0], "scale": [1, 1, 0.005],
                     "children": [{"name": "Model", "rotation": [0, 45, 0]}]}])");
    const float half = std::sqrt(0.5f);
    // The child's turn comes first and takes forward to (half, 0, half); then the root shrinks z
    // to 0.005 of that and adds 1 to x. Scaling after turning is what makes the child's axes lose
    // their right angles.
    EXPECT_AT(Named<Transform>("Model")->ToWorld(kForward), 1 + half, 0, half * 0.005f);
    Named<Transform>("Root")->SetPosition({0, 2, 0});
    EXPECT_AT(Named<Transform>("Model")->ToWorld(kRight), half, 2, -half * 0.005f);
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldOrTheLocalPlace) {
    LoadObjects(R"([{"name": "Shelf", "position": [5, 0], "rotation": [0, 0, 90], "scale": 2},
                    {"name": "Cup", "position": [1, 0]}, {"name": "Jug", "position": [1, 0]}])");
    const Ref<Transform> shelf = Named<Transform>("Shelf");
    const Ref<Transform> cup = Named<Transform>("Cup");
    cup->SetParent(shelf);
    Named<Transform>("Jug")->SetParent(shelf, Keep::Local);
    // Keeping the world place is the default: the cup stays at x = 1, unturned and at scale 1, so
    // its right is still at 2.
    EXPECT_AT(cup->ToWorld(kRight), 2, 0, 0);
    // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // shelf's 5.
    EXPECT_AT(Named<Transform>("Jug")->Position(), 5, 2, 0);
    cup->MoveToLast();
    EXPECT_EQ(shelf->Child(1), cup);
    // A transform can't go under its own child, as that would close a loop in the tree.
    EXPECT_THROW(shelf->SetParent(cup), std::invalid_argument);
}

TEST_F(HierarchyTest, RectanglesFollowTheirParent) {
    LoadObjects(R"([{"name": "Panel", "rect": {"size": [400, 200]}, "children": [
        {"name": "Inner", "rect": {"anchor": "fill", "margins": [10, 20, 30, 40]}, "children": [
            {"name": "Badge", "rect": {"anchor": "top-right", "position": [-5, -5], "size": [20, 20]}}]}]}])");
    // The panel is centred, so its top right corner is (200, 100). The margins are left, bottom,
    // right and top, which puts Inner's corner at (170, 60), and the badge's offset of -5 gives
    // (165, 55).
    EXPECT_AT(Named<RectTransform>("Badge")->WorldCorners()[2], 165, 55, 0);
    const Ref<RectTransform> copy = Instantiate(Named<RectTransform>("Panel"));
    copy->SetSize({600, 200});
    // Corner 0 is the lower left. With a width of 600 the right edge is at 300: 300 - 30 - 5 - 20
    // = 245.
    EXPECT_AT(copy->FindChild("Inner/Badge")->GetRect()->WorldCorners()[0], 245, 35, 0);
    const Ref<RectTransform> badge = Named<RectTransform>("Badge");
    // This is the anchor's place in the original panel, whose width the copy's new size has left
    // alone; in the copy the anchor is at x = 270.
    badge->SetPosition({170, 60, 0});
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(0, 0));
}

// Not a component: it stands for an interface by which a search can find the component that
// implements it.
struct Edible {
    virtual ~Edible() = default;
    int calories = 7;
};

class Cake : public Probe, public Edible {};

TEST_F(HierarchyTest, SearchesFindSubclassesAndInterfacesInAFixedOrder) {
    const Ref<Probe> root = Probe::Create("Root");
    const Ref<Probe> hidden = Probe::Create("Hidden", root->GetTransform());
    const Ref<Cake> cake = SceneObject::Create("Cake", root->GetTransform())->Add<Cake>();
    const Ref<Probe> last = Probe::Create("Last", hidden->GetTransform());
    hidden->Owner()->SetActive(false);
    last->Owner()->SetTag("Tagged");
    using testing::ElementsAre;
    EXPECT_THAT(FindAllOfType<Probe>(), ElementsAre(root, cake));
    EXPECT_THAT(FindAllOfType<Probe>(Search::All), ElementsAre(root, hidden, cake, last));
    // Searching down from an object goes depth first, so last follows its parent hidden directly,
    // whereas the search of the whole scene above puts it after cake.
    EXPECT_THAT(root->FindAllInChildren<Probe>(Search::All), ElementsAre(root, hidden, last, cake));
    // Last has not been switched off itself, but counts as inactive because its parent is.
    EXPECT_THAT(last->FindAllInParents<Probe>(Search::ActiveOnly), ElementsAre(root));
    EXPECT_EQ(root->FindInChildren<Edible>()->calories, 7);
    EXPECT_EQ(FindObject("Hidden/Last", Search::All), last->Owner());
    // A leading slash ties the path to the top level, and Cake is a child of Root.
    EXPECT_FALSE(FindObject("/Cake"));
    EXPECT_FALSE(FindWithTag("Tagged"));
    EXPECT_EQ(FindWithTag("Tagged", Search::All), last->Owner());
}

TEST_F(HierarchyTest, HeldLoadsAreActivatedOneByOneEvenAtScaleZero) {
    WriteContent("project.json", R"({"scenes": ["One"], "layers": []})");
    for (std::string name : {"One", "Two"}) {
        WriteContent("places/" + name + ".scene.json",
                     R"({"objects": [{"name": ")" + name + R"(", "components": {"Probe": {}}}]})");
    }
    // Loading has to go on while scaled time stands still.
    Time::SetScale(0);
    Scenes::Loaded().AddListener([](const Ref<Scene>& scene) { Probe::journal.push_back(scene->Path()); });
    const auto one = Scenes::Load(0, LoadMode::Additive);
    const auto two = Scenes::Load("places/Two", LoadMode::Additive);
    one->SetAllowActivation(false);
    two->SetAllowActivation(false);
    // Nothing is read ahead of the activation: a held load is as far as it goes at once.
    EXPECT_EQ(two->Progress(), 0.9f);
    RunFrames(3);
    EXPECT_EQ(one->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Find("One")->IsLoaded());
    two->SetAllowActivation(true);
    RunFrames();
    // The listener hears of the scene after its components are enabled and before their start, all
    // within one frame. Two does not wait for One, though One was asked for first.
    EXPECT_EQ(Probe::Take(), "Two.loaded Two.create Two.enable places/Two Two.start Two.update Two.late");
    EXPECT_TRUE(two->IsDone() && !one->IsDone());
    one->SetAllowActivation(true);
    Scenes::Unload(two->GetScene());
    RunFrames();
    EXPECT_THAT(Scenes::All(), testing::ElementsAre(one->GetScene()));
    EXPECT_EQ(Scenes::Active()->BuildIndex(), 0);
    // Drops what One has written so far, so that the next comparison sees only its unloading.
    Probe::Take();
    Scenes::UnloadNow(one->GetScene());
    EXPECT_EQ(Probe::Take(), "One.disable One.destroy");
    EXPECT_TRUE(Scenes::All().empty());
}

TEST_F(HierarchyTest, ASingleLoadLeavesOnlyKeptObjectsAndReadsItsDataAfresh) {
    WriteContent("Room.scene.json", R"({"objects": [{"name": "Door", "position": [1, 0]}]})");
    Scenes::LoadNow("Room");
    const Ref<Transform> oldDoor = Named<Transform>("Door");
    oldDoor->SetPosition({9, 9, 9});
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(kept);
    Scenes::Load("Room");
    RunFrames();
    // A Ref to an object that went with its scene tests as false. The new door is back at its
    // place in the file, not where the old one was moved.
    EXPECT_FALSE(oldDoor);
    EXPECT_AT(Named<Transform>("Door")->Position(), 1, 0, 0);
    EXPECT_EQ(FindObject("Kept"), kept);
    // A load of an unknown scene counts as done at once and reports an error rather than throwing.
    EXPECT_TRUE(Scenes::Load("Nowhere")->IsDone());
    EXPECT_TRUE(TakeError("There is no scene 'Nowhere'"));
}

}  // namespace
}  // namespace engine

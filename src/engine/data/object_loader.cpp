/*
 * Builds scene objects from content files in two passes. ObjectBuilder::AddRoot creates the
 * objects of a blueprint, links them to their parents and attaches components, noting the data of
 * each in `unread`; ReadComponents then fills in the fields, when paths to other objects can be
 * resolved. Scenes go through ReadSceneObjects, while LoadTemplate keeps one original per path for
 * FindInTemplate. The builder holds pointers into the blueprints, so these must neither move nor
 * die before ReadComponents returns.
 */
#include "engine/data/object_loader.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/data/asset_loader.h"
#include "engine/data/blueprint.h"
#include "engine/data/content_files.h"
#include "engine/data/reader.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// `selector` is "", "Class" or "Class#2".
Ref<Object> Select(const Ref<SceneObject>& object, std::string_view selector, const TypeInfo& wanted) {
    // Without a selector the object itself is preferred; a component is looked for when the object
    // is not of the wanted type.
    if (selector.empty()) {
        return object->GetType().IsA(wanted) ? Ref<Object>(object)
                                             : Ref<Object>(object->FindComponent(wanted));
    }
    const size_t hash = selector.find('#');
    size_t number = 1;
    if (hash != std::string_view::npos) {
        // from_chars leaves the number alone when it finds no digits, so "Lamp#" keeps 0 and is
        // refused below, as "Lamp#0" is. Counting starts at 1: "Lamp#2" is found[1], and "Lamp"
        // alone is found[0].
        number = 0;
        std::from_chars(selector.data() + hash + 1, selector.data() + selector.size(), number);
    }
    const TypeInfo* type = FindType(selector.substr(0, hash), TypeOf<Component>());
    const auto found = type ? object->FindComponents(*type) : std::vector<Ref<Component>>();
    if (number < 1 || number > found.size() || !found[number - 1]->GetType().IsA(wanted)) {
        return {};
    }
    return found[number - 1];
}

// Two numbers are one point for both corners; four are the minimum followed by the maximum, so [0,
// 0, 1, 1] equals "fill". These forms leave the pivot alone, while a named point also moves it.
void ReadAnchor(RectTransform& rect, const Node& anchor, Reader& reader) {
    if (anchor.IsList()) {
        const bool isPoint = anchor.AsList().size() == 2;
        std::vector<float> numbers;
        reader.Read(numbers, anchor);
        if (!isPoint && numbers.size() != 4) {
            anchor.Fail("an anchor has 2 or 4 numbers");
        }
        rect.SetAnchors({numbers[0], numbers[1]}, {numbers[isPoint ? 0 : 2], numbers[isPoint ? 1 : 3]});
        return;
    }
    if (anchor.AsString() == "fill") {
        rect.SetAnchors({0, 0}, {1, 1});
        return;
    }
    constexpr std::string_view kPoints[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                            "right",       "top-left", "top",          "top-right"};
    const auto index = std::ranges::find(kPoints, anchor.AsString()) - kPoints;
    if (index == std::ssize(kPoints)) {
        anchor.Fail(Format("unknown anchor '{}'", anchor.AsString()));
    }
    // The names run in rows of three from the bottom: "top-left" at index 6 is column 0 and row 2,
    // which halved gives (0, 1).
    const Vector2 point = Vector2(index % 3, index / 3) / 2.f;
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
}

void ReadRect(RectTransform& rect, const Node& node, Reader& reader) {
    auto read = [&]<class V>(std::string_view key, V value) {
        if (const Node* member = node.Find(key)) {
            reader.Read(value, *member);
        }
        return value;
    };
    // A text stands for the anchor alone. Find returns null on it, so the reads below yield their
    // defaults.
    if (!node.IsString()) {
        node.AllowOnly({"anchor", "pivot", "position", "size", "margins"});
    }
    if (const Node* anchor = node.IsString() ? &node : node.Find("anchor")) {
        ReadAnchor(rect, *anchor, reader);
    }
    // Comes after the anchor, so a written pivot wins over the one that a named point has set.
    rect.SetPivot(read("pivot", rect.Pivot()));
    rect.SetAnchoredPosition(read("position", Vector2()));
    // Without a "size", a rectangle anchored to one point keeps the size it has, and a stretched
    // one gets a delta of zero. The anchors must be set before this choice.
    rect.SetSizeDelta(read("size", rect.AnchorMin() == rect.AnchorMax() ? rect.SizeDelta() : Vector2()));
    if (node.Find("margins")) {
        const Vector4 margins = read("margins", Vector4());
        // [10, 20, 30, 40] gives the offsets (10, 20) and (-30, -40); the single number 8 gives
        // (8, 8) and (-8, -8).
        rect.SetOffsets({margins[0], margins[1]}, {-margins[2], -margins[3]});
    }
}

/// Makes all the objects of one file, and only then reads their fields, so that any may refer to any.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Ref<Scene> scene) : scene(std::move(scene)) {}

    Ref<SceneObject> AddRoot(const Blueprint& blueprint) {
        const Ref<SceneObject> root = Add(blueprint, {});
        roots.push_back(root->GetTransform());
        return root;
    }

    void ReadComponents() {
        for (const auto& [component, data] : unread) {
            Reader reader([&](const Node& node, const TypeInfo& wanted) {
                return Resolve(component->GetTransform(), node, wanted);
            });
            ReportContentErrors([&] {
                // A wrong kind here leaves the lambda at once, and the component's fields stay
                // unread. The fields themselves are wrapped one by one inside ReadFields.
                if (const Node* enabled = data->Find("enabled")) {
                    component->SetEnabled(enabled->AsBool());
                }
                reader.ReadFields(Instance::Of(*component), *data, {"enabled"});
            });
            // The callback has its own Ref and does not rely on `unread`, which dies with the
            // builder.
            LoadBatch::WhenRead([component] { World::NotifyLoaded(component); });
        }
    }

private:
    Ref<SceneObject> Add(const Blueprint& blueprint, const Ref<Transform>& parent) {
        // ReadPlace dereferences the object's rectangle when there is a "rect", so the object must
        // be made with one from the start.
        const Ref<SceneObject> object = World::NewObject(blueprint.name, blueprint.data.Find("rect"), scene);
        World::Link(*object->GetTransform(), parent);
        // Set before the members are read, so that the object's own "layer" replaces the inherited
        // one, and before the children are added, so that they inherit the final one.
        object->SetLayer(parent ? parent->Owner()->Layer() : 0);
        // RootOf looks up ancestors with at(), which throws on a transform that is not entered
        // here.
        blueprints[object->GetTransform()] = &blueprint;
        for (const Node& member : blueprint.data.AsMap()) {
            ReportContentErrors([&] { ReadMember(object, member); });
        }
        ReportContentErrors([&] { ReadPlace(*object->GetTransform(), blueprint.data); });
        for (const Blueprint& child : blueprint.children) {
            Add(child, object->GetTransform());
        }
        return object;
    }

    // Other keys are passed over without an error; ReadPlace deals with "rect", "position",
    // "rotation" and "scale".
    void ReadMember(const Ref<SceneObject>& object, const Node& member) {
        if (member.Key() == "tag") {
            object->SetTag(member.AsString());
        } else if (member.Key() == "layer") {
            object->SetLayer(ReadLayer(member));
        } else if (member.Key() == "active") {
            World::SetActiveQuietly(*object, member.AsBool());
        } else if (member.Key() == "components") {
            for (const Node& data : member.AsMap()) {
                ReportContentErrors([&] { AddComponent(object, data); });
            }
        }
    }

    static void ReadPlace(Transform& transform, const Node& data) {
        Reader reader;
        if (const Node* rect = data.Find("rect")) {
            ReadRect(*transform.GetRect(), *rect, reader);
        }
        if (const Node* node = data.Find("position")) {
            Vector3 position;
            reader.Read(position, *node);
            // A rectangle's own position is in "rect"; this one shifts it.
            transform.SetLocalPosition(transform.LocalPosition() + position);
        }
        if (const Node* node = data.Find("rotation")) {
            Quaternion rotation;
            reader.Read(rotation, *node);
            transform.SetLocalRotation(rotation);
        }
        if (const Node* node = data.Find("scale")) {
            // Starts from 1, so the list [2, 3] gives (2, 3, 1).
            Vector3 scale(1);
            reader.Read(scale, *node);
            transform.SetLocalScale(scale);
        }
    }

    void AddComponent(const Ref<SceneObject>& object, const Node& data) {
        // Node::Merge keeps a null member instead of erasing it, so a component overlaid with null
        // can arrive here and is not made.
        if (data.IsNull()) {
            return;
        }
        // Keys are unique within a parsed map, so a second component of one class needs a suffix:
        // "Lamp#2" is cut to "Lamp".
        const std::string name = data.Key().substr(0, data.Key().find('#'));
        const TypeInfo* type = FindType(name, TypeOf<Component>());
        if (!type || !type->CanCreate() || type->IsA<Transform>()) {
            data.Fail(Format("'{}' is no component that can be added", name));
        }
        unread.emplace_back(World::AttachQuietly(*object, type->Create<Component>()), &data);
    }

    Ref<Object> Resolve(const Ref<Transform>& from, const Node& node, const TypeInfo& wanted) const {
        const std::string_view text = node.AsString();
        // The first '#' ends the path and the rest is the selector: "Door/Hinge#Lamp#2" selects
        // "Lamp#2" on the object at "Door/Hinge".
        const std::string_view path = text.substr(0, text.find('#'));
        const Ref<Transform> found = FindByPath(from, path, node);
        if (!found) {
            node.Fail(Format("there is no object '{}' near '{}'", path, from->DebugPath()));
        }
        // A text without '#' has nothing after its path. For "Door" the start would be 5, where
        // substr throws; the minimum makes it 4 and the selector empty.
        const Ref<Object> target =
            Select(found->Owner(), text.substr(std::min(path.size() + 1, text.size())), wanted);
        if (!target) {
            node.Fail(Format("'{}' has no {}", text, wanted.Name()));
        }
        return target;
    }

    Ref<Transform> FindByPath(const Ref<Transform>& from, std::string_view path, const Node& node) const {
        // The limit follows from the file in which the reference is written: a plain name written
        // in a template is not searched for above that template's root.
        const Ref<Transform> limit = RootOf(node.File(), from);
        if (path.starts_with('/')) {
            path.remove_prefix(1);
            // In a template the path starts below the root, so "/Hinge" is the root's child. In a
            // scene the first step names one of the roots.
            return limit ? Walk(limit, path) : Only(Matches(roots, path), node);
        }
        if (path.empty() || path.starts_with('.')) {
            return Walk(from, path);
        }
        // Searches the subtree of `from`, then that of its parent, and so on upwards. At the limit
        // the result is returned even when empty, so the search over all roots is reached just
        // when there is no limit.
        for (Ref<Transform> around = from; around; around = around->Parent()) {
            if (const Ref<Transform> found = Shallowest({around}, path, node); found || around == limit) {
                return found;
            }
        }
        return Shallowest(roots, path, node);
    }

    /// The nearest object at or above `from` that is the root of the template in `file`; empty in a scene.
    Ref<Transform> RootOf(const std::string& file, Ref<Transform> from) const {
        while (from && std::ranges::count(blueprints.at(from)->rootOf, file) == 0) {
            from = from->Parent();
        }
        return from;
    }

    // An empty path yields the start itself, and a step that leads nowhere ends the walk with an
    // empty result.
    static Ref<Transform> Walk(Ref<Transform> at, std::string_view path) {
        while (at && !path.empty()) {
            const std::string_view step = path.substr(0, path.find('/'));
            at = step == "." ? at : step == ".." ? at->Parent() : at->FindChild(step);
            path.remove_prefix(std::min(step.size() + 1, path.size()));
        }
        return at;
    }

    /// Where `path` leads from each of the `starts` that its first step names.
    static std::vector<Ref<Transform>> Matches(const std::vector<Ref<Transform>>& starts,
                                               std::string_view path) {
        const std::string_view first = path.substr(0, path.find('/'));
        std::vector<Ref<Transform>> matches;
        for (const Ref<Transform>& start : starts) {
            if (start->Name() == first) {
                matches.push_back(Walk(start, path.substr(std::min(first.size() + 1, path.size()))));
            }
        }
        // A start with the right name but no such path below it must not count as a second match
        // in Only.
        std::erase(matches, nullptr);
        return matches;
    }

    // Tests a whole level before going deeper, so a shallow match hides deeper ones, while two on
    // the same level make Only throw.
    static Ref<Transform> Shallowest(std::vector<Ref<Transform>> level, std::string_view path,
                                     const Node& node) {
        while (!level.empty()) {
            if (const Ref<Transform> found = Only(Matches(level, path), node)) {
                return found;
            }
            std::vector<Ref<Transform>> next;
            for (const Ref<Transform>& transform : level) {
                next.insert(next.end(), transform->Children().begin(), transform->Children().end());
            }
            level = std::move(next);
        }
        return {};
    }

    static Ref<Transform> Only(const std::vector<Ref<Transform>>& matches, const Node& node) {
        if (matches.size() > 1) {
            node.Fail(Format("'{}' could be '{}' or '{}'", node.AsString(), matches[0]->DebugPath(),
                             matches[1]->DebugPath()));
        }
        return matches.empty() ? nullptr : matches.front();
    }

    Ref<Scene> scene;
    std::vector<Ref<Transform>> roots;
    std::unordered_map<Ref<Transform>, const Blueprint*> blueprints;
    std::vector<std::pair<Ref<Component>, const Node*>> unread;
};

Ref<SceneObject> LoadTemplate(const std::string& path) {
    // Allocated and not freed, so the templates are not destroyed along with other statics at
    // exit.
    static auto& templates = *new std::map<std::string, Ref<SceneObject>>;
    Ref<SceneObject>& root = templates[path];
    if (!root && ContentFiles::Exists(path + std::string(kTemplateSuffix))) {
        const Blueprint blueprint = Blueprint::OfTemplate(path);
        ObjectBuilder builder({});
        // Stored before the fields are read, so that a template whose fields lead back to itself
        // finds its root here instead of loading again. References into the map stay valid when a
        // nested load adds entries.
        root = builder.AddRoot(blueprint);
        builder.ReadComponents();
    }
    return root;
}

}  // namespace

std::vector<Ref<SceneObject>> ReadSceneObjects(const std::string& path, const Ref<Scene>& scene) {
    const Node file = ParseContentFile(path + std::string(kSceneSuffix));
    file.AllowOnly({"objects"});
    // Completed before the builder takes its pointers, since growing the vector would move the
    // blueprints.
    std::vector<Blueprint> blueprints;
    size_t count = 0;
    for (const Node& object : file.At("objects").AsList()) {
        blueprints.push_back(Blueprint::Of(object));
        count += blueprints.back().ObjectCount();
        if (count > Blueprint::kMostObjects) {
            object.Fail(Format("with this object, the scene holds {} objects, more than {}", count,
                               Blueprint::kMostObjects));
        }
    }
    // Declared before the builder, so it spans the making and the reading of the objects and ends
    // after the builder is gone.
    const LoadBatch batch;
    ObjectBuilder builder(scene);
    std::vector<Ref<SceneObject>> roots;
    for (const Blueprint& blueprint : blueprints) {
        roots.push_back(builder.AddRoot(blueprint));
    }
    builder.ReadComponents();
    return roots;
}

Ref<Object> FindInTemplate(const std::string& path, const std::string& childPath,
                           const std::string& component, const TypeInfo& wanted) {
    const Ref<SceneObject> root = LoadTemplate(path);
    if (!root) {
        return {};
    }
    const Ref<Transform> found =
        childPath.empty() ? root->GetTransform() : root->GetTransform()->FindChild(childPath);
    return found ? Select(found->Owner(), component, wanted) : nullptr;
}

}  // namespace engine

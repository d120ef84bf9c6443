/*
 * Turns an object's node into a tree of blueprints by laying the object's own members over a copy
 * of the template it names. Expand, Apply and ApplyChild call each other down the children, and
 * ExpandTemplate re-enters Expand for the template's file. Finished templates stay in one cache
 * for the whole process, while the list of templates still being expanded belongs to a single
 * Expander, made anew for each outside call.
 */
#include "engine/data/blueprint.h"

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "engine/data/asset_loader.h"
#include "engine/data/content_files.h"

namespace engine {
namespace {

// Leaves the flag of the blueprint passed in alone, so a child made from a template does not count
// as inherited in the list that places it.
void MarkInherited(Blueprint& blueprint) {
    for (Blueprint& child : blueprint.children) {
        child.inherited = true;
        MarkInherited(child);
    }
}

class Expander {
public:
    Blueprint Expand(const Node& object) {
        Blueprint blueprint;
        if (const Node* path = object.Find("template")) {
            const std::string written = path->AsString().substr(path->AsString().starts_with('@') ? 1 : 0);
            // A template enters the cache only once finished, so a cycle shows up here: if a holds
            // b and b holds a, `open` is {a, b} when a comes up again. Without this the recursion
            // would not end.
            if (std::ranges::find(open, written) != open.end()) {
                path->Fail(Format("the template '{}' contains itself", written));
            }
            // A template met before was there; only a new one is looked for among the files.
            if (!Expanded().contains(written) &&
                !ContentFiles::Exists(written + std::string(kTemplateSuffix))) {
                path->Fail(Format("there is no template '{}'", written));
            }
            // This copies the cached blueprint, so the overrides applied next do not reach other
            // users of the template.
            blueprint = ExpandTemplate(written);
        }
        Apply(blueprint, object);
        return blueprint;
    }

    const Blueprint& ExpandTemplate(const std::string& path) {
        std::map<std::string, Blueprint>& expanded = Expanded();
        if (!expanded.contains(path)) {
            const std::string file = path + std::string(kTemplateSuffix);
            const Node root = ParseContentFile(file);
            open.push_back(path);
            Blueprint blueprint = Expand(root);
            open.pop_back();
            // Tests the file's own node, not `blueprint.name`, which may already hold the name of
            // a template this one builds on.
            if (!root.Find("name")) {
                blueprint.name = LastStep(path);
            }
            // A base template has added its file by now, so the list runs from the innermost
            // template to the outermost.
            blueprint.rootOf.push_back(file);
            MarkInherited(blueprint);
            expanded.emplace(path, std::move(blueprint));
        }
        return expanded.at(path);
    }

private:
    static std::map<std::string, Blueprint>& Expanded() {
        static auto& expanded = *new std::map<std::string, Blueprint>;
        return expanded;
    }

    void Apply(Blueprint& blueprint, const Node& object) {
        object.AllowOnly({"name", "template", "tag", "layer", "active", "position", "rotation", "scale",
                          "rect", "components", "children"});
        if (const Node* name = object.Find("name")) {
            blueprint.name = LastStep(name->AsString());
        }
        Node own = object;
        for (std::string_view key : {"name", "template", "children"}) {
            own.Remove(key);
        }
        blueprint.data.Merge(own);
        if (const Node* children = object.Find("children")) {
            for (const Node& child : children->AsList()) {
                ApplyChild(blueprint, child);
                // Counted after each child, so growth stops at the first one past the limit: 20000
                // objects pass, 20001 fail.
                if (const size_t count = blueprint.ObjectCount(); count > Blueprint::kMostObjects) {
                    child.Fail(Format("with this child, the object holds {} objects, more than {}", count,
                                      Blueprint::kMostObjects));
                }
            }
        }
    }

    void ApplyChild(Blueprint& blueprint, const Node& child) {
        const Node* name = child.Find("name");
        std::vector<Blueprint>& siblings =
            name ? ParentNamedBy(blueprint, *name).children : blueprint.children;
        // Only inherited children match. Two children of one name written in the same list
        // therefore both stay, and a child without a name is always added.
        const auto old = std::ranges::find_if(siblings, [&](const Blueprint& sibling) {
            return name && sibling.inherited && sibling.name == LastStep(name->AsString());
        });
        if (const Node* remove = child.Find("remove"); remove && remove->AsBool()) {
            if (old == siblings.end()) {
                child.Fail("the template has no such child to remove");
            }
            siblings.erase(old);
        } else if (old == siblings.end()) {
            siblings.push_back(Expand(child));
        } else if (child.Find("template")) {
            *old = Expand(child);
        } else {
            // Merging keeps `inherited` set, whereas replacing the child with a new expansion
            // clears it.
            Apply(*old, child);
        }
    }

    static Blueprint& ParentNamedBy(Blueprint& root, const Node& name) {
        Blueprint* parent = &root;
        std::string_view path = name.AsString();
        // Walks every step but the last: for "Arm/Hand/Ring" it returns Hand, found inside Arm. A
        // name without '/' returns `root` itself.
        for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
            const auto step = std::ranges::find(parent->children, path.substr(0, slash), &Blueprint::name);
            if (step == parent->children.end()) {
                name.Fail(Format("'{}' has no child '{}'", parent->name, path.substr(0, slash)));
            }
            parent = &*step;
            path.remove_prefix(slash + 1);
        }
        return *parent;
    }

    std::vector<std::string> open;
};

}  // namespace

Blueprint Blueprint::Of(const Node& object) {
    return Expander().Expand(object);
}

Blueprint Blueprint::OfTemplate(const std::string& path) {
    return Expander().ExpandTemplate(path);
}

size_t Blueprint::ObjectCount() const {
    size_t count = 1;
    for (const Blueprint& child : children) {
        count += child.ObjectCount();
    }
    return count;
}

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/data/node.h"

namespace engine {

/// An object of a scene or template file, with every template expanded and every override applied.
struct Blueprint {
    /// In one scene, or one object of a scene or template, its own included. Templates that each hold several
    /// of the next would otherwise multiply past any memory.
    static constexpr size_t kMostObjects = 20000;

    static Blueprint Of(const Node& object);
    /// Of the template at `path`, which must exist.
    static Blueprint OfTemplate(const std::string& path);

    /// Itself and all that it holds.
    size_t ObjectCount() const;

    std::string name;
    /// The object's members, but for "name", "template" and "children".
    Node data;
    /// The files of the templates whose root this is: the outer limits of the references written in them.
    std::vector<std::string> rootOf;
    std::vector<Blueprint> children;
    /// Came from a template, so a child of the same name overrides it.
    bool inherited = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/data/node.h"

namespace engine {

/// An object of a scene or template file, with every template expanded and every override applied.
struct Blueprint {
    static Blueprint Of(const Node& object);
    /// Of the template at `path`, which must exist.
    static Blueprint OfTemplate(const std::string& path);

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

// What "project.json" says: the scenes by build index, and the layers' names.

#include "engine/core/format.h"
#include "engine/data/asset_loader.h"
#include "engine/data/reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Layers are the bits of a 32-bit mask, so the highest usable index is 31.
constexpr size_t kLayerCount = 32;

struct Project {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;
};

Project ReadProject() {
    Project project;
    ReportContentErrors([&] {
        const Node file = ParseContentFile("project.json");
        file.AllowOnly({"scenes", "layers"});
        if (file.At("layers").AsList().size() > kLayerCount) {
            file.At("layers").Fail("too many layers");
        }
        Reader().Read(project.layers, file.At("layers"));
        // The list keeps the file's order, and holds the resolved paths rather than the names as
        // written.
        for (const Node& scene : file.At("scenes").AsList()) {
            const std::string path = Scenes::Resolve(scene.AsString());
            if (path.empty()) {
                scene.Fail(Format("there is no scene '{}'", scene.AsString()));
            }
            project.scenes.push_back(path);
        }
    });
    return project;
}

// Read at the first call and kept for the rest of the run, so later edits to the file are not
// seen.
const Project& TheProject() {
    static const Project project = ReadProject();
    return project;
}

}  // namespace

const std::vector<std::string>& Scenes::BuildList() {
    return TheProject().scenes;
}

// A layer's number is its position in the list: with "Ground" and "Water", "Water" is 1. Of two
// equal names the first counts.
int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = TheProject().layers;
    const auto found = std::ranges::find(layers, name);
    return found != layers.end() ? static_cast<int>(found - layers.begin()) : -1;
}

int ReadLayer(const Node& name) {
    const int layer = LayerNamed(name.AsString());
    if (layer < 0) {
        name.Fail(Format("project.json names no layer '{}'", name.AsString()));
    }
    return layer;
}

void LayerMask::ReadFrom(const Node& node, Reader&) {
    if (node.IsString() && node.AsString() == "all") {
        *this = kAllLayers;
        return;
    }
    // Cleared first, so that the names replace the old mask. Layers 0 and 3 give 1 + 8 = 9, and an
    // empty list gives a mask that contains nothing.
    bits = 0;
    for (const Node& name : node.AsList()) {
        bits |= 1u << ReadLayer(name);
    }
}

}  // namespace engine

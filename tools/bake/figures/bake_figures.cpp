/*
 * Writes each family of models into one folder, a file per model under the model's name, so names
 * must differ across families.
 */
#include "bake_figures.h"

#include <fstream>

#include "parts.h"

void BakeFigures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const NamedModels& family : {MakeBodies(), MakeHeads(), MakeHaircuts(), MakeAccessories()}) {
        for (const auto& [name, model] : family) {
            WriteGltf(model, folder / (name + ".glb"));
        }
    }
    const std::filesystem::path skeleton = folder / "skeleton.template.json";
    // Flushing before the test also catches text that could not be written out.
    if (!(std::ofstream(skeleton) << SkeletonTemplate()).flush()) {
        throw std::runtime_error("cannot write " + skeleton.string());
    }
}

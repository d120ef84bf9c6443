#include "engine/render/mesh.h"
#include "engine/data/content_files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using MeshTest = EngineTest;

// The models are read ahead at the start, and a file that has changed since is read again when it is wanted.
TEST_F(MeshTest, AModelReadAheadIsTakenOnlyIfItsFileIsUnchanged) {
    const std::string eye = ContentFiles::Read("figures/eye_left.glb").value();
    const std::string hat = ContentFiles::Read("figures/hat_sun.glb").value();
    WriteContent("ahead/changed.glb", eye);
    WriteContent("ahead/same.glb", eye);
    Mesh::ReadModelsAhead();
    auto points = [](const char* file) { return Assets::Load<Mesh>(file)->positions.size(); };
    // The other was read before this one.
    EXPECT_EQ(points("ahead/same.glb"), points("figures/eye_left.glb"));
    WriteContent("ahead/changed.glb", hat);
    EXPECT_EQ(points("ahead/changed.glb"), points("figures/hat_sun.glb"));
    EXPECT_NE(points("figures/hat_sun.glb"), points("figures/eye_left.glb"));
}

}  // namespace
}  // namespace engine

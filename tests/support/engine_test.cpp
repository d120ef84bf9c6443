/*
 * Gives each test a content folder of its own, a record of the log and control over simulated
 * time. The constructor adds the folder to the content search, the helpers write files and scenes
 * into it, and the destructor checks the errors and deletes it.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/data/content_files.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so the path has to be a modifiable string.
    std::string pattern = std::filesystem::temp_directory_path() / "kessa-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace

EngineTest::EngineTest()
    : folder(MakeTemporaryFolder()), listener([this](LogLevel level, std::string_view text) {
          lines.emplace_back(text);
          if (level == LogLevel::Error) {
              errors.emplace_back(text);
          }
      }) {
    // The list of folders outlives a test, so the shipped ones are added only while it is empty.
    if (ContentFiles::Folders().empty()) {
        ContentFiles::AddShippedFolders();
    }
    ContentFiles::AddFolder(folder);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors in the log that the test did not claim";
    std::filesystem::remove_all(folder);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame::Run(kFrame);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded to whole frames, so the time run can differ from the request by up to half a frame.
    RunFrames(RoundToInt(seconds / kFrame));
}

void EngineTest::WriteContent(const std::string& path, std::string_view bytes) const {
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << bytes;
}

Ref<Scene> EngineTest::LoadObjects(std::string_view objects) {
    // The counter keeps names apart when one test loads several scenes.
    const std::string name = Format("Test{}", ++sceneCount);
    WriteContent(name + ".scene.json", Format("{{\"objects\": {}}}", objects));
    return Scenes::LoadNow(name, LoadMode::Additive);
}

// Removes just the first match, so an error logged twice has to be claimed twice.
bool EngineTest::TakeError(std::string_view text) {
    const auto found = std::ranges::find_if(
        errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    if (found == errors.end()) {
        return false;
    }
    errors.erase(found);
    return true;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine

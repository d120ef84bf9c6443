// Loads any bytes as a scene, a template or settings, over the shipped content. The loader may refuse them
// with a `ContentError`, and with nothing else.

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/data/asset_loader.h"
#include "engine/data/content_files.h"
#include "engine/data/object_loader.h"
#include "engine/data/reader.h"
#include "engine/scene/frame.h"

using namespace engine;

namespace {

/// A content folder that holds the scene under test.
class Folder {
public:
    Folder() {
        std::filesystem::create_directories(path);
        ContentFiles::AddShippedFolders();
        ContentFiles::AddFolder(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / Format("kessa-fuzz-{}", getpid());
};

void LoadScene(const Folder& folder, std::string_view text) {
    std::ofstream(folder.path / "Fuzzed.scene.json", std::ios::binary) << text;
    std::ranges::for_each(ReadSceneObjects("Fuzzed"), DestroyNow);
}

void LoadSettings(const Node& node) {
    Reader reader;
    Assets::Copy(AssetLoader::ReadInline(node, TypeOf<Asset>(), reader).As<Asset>());
}

/// What is loaded by path stays for the run, so templates and settings are read as if written in place.
void Load(const Folder& folder, std::string_view text) {
    const Node file = Node::Parse(text, "Fuzzed.asset.json");
    if (const Node* parts = file.Find("$assets")) {
        std::ranges::for_each(parts->AsMap(), LoadSettings);
    } else if (file.Find("$class") || file.Find("$base")) {
        LoadSettings(file);
    } else {
        LoadScene(folder, file.Find("objects") ? std::string(text) : Format("{{\"objects\": [{}]}}", text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Folder folder;
    StopPrintingLog();
    ReportContentErrors([&] { Load(folder, {data, size}); });
    Frame::Run(0);
    return 0;
}

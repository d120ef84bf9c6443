/*
 * Runs the registered checks over the assets, then over the content files one by one, and finally
 * runs those that need no object. The path being checked is kept in shared state, set before the
 * objects are shown, so that Report can name it without the checks passing it along.
 */
#include "engine/data/content_check.h"

#include "engine/core/log.h"
#include "engine/data/asset_loader.h"
#include "engine/data/content_files.h"
#include "engine/data/object_loader.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Checks {
    std::vector<void (*)(Object&)> forEach;
    std::vector<void (*)()> once;
    std::string file;
};

// Created on first use, so checks can be added from static initialisers in other source files,
// whatever order those run in.
Checks& State() {
    static auto* checks = new Checks;
    return *checks;
}

void CheckObject(Object& object) {
    for (const auto check : State().forEach) {
        Guarded(&object, State().file + ": a check", [&] { check(object); });
    }
}

void CheckHierarchy(const Ref<SceneObject>& root) {
    for (const Ref<Component>& component : root->FindAllInChildren<Component>(Search::All)) {
        CheckObject(*component);
    }
}

void CheckFile(const std::string& file) {
    State().file = file;
    // Loaders take paths without the suffix: "maps/a.scene.json" becomes "maps/a".
    auto without = [&](std::string_view suffix) { return file.substr(0, file.size() - suffix.size()); };
    // The plain ".json" test has to come after the three longer suffixes, which end in it too.
    if (file.ends_with(kSceneSuffix)) {
        const std::vector<Ref<SceneObject>> roots = ReadSceneObjects(without(kSceneSuffix));
        std::ranges::for_each(roots, CheckHierarchy);
        // No scene holds them, so nothing else ever would.
        std::ranges::for_each(roots, DestroyNow);
    } else if (file.ends_with(kTemplateSuffix)) {
        CheckHierarchy(AssetLoader::Load(without(kTemplateSuffix), TypeOf<SceneObject>()).As<SceneObject>());
    } else if (file.ends_with(kAssetSuffix)) {
        // Run has gone through the assets before it lists the files.
        return;
    } else if (file.ends_with(".json")) {
        // The result is dropped; parsing alone makes a damaged file throw.
        ParseContentFile(file);
    } else if (const Ref<Object> imported = AssetLoader::Load(file, TypeOf<Asset>())) {
        CheckObject(*imported);
    }
}

}  // namespace

bool ContentCheck::AddForEach(void (*check)(Object&)) {
    State().forEach.push_back(check);
    return true;
}

bool ContentCheck::Add(void (*check)()) {
    State().once.push_back(check);
    return true;
}

void ContentCheck::Run() {
    Scenes::BuildList();
    for (const Ref<Asset>& asset : Assets::LoadAll<Asset>("")) {
        State().file = asset->AssetPath();
        CheckObject(*asset);
    }
    for (const std::string& file : ContentFiles::List()) {
        // Wrapped file by file, so a content error in one is logged and the rest are still
        // checked.
        ReportContentErrors([&] { CheckFile(file); });
    }
    for (const auto check : State().once) {
        Guarded(nullptr, "A check", *check);
    }
}

void ContentCheck::Report(const Object& object, std::string_view problem) {
    LogError(
        Format("{}: {} of '{}': {}", State().file, object.GetType().Name(), object.DebugPath(), problem));
}

}  // namespace engine

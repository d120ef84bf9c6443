/*
 * Loads a singleton asset from a path made of its folder annotation and class name, stores it,
 * then calls its hook and logs failures and slow loads.
 */
#include "framework/core/components/asset_singleton.h"

namespace {

constexpr std::chrono::milliseconds kLongestQuietLoad(500);

}  // namespace

std::string AssetSingletonBase::PathOf(const TypeInfo& type) {
    const auto* attribute = type.Annotation<AssetSingletonFolderAttribute>();
    // `Rules` with the folder "Parameters" gives "Parameters/Rules"; without the annotation it is
    // just "Rules".
    return attribute ? attribute->folder + "/" + type.Name() : type.Name();
}

void AssetSingletonBase::LoadInto(RefBase& instance, const TypeInfo& type) {
    const std::string path = PathOf(type);
    LogInfo(Format("Loading {}'s singleton instance at '{}'", type.Name(), path));
    const auto start = std::chrono::steady_clock::now();
    const auto loaded = Assets::Load(path, type).As<AssetSingletonBase>();
    // Measured before the hook, whose time is not counted. Rounded down, so the warning starts at
    // 501 whole milliseconds.
    const auto took = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Before the hook, which may ask for the instance.
    instance = loaded;
    if (loaded) {
        loaded->OnInstanceLoaded();
    } else {
        LogWarning(
            Format("Can't load singleton at {}. Make sure you've created it with the right name", path));
    }
    if (took > kLongestQuietLoad) {
        LogWarning(Format("Singleton '{}' took {} milliseconds to load.", path, took.count()));
    }
}

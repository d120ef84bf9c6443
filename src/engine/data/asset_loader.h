#pragma once

#include <functional>

#include "engine/data/asset.h"
#include "engine/data/node.h"

namespace engine {

constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kTemplateSuffix = ".template.json";
constexpr std::string_view kSceneSuffix = ".scene.json";

/// Logs a `ContentError` that `read` throws; false if there was one.
bool ReportContentErrors(const std::function<void()>& read);
/// Throws if the file cannot be read or parsed.
Node ParseContentFile(const std::string& file);
/// What follows the last '/'.
std::string LastStep(std::string_view path);

/// Spans a load. Files refer to each other in cycles, so nothing hears `OnLoaded` until the outermost load
/// has read everything.
class LoadBatch {
public:
    LoadBatch();
    ~LoadBatch();

    static void WhenRead(std::function<void()> notify);
};

/// Finds what a path in content means.
class AssetLoader {
public:
    /// Empty when there is nothing of that kind; throws when the file is damaged.
    static Ref<Object> Load(std::string_view path, const TypeInfo& wanted);
    /// Likewise for a path written in content, where finding nothing is an error.
    static Ref<Object> Follow(const Node& path, const TypeInfo& wanted);
    static Ref<Object> ReadInline(const Node& node, const TypeInfo& wanted, Reader& reader);
    /// The assets of a kind that have been loaded by path so far, sorted by it.
    static std::vector<Ref<Object>> AllLoaded(const TypeInfo& wanted);

private:
    static Ref<Object> LoadSettings(const std::string& file, const std::string& part);
    static Ref<Object> Import(const std::string& file, const std::string& part, const TypeInfo& wanted);
    static void Read(const Ref<Asset>& asset, Node data, Reader& reader);
};

}  // namespace engine

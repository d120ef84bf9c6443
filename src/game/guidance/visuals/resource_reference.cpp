/*
 * Shortens a full asset path to the form that packaged resources are loaded by, and describes the
 * fields of the timeline reference.
 */
#include "game/guidance/visuals/resource_reference.h"

#include "engine/data/describe.h"
#include "game/guidance/visuals/timeline_asset_reference.h"

std::string BaseResourceReference::ResourcesRelativePath(std::string_view fullPath) {
    constexpr std::string_view kFolder = "Resources/";
    // The last such folder counts: "A/Resources/B/Resources/C.dat" gives "C". A path without one
    // keeps all its folders.
    const size_t folder = fullPath.rfind(kFolder);
    std::string_view inside =
        folder == std::string_view::npos ? fullPath : fullPath.substr(folder + kFolder.size());
    const size_t dot = inside.rfind('.');
    return std::string(dot == std::string_view::npos ? inside : inside.substr(0, dot));
}

void TimelineAssetReference::Describe(Type<TimelineAssetReference>& type) {
    type.Field("path", &TimelineAssetReference::path);
    type.Field("guid", &TimelineAssetReference::guid);
}
REGISTER_TYPE(TimelineAssetReference);

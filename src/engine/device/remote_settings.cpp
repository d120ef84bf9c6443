#include "engine/device/remote_settings.h"

#include "engine/core/object.h"
#include "engine/data/content_files.h"
#include "engine/data/node.h"

namespace engine {
namespace {

constexpr const char* kFile = "services/remote_settings.json";

bool asked = false;
std::map<std::string, std::string> values;

void ReadValues() {
    const Node file = Node::Parse(ContentFiles::Read(kFile).value_or("{}"), kFile);
    std::map<std::string, std::string> read;
    for (const Node& member : file.AsMap()) {
        read[member.Key()] = member.AsString();
    }
    values = std::move(read);
}

}  // namespace

void RemoteSettings::ForceUpdate() {
    asked = true;
    Guarded(nullptr, "reading the remote settings", ReadValues);
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) {
    if (!asked) {
        ForceUpdate();
    }
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

}  // namespace engine

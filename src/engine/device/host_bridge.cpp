/*
 * Answers calls to the host application from a JSON content file, which is read and parsed anew on
 * each call. Without the file, both methods throw a HostError.
 */
#include "engine/device/host_bridge.h"

#include "engine/data/content_files.h"
#include "engine/data/node.h"

namespace engine {
namespace {

constexpr const char* kFile = "services/host.json";

Node ReadHost() {
    const std::optional<std::string> text = ContentFiles::Read(kFile);
    if (!text) {
        throw HostError("There is no host application");
    }
    return Node::Parse(*text, kFile);
}

}  // namespace

std::string HostBridge::CurrentActivity() {
    return ReadHost().At("currentActivity").AsString();
}

bool HostBridge::CallStaticBool(const std::string& className, const std::string& method,
                                const std::string& argument) {
    const Node host = ReadHost();
    const Node* methods = host.At("classes").Find(className);
    // A missing class leaves this null too, and so ends in the same error as a missing method.
    const Node* answer = methods ? methods->Find(method) : nullptr;
    if (!answer) {
        throw HostError("The host has no " + className + "." + method);
    }
    if (answer->IsBool()) {
        return answer->AsBool();
    }
    // With a list of a and b, the argument b gives true and c false; an empty list gives false.
    return std::ranges::any_of(answer->AsList(),
                               [&](const Node& item) { return item.AsString() == argument; });
}

}  // namespace engine

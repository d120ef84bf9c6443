/*
 * Asks static methods of the host through HostBridge, with the class name read from the publisher
 * settings for each call. A standard exception on the way, from the settings or the bridge,
 * becomes false.
 */
#include "platform/sdk/utils.h"

#include "engine/device/host_bridge.h"
#include "platform/sdk/publisher_settings.h"

namespace {

bool AskHost(const std::string& method, const std::string& argument = "") {
    try {
        return HostBridge::CallStaticBool(Utils::VWB_UTILS_JAVA_CLASS(), method, argument);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string Utils::VWB_UTILS_JAVA_CLASS() {
    return PublisherSettings::Load()->utilsJavaClass;
}

bool Utils::TryOpenVRAXApp() {
    return AskHost("tryOpenVRAXApp");
}

bool Utils::CanOpen(const std::string& /*iosLink*/, const std::string& androidPackage) {
    return AskHost("canOpenPackage", androidPackage);
}

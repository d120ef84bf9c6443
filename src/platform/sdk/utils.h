#pragma once

#include <string>

/// The publisher's helpers in the host application. Any error there gives false.
class Utils {
public:
    /// The full name of the publisher's utility class.
    static std::string VWB_UTILS_JAVA_CLASS();

    /// Opens the publisher's own app, if it is installed.
    static bool TryOpenVRAXApp();
    static bool CanOpen(const std::string& iosLink, const std::string& androidPackage);
    /// No ad network is attached, so there is nothing to start.
    static void InitAdMediationSDKsAfterGDPR() {}
};

#pragma once

#include <functional>

#include "platform/sdk/types.h"

class ActionQueue;
namespace qvsdk {
struct CQuorvaneSDKFuncs;
}

/// The binding of the publisher's native library, which is loaded on first use; a call throws if it cannot
/// be. Call it on the main thread. Callbacks arrive there too, but only once `initialize` has been called.
class QuorvaneSDK {
public:
    using CQuorvaneSDKFuncs = qvsdk::CQuorvaneSDKFuncs;
    class Dispatcher;

    static constexpr int kVersionMajor = 6;
    static constexpr int kVersionMinor = 0;
    static constexpr int kVersionPatch = 7;
    static constexpr int kVersionBuild = 30;
    static constexpr const char* kVersionString = "6.0.7";
    static constexpr const char* kVersionVerboseString = "Quorvane SDK v6.0.7 (build 30)";

    /// Completion is reported through the config's `onInitialized`.
    static void initialize(const qvsdk::Config& config);
    /// Runs of one checkpoint that overlap are answered oldest first.
    static void run(const qvsdk::Checkpoint& checkpoint, qvsdk::OnCheckpointRan onCheckpointRan);
    static qvsdk::QueryResult query(const qvsdk::Checkpoint& checkpoint);

    static bool isLoggedIn();
    static qvsdk::AccountInfo getAccountInfo();
    static bool setLanguage(const std::string& languageCode);
    static bool isPrivacyOptionsFormRequired();
    static void showPrivacyOptionsForm(qvsdk::OnPrivacyOptionsFormDismissed onDismissed);
    /// `parameters` may be null.
    static void trackEvent(const std::string& eventName, const qvsdk::KeyValueMap* parameters);

    static void getVersion(int& major, int& minor, int& patch, int& build);
    static std::string getVersionString() { return kVersionString; }
    static std::string getVersionVerboseString() { return kVersionVerboseString; }

    static void initializeDispatcher();
    /// Posts an action to the main thread, from any thread.
    static void dispatch(std::function<void()> action);

private:
    static const CQuorvaneSDKFuncs& cFuncs();
    /// Where `dispatch` posts; null before the dispatcher is made and after it has gone.
    static void setDispatcher(ActionQueue* dispatcher);
};

// Gives the framework's tester list the publisher's account and the remote configuration.

#include "framework/services/debug/remote_cheaters_manager.h"
#include "platform/remote_config/firebase_remote_config_bridge.h"
#include "platform/sdk/quorvane_sdk.h"

namespace {

const bool connected = RemoteCheatersManager::Connect({
    .isLoggedIn = QuorvaneSDK::isLoggedIn,
    .accountId = [] { return QuorvaneSDK::getAccountInfo().id; },
    .startFetch = FirebaseRemoteConfigBridge::Initialize,
    .isFetchComplete = FirebaseRemoteConfigBridge::IsFetchComplete,
    .getString = FirebaseRemoteConfigBridge::GetString,
});

}  // namespace

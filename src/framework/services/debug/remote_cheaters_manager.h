#pragma once

#include "framework/core/prelude.h"

/// Tells whether the publisher account is on the remote list of testers. The debug menu does not depend on
/// it.
class RemoteCheatersManager : public Component {
public:
    /// What it needs of the platform, which lies above the framework.
    struct Services {
        bool (*isLoggedIn)();
        std::string (*accountId)();
        bool (*startFetch)();
        bool (*isFetchComplete)();
        std::string (*getString)(const std::string& key, const std::string& defaultValue);
    };

    /// Returns true, so that it can initialise a static.
    static bool Connect(const Services& platform);
    /// Made on first use, and kept across loads.
    static Ref<RemoteCheatersManager> Instance();

    /// Takes the account's id and starts the fetch.
    void Initialize();
    void UpdateGlobalId(const std::string& newGlobalId);
    bool IsRemoteCheater() const;
    /// Whether the fetch has ended, well or not.
    bool IsInitialized() const { return remoteConfigInitialized; }
    void InitializeRemoteConfig();
    void RefreshRemoteConfig();

protected:
    void OnCreate() override;

private:
    Routine FetchRemoteConfig();

    static inline Ref<RemoteCheatersManager> _instance;
    std::string remoteCheaters;  ///< As fetched; its format is not parsed.
    std::string globalId;
    bool remoteConfigInitialized = false;
};

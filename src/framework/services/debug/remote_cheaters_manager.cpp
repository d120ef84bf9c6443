/*
 * Fetches a list of identifiers from the remote configuration and tests whether the current
 * account's id is in it. The platform's functions are called through a shared table, which Connect
 * must fill before Initialize or a fetch runs. The id and the list arrive independently, so the
 * test is repeated when either changes. A fetch that fails or times out leaves an empty list and
 * still counts as finished, so a caller waiting for the end is released.
 */
#include "framework/services/debug/remote_cheaters_manager.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"

REGISTER_TYPE(RemoteCheatersManager);

namespace {

constexpr float kStartDelay = 1;       // Seconds of game time.
constexpr float kPollInterval = 0.5f;  // Seconds of game time.
constexpr int kMaxPolls = 20;
constexpr const char* kEmptyList = "[]";

// Plain function pointers need no constructor to run at startup, so a Connect made from another
// file's static initialiser is not overwritten later.
RemoteCheatersManager::Services services;

std::string Tagged(const std::string& text) {
    return "[RemoteCheatersManager] " + text;
}

bool IsIdCharacterAt(std::string_view text, size_t index) {
    if (index >= text.size()) {
        return false;
    }
    const auto character = static_cast<unsigned char>(text[index]);
    return std::isalnum(character) || character == '-' || character == '_';
}

/// Whether `id` occurs in `list` other than inside a longer identifier.
bool IsListed(std::string_view list, std::string_view id) {
    // In ["ab12","b1"] the id b1 is first found at 3, inside ab12, and rejected because an 'a'
    // precedes it. The search resumes at 4 and finds it at 9 between quotes, which counts.
    for (size_t at = list.find(id); at != list.npos; at = list.find(id, at + 1)) {
        if ((at == 0 || !IsIdCharacterAt(list, at - 1)) && !IsIdCharacterAt(list, at + id.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool RemoteCheatersManager::Connect(const Services& platform) {
    services = platform;
    return true;
}

Ref<RemoteCheatersManager> RemoteCheatersManager::Instance() {
    if (!_instance) {
        // The new component sets `_instance` in its own OnCreate, and the return below relies on
        // that having run.
        SceneObject::Create("RemoteCheatersManager")->Add<RemoteCheatersManager>();
    }
    return _instance;
}

void RemoteCheatersManager::OnCreate() {
    // A second copy removes its whole object and leaves the first one in charge.
    if (_instance) {
        Destroy(Owner());
        return;
    }
    _instance = this;
    Scenes::KeepAcrossLoads(Owner());
}

void RemoteCheatersManager::Initialize() {
    LogInfo(Tagged("Initializing..."));
    if (services.isLoggedIn()) {
        globalId = services.accountId();
        LogInfo(Tagged("Global ID initialized: " + globalId));
    }
    InitializeRemoteConfig();
}

void RemoteCheatersManager::UpdateGlobalId(const std::string& newGlobalId) {
    globalId = newGlobalId;
    LogInfo(Tagged("Global ID updated: " + globalId));
    if (IsRemoteCheater()) {
        LogInfo(Tagged("Device is a remote cheater!"));
    }
}

bool RemoteCheatersManager::IsRemoteCheater() const {
    LogInfo(Tagged(Format("IsRemoteCheater check: globalId='{}', cheaters='{}'", globalId, remoteCheaters)));
    // The empty id must be stopped here: IsListed would find it at position 0 of "[]" and report a
    // match.
    if (globalId.empty() || remoteCheaters.empty()) {
        LogInfo(Tagged("IsRemoteCheater: false (empty globalId or cheaters list)"));
        return false;
    }
    const bool listed = IsListed(remoteCheaters, globalId);
    LogInfo(Tagged(Format("IsRemoteCheater: {}", listed ? "True" : "False")));
    return listed;
}

void RemoteCheatersManager::InitializeRemoteConfig() {
    StartRoutine(FetchRemoteConfig());
}

void RemoteCheatersManager::RefreshRemoteConfig() {
    // The old list and the finished flag stay in force until the new fetch ends, so IsInitialized
    // does not turn false during a refresh.
    LogInfo(Tagged("Manually refreshing remote config..."));
    InitializeRemoteConfig();
}

Routine RemoteCheatersManager::FetchRemoteConfig() {
    co_await Seconds(kStartDelay);
    LogInfo(Tagged("Initializing the remote configuration..."));
    if (!services.startFetch()) {
        LogWarning(Tagged("The remote configuration could not be initialized"));
        remoteCheaters = kEmptyList;
        remoteConfigInitialized = true;
        co_return;
    }
    int polls = 0;
    // Waits at most 20 times 0.5 seconds, 10 seconds of game time, and not at all if the fetch is
    // already complete.
    for (; !services.isFetchComplete() && polls < kMaxPolls; ++polls) {
        co_await Seconds(kPollInterval);
    }
    if (polls == kMaxPolls) {
        LogWarning(Tagged("The fetch of the remote configuration timed out"));
        remoteCheaters = kEmptyList;
    } else {
        remoteCheaters = services.getString("cheaters", kEmptyList);
        LogInfo(Tagged("Cheaters list fetched: " + remoteCheaters));
    }
    remoteConfigInitialized = true;
    if (IsRemoteCheater()) {
        LogInfo(Tagged("Device detected as remote cheater on initialization!"));
    }
}

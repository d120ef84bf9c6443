#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/action.h"

/// What the game and the publisher's SDK say to each other.
namespace qvsdk {

enum class CheckpointId : uint8_t {
    Unknown = 0,
    GameReady = 1,
    MainMenu = 2,
    MapScene = 3,
    LoginButton = 4,
    LogoutButton = 5,
    QVAppButton = 7,
    SupportButton = 8,
    PrivacyOptionsButton = 9,
    RewardedAdButton = 12,
    LevelStart = 13,
    LevelFinish = 14,
    ContentFinish = 15,
    DeleteAccount = 16,
    ManageAccount = 17,
    ManageMyData = 18,
};

enum class ResultCode : uint8_t {
    Unknown = 0,
    Success = 1,
    NotInitialized = 2,
    NetworkError = 3,
    AlreadyDisplayed = 4,
    PromotionNotAvailable = 5,
    AdsDisabled = 7,
    PlacementNotAvailable = 8,
    CapReached = 9,
    NotLoadedYet = 10,
    NoFill = 11,
    ConsentDialogError = 12,
    LogInDialogError = 13,
    UserNotLoggedIn = 14,
    CheckpointNotQueryable = 15,
    CheckpointNotRunnable = 16,
};

/// What the SDK would do at a checkpoint. Anything but `None` means that the checkpoint is available.
enum class ActionType : uint8_t {
    None = 0,
    OpenQVApp = 1,
    ShowWebView = 2,
    ShowAd = 3,
    ShowAdPrivacyOptions = 4,
    OpenURL = 5,
    ShowAppOverlay = 6,
    RequestReview = 7,
    Logout = 10,
};

enum class LogLevel : uint8_t { None, Fatal, Error, Warn, Info, Debug, All };
enum class LevelStatus : uint8_t { Unknown, Won, Lost, Skipped };

namespace Types {

constexpr const char* CHECKPOINT_KEY_LEVEL_NAME = "level_name";
constexpr const char* CHECKPOINT_KEY_LEVEL_STATUS = "level_status";

/// The library's own words.
std::string toHumanReadable(ResultCode code);
std::string toString(LevelStatus status);

}  // namespace Types

/// Strings by key, in the order in which they were added.
class KeyValueMap {
public:
    using Pair = std::pair<std::string, std::string>;

    KeyValueMap() = default;
    /// Null gives an empty map.
    explicit KeyValueMap(const KeyValueMap* source);

    /// Throws if the key is there already.
    void Add(std::string key, std::string value);
    const std::vector<Pair>& Pairs() const { return pairs; }

private:
    std::vector<Pair> pairs;
};

/// A named moment of the game, with optional data.
class Checkpoint {
public:
    using Data = std::shared_ptr<KeyValueMap>;

    Checkpoint(CheckpointId id, Data data) : _id(id), _data(std::move(data)) {}

    static Checkpoint gameReady(Data extra = {}) { return {CheckpointId::GameReady, extra}; }
    static Checkpoint mainMenu(Data extra = {}) { return {CheckpointId::MainMenu, extra}; }
    static Checkpoint mapScene(Data extra = {}) { return {CheckpointId::MapScene, extra}; }
    static Checkpoint loginButton(Data extra = {}) { return {CheckpointId::LoginButton, extra}; }
    static Checkpoint logoutButton(Data extra = {}) { return {CheckpointId::LogoutButton, extra}; }
    static Checkpoint qvAppButton(Data extra = {}) { return {CheckpointId::QVAppButton, extra}; }
    static Checkpoint supportButton(Data extra = {}) { return {CheckpointId::SupportButton, extra}; }
    static Checkpoint privacyOptionsButton(Data extra = {}) {
        return {CheckpointId::PrivacyOptionsButton, extra};
    }
    static Checkpoint rewardedAdButton(Data extra = {}) { return {CheckpointId::RewardedAdButton, extra}; }
    static Checkpoint contentFinish(Data extra = {}) { return {CheckpointId::ContentFinish, extra}; }
    static Checkpoint deleteAccount(Data extra = {}) { return {CheckpointId::DeleteAccount, extra}; }
    static Checkpoint manageAccount(Data extra = {}) { return {CheckpointId::ManageAccount, extra}; }
    static Checkpoint manageMyData(Data extra = {}) { return {CheckpointId::ManageMyData, extra}; }
    /// These two add to a copy of `extra`.
    static Checkpoint levelStart(const std::string& levelName, const Data& extra = {});
    static Checkpoint levelFinish(const std::string& levelName, LevelStatus levelStatus,
                                  const Data& extra = {});

    CheckpointId getId() const { return _id; }
    /// May be null.
    const Data& getData() const { return _data; }

private:
    CheckpointId _id;
    Data _data;
};

/// The SDK's answer to a checkpoint that was run.
struct CheckpointResult {
    CheckpointId checkpointId = CheckpointId::Unknown;
    bool canProceed = false;
    bool shouldNotifyUser = false;
    std::string notificationTitle;
    std::string notificationDescription;
    ResultCode resultCode = ResultCode::Unknown;
    std::string extraPayload;
};

/// What the SDK would do if a checkpoint were run.
struct QueryResult {
    ActionType expectedAction = ActionType::None;
    ResultCode resultCode = ResultCode::Unknown;
    std::string extraPayload;
};

/// The player's account with the publisher. The tokens are secrets: never log them.
struct AccountInfo {
    std::string id;
    std::string accessToken;
    std::string refreshToken;
    std::string email;
    bool emailValidated = false;
    std::string name;
};

/// Takes the level, the tag and the message.
using OnMessageLogged = engine::Action<LogLevel, std::string, std::string>;
using OnInitialized = engine::Action<>;
using OnGlobalIdUpdated = engine::Action<std::string>;
/// Takes whether to mute.
using OnAudioChangeRequested = engine::Action<bool>;
using OnCheckpointRan = engine::Action<CheckpointResult>;
using OnPrivacyOptionsFormDismissed = engine::Action<ResultCode>;

struct iOSConfig {};

/// How the SDK is started.
struct Config {
    std::string defaultAppConfig;  ///< In the SDK's own format; passed on unread.
    iOSConfig ios;
    std::string languageCode;
    bool gdprFlowEnabled = true;
    bool consentFlowEnabled = true;
    bool debugMode = false;
    LogLevel logLevel = LogLevel::Fatal;
    LogLevel crashlyticsLogLevel = LogLevel::Warn;
    OnMessageLogged onMessageLogged;
    OnInitialized onInitialized;
    OnGlobalIdUpdated onGlobalIdUpdated;
    engine::Action<> reserved;  ///< Never passed on.
    OnAudioChangeRequested onAudioChangeRequested;
};

}  // namespace qvsdk
